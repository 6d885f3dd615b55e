/*
 * Drives the ad start-up through simulated frames and checks what it asks of the ad mediation and
 * the publisher signals, read back from their recorded calls. A test sets preferences, fill and
 * time zone before it builds the components, which start with the next frame. Running the world
 * then lets the mediation start, ads load and close, and the consent question appear with the
 * restaurant scene. The player's answer is followed from the popup into the stored preference,
 * later ad requests and signal pushes. The last two tests leave this start-up out and work on the
 * popup and the app-open ad directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/SceneController.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/GDPRController.h"
#include "monetization/ads/GDPRPopup.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXAdsController.h"
#include "monetization/ads/OpenAdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "platform/AdMediation.h"
#include "platform/AppOpenAds.h"
#include "platform/Device.h"
#include "platform/PublisherSignals.h"

using platform::AdFormat;
using platform::AdMediation;
using platform::PublisherSignals;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The ad side of the first scene: the consent start-up, the app-open ads and
// the managers they call, over the player data and the scene switcher. The
// components start with the first frame after `Build`.
struct AdStartup {
    explicit AdStartup(TestWorld& world) : w(world) {}

    void Build() {
        // The object is created inactive so that the controllers and the MAXAds child all exist
        // before activation can start one of them.
        auto* holder = engine::GameObject::Create("Ads", nullptr, false);
        ads = holder->AddComponent<AdsController>();
        classify = holder->AddComponent<PlayerClassifyController>();
        signals = holder->AddComponent<InMobiPPSController>();
        consent = holder->AddComponent<GDPRController>();
        openAds = holder->AddComponent<OpenAdsController>();
        engine::GameObject::Create("MAXAds", holder)->AddComponent<MAXAdsController>();
        holder->SetActive(true);
        // Cleared before the first frame, when the components start, so a true value seen later
        // was set after Build.
        scenes()->SetIsGDPRLoaded(false);
        scenes()->SetIsFirstOpenAds(false);
    }
    SceneController* scenes() const { return SceneController::Instance(); }
    size_t Calls(const char* name) const { return AdMediation::Calls().Count(name); }
    bool PopupOpen() const { return w.world().FindActiveObject("GDPRPopup") != nullptr; }
    void Press(const char* button) {
        engine::GameObject* object = w.world().FindActiveObject(button);
        // A failed ASSERT leaves only this helper, so the calling test goes on after a missing
        // button, with the press not made.
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The restaurant scene loads over the first scene.
    void LoadRestaurant() {
        if (!engine::SceneManager::IsRegistered("Decoration"))
            engine::SceneManager::Register("Decoration", [](engine::Scene&) {});
        auto load =
            engine::SceneManager::LoadSceneAsync("Decoration", engine::LoadSceneMode::Additive);
        w.RunFor(0.2);
        ASSERT_TRUE(load->isDone());
        engine::SceneManager::SetActiveScene(load->scene());
        w.RunFor(0.1);
    }
    // A return to the game: the player leaves it and comes back.
    void Return() {
        // A frame runs between pause and resume so that the components meet them as two separate
        // changes. An ad due on a return has to be shown by the end of the second frame, because
        // the callers count right after it.
        w.world().BroadcastPause(true);
        w.Frame();
        w.world().BroadcastPause(false);
        w.Frame();
    }

    TestWorld& w;
    AdsController* ads = nullptr;
    PlayerClassifyController* classify = nullptr;
    InMobiPPSController* signals = nullptr;
    GDPRController* consent = nullptr;
    OpenAdsController* openAds = nullptr;
};

}  // namespace

TEST(AdStartupTest, TheStartUpInitialisesTheMediationThenLoadsAndShowsTheFirstAppOpenAd) {
    struct Case {
        const char* what;
        // The defaults describe a player who gets the ad, so a row names only what departs from
        // them. Level 10 passes both the load gate, set to 9 below, and the show gate.
        int level = 10;
        float spend = 0;
        int levelOpenAds = 0;  // the "level_open_ads" preference
        bool fill = true;
        bool failInit = false;
        double fillBackAt = 0;      // seconds; 0: never
        double initAppStateAt = 1;  // seconds
        // Expected:
        size_t loads = 1;
        bool shownFirst = true;
        // The flag turns true in one of two ways: early, once it is settled whether a first ad
        // shows, or at the 5-s bound. A paying player has no ad to wait for, so it comes early
        // with nothing loaded; a mediation that doesn't start leaves it to the bound.
        bool firstOpenAdsAtOnce = true;  // before the 5-s bound
        bool consentLoaded = true;
        bool adKept = false;  // loaded and waiting at the end
    };
    const Case cases[] = {
        // Its close loads the next one.
        {.what = "shown first", .loads = 2, .adKept = true},
        {.what = "loaded 6 s in: kept, not shown",
         .fill = false,
         .fillBackAt = 6,
         .shownFirst = false,
         .firstOpenAdsAtOnce = false,
         .adKept = true},
        {.what = "the counters load after 5 s: kept, not shown",
         .initAppStateAt = 6,
         .shownFirst = false,
         .firstOpenAdsAtOnce = false,
         .adKept = true},
        {.what = "paying player", .spend = 2.99f, .loads = 0, .shownFirst = false},
        {.what = "app-open ads off", .levelOpenAds = 1000, .loads = 0, .shownFirst = false},
        {.what = "below the load gate", .level = 8, .loads = 0, .shownFirst = false},
        {.what = "on the load gate, below the show gate",
         .level = 9,
         .shownFirst = false,
         .adKept = true},
        {.what = "a failed load is not retried",
         .fill = false,
         .shownFirst = false,
         .firstOpenAdsAtOnce = false},
        {.what = "the mediation never starts",
         .failInit = true,
         .loads = 0,
         .shownFirst = false,
         .firstOpenAdsAtOnce = false,
         .consentLoaded = false},
    };
    for (const Case& c : cases) {
        TestWorld w;
        GameScene game{w, /*playerData=*/true};
        AdStartup s{w};
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", c.level);
        engine::Prefs().SetInt("level_load_ads_open", 9);
        engine::Prefs().SetFloat("total_spended", c.spend);
        engine::Prefs().SetInt("level_open_ads", c.levelOpenAds);
        AdMediation::SetFill(AdFormat::AppOpen, c.fill);
        if (c.failInit) AdMediation::FailNextInit();
        LogCapture log;
        s.Build();
        w.Frame();  // the components start
        w.RunFor(0.08);
        // The two checks of this call bracket the 0.1 s delay: none by 0.08 s, one just after it.
        // The consent flag is still false at that point, so it must not be set together with the
        // call.
        EXPECT_EQ(s.Calls("InitializeSdk"), 0u) << c.what;
        w.RunFor(0.02);  // 0.1 s
        w.Frames(2);     // and the frame the mediation takes to start
        EXPECT_EQ(s.Calls("InitializeSdk"), 1u) << c.what;
        EXPECT_FALSE(s.scenes()->IsGDPRLoaded()) << c.what;
        bool fillBack = false, countersLoaded = false, firstOpenAdsBy4 = false;
        // Steps through about 468 frames, (8 - 0.2) * 60, which passes the 5-s bound and the
        // events due at 6 s and leaves time after them. The two latches make those events happen
        // once.
        for (double t = 0.2; t < 8; t += 1.0 / 60) {
            w.Frame();
            if (t >= c.initAppStateAt && !countersLoaded) {
                countersLoaded = true;
                s.openAds->InitAppState();
            }
            if (c.fillBackAt > 0 && t >= c.fillBackAt && !fillBack) {
                fillBack = true;
                AdMediation::SetFill(AdFormat::AppOpen, true);
            }
            // Keeps the last sample before 4 s, a second ahead of the bound, so true here means
            // that the bound didn't set the flag.
            if (t < 4) firstOpenAdsBy4 = s.scenes()->IsFirstOpenAds();
        }
        EXPECT_EQ(s.scenes()->IsGDPRLoaded(), c.consentLoaded) << c.what;
        EXPECT_EQ(s.Calls("LoadAppOpen"), c.loads) << c.what;
        EXPECT_EQ(s.Calls("ShowAppOpen"), c.shownFirst ? 1u : 0u) << c.what;
        EXPECT_EQ(firstOpenAdsBy4, c.firstOpenAdsAtOnce) << c.what;
        EXPECT_TRUE(s.scenes()->IsFirstOpenAds()) << c.what;
        EXPECT_EQ(s.openAds->appOpenAd && s.openAds->appOpenAd->CanShowAd(), c.adKept) << c.what;
        if (!c.fill) {
            EXPECT_TRUE(log.Contains("the app-open ad failed to load")) << c.what;
        }
        // The plug-in exists once the mediation has started.
        EXPECT_EQ(PublisherSignals::Calls().Count("Create"), c.consentLoaded ? 1u : 0u) << c.what;
    }
}

