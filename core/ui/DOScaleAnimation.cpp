#include "core/ui/DOScaleAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

void DOScaleAnimation::PlayAnim() {
    if (isPlayAnim) return;
    isPlayAnim = true;
    settle_.Kill();  // a new bounce takes the scale over from the last one's settling
    auto& tweens = engine::Tweens();
    tweens.NewSequence()
        .Append(tweens.Scale(transform(), 1.1f, 0.1))
        .Append(tweens.Scale(transform(), 0.95f, 0.1))
        .OnComplete([this] {
            settle_ = engine::Tweens().Scale(transform(), 1.0f, 0.1).SetOwner(this);
            isPlayAnim = false;
        })
        .SetOwner(this);
}
