#pragma once

#include <array>

#include "core/ui/BasePanel.h"
#include "engine/Object.h"

namespace engine {
class Animator;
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
    // The stars' states: "StarFlash" (a golden wave asking for a tap) until
    // a star is given, then "StarIdle".
    engine::Ref<engine::Animator> star;
    int currentStar = 0;

    // Opens the popup unless the player gave five stars, or when forced.
    static RateUsController* Spawn(bool forceSpawn);

    void OnClickStar(int given);
    // Each star lit when it is one of the stars given, else unlit.
    void ShowLitStars();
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
