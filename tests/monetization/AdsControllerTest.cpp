/*
 * Runs the ads controller and its mediation source against a simulated ad service, then covers the
 * player classes and the remote settings that steer them. Most tests share AdsFixture: Start
 * brings the mediation up at a level, a test sets the fill and the outcome of the next show, asks
 * the controller for an ad and lets simulated time pass. Loads, retries and plays are answered
 * only as that time runs, so the waits belong to the checks. Results are read from callbacks,
 * controller fields, stored preferences and recorded calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Shape.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXAdsController.h"
#include "monetization/ads/OpenAdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "platform/AdMediation.h"
#include "platform/Device.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfig.h"
#include "progression/UIController.h"

using platform::AdFormat;
using platform::AdMediation;
using platform::ShowOutcome;
using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// Keeps every banner state it is sent, in order. A message that carries no bool is recorded as
// false.
struct BannerListener : IMessageHandle {
    std::vector<bool> states;
    void Handle(const Message& m) override { states.push_back(m.Get<bool>(0).value_or(false)); }
};

struct AdsFixture : testing::Test {
    AdsFixture() {
        // The sources are found when the controller registers: build them first.
        auto* holder = engine::GameObject::Create("Ads", nullptr, false);
        ads = holder->AddComponent<AdsController>();
        classify = holder->AddComponent<PlayerClassifyController>();
        holder->AddComponent<InMobiPPSController>();
        holder->AddComponent<OpenAdsController>();
        max = engine::GameObject::Create("MAXAds", holder)->AddComponent<MAXAdsController>();
        holder->SetActive(true);
        w.Frame(1.0);
    }
    // Only writes the stored level. It loads nothing, so a test that needs new formats to start
    // must still trigger the gate check.
    void SetLevel(int level) { engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", level); }
    void Frames(int n) { w.Frames(n); }
    void Seconds(double s) { w.RunFor(s); }
    // The mediation started at `level`, its first loads answered.
    void Start(int level) {
        // The level has to be stored first, because starting the mediation decides by it which
        // formats to load.
        SetLevel(level);
        max->StartInit([this] { initialized = true; });
        Seconds(0.5);
    }
    // Counts recorded mediation events of one name for one format; the comparison adds 1 for a
    // match and 0 otherwise.
    size_t Events(const char* format, const char* name) {
        size_t n = 0;
        for (const auto& e : AdMediation::Calls().Named("Event"))
            n += e.details["format"] == format && e.details["name"] == name;
        return n;
    }

    // The scene is built from this world and so has to be declared after it, which also makes it
    // go first on teardown.
    TestWorld w;
    GameScene scene{w};
    AdsController* ads = nullptr;
    PlayerClassifyController* classify = nullptr;
    MAXAdsController* max = nullptr;
    bool initialized = false;
};

}  // namespace

TEST_F(AdsFixture, ARewardedShowClosesExactlyOnceAndEarnsAtMostOnce) {
    struct Case {
        const char* what;
        bool fill;
        // When empty, the show runs its normal course: it is watched to the end and earns the
        // reward.
        std::optional<ShowOutcome> next;
        bool pressClose;
        // How often each callback must have run by the end of the case.
        int earned, closed;
        bool online;
        // Text key of the expected toast, or null when none may appear.
        const char* toast;
    };
    const Case cases[] = {
        {"watch", true, std::nullopt, false, 1, 1, true, nullptr},
        {"close early", true, ShowOutcome::Close, false, 0, 1, true, nullptr},
        {"fail to display", true, ShowOutcome::Fail, false, 0, 1, true, nullptr},
        {"reward and close twice", true, ShowOutcome::Repeat, false, 1, 1, true, nullptr},
        {"held until closed", true, ShowOutcome::Hold, true, 1, 1, true, nullptr},
        {"none ready", false, std::nullopt, false, 0, 0, true, "txt_ads_loading"},
        {"none ready and offline", false, std::nullopt, false, 0, 0, false, "txt_no_internet"},
    };
    // The toast is found through the hub's notification object, so both must exist before the
    // first case that has no ad.
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<UIController>();
    engine::GameObject* toast = UIController::AddToast(engine::GameObject::Create("Screen"), {});
    hub->goNotification = toast;
    Start(8);
    ASSERT_TRUE(initialized);
    for (const Case& c : cases) {
        // An earlier case may have left the toast on screen, which would hide a missing one here.
        toast->SetActive(false);
        platform::Device::SetNetworkReachability(c.online ? platform::Reachability::ViaLocalArea
                                                          : platform::Reachability::NotReachable);
        AdMediation::SetFill(AdFormat::Rewarded, c.fill);
        Seconds(70);  // any retry has answered
        // The outcome applies to the coming show, so it is set right before it.
        if (c.next) AdMediation::SetNextShow(AdFormat::Rewarded, *c.next);
        int earned = 0, closed = 0;
        EXPECT_EQ(ads->IsRewardVideoAdsReady(), c.fill) << c.what;
        // With no ad ready neither callback runs and the toast is the only answer. Interstitials
        // differ: they call back even when there is nothing to show.
        ads->ShowVideoReward([&] { ++earned; }, [&] { ++closed; });
        EXPECT_EQ(toast->activeSelf(), c.toast != nullptr) << c.what;
        if (c.toast) {
            EXPECT_EQ(toast->GetComponentInChildren<engine::Text>(true)->text,
                      engine::Texts().Get(c.toast))
                << c.what;
        }
        Seconds(1.5);
        if (c.pressClose) {
            // A held ad is still open after the time in which the others have finished, so nothing
            // may have closed yet.
            EXPECT_EQ(closed, 0) << c.what;
            EXPECT_TRUE(AdMediation::CloseShownAd()) << c.what;
        }
        Seconds(0.5);
        EXPECT_EQ(earned, c.earned) << c.what;
        EXPECT_EQ(closed, c.closed) << c.what;
        // Whatever the outcome, no ad may be left open to block the next case.
        EXPECT_FALSE(AdMediation::IsShowing()) << c.what;
        AdMediation::SetFill(AdFormat::Rewarded, true);
    }
}

TEST_F(AdsFixture, AnInterstitialCountsWhenDisplayedAndClosesOnce) {
    Start(8);
    SetLevel(8);
    // None ready: the caller goes on one frame later.
    AdMediation::SetFill(AdFormat::Interstitial, false);
    Seconds(70);
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    // The callback must not run inside the call itself, so a caller can finish its own step first.
    EXPECT_EQ(closed, 0);
    Frames(1);
    EXPECT_EQ(closed, 1);

    // A display failure counts nothing and closes once.
    AdMediation::SetFill(AdFormat::Interstitial, true);
    // The retry left by the failed loads may be many seconds away, so a load is asked for
    // directly.
    max->LoadInterstitial();
    Seconds(0.5);
    ASSERT_TRUE(max->IsInterstitialAdsReady());
    // Puts the counter at its threshold, where a displayed ad would clear it. Staying at 1 shows
    // that the failure was not taken for a display.
    ads->currentDecorCount = 1;
    AdMediation::SetNextShow(AdFormat::Interstitial, ShowOutcome::Fail);
    closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->interstitialCount, 0);
    // The stamp stays at zero, so a failed display does not start the waiting time before the next
    // interstitial.
    EXPECT_EQ(ads->interstitialTimeStamp, 0);
    EXPECT_EQ(ads->currentDecorCount, 1);
    EXPECT_EQ(RecordedCalls("FirebaseServiceController::LogEventLevelAdInter"), 0u);

    // Shown: counted at once, closed once when it has played.
    Seconds(0.5);
    // Ready again although the test asked for no load after the failure.
    ASSERT_TRUE(max->IsInterstitialAdsReady());
    ads->currentToMapCount = 5;  // below its default threshold of 1000: kept
    closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    // Read before any frame has run, so the count, the time stamp and the cleared counter belong
    // to the display and not to the close.
    EXPECT_EQ(ads->interstitialCount, 1);
    EXPECT_EQ(ads->interstitialTimeStamp, GlobalTimer::GameNow());
    EXPECT_EQ(ads->currentToMapCount, 5);
    EXPECT_EQ(ads->currentDecorCount, 0);  // at its default threshold of 1: cleared
    EXPECT_EQ(closed, 0);
    Seconds(1.5);
    EXPECT_EQ(closed, 1);
    // The failed show and the played one. The first request found no ad and never reached the
    // mediation.
    EXPECT_EQ(AdMediation::Calls().Count("ShowInterstitial"), 2u);
}

TEST_F(AdsFixture, InterstitialsWaitForAClassifiedPlayerABreakTheGapAndAReadyAd) {
    Start(8);
    AdsFullCondition rule;
    rule.TimeCheck = 200;
    // One equal rule for each of the classes 0 to 6, so that a refused class is refused for what
    // it is and not for lacking a rule.
    classify->playerClassifyData.adsFullConditions.assign(7, rule);
    GlobalTimer& clock = *scene.clock;
    // Large enough that a row with 1e6 seconds since the last ad gives a stamp of 0, the value of
    // a player who has seen none.
    clock.UnixTimeStampNow = 1e6;
    struct Case {
        const char* what;
        int level;
        float spend;
        double sinceLast;
        int decor;
        bool inRemoveAdsWindow;
        bool ready;
    };
    // Only one condition is broken in each refused row. A count of 2 is past the threshold of 1
    // while 1 is not, though a displayed ad already clears the counter at 1. The gap is inclusive:
    // 199 s is refused and 200 s is enough.
    const Case cases[] = {
        {"class 1 past a threshold", 8, 0, 1e6, 2, false, true},
        {"at the threshold is not past it", 8, 0, 1e6, 1, false, false},
        {"class 0", 6, 0, 1e6, 2, false, false},
        {"class 4", 8, 0.99f, 1e6, 2, false, false},
        {"class 6", 8, 25, 1e6, 2, false, false},
        {"199 s after the last", 8, 0, 199, 2, false, false},
        {"200 s after the last", 8, 0, 200, 2, false, true},
        {"in the remove-ads window", 8, 0, 1e6, 2, true, false},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        engine::Prefs().SetFloat("total_spended", c.spend);
        ads->interstitialTimeStamp = clock.UnixTimeStampNow - c.sinceLast;
        ads->currentDecorCount = c.decor;
        // The stamp is stored as a float. 1e6 lies below 2^24, so the cast keeps it exact and the
        // window begins right now.
        engine::Prefs().SetFloat(
            "removeads_timestamp",
            c.inRemoveAdsWindow ? static_cast<float>(clock.UnixTimeStampNow) : 0);
        EXPECT_EQ(ads->IsInterstitialReady(), c.ready) << c.what;
    }
    engine::Prefs().SetFloat("removeads_timestamp", 0);
    engine::Prefs().SetFloat("total_spended", 0);
    SetLevel(8);
    AdMediation::SetFill(AdFormat::Interstitial, false);
    ads->ShowInterstitial({});  // the loaded one goes
    Seconds(2);
    EXPECT_FALSE(ads->IsInterstitialReady());  // none ready
}

TEST_F(AdsFixture, TheBannerShowsWhenItDisplaysAndHidesAgainOnTheBoardAfterARefresh) {
    BannerListener listener;
    // Subscribed before the start, so the states sent while the first banner loads are recorded
    // too.
    scene.bus->AddSubcriber(RuvoMessageType::OnBannerStateChange, &listener);
    Start(8);
    ASSERT_TRUE(max->isBannerLoaded);
    EXPECT_FALSE(max->IsBannerShowwed());  // loaded on the board: not on screen
    EXPECT_FALSE(AdMediation::IsBannerVisible());
    // This flag holds what the game wants; ShowBannerAds applies it, showing the banner when it is
    // true and hiding it when it is false.
    ads->activeBanner = true;
    // Drops the states from the start, so the last one read below comes from this call.
    listener.states.clear();
    ads->ShowBannerAds();
    EXPECT_TRUE(ads->IsBannerShowwed());
    EXPECT_TRUE(AdMediation::IsBannerVisible());
    EXPECT_EQ(AdMediation::Calls().Count("ShowBanner"), 1u);
    ASSERT_FALSE(listener.states.empty());
    EXPECT_TRUE(listener.states.back());

    // The board wants no banner: the refresh's load does not bring it back.
    ads->activeBanner = false;
    ads->ShowBannerAds();
    EXPECT_FALSE(AdMediation::IsBannerVisible());
    Seconds(31);
    // The first load and at least one refresh. Without this check the hidden banner would prove
    // nothing about refreshes.
    EXPECT_GE(Events("banner", "loaded"), 2u);
    EXPECT_FALSE(AdMediation::IsBannerVisible());
    EXPECT_FALSE(max->IsBannerShowwed());
    EXPECT_FALSE(listener.states.back());
    EXPECT_EQ(AdMediation::Calls().Count("ShowBanner"), 1u);

    // Load failures back off like the other formats.
    AdMediation::SetFill(AdFormat::Banner, false);
    // Steps frame by frame to stop right at the first failed load, where the retry wait begins.
    // The limit turns a refresh that never comes into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 4000 && max->bannerRetryAttempt == 0; ++i) w.Frame();
    ASSERT_EQ(max->bannerRetryAttempt, 1);
    const size_t loads = AdMediation::Calls().Count("LoadBanner");
    // The first retry waits 2 s: after 1.9 s there is no new load, after 2.1 s exactly one.
    Seconds(1.9);
    EXPECT_EQ(AdMediation::Calls().Count("LoadBanner"), loads);
    Seconds(0.2);
    EXPECT_EQ(AdMediation::Calls().Count("LoadBanner"), loads + 1);
}

TEST_F(AdsFixture, LoadFailuresRetryAfterDoublingWaitsUpTo64Seconds) {
    // Set before the start so that the very first load already fails.
    AdMediation::SetFill(AdFormat::Interstitial, false);
    Start(8);
    std::vector<int> waits;
    double last = w.app().unscaledTime();
    size_t loads = AdMediation::Calls().Count("LoadInterstitial");
    while (waits.size() < 7) {
        w.Frame();
        size_t now = AdMediation::Calls().Count("LoadInterstitial");
        if (now == loads) continue;
        loads = now;
        // A failed load takes about 0.2 s to be answered and the wait starts only then, so that
        // part is taken off. Rounding absorbs the length of a frame.
        waits.push_back(static_cast<int>(std::lround(w.app().unscaledTime() - last - 0.2)));
        last = w.app().unscaledTime();
    }
    // Seven waits are collected so that the cap shows twice: the step after 64 is 64 again, not
    // 128.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    AdMediation::SetFill(AdFormat::Interstitial, true);
    // One second more than the longest wait, so the pending retry has run. Its success sets the
    // attempt count back to 0, and the next failure would start from 2 s again.
    Seconds(65);
    EXPECT_EQ(max->interstitialRetryAttempy, 0);
}

TEST(AdsGateTest, EachFormatStartsOnceItsLevelGateIsReached) {
    struct Case {
        const char* what;
        int startLevel;
        int laterLevel;  // 0: none
        float spend;
        bool rewarded, interstitial, banner;
    };
    // Rewarded ads start at level 3, interstitials and banners by level 5 and only for a player
    // who has not paid. The last row jumps over level 3 and must still start all three.
    const Case cases[] = {
        {"level 2", 2, 0, 0, false, false, false},
        {"level 2 to 3", 2, 3, 0, true, false, false},
        {"level 5", 5, 0, 0, true, true, true},
        {"paying at level 5", 5, 0, 1, true, false, false},
        {"level 2 to 5 in one step", 2, 5, 0, true, true, true},
    };
    for (const Case& c : cases) {
        // Each row gets a world and scene of its own, since a format once started would carry over
        // into the next row.
        TestWorld world;
        GameScene game{world};
        auto* holder = engine::GameObject::Create("Ads", nullptr, false);
        auto* controller = holder->AddComponent<AdsController>();
        holder->AddComponent<OpenAdsController>();
        auto* source =
            engine::GameObject::Create("MAXAds", holder)->AddComponent<MAXAdsController>();
        holder->SetActive(true);
        engine::Prefs().SetFloat("total_spended", c.spend);
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", c.startLevel);
        // Moves the app-open gate to the level reached later, so the same step also has to load
        // one app-open ad.
        if (c.laterLevel) engine::Prefs().SetInt("level_load_ads_open", c.laterLevel);
        source->StartInit({});
        world.RunFor(0.5);
        if (c.laterLevel) {
            engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", c.laterLevel);
            // The new level takes effect through this call, which checks the gates again for
            // formats not started yet.
            controller->CheckLoadAds();
            world.RunFor(0.5);
        }
        EXPECT_EQ(source->isInitAdsReward, c.rewarded) << c.what;
        EXPECT_EQ(source->isInitAdsInterstitial, c.interstitial) << c.what;
        EXPECT_EQ(source->isInitAdsBanner, c.banner) << c.what;
        // The flag above tells that the format was started; this tells that its load was also
        // answered with an ad.
        EXPECT_EQ(source->IsVideoRewardAdsReady(), c.rewarded) << c.what;
        // A level-up on the app-open gate loads an app-open ad.
        EXPECT_EQ(AdMediation::Calls().Count("LoadAppOpen"), c.laterLevel ? 1u : 0u) << c.what;
    }
}

namespace {
// Records each pause and resume in order, so a missing, doubled or early one shows up.
struct PauseListener : engine::Component {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};
}  // namespace

TEST_F(AdsFixture, AFullScreenAdPausesTheGameAndTakesEveryTouchWhileFramesRun) {
    Start(8);
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<PauseListener>();
    auto* canvas = engine::CreateCanvas("Game");
    // Covers the whole canvas, so a tap anywhere in it reaches the button unless something lies on
    // top.
    auto* under = engine::CreateStretchedUiObject("Under", canvas);
    under->AddComponent<engine::Shape>();
    int taps = 0;
    under->AddComponent<engine::Button>()->onClick.Add([&] { ++taps; });
    w.Frame();
    w.Tap({540, 960});
    // Proves that the tap works without an ad; otherwise the unchanged count during the ad would
    // mean nothing.
    ASSERT_EQ(taps, 1);

    bool closed = false;
    AdMediation::SetNextShow(AdFormat::Rewarded, ShowOutcome::Hold);
    // Also checks the order at the end of an ad: when this callback runs, only the pause has been
    // delivered.
    ads->ShowVideoReward({}, [&] {
        closed = true;
        EXPECT_THAT(listener->pauses, ElementsAre(true));  // resumed after the close callbacks
    });
    // Frames go on while the game is paused, which the ad needs in order to finish.
    Frames(2);
    EXPECT_THAT(listener->pauses, ElementsAre(true));
    w.Tap({540, 960});
    EXPECT_EQ(taps, 1);
    Seconds(2);
    ASSERT_TRUE(AdMediation::CloseShownAd());
    // No frame runs after the close request, so the callback and the resume both happen within it.
    EXPECT_TRUE(closed);
    EXPECT_THAT(listener->pauses, ElementsAre(true, false));
    Frames(2);
    w.Tap({540, 960});
    EXPECT_EQ(taps, 2);
}

TEST_F(AdsFixture, ClicksRevenueAndStrayEventsAreHandledSafely) {
    // Holds the stored statistics in which the click is counted below.
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataController>();
    InMobiPPSController::Instance()->Init();
    // Lowers the app-open level so that level 8 would qualify, leaving the switch set below as the
    // reason why none follows.
    classify->playerClassifyData.LevelOpenAds = 1;
    // Opened before the start, so an attempt to show an app-open ad at any point would be caught.
    testing_support::LogCapture openAdsLog;
    Start(8);
    ads->ShowOpenAdsAfterAds = false;
    int closed = 0;
    AdMediation::SetNextShow(AdFormat::Rewarded, ShowOutcome::Hold);
    ads->ShowVideoReward({}, [&] { ++closed; });
    EXPECT_TRUE(AdMediation::Click());
    EXPECT_TRUE(AdMediation::Click());
    Seconds(1.5);
    AdMediation::CloseShownAd();
    // Counted once for the signals though no app-open ad follows.
    EXPECT_EQ(data->InMobiPPSData().Rew.i_click, 1);
    EXPECT_FALSE(openAdsLog.Contains("App open ad is not ready yet."));
    EXPECT_EQ(AdMediation::Calls().Count("ShowAppOpen"), 0u);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(platform::FirebaseAnalytics::Events().Count("ad_impression"), 1u);

    testing_support::LogCapture log;
    // Both events arrive when no ad is open. They must be logged and dropped, without calling the
    // finished show's close callback again.
    AdMediation::Events(AdFormat::Rewarded).onHidden("unit", {});
    AdMediation::Events(AdFormat::Rewarded).onReceivedReward("unit", {});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains("an ad event with no ad shown: rewarded hidden"));
    // Negative, NaN and infinite revenue. None may reach analytics, so the total stays at the one
    // impression of the real show.
    for (double revenue : {-1.0, std::nan(""), HUGE_VAL}) {
        platform::AdInfo info;
        info.revenue = revenue;
        AdMediation::OnAnyAdRevenuePaid()("unit", info);
    }
    EXPECT_EQ(platform::FirebaseAnalytics::Events().Count("ad_impression"), 1u);
    EXPECT_TRUE(log.Contains("USD was ignored"));
}

TEST_F(AdsFixture, PlacementsKeepTheirDailyQuotaAndCooldown) {
    AdsSettings settings;
    // Placement name, views allowed per day, and seconds between views.
    settings.adsSettings = {{"Ad_Relax", 2, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    // The counters are set up from the rules, so the rules have to be in place first.
    ads->LoadAdsData();
    GlobalTimer& clock = *scene.clock;

    EXPECT_TRUE(ads->CanShowAds("Ad_Relax"));
    ads->OnWatchAdsCompleted("Ad_Relax");
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Relax").adsCount, 1);
    EXPECT_TRUE(ads->HasCooldown("Ad_Relax"));
    EXPECT_FALSE(ads->CanShowAds("Ad_Relax"));
    EXPECT_EQ(ads->GetAdsCooldownSecond("Ad_Relax"), 60);
    clock.UnixTimeStampNow += 59.1;
    // The remaining time is cut to whole seconds, not rounded up.
    EXPECT_EQ(ads->GetAdsCooldownSecond("Ad_Relax"), 0);  // 0.9 s left reads as 0
    // Now 60.1 s after the view, so the cooldown is over.
    clock.UnixTimeStampNow += 1;
    EXPECT_TRUE(ads->CanShowAds("Ad_Relax"));
    ads->OnWatchAdsCompleted("Ad_Relax");
    clock.UnixTimeStampNow += 61;
    // The 61 s have outlasted the cooldown, so only the quota of two can refuse here.
    EXPECT_FALSE(ads->CanShowAdsWithQuota("Ad_Relax"));  // two views today
    clock.UnixTimeStampNow += 86400;
    EXPECT_TRUE(ads->CanShowAds("Ad_Relax"));  // a new day

    // A placement without a rule: one view a day, 1800 s apart; its views are kept.
    EXPECT_EQ(ads->GetAdsSettingByName("Ad_Gem").adsQuota, 1);
    EXPECT_EQ(ads->GetAdsSettingByName("Ad_Gem").adsCooldown, 1800);
    EXPECT_TRUE(ads->CanShowAds("Ad_Gem"));
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsName, "default");  // reading adds no record
    // The first counted view creates the record under the placement's own name; until then a
    // lookup gives the default one.
    ads->OnWatchAdsCompleted("Ad_Gem");
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsCount, 1);
    EXPECT_FALSE(ads->CanShowAds("Ad_Gem"));
}

TEST_F(AdsFixture, LoadingTheCountersAgainKeepsTheViewsCountedToday) {
    AdsSettings settings;
    settings.adsSettings = {{"Ad_Relax", 2, 60}, {"Ad_Energy", 3, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    ads->LoadAdsData();
    ads->OnWatchAdsCompleted("Ad_Relax");
    // Views are counted even inside the 60 s cooldown. That limits the offer of an ad, not the
    // counting of one already watched.
    ads->OnWatchAdsCompleted("Ad_Relax");

    settings.adsSettings = {{"Ad_Relax", 2, 60}, {"Ad_Gem", 1, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    // Loading merges instead of replacing: known counters keep their views, a new placement starts
    // at 0, and one without a rule keeps its record.
    ads->LoadAdsData();  // the game loads again after a login
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Relax").adsCount, 2);
    EXPECT_FALSE(ads->CanShowAdsWithQuota("Ad_Relax"));
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsName, "Ad_Gem");
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsCount, 0);
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Energy").adsName, "Ad_Energy");  // kept though dropped
}

TEST_F(AdsFixture, TheCountersSurviveARunAndACorruptFileIsKeptAside) {
    AdsSettings settings;
    settings.adsSettings = {{"Ad_Gem", 3, 60}};
    classify->playerClassifyData.adsSettingsCollection.assign(7, settings);
    ads->LoadAdsData();
    ads->OnWatchAdsCompleted("Ad_Gem");
    // Forgets everything in memory, so the count read next can only come from the file. No save
    // was called, so counting a view writes it.
    ads->adsDataCollection = AdsDataCollection();
    ads->LoadAdsData();  // the next run reads the file
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsCount, 1);

    const std::string corrupt = "not a counters file";
    ASSERT_TRUE(engine::WriteFileAtomic(ads->dataPath, corrupt));
    testing_support::LogCapture log;
    ads->LoadAdsData();
    EXPECT_TRUE(log.Contains("ads_data.dat: the header is not a serialization header at byte 0"));
    // Kept under a name of its own, so a second bad file never replaces it.
    std::vector<std::filesystem::path> kept;
    // The end of the kept file's name is not fixed, so it is searched for by its beginning.
    for (const auto& entry : std::filesystem::directory_iterator(ads->dataPath.parent_path())) {
        if (entry.path().filename().string().starts_with("ads_data.dat.corrupt-")) {
            kept.push_back(entry.path());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    const std::filesystem::path aside = kept.front();
    EXPECT_TRUE(log.Contains("the unreadable file is kept as " + aside.filename().string()));
    EXPECT_EQ(engine::ReadFile(aside), corrupt);
    EXPECT_EQ(ads->GetAdsDataByName("Ad_Gem").adsCount, 0);
    // Loading must also have put a new, readable file in place of the corrupt one, not just
    // started empty in memory.
    auto fresh = engine::ReadFile(ads->dataPath);
    ASSERT_TRUE(fresh);
    ads_data_file::Error error;
    EXPECT_TRUE(ads_data_file::Decode(*fresh, error)) << error.what;

    // A write that fails keeps the file before it.
    std::filesystem::create_directory(engine::TempPathFor(ads->dataPath));
    // A directory in place of the temporary file makes the write fail, and the entry inside keeps
    // it from being simply removed. The real file must then hold the same bytes as before.
    std::filesystem::create_directory(engine::TempPathFor(ads->dataPath) / "blocker");
    ads->OnWatchAdsCompleted("Ad_Gem");
    EXPECT_EQ(engine::ReadFile(ads->dataPath), fresh);
    EXPECT_TRUE(log.Contains("cannot write"));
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
    // Spend decides before level: 0.99 gives class 4 at level 1 and at level 30. Without spend the
    // level counts: 6 gives class 0, 7 to 10 give class 1, and 15 gives class 2.
    for (auto [spend, level, classLevel] : std::initializer_list<Case>{{0.99f, 1, 4},
                                                                       {0.99f, 30, 4},
                                                                       {0, 10, 1},
                                                                       {0, 9, 1},
                                                                       {0.5f, 30, 3},
                                                                       {0, 7, 1},
                                                                       {0, 6, 0},
                                                                       {0, 15, 2},
                                                                       {25, 1, 6},
                                                                       {9.99f, 1, 5}}) {
        engine::Prefs().SetFloat("total_spended", spend);
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", level);
        EXPECT_EQ(classify->GetPlayerClassifyLevel(), classLevel) << spend << " " << level;
        // The type counts from 1 where the class counts from 0.
        EXPECT_EQ(classify->GetPlayerType(), classLevel + 1);
        // App-open ads from level 10, never after a purchase.
        EXPECT_EQ(classify->CanShowOpenAds(), spend == 0 && level >= 10) << spend << " " << level;
    }
}

TEST(PlayerClassifyTest, LoadDataStoresTheAdLevelGatesAndRejectsAPayloadWithoutEveryClass) {
    // One empty entry for each player class; both lists need all seven for the payload to be
    // accepted.
    std::string sevenClasses = "[{},{},{},{},{},{},{}]";
    struct Case {
        std::string payload;
        // The stored values expected after loading. A banner level of 0 is raised to 1, and the
        // app-open load gate lies one below the show level: 10 - 1 = 9.
        int bannerGate, openAds, openGate;
    };
    for (
        const Case& c : std::initializer_list<Case>{
            {R"({"LevelBannerAds":1,"LevelOpenAds":10,"adsSettingsCollection":)" + sevenClasses +
                 R"(,"adsFullConditions":)" + sevenClasses + "}",
             1, 10, 9},
            {R"({"LevelBannerAds":0,"LevelOpenAds":10,"adsSettingsCollection":)" + sevenClasses +
                 R"(,"adsFullConditions":)" + sevenClasses + "}",
             1, 10, 9},
            // Only one class: the whole payload is rejected and the defaults apply.
            {R"({"LevelBannerAds":3,"LevelOpenAds":4,"adsSettingsCollection":[{}],"adsFullConditions":[{}]})",
             6, 10, 9},
        }) {
        TestWorld w("2026-01-05T10:00:00", 0, TARNVALE_FIXTURES_DIR "/remote_config");
        platform::RemoteConfig& remote = platform::RemoteConfig::DefaultInstance();
        // Server values reach the game only after a fetch and then an activation, so both are
        // finished before the managers are created.
        remote.SetServerValues({{"Player_Classify_Data", c.payload}});
        auto fetch = remote.FetchAsync(0);
        // Frames have to run for the fetch to complete; the limit keeps a stuck one from hanging
        // the test.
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
        // For the rejected payload this is the default 6 and not the 3 it contains: a payload is
        // taken whole or not at all.
        EXPECT_EQ(prefs.GetInt("level_load_ads_banner"), c.bannerGate) << c.payload;
        EXPECT_EQ(prefs.GetInt("level_open_ads"), c.openAds) << c.payload;
        EXPECT_EQ(prefs.GetInt("level_load_ads_open"), c.openGate) << c.payload;
        // No payload names this value, so the same default is stored in all three cases.
        EXPECT_EQ(prefs.GetInt("ad_remove_inter_time"), 900);
    }
}
