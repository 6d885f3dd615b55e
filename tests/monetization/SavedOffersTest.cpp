/*
 * These tests check what the offers leave behind in the player record, the preferences and the
 * save file. The fixture puts an empty record into a scene, and the tests add single components to
 * bare objects and call their handlers directly. Ad shows go into capped or per-format counters,
 * pack offers are decided from the level and the purchases, and a free offer has to queue its
 * item, save, mark the day and open the reward popup in one click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/shop/DailyOfferElement.h"
#include "monetization/shop/StarterPackIcon.h"
#include "platform/Attribution.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"

using testing_support::GameScene;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// The monetization code over a loaded player record.
struct OffersFixture : testing::Test {
    // A fresh record replaces whatever the scene loaded before the data is marked as ready, so the
    // counters start from their defaults.
    OffersFixture() {
        w.Frame();
        data().SetGameData(GameData());
        data().isInitData = true;
    }
    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }

    // The scene takes the world in its constructor, so this order of declaration has to be kept.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
};

}  // namespace

TEST_F(OffersFixture, ShowsAreCountedPerFormatOnceStarted) {
    auto* pps = engine::GameObject::Create("PPS")->AddComponent<InMobiPPSController>();
    pps->OnAdShow(PPSAdType::Int);  // before Init: not counted
    // Counting starts here: of the two Int shows only the later one is recorded, and each format
    // has a counter of its own.
    pps->Init();
    pps->OnAdShow(PPSAdType::Int);
    pps->OnAdShow(PPSAdType::Rew);
    pps->OnAdShow(PPSAdType::Rew);
    EXPECT_EQ(record().InMobiPPSData.Int.i_show, 1);
    EXPECT_EQ(record().InMobiPPSData.Rew.i_show, 2);
    EXPECT_EQ(record().InMobiPPSData.Ban.i_show, 0);
}

TEST_F(OffersFixture, InterstitialsAreCountedUpTo12WithEventsAtThe5thAndThe10th) {
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
    // Fourteen shows run past the limit, so the counter must stop at 12. Both events are still
    // sent just once, since the count passes 5 and 10 a single time.
    for (int i = 0; i < 14; ++i) ads->OnInterstitialDisplayed();
    EXPECT_EQ(record().AdsFullCount, 12);
    EXPECT_EQ(platform::Attribution::Events().Count("adf501"), 1u);
    EXPECT_EQ(platform::Attribution::Events().Count("adf101"), 1u);
}

TEST_F(OffersFixture, AStarterPackIsOfferedFromLevel4UntilOneIsBought) {
    auto* icon = engine::GameObject::Create("Packs")->AddComponent<StarterPackIcon>();
    struct Case {
        int level;
        const char* bought;
        double progressPack;
        bool starter, pack;
    };
    // A bought starter pack ends the offer, while another purchase such as gems1 does not. The
    // last case shows that the two answers can differ: the starter offer is over, yet a pack is
    // still active with a progress pack time of 5000.
    for (const Case& c :
         std::initializer_list<Case>{{3, "", -1, false, false},
                                     {4, "", -1, true, true},
                                     {4, "halvex.tarnvale.starter2", -1, false, false},
                                     {4, "halvex.tarnvale.gems1", -1, true, true},
                                     {9, "halvex.tarnvale.starter1", 5000, false, true}}) {
        record().Level = c.level;
        // The record is shared by all the cases, so purchases from the previous one have to be
        // removed first.
        record().ListIAP.clear();
        if (*c.bought) data().AddListIAP(c.bought);
        record().ProgressPackTimeStamp = c.progressPack;
        EXPECT_EQ(icon->IsStarterPackActive(), c.starter) << c.level << " " << c.bought;
        EXPECT_EQ(icon->IsPackActive(), c.pack) << c.level << " " << c.bought;
    }
}

TEST_F(OffersFixture, AFreeDailyOfferQueuesItsItemSavesAndMarksTheDay) {
    auto* offer = engine::GameObject::Create("Offer")->AddComponent<DailyOfferElement>();
    // The name is the key under which the claim is remembered, and the item id is what gets
    // queued. Both are set by hand because this row is not made by Spawn.
    offer->adsName = "Get_Free";
    offer->itemId = "205_7_1";
    offer->OnClickFreeBtn();
    ASSERT_EQ(record().ListItemInQueue.size(), 1u);
    EXPECT_EQ(record().ListItemInQueue[0]->ID, "205_7_1");
    EXPECT_EQ(record().ListItemInQueue[0]->ITEM_STATUS, ITEM_STATUS::NONE);
    // The claim is saved at once, so the queued item is not lost if the game ends right after it.
    EXPECT_TRUE(testing_support::ExistsOnceWritten(w.dataDir() / "data.dat"));
    EXPECT_EQ(engine::Prefs().GetInt("Get_Free"), ToolHelper::DayOfYear(ToolHelper::LocalNow()));
    KeyValue& mission = *DailyMissionsController::GetDailyMissionsSave(2);
    EXPECT_EQ(mission.Value, "1");
    engine::GameObject* popup = engine::App().world().FindActiveObject("RewardPanel");
    ASSERT_TRUE(popup);
    auto* panel = popup->GetComponent<RewardPanelController>();
    // The popup lists the same item that was queued, with an amount of one.
    EXPECT_THAT(panel->pack.Items, testing::ElementsAre(KeyValue("205_7_1", "1")));
    EXPECT_FALSE(panel->hasAddUnlimited);  // the popup grants unlimited energy, if any

    // Set back to "0" so that a second count would show. The next claim is also free and also
    // queues its item, but under another name, and the mission must stay where it is.
    mission.Value = "0";
    offer->adsName = "Get_Free_2";  // a row not yet claimed today
    offer->itemId = "202_4_2";
    offer->OnClickFreeBtn();
    EXPECT_EQ(mission.Value, "0");  // only the day's free item counts
    EXPECT_EQ(record().ListItemInQueue.size(), 2u);
}