TEST(AdStartupTest, EachReturnShowsAnAppOpenAdUnlessTheGameItselfTookThePlayerAway) {
    enum class Before { Nothing, RewardedAd, SignIn, Purchase };
    struct Case {
        const char* what;
        Before before;
        bool firstShows, secondShows;
    };
    // The two flags stand for the returns after the one that only arms. An absence caused by the
    // game uses up a single return, and the next one shows an ad again.
    const Case cases[] = {
        {"plain returns", Before::Nothing, true, true},
        {"after a rewarded ad", Before::RewardedAd, false, true},
        {"after a sign-in", Before::SignIn, false, true},
        {"after a purchase", Before::Purchase, false, true},
    };
    for (const Case& c : cases) {
        TestWorld w;
        GameScene game{w, /*playerData=*/true};
        AdStartup s{w};
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 10);
        s.Build();
        w.RunFor(8);  // the first ad shows and closes, the next one loads
        ASSERT_EQ(s.Calls("ShowAppOpen"), 0u) << "no counters: no first ad";
        // Holding the counters back until 8 s, past the 5-s bound, leaves the loaded ad unshown
        // and ready for the returns below.
        s.openAds->InitAppState();
        s.Return();  // the first return only arms the next one
        ASSERT_EQ(s.Calls("ShowAppOpen"), 0u) << c.what;
        switch (c.before) {
            case Before::Nothing:
                break;
            case Before::RewardedAd:
                // The rewarded ad pauses and resumes the game itself, so it takes the place of the
                // first return, and the call to Return is skipped for it below.
                s.ads->ShowVideoReward({}, {});
                w.RunFor(2);  // plays, closes, and the game resumes
                break;
            case Before::SignIn:
                s.openAds->CanShowOpenAds = false;
                break;
            case Before::Purchase:
                s.ads->SetCantShowOpenAds();
                break;
        }
        if (c.before != Before::RewardedAd) s.Return();
        EXPECT_EQ(s.Calls("ShowAppOpen"), c.firstShows ? 1u : 0u) << c.what;
        // Without this wait the second return could find no ad: one shown just before has to close
        // and its successor has to load.
        w.RunFor(2);  // an ad shown plays out and the next one loads
        s.Return();
        EXPECT_EQ(s.Calls("ShowAppOpen"), (c.firstShows ? 1u : 0u) + (c.secondShows ? 1u : 0u))
            << c.what;
    }
}

