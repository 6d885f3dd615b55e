#include "SceneWalk.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/ParticleBurst.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {
namespace {

template <class Fn>
void ForEachRoot(World& world, Fn&& fn) {
    for (Scene* scene : world.LoadedScenes()) {
        for (auto& root : scene->roots()) fn(root.get());
    }
    for (auto& root : world.persistentScene().roots()) fn(root.get());
}

bool Visible(const GameObject* object) {
    return object->activeSelf() && !object->IsDestroying();
}

void LayOut(GameObject* object, bool insideCanvas) {
    if (!Visible(object)) return;
    auto* canvas = object->GetComponent<Canvas>();
    if (canvas && !insideCanvas) canvas->FitToScreen();
    if (auto* rt = object->GetComponent<RectTransform>()) rt->Apply();
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        group->Arrange();
    }
    for (auto& child : object->children()) LayOut(child.get(), insideCanvas || canvas);
}

struct Sorted {
    Visual visual;
    int layer;        // 0 world, 1 canvases
    int canvasOrder;  // the canvas's sorting order
    int canvasIndex;  // canvases of equal order keep the order they were found in
    int sortingOrder;
    float depth;      // along the camera's sort axis; further draws first
    size_t sequence;  // the hierarchy's order
};

class Collector {
public:
    explicit Collector(Camera* camera) : camera_(camera) {}

    void Visit(GameObject* object, Canvas* canvas, ScreenMapping mapping, DrawState state) {
        if (!Visible(object)) return;
        if (!canvas) {
            if (auto* c = object->GetComponent<Canvas>()) {
                if (!c->IsActiveAndEnabled()) return;
                canvas = c;
                mapping = c->mapping();
                canvasIndex_[c] = static_cast<int>(canvasIndex_.size());
            } else if (!camera_) {
                // Without a camera the world is not seen, but canvases in it are.
                for (auto& child : object->children()) Visit(child.get(), canvas, mapping, state);
                return;
            }
        }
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
        if (graphic || hitBox) Add({object, graphic, hitBox, canvas, state, mapping}, graphic);
        for (auto& child : object->children()) Visit(child.get(), canvas, mapping, state);
    }

    std::vector<Visual> Take() {
        std::stable_sort(found_.begin(), found_.end(), [](const Sorted& a, const Sorted& b) {
            return std::tie(a.layer, a.canvasOrder, a.canvasIndex, a.sortingOrder, b.depth,
                            a.sequence) < std::tie(b.layer, b.canvasOrder, b.canvasIndex,
                                                   b.sortingOrder, a.depth, b.sequence);
        });
        std::vector<Visual> out;
        out.reserve(found_.size());
        for (auto& s : found_) out.push_back(s.visual);
        return out;
    }

private:
    void Add(const Visual& visual, Graphic* graphic) {
        Sorted s{visual, visual.canvas ? 1 : 0, 0, 0, graphic ? graphic->sortingOrder : 0,
                 0,      found_.size()};
        if (visual.canvas) {
            s.canvasOrder = visual.canvas->sortingOrder;
            s.canvasIndex = canvasIndex_[visual.canvas];
        } else {
            Vec2 p = visual.object->transform().Position();
            s.depth = p.x * camera_->sortAxis.x + p.y * camera_->sortAxis.y;
        }
        found_.push_back(s);
    }

    Camera* camera_;
    std::map<const Canvas*, int> canvasIndex_;
    std::vector<Sorted> found_;
};

}  // namespace

void UpdateLayout(World& world) {
    ForEachRoot(world, [](GameObject* root) { LayOut(root, false); });
}

std::vector<Visual> CollectVisuals(World& world) {
    Camera* camera = Camera::main();
    Collector collector(camera);
    ScreenMapping worldMapping = camera ? camera->mapping() : ScreenMapping{};
    ForEachRoot(world, [&](GameObject* root) { collector.Visit(root, nullptr, worldMapping, {}); });
    return collector.Take();
}

bool HitsVisual(const Visual& visual, Vec2 screen) {
    if (visual.state.clip && !visual.state.clip->Contains(screen)) return false;
    Vec2 scale = visual.object->transform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Rect local = visual.hitBox ? visual.hitBox->LocalRect() : visual.graphic->LocalRect();
    Vec2 p = visual.object->transform().WorldToLocal(visual.mapping.ToSpace(screen));
    return local.Contains(p);
}

}  // namespace engine
