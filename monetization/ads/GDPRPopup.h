#pragma once

#include <string>

#include "engine/Component.h"

// The ads consent popup: agree, deny, and the privacy policy in the browser.
// The answer is the preference "gdpr": 1 agreed, 0 denied; absent (or any
// other value) means not asked. Its two tests say whether to ask and whether
// ads may be personalised; the consent region is the devices whose offset
// from UTC lies between 0 and 3 hours.
class GDPRPopup : public engine::Component {
public:
    static constexpr const char* GDPR = "gdpr";
    // The privacy policy's address (setting "ads"."privacy_url").
    std::string privacy;

    // Opens the popup over the scene.
    static GDPRPopup* Spawn();

    void OnClickAgree();
    void OnClickDeny();
    void OnclickPrivacy();

    // Not asked yet, in the consent region.
    static bool CanDisplayGDPRPopup();
    // Agreed; or not asked and outside the consent region. A refusal holds
    // wherever the device is.
    static bool IsUserAllowAdsConsent();

protected:
    void OnDestroy() override;

private:
    void Answer(bool agreed);
    bool answered_ = false;
};
