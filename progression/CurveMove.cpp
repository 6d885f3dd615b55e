/*
 * Flies icons across the screen to a target and runs an action on arrival. CreateFlyIcon builds an
 * icon with its mover, which rests until SetUpData stores the flight and starts Entry; Entry
 * handles pop-in and delay, then hands over to Move. Both routines read the mover's fields as they
 * run, so these must stay unchanged during a flight.
 */
#include "progression/CurveMove.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {

// Fly-ins draw over popups, the cells they leave from included.
constexpr int kFlyInSortingOrder = kPopupSortingOrder + 20;
constexpr float kIconSize = 160;

// Picks a point in a square that reaches 100 canvas units to either side on each axis.
engine::Vec2 Scatter() {
    engine::Random& random = engine::Random::Shared();
    return engine::Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * kFlyUnit;
}

}  // namespace

void CurveMove::SetUpData(engine::Vec2 target, engine::Vec2 startPos, float flightSeconds,
                          float delayTime, std::function<void()> callBack, bool popIn,
                          bool pooled) {
    transform().SetPosition(startPos);
    destination = target;
    start = startPos;
    duration = flightSeconds;
    Delay = delayTime;
    CallBack = std::move(callBack);
    moveRandomPost = popIn;
    isPooling = pooled;
    StartRoutine(Entry());
}

engine::Routine CurveMove::Entry() {
    if (moveRandomPost) {
        engine::Transform& t = transform();
        // The scale found here is the one the pop-in returns to, so it has to be set before
        // SetUpData, as CreateFlyIcon does. Delay counts from the start of the pop-in tweens, not
        // from their end.
        const engine::Vec2 scale = t.localScale;
        t.localScale = {0, 0};
        co_await engine::NextFrame();
        engine::TweenManager& tweens = engine::Tweens();
        engine::Sequence pop = tweens.NewSequence();
        pop.Append(tweens.Scale(t, scale * 1.2f, 0.2));
        pop.Append(tweens.Scale(t, scale, 0.1));
        pop.SetOwner(this);
        tweens.Move(t, start + Scatter(), 0.2).SetOwner(this);
    }
    co_await engine::WaitForSeconds(Delay);
    co_await Move();
}

engine::Routine CurveMove::Move() {
    engine::Transform& t = transform();
    const engine::Vec2 from = t.Position();
    const engine::Vec2 to = destination;
    const engine::Vec2 gap = to - from;
    const float distance = gap.Length();
    // An icon already on its target has no direction; the zero vector avoids a division by zero
    // and leaves it in place.
    const engine::Vec2 away = distance > 1e-5f ? gap / distance : engine::Vec2{};
    engine::Tweens().Move(t, from - away * (0.02f * kFlyUnit), kWindUpSeconds).SetOwner(this);
    co_await engine::WaitForSeconds(kWindUpSeconds);
    co_await engine::WaitForSeconds(kWindUpSeconds);
    const engine::Vec2 launch = t.Position();
    float progress = 0, speed = 0;
    // duration is the progress to reach, not a time in seconds. Speed grows per frame, so the
    // flight depends on the frame rate: a duration of 1 takes 33 frames (0.55 s) at 60 frames a
    // second and 23 frames (about 0.77 s) at 30.
    while (progress < duration) {
        co_await engine::NextFrame();
        progress += static_cast<float>(engine::Time::deltaTime()) * speed;
        speed += kAcceleration;
        const float u = progress / duration;
        const float c = std::clamp(u, 0.0f, 1.0f);
        // The curve receives u unclamped, slightly above 1 on the last frame, so a curve has to
        // cope with that; FlyInArc clamps it itself.
        const float side = animationCurve ? animationCurve(u) * kFlyUnit : 0;
        t.SetPosition({launch.x + (to.x - launch.x) * c + side, launch.y + (to.y - launch.y) * c});
    }
    if (CallBack) CallBack();
    co_await engine::NextFrame();
    if (!isPooling) engine::Object::Destroy(&gameObject());
}

// Half a sine wave: 0 at both ends and 0.6 at the middle, which Move scales to 60 canvas units.
float FlyInArc(float progress) {
    constexpr float kBulge = 0.6f;  // world units at the middle of the flight
    return kBulge * std::sin(std::numbers::pi_v<float> * std::clamp(progress, 0.0f, 1.0f));
}

engine::Vec2 WorldPositionOf(const engine::GameObject* object) {
    return object ? object->transform().Position() : engine::Vec2{};
}

// Keeps one canvas for later calls and makes a new one when the old is gone or being destroyed.
engine::GameObject* FlyInLayer() {
    static engine::Ref<engine::GameObject> layer;
    if (engine::GameObject* live = layer.Get(); live && !live->IsDestroying()) return live;
    engine::GameObject* canvas = engine::CreateCanvas("FlyIns", kFlyInSortingOrder);
    layer = canvas;
    return canvas;
}

CurveMove* CreateFlyIcon(const std::string& name, const std::string& iconName, engine::Vec2 at,
                         float scale, engine::GameObject* parent) {
    engine::GameObject* icon = engine::CreateUiObject(name, parent ? parent : FlyInLayer(),
                                                      {0.5f, 0.5f}, {}, {kIconSize, kIconSize});
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* display = icon->AddComponent<DisplayItem>();
    display->image = image;
    display->SetUpData(iconName, "", true);
    icon->transform().localScale = {scale, scale};
    icon->transform().SetPosition(at);
    auto* mover = icon->AddComponent<CurveMove>();
    mover->animationCurve = FlyInArc;
    return mover;
}