TEST(AdStartupTest, ConsentIsAskedInItsRegionAndARefusalHoldsEverywhere) {
    struct Case {
        double offsetHours;
        int stored;  // -1: absent
        bool popup, personalised;
    };
    // The question is put from UTC+0 up to and including UTC+3; -1, 3.5 and 4 lie outside. A
    // stored 0 or 1 settles the matter in all the zones tried. With no answer stored, ads are
    // personalised outside the region, but inside it not until the player agrees. As 7 is no
    // answer, it falls back to the rule of the zone.
    const Case cases[] = {
        {-1, -1, false, true},
        {-1, 0, false, false},
        {-1, 1, false, true},
        {0, -1, true, false},
        {0, 0, false, false},
        {0, 1, false, true},
        {3, -1, true, false},
        {3, 0, false, false},
        {3, 1, false, true},
        {3.5, -1, false, true},
        {3.5, 0, false, false},
        {3.5, 1, false, true},
        {4, -1, false, true},
        {4, 0, false, false},
        {4, 1, false, true},
        // Any other stored value counts as not asked.
        {0, 7, true, false},
        {4, 7, false, true},
    };
    for (const Case& c : cases) {
        const std::string what =
            "UTC" + std::to_string(c.offsetHours) + " gdpr " + std::to_string(c.stored);
        TestWorld w("2026-01-05T10:00:00", static_cast<int>(c.offsetHours * 3600));
        GameScene game{w, /*playerData=*/true};
        AdStartup s{w};
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 5);
        if (c.stored >= 0) engine::Prefs().SetInt(GDPRPopup::GDPR, c.stored);
        s.Build();
        w.Frame();
        // The mediation hears it before it starts.
        const auto consents = AdMediation::Calls().Named("SetHasUserConsent");
        // One frame after Build is well before the 0.1 s delay of InitializeSdk, so the consent
        // call comes first. A count of one also rules out a repeated call at this stage.
        ASSERT_EQ(consents.size(), 1u) << what;
        EXPECT_EQ(consents[0].details["personalised"], c.personalised) << what;
        EXPECT_EQ(GDPRPopup::CanDisplayGDPRPopup(), c.popup) << what;
        EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(), c.personalised) << what;
        w.RunFor(1);
        s.signals->Init();
        s.signals->PutPublisherSignals();
        EXPECT_EQ(PublisherSignals::Calls().Count("PutSignals"), c.personalised ? 1u : 0u) << what;
        s.LoadRestaurant();
        EXPECT_EQ(s.PopupOpen(), c.popup) << what;
        EXPECT_EQ(s.consent->consent() == ConsentState::Asked, c.popup) << what;
    }
}

