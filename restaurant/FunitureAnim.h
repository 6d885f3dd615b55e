#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The pop of one picture of a furniture view: in (fade in, rise, settle),
// out (wobble, fly up, fade) and a short focus bounce. Only its own tweens
// are stopped when it starts again.
class FunitureAnim : public engine::Component {
public:
    bool OverrideScale = true;
    float Scale = 1;
    float delay = 0;
    engine::Vec2 currentPos{};
    engine::Ref<engine::Image> sprite;
    engine::Vec2 defaultScale{1.6f, 1.6f};
    engine::Vec2 ScaleX{1.65f, 1.55f};
    engine::Vec2 ScaleY{1.55f, 1.65f};

    void AnimOn();
    void AnimOff();
    void AnimFocus();

protected:
    void Start() override;

private:
    engine::Routine Setup();
    engine::Routine IEAnimOn();
    engine::Routine IEAnimOff();
    engine::Routine IEAnimFocus();
    void StopOwnTweens();
    void FadeTo(float alpha, double seconds);
    void ScaleTo(engine::Vec2 scale, double seconds);
    void MoveYTo(float y, double seconds);
    void SetAlpha(float alpha);
    bool ready_ = false;
};

// A furniture view made of several pictures that pop together.
class BigFuniture : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<FunitureAnim>> funitureAnims;

    void PlayAnimOn();
    void PlayAnimOff();
    void PlayAnimFocus();
    void PlayAnimOnLoop();
    void PlayAnimOffLoop();
    void PlayAnimFocusLoop();
    void SetBoolFalse();

private:
    engine::Routine Loop(void (FunitureAnim::*play)());
};
