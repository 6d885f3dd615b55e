#pragma once

#include "engine/Manager.h"
#include "engine/Routine.h"

// Where the player's ads consent stands.
enum class ConsentState {
    NotAsked,
    Asked,  // the popup is open
    Given,
    Refused,
};

// Brings the ad side up: 0.1 s after it starts it starts the ad mediation,
// telling it first whether ads may be personalised; once the mediation has
// started it lets the first scene change go on, loads the first app-open ad,
// runs the tracking-permission step and creates the publisher-signal
// plug-in. It asks for consent with GDPRPopup over the restaurant, once the
// level has reached the first ad-load gate, in the consent region until the
// player has answered, and hands every change of consent to the ad services.
class GDPRController : public engine::Manager<GDPRController> {
public:
    ConsentState consent() const { return consent_; }
    // The popup has stored the player's answer, or has gone unanswered.
    void OnPopupClosed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IInitAds();
    void onSdkInitialized();
    void UpdateConsent(ConsentState state);
    // Logs the consent and tells the ad services whether ads may be
    // personalised.
    void ReportConsent();
    bool ShouldAsk() const;
    void OnRestaurantLoaded();
    engine::Routine IAskOverRestaurant();

    ConsentState consent_ = ConsentState::NotAsked;
    int sceneListener_ = -1;
};