TEST(AdStartupTest, TheAnswerReachesEveryLaterLoadAndPush) {
    for (bool agree : {false, true}) {
        // UTC+2 lies in the region and no answer is stored, so only the level holds the question
        // back: 2 is too low, 3 is enough.
        TestWorld w("2026-01-05T10:00:00", 2 * 3600);
        GameScene game{w, /*playerData=*/true};
        AdStartup s{w};
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 2);
        s.Build();
        w.RunFor(1);
        s.signals->Init();
        s.LoadRestaurant();
        EXPECT_FALSE(s.PopupOpen()) << "below the first ad gate";
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 3);
        s.LoadRestaurant();
        ASSERT_TRUE(s.PopupOpen());
        s.Press(agree ? "GDPRAgree" : "GDPRDeny");
        s.Press(agree ? "GDPRAgree" : "GDPRDeny");  // a second press while it closes
        EXPECT_EQ(engine::Prefs().GetInt(GDPRPopup::GDPR, -1), agree ? 1 : 0);
        EXPECT_EQ(s.consent->consent(), agree ? ConsentState::Given : ConsentState::Refused);
        const auto consents = AdMediation::Calls().Named("SetHasUserConsent");
        // One call comes from the start-up and one from the answer. A third would mean that the
        // second press on the closing popup was taken as another answer.
        ASSERT_EQ(consents.size(), 2u);
        EXPECT_EQ(consents.back().details["personalised"], agree);
        w.RunFor(1);
        EXPECT_FALSE(s.PopupOpen());
        // At level 3 this call sends no request and only the one at level 9 does, so the list
        // below holds a single entry, whose consent mark has to follow the answer.
        s.openAds->LoadAppOpenAd(false);
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 9);
        s.openAds->LoadAppOpenAd(false);
        const auto loads = AdMediation::Calls().Named("LoadAppOpen");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].details["personalised"], agree);
        s.signals->PutPublisherSignals();
        EXPECT_EQ(PublisherSignals::Calls().Count("PutSignals"), agree ? 1u : 0u);
        // Answered: never asked again.
        s.LoadRestaurant();
        EXPECT_FALSE(s.PopupOpen());
    }
}

