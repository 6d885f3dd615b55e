#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The overlay shown while a purchase is in progress: the screen dims, a ring
// spins and "Processing" shows; a failure shows "Failed" with the product
// and reason until 4 s pass or the player double-taps. One for the run.
class IAPTransactionStatus : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr double kAutoCloseSeconds = 4;
    static constexpr double kDoubleTapSeconds = 0.25;

    engine::Ref<engine::Text> transactionStatus;
    engine::Ref<engine::Text> buyStatus;
    engine::Ref<engine::GameObject> panel;
    bool autoClose = false;
    float timeStamp = 0;
    float clickTimeStamp = -1;

    // The overlay of the run, or null when there is none.
    static IAPTransactionStatus* Instance();
    // Builds the overlay (hidden) that survives scene loads.
    static IAPTransactionStatus* Create();

    // "Processing", details empty, shown; a running auto close stops, so
    // each purchase shows its own outcome.
    void OpenTransactionOverlay();
    // Nothing while the auto close is armed. A success hides the overlay; a
    // failure shows "Failed" (with `productId` and the reason's name when a
    // product is given) and arms the auto close.
    void ShowStatus(bool isSuccess, const std::string& productId, const std::string& reasonName);
    // Arms the overlay to hide itself kAutoCloseSeconds (game time) later; a
    // second call changes nothing.
    void SetAutoClose();

    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The object that shows and hides: `panel`, else the overlay's own.
    engine::GameObject& Shown();
    void Hide();
};

// Turns its object at 100 degrees per second: the overlay's spinner.
class Rotate : public engine::Component {
protected:
    void Update() override;
};
