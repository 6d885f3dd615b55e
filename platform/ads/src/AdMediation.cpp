#include "platform/AdMediation.h"

#include <memory>

#include "engine/Application.h"

namespace platform {
namespace {

struct State {
    AdMediation::Script script;
    bool bannerShown = false;
};

State& S() {
    static State state;
    return state;
}

// Runs `done` on the main thread after the scripted number of frames.
void AfterPlayback(std::function<void()> done) {
    engine::Application* app = engine::Application::Current();
    if (!app) return;
    auto framesLeft = std::make_shared<int>(S().script.playFrames);
    auto hook = std::make_shared<int>(0);
    *hook = app->AddFrameHook(engine::FramePhase::EndOfFrame,
                              [app, framesLeft, hook, done = std::move(done)] {
                                  if ((*framesLeft)-- > 0) return;
                                  app->RemoveFrameHook(*hook);
                                  done();
                              });
}

}  // namespace

bool AdMediation::IsRewardedReady() {
    return S().script.rewardedReady;
}

void AdMediation::ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed) {
    if (!IsRewardedReady()) return;
    const bool earns = S().script.rewardedEnd == RewardedEnd::EarnThenClose;
    Calls().Record("ShowRewarded", {{"earns", earns}});
    AfterPlayback([earns, onEarned = std::move(onEarned), onClosed = std::move(onClosed)] {
        if (earns && onEarned) onEarned();
        if (onClosed) onClosed();
    });
}

bool AdMediation::IsInterstitialReady() {
    return S().script.interstitialReady;
}

void AdMediation::ShowInterstitial(std::function<void()> onClosed) {
    if (!IsInterstitialReady()) return;
    Calls().Record("ShowInterstitial");
    AfterPlayback([onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
}

void AdMediation::ShowBanner() {
    S().bannerShown = true;
    Calls().Record("ShowBanner");
}

void AdMediation::HideBanner() {
    S().bannerShown = false;
    Calls().Record("HideBanner");
}

bool AdMediation::IsBannerShown() {
    return S().bannerShown;
}

void AdMediation::LoadAds() {
    Calls().Record("LoadAds");
}

CallJournal& AdMediation::Calls() {
    static CallJournal journal;
    return journal;
}

AdMediation::Script& AdMediation::script() {
    return S().script;
}

void AdMediation::Reset() {
    S() = State();
    Calls().Clear();
}

}  // namespace platform
