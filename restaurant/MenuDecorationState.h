#pragma once

#include <vector>

#include "core/Message.h"
#include "engine/Object.h"
#include "engine/StateMachine.h"

namespace engine {
class RectTransform;
}

// Moves layout rows to a height that clears the banner ad when one shows.
void PlaceBottomRegions(const std::vector<engine::Ref<engine::RectTransform>>& regions, float y);

// Decoration mode of the restaurant's menu: every renovated piece offers its
// renovate bubble.
class MenuDecorationState : public engine::State, public IMessageHandle {
public:
    static constexpr float kBannerY = 265;
    static constexpr float kNoBannerY = 165;

    std::vector<engine::Ref<engine::RectTransform>> bottomRegions;

    void Handle(const Message& message) override;
    void OnBannerAdsStateChange(bool shown);
    void OnClickMenuBtn();
    void OnClickCaptureBtn() {}

protected:
    void OnEnterState() override;
    void OnExitState() override;
};
