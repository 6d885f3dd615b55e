/*
 * Runs presentation through two frame hooks. At BeginFrame the queued pointer events pass through
 * the event system and the gestures, and then the text input is delivered. At Render the layout is
 * updated, the visuals are collected in drawing order, and those that draw something become
 * commands in a DrawList, which goes to the renderer; then listeners hear which graphics appeared
 * or vanished. Two lists take turns as last_ and spare_, so the buffers of one can be refilled
 * while the other is still the latest frame.
 */
#include "engine/Presentation.h"

#include <algorithm>
#include <vector>

#include "SceneWalk.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

Presentation* g_current = nullptr;
const Color kNoCameraBackground = Color::Bytes(0x1E, 0x22, 0x30);

// Whether it drew something. The command is written into the slot after the
// `used` ones, whose strings and vertex buffers are kept from earlier frames.
bool BuildCommand(const Visual& v, std::vector<DrawCommand>& commands, size_t& used) {
    const Graphic& g = *v.graphic;
    // An invisible graphic is turned away before it takes a slot: colour alpha 0.8 under a state
    // alpha of 0 gives 0.
    if (g.color.a * v.state.alpha <= 0) return false;
    if (used == commands.size()) commands.emplace_back();
    DrawCommand& command = commands[used];
    command.kind = g.kind();
    command.layer = v.canvas ? DrawLayer::Canvas : DrawLayer::World;
    command.object = v.object->name();
    g.WriteDetail(command.detail);
    command.color = g.color.WithAlpha(g.color.a * v.state.alpha);
    command.sortingOrder = g.sortingOrder;
    command.grayscale = g.grayscale || v.state.grayscale;
    command.clip = v.state.clip;
    {
        DrawContext context(command, v.object->transform(), v.mapping, v.state.alpha);
        g.Populate(context);
    }
    bool any = false;
    Vec2 low, high;
    for (auto& batch : command.batches) {
        for (auto& vertex : batch.vertices) {
            Vec2 p = vertex.position;
            // The first vertex seeds both corners. Starting from the default value instead could
            // stretch the bounds to a point that no vertex has.
            if (!any) low = high = p;
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            any = true;
        }
    }
    // `used` has not moved yet, so the next visual writes over this slot, or the final resize in
    // BuildFrame drops it.
    if (!any) return false;
    command.bounds = Rect::FromCorners(low, high);
    ++used;
    return true;
}

// Whether a drawn command shows on the screen (inside its clip).
bool OnScreen(const DrawCommand& command, const Rect& screen) {
    Rect area = command.clip ? command.clip->Intersect(screen) : screen;
    return !command.bounds.Intersect(area).empty();
}

}  // namespace

Presentation::Presentation(Application& app, std::unique_ptr<Renderer> renderer)
    : app_(app),
      renderer_(std::move(renderer)),
      events_(app.world()),
      visuals_(std::make_unique<VisualCollector>()) {
    if (g_current) log::Warning("a second Presentation replaces the current one");
    g_current = this;
    Screen::Reset();
    // Both hooks capture `this`, which is why the destructor has to remove them.
    inputHook_ = app_.AddFrameHook(FramePhase::BeginFrame, [this] { DispatchInput(); });
    renderHook_ = app_.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); });
}

Presentation::~Presentation() {
    app_.RemoveFrameHook(inputHook_);
    app_.RemoveFrameHook(renderHook_);
    // An older Presentation destroyed after its replacement was made must leave the newer one
    // current.
    if (g_current == this) g_current = nullptr;
}

Presentation* Presentation::Current() {
    return g_current;
}

void Presentation::DispatchInput() {
    gestures_.BeginFrame();
    // One time stamp serves the whole batch of events drained in this frame.
    double now = app_.unscaledTime();
    for (const PointerEvent& event : app_.input().Drain()) {
        // The event system goes first because the gestures need its answer on whether the pointer
        // is over UI. An unknown pointer counts as not over it.
        events_.Process(event, now);
        const PointerEventData* pointer = events_.pointer(event.pointerId);
        gestures_.Process(event, now, pointer && pointer->overUI);
    }
    textInput_.Deliver();
}

std::shared_ptr<DrawList> Presentation::BuildFrame(std::vector<Graphic*>* onScreen) {
    World& world = app_.world();
    // Positions and rects must be settled before the visuals are collected and their vertices
    // built from them.
    UpdateLayout(world);
    // The list of the frame before last is drawn over when no one holds it
    // any more, so a steady frame allocates nothing.
    std::shared_ptr<DrawList> frame = std::move(spare_);
    // spare_ was moved from, so a count of 1 means that this local pointer is the sole holder. If
    // a renderer still keeps the list, a new one is made and the held one stays unchanged.
    if (!frame || frame.use_count() != 1) frame = std::make_shared<DrawList>();
    frame->size = Screen::size();
    Camera* camera = Camera::main();
    frame->clearColor = camera ? camera->backgroundColor : kNoCameraBackground;
    Rect screen{0, 0, frame->size.x, frame->size.y};
    size_t used = 0;
    for (const Visual& v : visuals_->Collect(world)) {
        // A visual may carry just a hit box and no graphic. When BuildCommand succeeds it has
        // advanced `used`, so its command sits at used - 1.
        if (!v.graphic || !BuildCommand(v, frame->commands, used)) continue;
        if (onScreen && OnScreen(frame->commands[used - 1], screen)) {
            onScreen->push_back(v.graphic);
        }
    }
    // Slots left from a fuller frame go away: with 12 commands before and 10 now, the last two are
    // removed along with their buffers.
    frame->commands.resize(used);
    return frame;
}

void Presentation::RenderFrame() {
    onScreen_.clear();
    std::shared_ptr<DrawList> frame = BuildFrame(&onScreen_);
    // The order matters: the previous list becomes the spare before last_ is overwritten with the
    // new one.
    spare_ = std::move(last_);
    last_ = std::move(frame);
    renderer_->Render(last_);
    UpdateVisibility(onScreen_);
}

void Presentation::UpdateVisibility(const std::vector<Graphic*>& onScreen) {
    // Sorted for look-ups, in a buffer kept between frames.
    sortedOnScreen_.assign(onScreen.begin(), onScreen.end());
    std::sort(sortedOnScreen_.begin(), sortedOnScreen_.end());
    // The old shown set has to be saved before shown_ is refilled, since the first loop looks for
    // graphics that were shown and no longer are.
    shownBefore_.swap(shown_);
    shown_.assign(onScreen.begin(), onScreen.end());
    // Objects are freed only at the end of the frame, so the pointers hold
    // whatever the listeners do.
    for (auto& ref : shownBefore_) {
        Graphic* g = ref.Get();
        if (!g || !g->visible_ ||
            std::binary_search(sortedOnScreen_.begin(), sortedOnScreen_.end(), g)) {
            continue;
        }
        // The flag changes before the call, so a listener that reads it sees the new state.
        g->visible_ = false;
        g->visibilityChanged.Invoke(false);
    }
    shownBefore_.clear();
    for (Graphic* g : onScreen) {
        if (g->visible_) continue;
        g->visible_ = true;
        g->visibilityChanged.Invoke(true);
    }
}

bool Presentation::SaveScreenshot(const std::filesystem::path& path) {
    // Before the first render a list is built just for the screenshot. No onScreen vector is
    // passed, so no visibility listener is called.
    if (!last_) last_ = BuildFrame();
    return renderer_->SaveScreenshot(last_, path);
}

}  // namespace engine
