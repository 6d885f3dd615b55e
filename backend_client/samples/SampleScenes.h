#pragma once

#include <functional>
#include <string>

#include "backend_client/inhouse_ads/IAdsInterface.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

// The library's demonstration scenes, smoke tests of its calls one by one.
namespace ZTR::Samples {

inline constexpr const char* kMainScene = "MainSampleScene";
inline constexpr const char* kAdsScene = "SampleAdsScene";
inline constexpr const char* kLeaderboardScene = "LeaderBoardScene";
inline constexpr const char* kNotificationScene = "TestNotification";

// Registers every demo scene with `world`.
void RegisterSampleScenes(engine::World& world);

// The main demo's labels and buttons.
struct MainGameUI : engine::Component {
    engine::Ref<engine::Text> txtLoginStatus, txtUpdateMessage, txtDeviceId, txtOS, txtVersion,
        txtPackageName, txtSdkVersion, txtIAPRevenue, txtLog;
    engine::Ref<engine::GameObject> btnAdsInhouse, btnLeaderboard, btnNotification;
};

// Logs in step by step and shows what the library answers.
class MainSampleController : public engine::Component {
public:
    static constexpr const char* kTestAdjustId = "sample-adjust-id-0001";
    engine::Ref<MainGameUI> ui;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnConfig();
    void OnLoginSuccess();
    void OnApiError(const std::string& url, int64_t status, const std::string& message);

    int _loginListener = 0;
    int _errorListener = 0;
};

// The ads demo: shows an interstitial or a rewarded video through the ad
// manager and logs what the ad did.
class TestAdsController : public engine::Component {
public:
    engine::Ref<engine::Text> textTime;

    void ShowInterstitial();
    void ShowVideo();

protected:
    void Start() override;

private:
    engine::Routine ShowPlayTime();
};

// Outside sources that never have an ad, so the manager falls back on the
// in-house one.
class SampleIronSourceAdsController : public engine::Component, public IAdsInterface {
public:
    void LoadRewardedVideo() override {}
    bool IsVideoRewardAdsReady() override { return false; }
    void ShowVideoAds(std::function<void()>, std::function<void()>) override {}
    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void()>) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowwed() override { return false; }
    void CheckLoadAds() override {}
};

class SampleMAXAdsController : public SampleIronSourceAdsController {};

}  // namespace ZTR::Samples
