/*
 * Walks the object trees of the loaded scenes and then the persistent one, either to lay out
 * rectangles or to collect what can be drawn or hit, sorted into drawing order. While collecting,
 * the canvas, screen mapping and draw state go down the tree by value, so a modifier reaches its
 * own object and what is below it but not its siblings. Collecting reads the positions that the
 * layout pass wrote, so layout comes first.
 */
#include "SceneWalk.h"

#include <algorithm>
#include <tuple>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/ParticleBurst.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "engine/World.h"

namespace engine {
namespace {

template <class Fn>
void ForEachRoot(World& world, Fn&& fn) {
    world.ForEachLoadedScene([&](Scene& scene) {
        for (auto& root : scene.roots()) fn(root.get());
    });
    // Visited last, so on a full tie in sorting the persistent objects come after those of the
    // loaded scenes.
    for (auto& root : world.persistentScene().roots()) fn(root.get());
}

bool Visible(const GameObject* object) {
    // Looking at the object's own flag is enough, because the walks do not go below an object that
    // fails here.
    return object->activeSelf() && !object->IsDestroying();
}

void LayOut(GameObject* object, bool insideCanvas) {
    if (!Visible(object)) return;
    auto* canvas = object->GetComponent<Canvas>();
    // Fitting comes before Apply and before the children, whose rects are worked out from this
    // one. A canvas inside another, or one with its own sorting, is not fitted.
    if (canvas && !insideCanvas && !canvas->overrideSorting) canvas->FitToScreen();
    if (auto* rt = object->GetComponent<RectTransform>()) rt->Apply();
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        group->Arrange();
    }
    for (auto& child : object->children()) LayOut(child.get(), insideCanvas || canvas);
}

using Sorted = VisualCollector::Sorted;

// Works in buffers borrowed from the caller, which must outlive it. Clearing them keeps their
// capacity for the next frame.
class Collector {
public:
    Collector(Camera* camera, std::vector<Sorted>& found, std::vector<const Canvas*>& canvases)
        : camera_(camera), found_(found), canvases_(canvases) {
        found_.clear();
        canvases_.clear();
    }

    // `inWorld`: the canvas is drawn among the world's visuals.
    void Visit(GameObject* object, Canvas* canvas, ScreenMapping mapping, DrawState state,
               bool inWorld = false) {
        if (!Visible(object)) return;
        // Under a canvas or a camera, such a canvas takes over the sorting but keeps the mapping
        // it inherited. With neither, it falls to the branch below and brings its own mapping.
        if (auto* nested = object->GetComponent<Canvas>();
            nested && nested->overrideSorting && (canvas || camera_)) {
            // A disabled canvas hides its whole subtree, not just itself.
            if (!nested->IsActiveAndEnabled()) return;
            canvas = nested;
            canvases_.push_back(nested);
        } else if (!canvas) {
            if (auto* c = object->GetComponent<Canvas>()) {
                if (!c->IsActiveAndEnabled()) return;
                canvas = c;
                mapping = c->mapping();
                inWorld = c->DrawnInWorld();
                canvases_.push_back(c);
            } else if (!camera_) {
                // Without a camera the world is not seen, but canvases in it are.
                for (auto& child : object->children()) Visit(child.get(), canvas, mapping, state);
                return;
            }
        }
        // The first enabled graphic and the first enabled hit box count. The loop still visits the
        // remaining components, because a modifier placed after the graphic affects it too; hence
        // Add comes after the loop.
        Graphic* graphic = nullptr;
        HitBox* hitBox = nullptr;
        for (auto& component : object->components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* modifier = ComponentCast<const DrawModifier>(component.get())) {
                modifier->ModifyDraw(state, mapping);
            }
            if (auto* g = ComponentCast<Graphic>(component.get()); g && !graphic) graphic = g;
            if (auto* h = ComponentCast<HitBox>(component.get()); h && !hitBox) hitBox = h;
        }
        // An object with just a hit box is collected as well: it draws nothing but can be hit.
        if (graphic || hitBox) {
            Add({object, graphic, hitBox, canvas, state, mapping}, graphic, inWorld);
        }
        for (auto& child : object->children()) Visit(child.get(), canvas, mapping, state, inWorld);
    }

