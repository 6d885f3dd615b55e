#pragma once

#include <array>

#include "core/ui/BasePanel.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The rating popup: five stars, the store page for five and the feedback
// mail below. Five stars given once stop the automatic popup.
class RateUsController : public BasePanel {
public:
    static constexpr const char* kRatingKey = "rating";

    std::array<engine::Ref<engine::Image>, 5> stars;
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> feedBackBtn;
    int currentStar = 0;

    // Opens the popup unless the player gave five stars, or when forced.
    static RateUsController* Spawn(bool forceSpawn);

    void OnClickStar(int star);
    void OnClickContinue();
    void OnClickClose();
    void OnHide() override;

protected:
    void Start() override;
};

// The feedback popup: a button that opens the feedback mail.
class FeedbackController : public engine::Component {
public:
    static FeedbackController* Spawn();
    void OnClickSendEmail();
    void OnClickClose();
};
