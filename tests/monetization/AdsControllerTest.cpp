#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "platform/RemoteConfig.h"
#include "progression/UIController.h"

using platform::AdMediation;
using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

struct BannerListener : IMessageHandle {
    std::vector<bool> states;
    void Handle(const Message& m) override { states.push_back(m.Get<bool>(0).value_or(false)); }
};

struct AdsFixture : testing::Test {
    AdsFixture() {
        auto* holder = engine::GameObject::Create("Ads");
        ads = holder->AddComponent<AdsController>();
        classify = holder->AddComponent<PlayerClassifyController>();
        w.Frame(1.0);
    }
    void SetLevel(int level) { engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", level); }
    void Frames(int n) { w.Frames(n); }

    TestWorld w;
    GameScene scene{w};
    AdsController* ads = nullptr;
    PlayerClassifyController* classify = nullptr;
};

}  // namespace

TEST_F(AdsFixture, ARewardedVideoEndsAsScripted) {
    struct Case {
        const char* what;
        bool ready;
        AdMediation::RewardedEnd end;
        bool online;
        std::vector<std::string> calls;
        const char* toast;
    };
    const std::initializer_list<Case> cases{
        {"earns then closes",
         true,
         AdMediation::RewardedEnd::EarnThenClose,
         true,
         {"earned", "closed"},
         nullptr},
        {"closes without reward",
         true,
         AdMediation::RewardedEnd::CloseWithoutReward,
         true,
         {"closed"},
         nullptr},
        {"not ready", false, AdMediation::RewardedEnd::EarnThenClose, true, {}, "txt_ads_loading"},
        {"not ready and offline",
         false,
         AdMediation::RewardedEnd::EarnThenClose,
         false,
         {},
         "txt_no_internet"},
    };
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<UIController>();
    engine::GameObject* toast = UIController::AddToast(engine::GameObject::Create("Screen"), {});
    hub->goNotification = toast;
    for (const Case& c : cases) {
        toast->SetActive(false);
        AdMediation::script().rewardedReady = c.ready;
        AdMediation::script().rewardedEnd = c.end;
        platform::Device::SetNetworkReachability(c.online ? platform::Reachability::ViaLocalArea
                                                          : platform::Reachability::NotReachable);
        std::vector<std::string> calls;
        EXPECT_EQ(ads->IsRewardVideoAdsReady(), c.ready);
        ads->ShowVideoReward([&] { calls.push_back("earned"); },
                             [&] { calls.push_back("closed"); });
        Frames(AdMediation::script().playFrames + 2);
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(toast->activeSelf(), c.toast != nullptr) << c.what;
        if (c.toast) {
            EXPECT_EQ(toast->GetComponentInChildren<engine::Text>(true)->text,
                      engine::Texts().Get(c.toast))
                << c.what;
        }
    }
}

TEST_F(AdsFixture, AClosingCanBeHeldBackForSomeFrames) {
    AdMediation::script().playFrames = 10;
    bool closed = false;
    ads->ShowVideoReward([] {}, [&] { closed = true; });
    Frames(10);
    EXPECT_FALSE(closed);
    Frames(1);
    EXPECT_TRUE(closed);
}