TEST(AdStartupTest, ThePrivacyPolicyOpensInTheBrowserAndAnUnansweredPopupAsksAgain) {
    TestWorld w;
    GameScene game{w, /*playerData=*/true};
    AdStartup s{w};
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 6);
    s.Build();
    s.LoadRestaurant();
    ASSERT_TRUE(s.PopupOpen());
    EXPECT_EQ(w.world().FindActiveObject("Close"), nullptr) << "no way around the question";
    s.Press("GDPRPrivacy");
    EXPECT_THAT(platform::Device::OpenedURLs(),
                testing::ElementsAre(engine::GameSettings().GetString("ads", "privacy_url")));
    // The popup goes with its scene, unanswered.
    engine::Object::Destroy(w.world().FindActiveObject("GDPRPopup"));
    w.Frame();
    // Losing the popup isn't a refusal: the state goes back to NotAsked, so the next load of the
    // restaurant puts the question again.
    EXPECT_EQ(s.consent->consent(), ConsentState::NotAsked);
    s.LoadRestaurant();
    EXPECT_TRUE(s.PopupOpen());
}

TEST(AdStartupTest, TheQuestionStandsOverAPopupOpenedAfterIt) {
    TestWorld w;
    GameScene game{w, /*playerData=*/true};
    GDPRPopup::Spawn();
    CreatePopup("Later", {600, 600}, "Zone Complete!");
    w.RunFor(1);
    // The later popup's dim must come before the question's picture.
    const auto& commands = w.drawn().commands;
    size_t lastDim = 0, shield = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].object == "Dim") lastDim = i;
        if (commands[i].object == "Shield") shield = i;
    }
    // Zero is also the starting value, so a shield that isn't drawn at all fails here.
    ASSERT_GT(shield, 0u);
    EXPECT_GT(shield, lastDim);
}

TEST(AppOpenAdTest, AnAdLoadsForAConsentMarkedRequestAndShowsOnlyOnce) {
    TestWorld w;
    w.OpenEmptyScene();
    AdMediation::InitializeSdk({});
    w.RunFor(0.5);
    AdMediation::SetRevenue(0.02);
    std::shared_ptr<platform::AppOpenAd> ad;
    std::string error;
    // Serves both loads: a failed one replaces the earlier ad with null and sets the error, so the
    // checks after it don't see the old ad.
    const auto answer = [&](std::shared_ptr<platform::AppOpenAd> loaded, const std::string& e) {
        ad = std::move(loaded);
        error = e;
    };
    platform::AppOpenAd::Load("unit-1", {.personalised = true}, answer);
    w.RunFor(0.5);
    ASSERT_TRUE(ad);
    EXPECT_EQ(AdMediation::Calls().Named("LoadAppOpen").at(0).details["personalised"], true);
    ASSERT_TRUE(ad->GetResponseInfo()->loadedAdapterResponseInfo);
    EXPECT_EQ(ad->GetResponseInfo()->loadedAdapterResponseInfo->adSourceName,
              "Tarnvale Ad Network");

    std::vector<std::string> events;
    int64_t micros = 0;
    ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    ad->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
    ad->OnAdPaid = [&](const platform::AdValue& value) {
        events.push_back("paid");
        micros = value.valueMicros;
    };
    ad->OnAdClicked = [&] { events.push_back("clicked"); };
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ad->OnAdFullScreenContentFailed = [&](const std::string&) { events.push_back("failed"); };
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show();
    // The click has to come while the ad is on screen; the 1.5 s after it let the ad run to its
    // close. The revenue set above arrives in millionths: 0.02 * 1,000,000 = 20000.
    EXPECT_TRUE(AdMediation::Click());
    w.RunFor(1.5);
    EXPECT_THAT(events, testing::ElementsAre("opened", "impression", "paid", "clicked", "closed"));
    EXPECT_EQ(micros, 20000);
    EXPECT_FALSE(ad->CanShowAd());
    // A second Show on a used ad calls the failed handler and isn't recorded as a show, so the
    // count stays at 1.
    ad->Show();
    EXPECT_EQ(events.back(), "failed");
    EXPECT_EQ(AdMediation::Calls().Count("ShowAppOpen"), 1u);

    AdMediation::SetFill(AdFormat::AppOpen, false);
    platform::AppOpenAd::Load("unit-1", {.personalised = false}, answer);
    w.RunFor(0.5);
    EXPECT_FALSE(ad);
    EXPECT_NE(error.find("204"), std::string::npos) << error;
    // The request that got no ad is still recorded, at index 1, with its own consent mark.
    EXPECT_EQ(AdMediation::Calls().Named("LoadAppOpen").at(1).details["personalised"], false);
}