    void Take(std::vector<Visual>& out) {
        // The sequence is unique, so an unstable sort gives the stable order
        // (without the buffer a stable sort takes).
        std::sort(found_.begin(), found_.end(), [](const Sorted& a, const Sorted& b) {
            // Depth is compared the other way round, so the larger comes first: of depths 5 and 2,
            // the object at 5 is drawn first and the one at 2 covers it.
            return std::tie(a.layer, a.sortingLayer, a.order, a.group, a.innerOrder, b.depth,
                            a.sequence) < std::tie(b.layer, b.sortingLayer, b.order, b.group,
                                                   b.innerOrder, a.depth, b.sequence);
        });
        out.clear();
        out.reserve(found_.size());
        for (auto& s : found_) out.push_back(s.visual);
    }

private:
    // Canvases of equal order keep the order they were found in.
    int CanvasIndex(const Canvas* canvas) const {
        // Visit records a canvas before it adds visuals under it, so the search finds it.
        return static_cast<int>(std::find(canvases_.begin(), canvases_.end(), canvas) -
                                canvases_.begin());
    }

    void Add(const Visual& visual, Graphic* graphic, bool inWorld) {
        const int graphicOrder = graphic ? graphic->sortingOrder : 0;
        // The defaults are for a plain world visual: layer 0, group 0, its own sorting order. A
        // canvas on the screen gets layer 1 and so comes after everything in the world.
        Sorted s{visual, 0, defaultLayer_, graphicOrder, 0, 0, 0, found_.size()};
        if (const Canvas* canvas = visual.canvas) {
            s.layer = inWorld ? 0 : 1;
            if (inWorld) s.sortingLayer = SortingLayers::ValueOf(canvas->sortingLayerName);
            s.order = canvas->sortingOrder;
            // Group 0 belongs to plain world visuals. The added 1 keeps the first canvas in the
            // world out of it, so at equal order its visuals stay together and follow the plain
            // ones.
            s.group = CanvasIndex(canvas) + (inWorld ? 1 : 0);
            s.innerOrder = graphicOrder;
        } else {
            Vec2 p = visual.object->transform().Position();
            // The camera is set here, because without one Visit returns before adding anything
            // outside a canvas. With a sort axis of (0, 1) the depth is y, so objects higher up
            // are drawn first.
            s.depth = p.x * camera_->sortAxis.x + p.y * camera_->sortAxis.y;
        }
        found_.push_back(s);
    }

    Camera* camera_;
    int defaultLayer_ = SortingLayers::ValueOf(SortingLayers::kDefault);
    std::vector<Sorted>& found_;
    std::vector<const Canvas*>& canvases_;
};

}  // namespace

void UpdateLayout(World& world) {
    ForEachRoot(world, [](GameObject* root) { LayOut(root, false); });
}

// The result refers to a member buffer, which the next call overwrites.
const std::vector<Visual>& VisualCollector::Collect(World& world) {
    Camera* camera = Camera::main();
    Collector collector(camera, found_, canvases_);
    ScreenMapping worldMapping = camera ? camera->mapping() : ScreenMapping{};
    ForEachRoot(world, [&](GameObject* root) { collector.Visit(root, nullptr, worldMapping, {}); });
    collector.Take(visuals_);
    return visuals_;
}

std::vector<Visual> CollectVisuals(World& world) {
    VisualCollector collector;
    // Returns a copy, since the collector and its buffer end with this function.
    return collector.Collect(world);
}

bool HitsVisual(const Visual& visual, Vec2 screen) {
    // The clip is tested against the screen point itself, before any conversion.
    if (visual.state.clip && !visual.state.clip->Contains(screen)) return false;
    Vec2 scale = visual.object->transform().LossyScale();
    // A scale of zero has no inverse, so no local point could be worked out.
    if (scale.x == 0 || scale.y == 0) return false;
    // A hit box takes the place of the graphic's own rect. Visit adds a visual only when it has at
    // least one of the two.
    Rect local = visual.hitBox ? visual.hitBox->LocalRect() : visual.graphic->LocalRect();
    Vec2 p = visual.object->transform().WorldToLocal(visual.mapping.ToSpace(screen));
    return local.Contains(p);
}

}  // namespace engine