TEST_F(AdsFixture, AnInterstitialClosesOnItsOwnOrOneFrameLaterWhenNoneIsReady) {
    AdMediation::script().interstitialReady = false;
    bool closed = false;
    ads->ShowInterstitial([&] { closed = true; });
    EXPECT_FALSE(closed);
    Frames(1);
    EXPECT_TRUE(closed);

    AdMediation::script().interstitialReady = true;
    AdMediation::script().playFrames = 3;
    closed = false;
    ads->currentToMapCount = 5;  // below its default threshold of 1000: kept
    ads->currentDecorCount = 1;  // at its default threshold of 1: cleared
    ads->ShowInterstitial([&] { closed = true; });
    EXPECT_EQ(ads->interstitialCount, 1);
    EXPECT_EQ(ads->currentToMapCount, 5);
    EXPECT_EQ(ads->currentDecorCount, 0);
    Frames(3);
    EXPECT_FALSE(closed);
    Frames(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(AdMediation::Calls().Count("ShowInterstitial"), 1u);
}

TEST_F(AdsFixture, InterstitialsWaitForAClassifiedPlayerABreakAndAReadyAd) {
    SetLevel(7);                 // class 1 by the default level thresholds
    ads->currentDecorCount = 2;  // past its default threshold of 1
    EXPECT_TRUE(ads->IsInterstitialReady());
    AdMediation::script().interstitialReady = false;
    EXPECT_FALSE(ads->IsInterstitialReady());
    AdMediation::script().interstitialReady = true;
    ads->currentDecorCount = 1;  // at the threshold is not past it
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->currentDecorCount = 2;
    SetLevel(6);  // class 0
    EXPECT_FALSE(ads->IsInterstitialReady());
}

TEST_F(AdsFixture, TheBannerShowsOnlyWhenWantedAndAllowedAndEveryChangeIsAnnounced) {
    BannerListener listener;
    scene.bus->AddSubcriber(RuvoMessageType::OnBannerStateChange, &listener);
    SetLevel(7);
    ads->activeBanner = true;
    ads->ShowBannerAds();
    EXPECT_TRUE(ads->IsBannerShowwed());
    ads->activeBanner = false;
    ads->ShowBannerAds();
    EXPECT_FALSE(ads->IsBannerShowwed());
    EXPECT_THAT(listener.states, ElementsAre(true, false));
    EXPECT_EQ(AdMediation::Calls().Count("ShowBanner"), 1u);
    EXPECT_EQ(AdMediation::Calls().Count("HideBanner"), 1u);
}

TEST_F(AdsFixture, PlacementsKeepTheirDailyQuotaAndCooldown) {
    AdsSettings settings;
    settings.adsSettings = {{"Ad_Relax", 2, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    ads->LoadAdsData();
    GlobalTimer& clock = *scene.clock;

    EXPECT_TRUE(ads->CanShowAds("Ad_Relax"));
    ads->OnWatchAdsCompleted("Ad_Relax");
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Relax").adsCount, 1);
    EXPECT_TRUE(ads->HasCooldown("Ad_Relax"));
    EXPECT_FALSE(ads->CanShowAds("Ad_Relax"));
    EXPECT_EQ(ads->GetAdsCooldownSecond("Ad_Relax"), 60);
    clock.UnixTimeStampNow += 59.1;
    EXPECT_EQ(ads->GetAdsCooldownSecond("Ad_Relax"), 0);  // 0.9 s left reads as 0
    clock.UnixTimeStampNow += 1;
    EXPECT_TRUE(ads->CanShowAds("Ad_Relax"));
    ads->OnWatchAdsCompleted("Ad_Relax");
    clock.UnixTimeStampNow += 61;
    EXPECT_FALSE(ads->CanShowAdsWithQuota("Ad_Relax"));  // two views today
    clock.UnixTimeStampNow += 86400;
    EXPECT_TRUE(ads->CanShowAds("Ad_Relax"));  // a new day

    // A placement without a rule: one view a day, 1800 s apart; its views are not kept.
    EXPECT_EQ(ads->GetAdsSettingByName("Ad_Gem").adsQuota, 1);
    EXPECT_EQ(ads->GetAdsSettingByName("Ad_Gem").adsCooldown, 1800);
    ads->OnWatchAdsCompleted("Ad_Gem");
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsName, "default");
    EXPECT_TRUE(ads->CanShowAds("Ad_Gem"));
}

TEST_F(AdsFixture, LoadingTheCountersAgainKeepsTheViewsCountedToday) {
    AdsSettings settings;
    settings.adsSettings = {{"Ad_Relax", 2, 60}, {"Ad_Energy", 3, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    ads->LoadAdsData();
    ads->OnWatchAdsCompleted("Ad_Relax");
    ads->OnWatchAdsCompleted("Ad_Relax");

    settings.adsSettings = {{"Ad_Relax", 2, 60}, {"Ad_Gem", 1, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    ads->LoadAdsData();  // the game loads again after a login
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Relax").adsCount, 2);
    EXPECT_FALSE(ads->CanShowAdsWithQuota("Ad_Relax"));
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsName, "Ad_Gem");
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsCount, 0);
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Energy").adsName, "default");  // no longer a placement
}

TEST(PlayerClassifyTest, ClassesFollowSpendThenLevel) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* classify =
        engine::GameObject::Create("Classify")->AddComponent<PlayerClassifyController>();
    struct Case {
        float spend;
        int level;
        int classLevel;
    };
    for (auto [spend, level, classLevel] : std::initializer_list<Case>{{0.99f, 1, 4},
                                                                       {0.5f, 30, 3},
                                                                       {0, 7, 1},
                                                                       {0, 6, 0},
                                                                       {0, 15, 2},
                                                                       {25, 1, 6},
                                                                       {9.99f, 1, 5}}) {
        engine::Prefs().SetFloat("total_spended", spend);
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", level);
        EXPECT_EQ(classify->GetPlayerClassifyLevel(), classLevel) << spend << " " << level;
        EXPECT_EQ(classify->GetPlayerType(), classLevel + 1);
    }
}

TEST(PlayerClassifyTest, LoadDataStoresTheAdLevelGatesAndRejectsAPayloadWithoutEveryClass) {
    std::string sevenClasses = "[{},{},{},{},{},{},{}]";
    struct Case {
        std::string payload;
        int bannerGate, openAds, openGate;
    };
    for (
        const Case& c : std::initializer_list<Case>{
            {R"({"LevelBannerAds":1,"LevelOpenAds":10,"adsSettingsCollection":)" + sevenClasses +
                 R"(,"adsFullConditions":)" + sevenClasses + "}",
             1, 10, 9},
            // Only one class: the whole payload is rejected and the defaults apply.
            {R"({"LevelBannerAds":3,"LevelOpenAds":4,"adsSettingsCollection":[{}],"adsFullConditions":[{}]})",
             6, 10, 9},
        }) {
        TestWorld w("2026-01-05T10:00:00", 0, TARNVALE_FIXTURES_DIR "/remote_config");
        platform::RemoteConfig& remote = platform::RemoteConfig::DefaultInstance();
        remote.SetServerValues({{"Player_Classify_Data", c.payload}});
        auto fetch = remote.FetchAsync(0);
        for (int i = 0; i < 100 && !fetch->isDone(); ++i) w.Frame();
        auto activate = remote.ActivateAsync();
        w.Frame();
        ASSERT_TRUE(activate->isDone());
        w.OpenEmptyScene();
        auto* holder = engine::GameObject::Create("Managers");
        holder->AddComponent<FirebaseServiceController>();
        auto* classify = holder->AddComponent<PlayerClassifyController>();
        classify->LoadData();
        engine::Preferences& prefs = engine::Prefs();
        EXPECT_EQ(prefs.GetInt("level_load_ads_banner"), c.bannerGate) << c.payload;
        EXPECT_EQ(prefs.GetInt("level_open_ads"), c.openAds) << c.payload;
        EXPECT_EQ(prefs.GetInt("level_load_ads_open"), c.openGate) << c.payload;
        EXPECT_EQ(prefs.GetInt("ad_remove_inter_time"), 900);
    }
}
