#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Screen.h"

namespace engine {

class Canvas;
class GameObject;

// An orthographic camera looking at the world: its object's position is the
// centre of the view, `orthographicSize` half the view's height in world
// units. The first enabled camera is the main one; the world is drawn only
// through it. It can follow an object, easing towards it, and keep the view
// inside a world rectangle while it follows.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 5;

    float orthographicSize = kDefaultSize;
    // Objects of equal sorting order further along this axis draw first
    // (behind); (0, 0) keeps the hierarchy's order.
    Vec2 sortAxis{0, 0};
    Color backgroundColor = Color::Bytes(0x30, 0x36, 0x48);
    Ref<GameObject> followTarget;
    Vec2 followOffset{};
    // Roughly the seconds it takes to catch up with the target; 0 snaps.
    float followSmoothTime = 0;
    // While following, the view's edges stay inside this rectangle; along a
    // side where the view is larger, it stays on the rectangle's centre.
    std::optional<Rect> followBounds;

    static Camera* main();

    ScreenMapping mapping() const;
    Vec2 ScreenToWorld(Vec2 screen) const { return mapping().ToSpace(screen); }
    Vec2 WorldToScreen(Vec2 world) const { return mapping().ToScreen(world); }
    // Moves to the follow target at once.
    void SnapToTarget();
    // Half the view's width and height in world units.
    Vec2 HalfViewSize() const;
    // The view centre nearest `centre` whose view stays inside `bounds`;
    // along a side where the view is larger, the centre of `bounds`.
    Vec2 KeptInside(Vec2 centre, const Rect& bounds) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Where following puts the view's centre.
    Vec2 FollowGoal(const GameObject& target) const;
};

// The outermost canvas above an object, or null for a world object.
Canvas* RootCanvasOf(const GameObject& object);
// The mapping to the screen of the space an object lives in: its canvas's,
// or the world's as the main camera sees it (a default view without one).
ScreenMapping ScreenMappingOf(const GameObject& object);
// A screen point in the space of `context` (for Transform::SetPosition), and
// back. Together they map the world to an interface and the other way.
Vec2 ScreenToWorldPoint(const GameObject& context, Vec2 screen);
Vec2 WorldToScreenPoint(const GameObject& context, Vec2 world);

}  // namespace engine
