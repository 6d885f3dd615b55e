/*
 * Tests the panel in which a player previews, buys and applies skins for a piece, mostly piece
 * 113, and what happens when it closes. The fixture sets the saved skins and coins, opens the
 * restaurant and then the panel, and a log records the skin changes sent meanwhile. Tests press
 * the panel's buttons by name, then compare the saved skins, the messages and the menu state.
 * Previews are sent as "quiet" changes and leave the saved skins alone, while applying writes them
 * and sends an "appear" change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Restaurant.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/StateMachine.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/StarterPackIcon.h"
#include "progression/DailyMissionsController.h"
#include "progression/TopBarController.h"
#include "restaurant/DecorationItem.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/MenuDecorationState.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::LiveTutorialsOf;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;

namespace {

// The day's mission that counts skins bought.
constexpr int kUnlockSkinMission = 9;

// The restaurant with piece 113 at `skins` and `coins`, its skin panel open.
struct SkinPanel : testing::Test {
    // The menu offers decoration mode once task "0_2_1" is done.
    SkinPanel() { r.data().GetGameData().DoneTasks.push_back("0_2_1"); }
    // Skins and coins go in before the scene is built. The assertions here end this helper only,
    // not the test that called it.
    void OpenFor(std::vector<int> skins, int coins, bool fromDecorationMode = false) {
        r.SetSkins(113, std::move(skins));
        r.SetCoins(coins);
        r.Open();
        if (fromDecorationMode) {
            r.Press("Decorate");
            ASSERT_EQ(r.MenuState(), "MenuDecorationState");
        }
        // Opens the panel directly, so no visible bubble or long hold is needed.
        r.Piece(113)->OnClickRenovateBtn({});
        ASSERT_NE(r.Panel(), nullptr);
        r.w.Frame();
    }
    bool Shown(const std::string& name) const { return r.Find(name) != nullptr; }
    SkinElement* Cell(int skin) const {
        engine::GameObject* cell = r.Find("Skin_" + std::to_string(skin));
        return cell ? cell->GetComponent<SkinElement>() : nullptr;
    }
    // Takes the first region as the measure for the whole row, so the list must not be empty.
    float BottomY(const std::vector<engine::Ref<engine::RectTransform>>& regions) {
        return regions.front()->anchoredPosition().y;
    }

    // Must stay above changes: the log signs up with the bus that this member brings into being,
    // and it is destroyed first.
    Restaurant r;
    MessageLog changes{RuvoMessageType::OnChangeFurnitureSkin};
};

}  // namespace

TEST_F(SkinPanel, OpensWithACellPerSkinFramesTheAppliedOneAndPreviewsIt) {
    OpenFor({0, 1, -1}, 0);
    EXPECT_NE(Cell(1), nullptr);
    EXPECT_NE(Cell(2), nullptr);
    EXPECT_EQ(Cell(3), nullptr) << "the saved array has three entries";
    EXPECT_TRUE(Cell(1)->focusFrame->activeSelf());
    EXPECT_FALSE(Cell(2)->focusFrame->activeSelf());
    EXPECT_TRUE(Shown("SkinApply"));
    // An exact match of the whole log: opening the panel sends one preview, of the applied skin,
    // and nothing else.
    EXPECT_THAT(changes.SkinChanges(), ElementsAre("113 1 quiet"));
    EXPECT_FALSE(Shown("SkinBuy_1")) << "an owned skin has no buy button";
    EXPECT_TRUE(Shown("SkinBuy_2"));
    // The icons get a moment to load before their sprite and greying are read.
    r.RunFor(0.1);
    EXPECT_FALSE(Cell(1)->skinIcon->grayscale);
    EXPECT_TRUE(Cell(2)->skinIcon->grayscale) << "a locked skin is greyed";
    EXPECT_EQ(Cell(2)->skinIcon->sprite->name, "1_113_2");
}

TEST_F(SkinPanel, BuyingALockedSkinPaysUnlocksPreviewsAndOffersApply) {
    // Starts the day's missions afresh, so the count of "1" below comes from this one purchase.
    DailyMissionsController::ReSetDailyMissions();
    ASSERT_TRUE(DailyMissionsController::GetDailyMissionsSave(kUnlockSkinMission));
    OpenFor({0, 1, -1, -1}, 500);
    r.Press("Skin_2");
    EXPECT_FALSE(Shown("SkinApply")) << "a locked skin cannot be applied";
    EXPECT_TRUE(Cell(2)->focusFrame->activeSelf());
    r.Press("SkinBuy_2");
    // Skin 2 costs 150 and 500 - 150 leaves 350.
    EXPECT_EQ(r.data().Gold(), 350);
    // Buying turns -1 into 0, owned but not applied; skin 1 keeps the 1 until Apply moves it.
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 1, 0, -1));
    EXPECT_FALSE(Cell(2)->lockIcon->activeSelf());
    EXPECT_FALSE(Shown("SkinBuy_2"));
    EXPECT_TRUE(Shown("SkinApply"));
    EXPECT_EQ(changes.SkinChanges().back(), "113 2 quiet");
    EXPECT_EQ(DailyMissionsController::GetDailyMissionsSave(kUnlockSkinMission)->Value, "1");

    r.Press("SkinApply");
    // Apply moves the 1 from skin 1 to skin 2, and skin 1 stays owned as 0. There is never more
    // than one 1 in these lists.
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 0, 1, -1));
    EXPECT_EQ(changes.SkinChanges().back(), "113 2 appear");
    EXPECT_EQ(r.MenuState(), "MainMenuState");
    r.RunFor(1.5);
    EXPECT_EQ(r.ViewOf(113), "1_113_2");
}

TEST_F(SkinPanel, TooFewCoinsOpenTheStarterOfferWhenOnElseTheCoinShopEvenForAnOwnedSkin) {
    auto* shops = engine::GameObject::Create("Shops");
    shops->AddComponent<TopBarController>();
    OpenFor({0, 1, 0, -1}, 100);
    r.data().GetGameData().Level = 5;                 // the shop opens from level 5
    r.data().AddListIAP("halvex.tarnvale.starter1");  // no starter offer runs
    // The handler is called directly, because an owned skin has no buy button to press. With 100
    // coins both this price and the next are out of reach.
    Cell(2)->OnBtnBuySkinClick();                     // owned, 150 coins
    Cell(3)->OnBtnBuySkinClick();                     // locked, 300 coins
    EXPECT_THAT(RecordedArguments("ShopPanelController::Spawn"),
                ElementsAre(nlohmann::json{{"focusRegion", "CoinShop"}},
                            nlohmann::json{{"focusRegion", "CoinShop"}}));
    EXPECT_EQ(r.data().Gold(), 100);
    // Neither click may take coins or unlock anything: skin 3 is still -1.
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 1, 0, -1));

    r.data().GetGameData().ListIAP.clear();  // the menu's starter offer runs
    ASSERT_TRUE(StarterPackIcon::Instance());
    Cell(3)->OnBtnBuySkinClick();
    r.w.Frame();
    engine::GameObject* offer = engine::App().world().FindActiveObject("PackPanel");
    ASSERT_TRUE(offer);  // the starter pack's panel
    EXPECT_EQ(offer->GetComponent<PackController>()->packId, "halvex.tarnvale.starter1");
    // Still the two calls from before, so the offer came in place of the coin shop and not on top
    // of it.
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 2u);
}

TEST_F(SkinPanel, CloseRestoresTheSavedSkinAndGoesBackWhereThePanelCameFrom) {
    OpenFor({0, 1, 0, -1}, 0, true);
    EXPECT_TRUE(r.Panel()->shouldBackDecoration);
    r.Press("Skin_2");
    r.RunFor(0.3);
    EXPECT_EQ(r.ViewOf(113), "1_113_2");
    r.Press("SkinClose");
    // The -1 stands for the saved skin, so the preview of skin 2 is undone without the panel
    // naming skin 1.
    EXPECT_EQ(changes.SkinChanges().back(), "113 -1 quiet");
    EXPECT_EQ(r.MenuState(), "MenuDecorationState");
    EXPECT_FALSE(r.Piece(113)->isFocus);
    r.RunFor(0.3);
    EXPECT_EQ(r.ViewOf(113), "1_113_1");
    EXPECT_EQ(r.Find("Skin_1"), nullptr) << "the cells went with the panel";
}

TEST_F(SkinPanel, Piece113SuggestsRatingOnceThenClosesFollowTheCallBackRule) {
    OpenFor({0, 1, 0, -1}, 0);
    // The first close for this piece opens the rating popup and stores that it was suggested, so
    // later closes do not offer it that way again.
    r.Press("SkinClose");
    EXPECT_NE(r.Find("RateUsPanel"), nullptr) << "the rating popup opened";
    EXPECT_TRUE(r.data().IsDoneTutorial("ShowRateUsPrefab"));
    r.Press("RateUsClose");
    r.RunFor(1);
    for (bool callBack : {false, true}) {
        r.RunFor(0.2);
        r.Piece(113)->OnClickRenovateBtn({});
        r.w.Frame();
        auto* panel = r.Panel();
        ASSERT_NE(panel, nullptr);
        // Set by hand to try both values; closing must leave it false either way.
        panel->callBackWhenClose = callBack;
        r.Press("SkinClose");
        // The panel is read after it closed: leaving the state does not destroy the object.
        EXPECT_FALSE(panel->callBackWhenClose);
    }
    EXPECT_EQ(r.Find("RateUsPanel"), nullptr) << "level 1 is too early";
}

TEST_F(SkinPanel, PiecesWithAFollowUpRunTheirMenuHook) {
    engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    // All three pieces have skin 1 applied, so closing their panels follows a renovation and not a
    // first look.
    r.SetSkins(106, {0, 1, -1, -1});
    r.SetSkins(109, {0, 1, -1, -1});
    r.SetSkins(1101, {0, 1, -1, -1});
    r.Open();
    // The panel is opened and closed for one piece after the other in the same scene, so the hooks
    // must also work in a row.
    for (int id : {106, 109, 1101}) {
        r.Piece(id)->OnClickRenovateBtn({});
        r.w.Frame();
        r.Press("SkinClose");
        r.RunFor(0.2);
    }
    r.RunFor(1);
    // 106 starts the dice event's button tutorial, 109 the second story and
    // the riverside's first piece its decoration tutorial.
    EXPECT_EQ(LiveTutorialsOf("Event1001BtnTutorial"), 1u);
    EXPECT_EQ(LiveTutorialsOf("Story_OpenRes2"), 1u);
    EXPECT_TRUE(r.data().IsDoneTutorial("Story_OpenRes2"));
    EXPECT_EQ(LiveTutorialsOf("tut_decor_event_1001"), 1u);
    EXPECT_TRUE(r.data().IsDoneTutorial("tut_decor_event_1001"));
    // The three tutorials run as live objects, and none may go through this recorded call.
    EXPECT_EQ(RecordedCalls("Tutorial::Create"), 0u);
}

TEST_F(SkinPanel, ABannerMovesTheBottomRows) {
    OpenFor({0, 1, 0, -1}, 0, true);
    // A reference into the panel, used only until the panel closes below.
    auto& panelRows = r.Panel()->bottomRegions;
    EXPECT_FLOAT_EQ(BottomY(panelRows), 185);
    MessageManager::Send(Message(RuvoMessageType::OnBannerStateChange, {true}));
    // The banner lifts the panel's rows by 135, from 185 to 320. Decoration mode has its own pair
    // further down, 165 and 265.
    EXPECT_FLOAT_EQ(BottomY(panelRows), 320);
    // Turned off before the panel closes, so decoration mode is first measured without a banner.
    MessageManager::Send(Message(RuvoMessageType::OnBannerStateChange, {false}));
    EXPECT_FLOAT_EQ(BottomY(panelRows), 185);
    r.Press("SkinClose");
    auto* mode = dynamic_cast<MenuDecorationState*>(r.Menu()->current());
    ASSERT_NE(mode, nullptr);
    EXPECT_FLOAT_EQ(BottomY(mode->bottomRegions), 165);
    MessageManager::Send(Message(RuvoMessageType::OnBannerStateChange, {true}));
    EXPECT_FLOAT_EQ(BottomY(mode->bottomRegions), 265);
}

TEST_F(SkinPanel, DecorationModeShowsRenovatedPiecesBubblesAndItsCaptureButtonDoesNothing) {
    // The 1 at index 1 makes piece 113 renovated; piece 112 still has its first look and so gets
    // no bubble.
    r.SetSkins(113, {0, 1, 0, -1});
    r.Open();
    r.Press("Decorate");
    EXPECT_TRUE(Shown("RenovateBubble_113"));
    EXPECT_FALSE(Shown("RenovateBubble_112")) << "not renovated";
    EXPECT_FALSE(Shown("TaskBubble_112")) << "task bubbles hide outside the main menu";
    // Counted just before the press, since opening the scene may already have logged messages.
    const size_t sent = changes.messages.size();
    r.Press("Capture");
    EXPECT_EQ(r.MenuState(), "MenuDecorationState");
    EXPECT_EQ(changes.messages.size(), sent);
    r.Press("RenovateBubble_113");
    EXPECT_EQ(r.MenuState(), "DecorationSkinState");
    // The renovation bubbles belong to decoration mode and go while the skin panel is open.
    EXPECT_FALSE(Shown("RenovateBubble_113"));
    r.Press("SkinClose");
    // Closing the panel returns to decoration mode, so a second step back is needed to reach the
    // main menu.
    r.Press("DecorationBack");
    EXPECT_EQ(r.MenuState(), "MainMenuState");
    EXPECT_TRUE(Shown("TaskBubble_112"));
}
