/*
 * Turns camera position and zoom into a mapping between world and screen, and moves the camera
 * after its target. Enabled cameras share one static list whose front is the main camera. Free
 * functions pick the mapping for an object: its root canvas first, then the main camera, then a
 * default view at the origin.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// On an 800x600 screen with size 5 the scale is 600 / 10 = 60 pixels per unit. A center of (2, 1)
// puts the world origin at pixel (280, 360); the plus sign on y is there because screen y runs
// downwards. The lower limit on size avoids dividing by zero.
ScreenMapping ViewMapping(Vec2 center, float orthographicSize) {
    float scale = Screen::height() / (2 * std::max(orthographicSize, 1e-4f));
    return {{Screen::width() / 2 - center.x * scale, Screen::height() / 2 + center.y * scale},
            scale};
}

}  // namespace

// The camera enabled longest wins; disabling it hands the role to the next in the list.
Camera* Camera::main() {
    auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

ScreenMapping Camera::mapping() const {
    return ViewMapping(transform().Position(), orthographicSize);
}

Vec2 Camera::HalfViewSize() const {
    const float half = std::max(orthographicSize, 1e-4f);
    const float aspect = Screen::height() > 0 ? Screen::width() / Screen::height() : 1;
    return {half * aspect, half};
}

Vec2 Camera::KeptInside(Vec2 centre, const Rect& bounds) const {
    const Vec2 half = HalfViewSize();
    auto keepInside = [](float at, float low, float high, float halfView) {
        // If the view is as wide as the bounds or wider, it is centred, which also keeps clamp's
        // lower limit from passing its upper one. With bounds 0 to 20 and a half view of 8, the
        // centre stays within 8 to 12.
        if (high - low <= 2 * halfView) return (low + high) / 2;
        return std::clamp(at, low + halfView, high - halfView);
    };
    return {keepInside(centre.x, bounds.x, bounds.x + bounds.width, half.x),
            keepInside(centre.y, bounds.y, bounds.y + bounds.height, half.y)};
}

Vec2 Camera::FollowGoal(const GameObject& target) const {
    Vec2 goal = target.transform().Position() + followOffset;
    return followBounds ? KeptInside(goal, *followBounds) : goal;
}

void Camera::SnapToTarget() {
    if (GameObject* target = followTarget.Get()) transform().SetPosition(FollowGoal(*target));
}

void Camera::LateUpdate() {
    GameObject* target = followTarget.Get();
    if (!target) return;
    double dt = Time::deltaTime();
    if (followSmoothTime <= 0) {
        SnapToTarget();
        return;
    }
    Vec2 goal = FollowGoal(*target);
    Vec2 at = transform().Position();
    // Exponential smoothing makes the pace independent of frame rate: with a smooth time of 0.2, a
    // 0.1 second frame covers about 39% of the gap, and two 0.05 second frames cover the same.
    float t = 1 - static_cast<float>(std::exp(-dt / followSmoothTime));
    transform().SetPosition(Vec2::Lerp(at, goal, t));
}

Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // The walk goes on after a match, so the topmost canvas wins over nested ones.
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

ScreenMapping ScreenMappingOf(const GameObject& object) {
    if (Canvas* canvas = RootCanvasOf(object)) return canvas->mapping();
    if (Camera* camera = Camera::main()) return camera->mapping();
    return ViewMapping({0, 0}, Camera::kDefaultSize);
}

Vec2 ScreenToWorldPoint(const GameObject& context, Vec2 screen) {
    return ScreenMappingOf(context).ToSpace(screen);
}

Vec2 WorldToScreenPoint(const GameObject& context, Vec2 world) {
    return ScreenMappingOf(context).ToScreen(world);
}

}  // namespace engine
