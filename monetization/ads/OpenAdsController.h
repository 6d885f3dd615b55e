#pragma once

#include <memory>

#include "engine/Manager.h"
#include "engine/Routine.h"

namespace platform {
class AppOpenAd;
}

// The app-open ads: one shown right after start-up when it loads in time,
// then one each time the player comes back to the game, unless the game
// itself just took the player away (its own full-screen ad, a purchase, a
// sign-in). Paying players and players below the load gate get none.
class OpenAdsController : public engine::Manager<OpenAdsController> {
public:
    std::shared_ptr<platform::AppOpenAd> appOpenAd;
    // Whether the next return to the game may show an ad; a return that may
    // not only arms the one after it.
    bool CanShowOpenAds = false;
    // The ads controller has loaded its counters.
    bool isInit = false;

    void InitAppState() { isInit = true; }
    // The level has reached the app-open load gate (`checkLevelUp`: just now).
    bool CanLoadAds(bool checkLevelUp) const;
    // After a level-up: loads an ad when the level has just met the gate.
    void CheckLoadAds();
    // Replaces the loaded ad by a new load; `showFirstOpenAds` shows it as the
    // start-up's ad when it arrives in time.
    void LoadAppOpenAd(bool showFirstOpenAds);
    void ShowAppOpenAd();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine IFirstOpenAdsDeadline();
    engine::Routine IShowFirstOpenAds();
    void RegisterEventHandlers(platform::AppOpenAd& ad);
};
