/*
 * Sizes a canvas to the screen in its own units and supplies the mapping from those units to
 * pixels. CanvasScaler provides the scale factor, which is 1 without a scaler. CanvasGroup and
 * RectMask adjust the draw state passed to them, so their effects add up with what is already in
 * it.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    if (overrideSorting) return;
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    FitToScreen();
}

float Canvas::scaleFactor() const {
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(Screen::size()) : 1.0f;
}

Vec2 Canvas::size() const {
    return Screen::size() / scaleFactor();
}

ScreenMapping Canvas::mapping() const {
    // The origin is the bottom left corner, as screen y runs downwards from the top.
    return {{0, Screen::height()}, scaleFactor()};
}

void Canvas::FitToScreen() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    Vec2 canvasSize = size();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // A 1920x1080 screen at factor 2 gives a 960x540 canvas placed at (480, 270), so its lower
    // left corner sits at the origin of the mapping.
    rt->sizeDelta = canvasSize;
    rt->SetAnchoredPosition(canvasSize / 2);
    transform().localScale = {1, 1};
    transform().localRotation = 0;
}

bool Canvas::DrawnInWorld() const {
    Camera* camera = worldCamera.Get();
    return renderMode == RenderMode::Camera && camera && camera == Camera::main();
}

GameObject* CreateCanvas(std::string name, int sortingOrder) {
    GameObject* object = GameObject::Create(std::move(name));
    // The scaler goes on first so that it is there when Canvas::Awake measures the screen.
    object->AddComponent<CanvasScaler>();
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return object;
}

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving evenly. With twice the reference width, the
    // reference height and a match of 0.5, the exponent is 0.5 and the factor about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

void CanvasGroup::ModifyDraw(DrawState& state, const ScreenMapping&) const {
    state.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

void RectMask::ModifyDraw(DrawState& state, const ScreenMapping& mapping) const {
    Rect local = LocalRectOf(gameObject(), {0, 0});
    Vec2 a = mapping.ToScreen(transform().LocalToWorld(local.min()));
    Vec2 b = mapping.ToScreen(transform().LocalToWorld(local.max()));
    // Mapping to the screen can swap which corner is smaller, so the corners are sorted again.
    Rect screen = Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                                    {std::max(a.x, b.x), std::max(a.y, b.y)});
    // A mask inside another can shrink the clip area but not widen it.
    state.clip = state.clip ? state.clip->Intersect(screen) : screen;
}

}  // namespace engine
