/*
 * Runs the dice event's shop, dice purchase and end panel in a small test world and checks what
 * players are charged and given. The first test feeds edited copies of the local shop
 * configuration to the remote payload check. The others share a fixture whose hub holds the shop
 * of zone 1: a test sets points, stage or gems on the event data, opens a panel, presses its
 * buttons and reads the result back from the data, the hub and the visible objects. Frames must be
 * run between spawning a panel and reading it, and time between closing it and expecting it gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/RemoteConfigChecks.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/BuyDicePanelController.h"
#include "liveops/dice/Event1001Controller.h"
#include "liveops/dice/Event1001EndPanelController.h"
#include "liveops/dice/Event1001Scene.h"
#include "liveops/dice/Event1001ShopController.h"
#include "restaurant/tutorial/RestaurantTutorialSteps.h"
#include "restaurant/tutorial/TutorialTemplates.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// The local default shop, its first stage changed by `edit`, as text.
std::string ShopWith(const std::function<void(nlohmann::json&)>& edit) {
    // The text is parsed anew on each call, so one case's edit cannot leak into the next. The
    // asset must exist, since the loaded text is dereferenced without a test.
    nlohmann::json shop =
        nlohmann::json::parse(*engine::Assets().LoadText("config/Liveops/shop_1001_config"));
    edit(shop);
    return shop.dump();
}

}  // namespace

// CheckRemotePayload answers with an empty string for a payload it accepts, otherwise with a text
// that starts at the path of the offending value. The unedited shop is checked first: without
// that, a check that refused everything could pass many of the cases.
TEST(DiceShopConfigTest, TheShopCheckRefusesWhatCouldNotBeSold) {
    TestWorld w;
    EXPECT_EQ(CheckRemotePayload("shop_1001_config", ShopWith([](auto&) {})), "");
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* problem;
    };
    // Paths count entries from 0 while zones and stages are numbered from 1, so "[1].Zone: zone 1
    // is listed twice" names the second entry, which repeats the number of the first.
    const Case cases[] = {
        {"zone 6", [](auto& s) { s[4]["Zone"] = 6; }, "[4].Zone: must be from 1 to 5"},
        {"zone twice", [](auto& s) { s[1]["Zone"] = 1; }, "[1].Zone: zone 1 is listed twice"},
        {"stages out of order", [](auto& s) { s[0]["Stages"][1]["Stage"] = 3; },
         "[0].Stages[1].Stage"},
        {"no slot",
         [](auto& s) {
             // Both lists are emptied so that their lengths still agree. With costs left over, the
             // case could be refused for the mismatch instead of for the missing slots.
             s[0]["Stages"][0]["Items"] = nlohmann::json::array();
             s[0]["Stages"][0]["Value"] = nlohmann::json::array();
         },
         "[0].Stages[0].Items: has no slot"},
        {"a cost short", [](auto& s) { s[0]["Stages"][0]["Value"].erase(2); },
         "[0].Stages[0].Value: needs one cost per item"},
        {"cost too high", [](auto& s) { s[0]["Stages"][0]["Value"][1] = 10'000'001; },
         "[0].Stages[0].Value[1]"},
        {"negative cost", [](auto& s) { s[0]["Stages"][0]["Value"][1] = -1; },
         "[0].Stages[0].Value[1]"},
        {"a die", [](auto& s) { s[0]["Stages"][0]["Items"][1] = "1001_1_2"; },
         "[0].Stages[0].Items[1]"},
        {"no item", [](auto& s) { s[0]["Stages"][0]["Items"][1] = "Banana"; },
         "[0].Stages[0].Items[1]"},
        {"a piece of the main restaurant", [](auto& s) { s[0]["Stages"][0]["Items"][0] = "113"; },
         "[0].Stages[0].Items[0]"},
    };
    // Matching a part of the message lets some cases pin just the path and leaves the wording
    // after it free.
    for (const Case& c : cases) {
        EXPECT_THAT(CheckRemotePayload("shop_1001_config", ShopWith(c.edit)),
                    testing::HasSubstr(c.problem))
            << c.what;
    }
    // The currencies may be sold.
    EXPECT_EQ(CheckRemotePayload("shop_1001_config",
                                 ShopWith([](auto& s) { s[0]["Stages"][0]["Items"][1] = "Gem"; })),
              "");
}

namespace {

// A player in zone 1 of the dice event, the hub holding the local shop.
struct ShopFixture : testing::Test {
    // The order matters: the event data must exist before its zone is set, and both the zone and
    // the loaded zone list must be in place before UpdateShopConfig picks the zone's shop and
    // fills the current items. "Decoration" is registered with an empty builder so that a change
    // to that scene has something to load.
    ShopFixture() {
        w.Frame();
        scene.data->SetGameData(GameData());
        scene.data->isInitData = true;
        event().Zone = 1;
        w.world().RegisterScene("Decoration", [](engine::Scene&) {});
        w.OpenEmptyScene("Event1001");
        engine::GameObject::Create("Amounts")->AddComponent<ResourceHelper>();
        hub = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
        hub->event1001ShopZoneConfigs = shop1001::Load();
        hub->UpdateShopConfig();
    }
    // Looked up again on each call, so it follows the data the scene holds at that moment.
    Event1001Data& event() { return scene.data->LiveopsData().Event1001; }
    // Ends all running tutorials once the shop has had two frames. A test that needs the shop's
    // own tutorial must therefore spawn the shop itself.
    Event1001ShopController* OpenShop() {
        Event1001ShopController* shop = Event1001ShopController::Spawn();
        w.Frame();
        w.Frame();
        // The shop's guided first purchase is tested with the dice tutorials.
        TutorialTemplates::EndAll();
        return shop;
    }
    // Row and slot both count from 0 although stages count from 1: Slot(shop, 0, 1) is the second
    // slot of stage 1. An index out of range throws instead of reading past the list.
    static Event1001ShopItemController& Slot(Event1001ShopController* shop, int row, int slot) {
        return *shop->ListElement.at(row)->shopItems.at(slot);
    }
    // Reads the list the hub keeps, not the event data. After a direct OnBuyShopItem the list is
    // stale until UpdateLisCurrentItem1001 runs.
    std::vector<std::string> Current() const {
        std::vector<std::string> items;
        for (const KeyValue& item : hub->ListCurrentItem1001) {
            items.push_back(item.Key + "=" + item.Value);
        }
        return items;
    }

    // Members are built in this order and destroyed in reverse: the scene needs the world, so the
    // world must be declared first. The hub is a plain pointer to a component living in that
    // world.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    LiveopsController* hub = nullptr;
};

}  // namespace

TEST_F(ShopFixture, TheCostFactorSparesTheFifteenPointSlots) {
    struct Case {
        float factor;
        int value, cost;
    };
    // The scaled cost is cut down to a whole number: 7 x 1.25 = 8.75 costs 8. A value of 15 stays
    // 15 under each factor, where 1.5 would otherwise make it 22.
    for (const Case& c : {Case{1.5f, 40, 60}, Case{1.5f, 15, 15}, Case{1, 40, 40},
                          Case{1.25f, 15, 15}, Case{1.25f, 7, 8}}) {
        scene.data->MultiplierConfig.Event_1001_Shop_Cost = c.factor;
        EXPECT_EQ(Event1001ShopItemController::CostOf(c.value), c.cost)
            << c.factor << " " << c.value;
    }
}

// The fixture filled the first list before the factor became 2. The rebuild after the purchase is
// the one that runs under the new factor, and it still gives 80 for 202_4_4, not 160: the list
// carries configured values, and the factor belongs to CostOf.
TEST_F(ShopFixture, TheCurrentItemsAreTheStagesUnboughtSlotsAtTheirConfiguredCost) {
    scene.data->MultiplierConfig.Event_1001_Shop_Cost = 2;
    EXPECT_THAT(Current(), ElementsAre("1101=15", "202_4_4=80", "204_4_5=120"));
    EXPECT_EQ(hub->GetItem1001Focus(), 1101);
    event().OnBuyShopItem(0);
    hub->UpdateLisCurrentItem1001();
    EXPECT_THAT(Current(), ElementsAre("202_4_4=80", "204_4_5=120"));
    engine::Prefs().SetInt("last_buy_item1001", 1104);
    EXPECT_EQ(hub->GetItem1001Focus(), 1104);  // no piece left: the last one bought
}

TEST_F(ShopFixture, AZoneWithoutConfigurationSellsNothing) {
    // The entries behind the gap move up, so index 1 now holds another zone's shop. A lookup by
    // position would find that one; the test expects none, which requires a search by zone number.
    hub->event1001ShopZoneConfigs.erase(hub->event1001ShopZoneConfigs.begin() + 1);  // zone 2
    event().Zone = 2;
    LogCapture log;
    hub->UpdateShopConfig();
    EXPECT_FALSE(hub->Event1001ShopConfig);
    EXPECT_TRUE(hub->ListCurrentItem1001.empty());
    EXPECT_TRUE(log.Contains("zone 2 has no shop configuration"));

    // The shop must open without a configuration too: no rows, but the points are still shown.
    Event1001ShopController* shop = OpenShop();
    EXPECT_TRUE(shop->ListElement.empty());
    EXPECT_EQ(shop->txtPoint->text, "0");
}

// A purchase and its placing are separate steps, and the game may end between them.
// RestoreBoughtPiece1001 looks for a bought piece of the current stage with no skin applied and
// puts its id into Event1001DecorationID. Stage 2 sells 1102 in slot 0 and a reward in slot 1, so
// just the third case has something to restore.
TEST_F(ShopFixture, ABoughtPieceNotPlacedYetIsPlacedAtTheNextStart) {
    struct Case {
        const char* what;
        int stage;
        std::vector<int> bought;  // slots of that stage
        int appliedSkin;          // of piece 1102; 0 none
        int placed;
    };
    const Case cases[] = {
        {"nothing bought", 1, {}, 0, 0},
        {"a reward bought", 2, {1}, 0, 0},
        {"the piece bought, not placed", 2, {0}, 0, 1102},
        {"the piece bought and placed", 2, {0}, 1, 0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so earlier purchases are wiped first. The stage must be set
        // before OnBuyShopItem, which books the slot under the current stage.
        event().ListShopZoneData.clear();
        event().SetCurrentStage(c.stage);
        for (int slot : c.bought) event().OnBuyShopItem(slot);
        auto& pieces = scene.data->GetGameData().decorationStates;
        pieces.clear();
        // 1101 was bought in stage 1 and placed.
        pieces.emplace_back(1101, std::vector<int>{0, 1, -1, -1});
        std::vector<int> skins{0, 0, -1, -1};
        // The number is an index into the skins, and a 1 there marks the applied one. Index 0
        // cannot be asked for, as 0 means that none is applied.
        if (c.appliedSkin > 0) skins[c.appliedSkin] = 1;
        pieces.emplace_back(1102, skins);
        // Cleared so that the id left by the previous case cannot pass for this one's result.
        hub->Event1001DecorationID = 0;
        hub->RestoreBoughtPiece1001();
        EXPECT_EQ(hub->Event1001DecorationID, c.placed) << c.what;
    }
}

TEST_F(ShopFixture, TheShopOpensOnTheCurrentStageWithOneSlotPerItem) {
    event().SetCurrentStage(2);
    event().Point = 100;
    Event1001ShopController* shop = OpenShop();
    ASSERT_EQ(shop->ListElement.size(), 3u);
    EXPECT_EQ(shop->txtPoint->text, "100");
    EXPECT_EQ(shop->ListElement[1]->txtStage->text, "Stage 2");
    EXPECT_EQ(shop->ListElement[1]->shopItems.size(), 3u);
    // A row is 620 high, so an offset of 620 puts the second row, the current stage, at the top.
    EXPECT_EQ(shop->scrollRect->contentPosition().y, 620);
    // Stage 1 is passed (ticked), stage 3 locked; 150 points is too dear.
    EXPECT_TRUE(Slot(shop, 0, 1).goTick->activeSelf());
    EXPECT_TRUE(Slot(shop, 2, 0).goLock->activeSelf());
    EXPECT_FALSE(Slot(shop, 2, 0).goBuy->activeSelf());
    // The buy button stays active although 100 points cannot pay 150; the refusal comes when it is
    // pressed.
    EXPECT_EQ(Slot(shop, 1, 1).txtCost->text, "150");
    EXPECT_TRUE(Slot(shop, 1, 1).goBuy->activeSelf());
    EXPECT_FALSE(w.world().FindActiveObject("ShopDone"));
}

TEST_F(ShopFixture, BuyingARewardGrantsItAndTheLastSlotOpensTheNextRow) {
    // Booked directly on the data, because pressing a piece's button would start loading the
    // restaurant, and nothing more is sold during that.
    event().OnBuyShopItem(0);  // 1101
    event().Point = 500;
    const int energy = scene.data->Energy();
    const int coins = scene.data->Gold();
    Event1001ShopController* shop = OpenShop();
    Slot(shop, 0, 1).OnClickBuy();  // 202_4_4 for 80
    EXPECT_EQ(event().Point, 420);
    EXPECT_TRUE(Slot(shop, 0, 1).goTick->activeSelf());
    // Stage 1 still has one unbought slot here, so the second row must stay locked until the next
    // purchase.
    EXPECT_TRUE(shop->ListElement[1]->goLock->activeSelf());
    EXPECT_THAT(Current(), ElementsAre("204_4_5=120"));
    Slot(shop, 0, 2).OnClickBuy();  // the last of stage 1
    EXPECT_EQ(event().Point, 300);
    EXPECT_EQ(event().CurrentStage(), 2);
    EXPECT_TRUE(shop->ListElement[1]->goUnlock->activeSelf());
    EXPECT_TRUE(Slot(shop, 1, 1).goBuy->activeSelf());
    EXPECT_THAT(Current(), ElementsAre("1102=200", "206_4_2=150", "209_4_3=250"));
    EXPECT_GT(scene.data->Energy(), energy);
    EXPECT_GT(scene.data->Gold(), coins);

    // A second press of a bought slot pays nothing.
    LogCapture log;
    // The stage has moved on to 2 by now, so this press hits a slot of a passed stage. It must
    // neither charge again nor count against stage 2.
    Slot(shop, 0, 2).OnClickBuy();
    EXPECT_EQ(event().Point, 300);
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(ShopFixture, TooFewPointsAreRefusedAndCloseTheShopPointingAtTheRoll) {
    // The play scene is built first because the refusal puts the tutorial hand into its
    // controller. The 10 points are 5 short of the first slot's 15.
    BuildEvent1001Scene();
    w.Frame();
    Event1001Controller* play = Event1001Controller::Instance();
    ASSERT_NE(play, nullptr);
    event().Point = 10;
    Event1001ShopController* shop = OpenShop();
    Slot(shop, 0, 0).OnClickBuy();
    EXPECT_EQ(event().Point, 10);
    EXPECT_FALSE(event().IsBoughtShopItem(1, 0));
    EXPECT_TRUE(play->goHandTutorial) << "the hand points at the roll";
    w.RunFor(0.6);
    EXPECT_FALSE(w.world().FindActiveObject("Event1001Shop"));
}

TEST_F(ShopFixture, APieceTakesThePlayerToTheRestaurantMidStageAndSellsOnce) {
    event().Point = 700;
    Event1001ShopController* shop = OpenShop();
    Slot(shop, 0, 0).OnClickBuy();  // 1101 for 15
    EXPECT_EQ(event().Point, 685);
    // The purchase leaves two traces: the hub's id names the piece to be placed, and the stored
    // preference is what GetItem1001Focus falls back on once no piece is left to buy.
    EXPECT_EQ(hub->Event1001DecorationID, 1101);
    EXPECT_EQ(engine::Prefs().GetInt("last_buy_item1001", 0), 1101);
    // Two slots of stage 1 are still unbought, so the stage does not advance.
    EXPECT_EQ(event().CurrentStage(), 1);
    EXPECT_TRUE(Slot(shop, 0, 0).goTick->activeSelf());
    EXPECT_FALSE(Slot(shop, 0, 0).goBuy->activeSelf());
    EXPECT_TRUE(SceneController::Instance()->IsLoading());
    // While the restaurant loads nothing more is sold.
    Slot(shop, 0, 1).OnClickBuy();
    Slot(shop, 0, 0).OnClickBuy();
    EXPECT_EQ(event().Point, 685);
    EXPECT_FALSE(event().IsBoughtShopItem(1, 1));
}

TEST_F(ShopFixture, TheShopTutorialBuysTheFirstSlotOfTheOpenShop) {
    event().Point = 700;
    // Spawned directly, since OpenShop would end the tutorial under test. The wait for its button
    // is capped at 600 frames, so a tutorial that fails to show makes the test fail instead of
    // hang.
    Event1001ShopController* shop = Event1001ShopController::Spawn();
    for (int frame = 0; frame < 600 && !w.world().FindActiveObject("BtnTutorialBuy"); ++frame)
        w.Frame();
    ASSERT_TRUE(w.world().FindActiveObject("BtnTutorialBuy")) << "the shop's tutorial shows";
    EXPECT_EQ(Event1001ShopController::Current(), shop);
    ASSERT_TRUE(PressControl("BtnTutorialBuy"));
    EXPECT_TRUE(event().IsBoughtShopItem(1, 0));
    EXPECT_EQ(event().Point, 700 - 15);
    EXPECT_EQ(hub->Event1001DecorationID, 1101);
    TutorialTemplates::EndAll();
}

TEST_F(ShopFixture, ABoughtOutShopShowsTheClosingRowInView) {
    event().SetCurrentStage(4);  // past the three stages
    Event1001ShopController* shop = OpenShop();
    ASSERT_TRUE(w.world().FindActiveObject("ShopDone"));
    // Four rows of 620 in a view of two: scrolled to the end.
    EXPECT_EQ(shop->scrollRect->contentPosition().y, 4 * 620 - 2 * 620);
    // No slot was bought one by one here; having passed the stage is enough for the tick.
    EXPECT_TRUE(Slot(shop, 2, 2).goTick->activeSelf());
    EXPECT_EQ(RecordedCalls("Tutorial::Create"), 0u);
}

// One purchase takes 120 gems and gives 120 white dice: 400 - 3 x 120 leaves 40 gems, and the
// player holds 360 dice. The two entries of goBtnsBuy swap when the limit is reached: the first
// shows while dice are on sale, the second afterwards.
TEST_F(ShopFixture, TheDicePurchaseSellsThreeTimesAZone) {
    scene.data->SetGem(400);
    scene.data->GetGameData().Level = 9;
    BuyDicePanelController* panel = BuyDicePanelController::Spawn(10);
    w.Frame();
    EXPECT_EQ(panel->txtRemain->text, "0/3");
    EXPECT_EQ(panel->txtCostRoll->text, "Needs 10 dices for 1 roll");
    for (int i = 0; i < 3; ++i) panel->OnClickBuy();
    EXPECT_EQ(scene.data->Gem(), 40);
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 360);
    EXPECT_EQ(event().BuyDiceByGem, 3);
    EXPECT_EQ(panel->txtRemain->text, "3/3");
    EXPECT_FALSE(panel->goBtnsBuy[0]->activeSelf());
    EXPECT_TRUE(panel->goBtnsBuy[1]->activeSelf());
    // The 40 gems left could not pay another 120 anyway. Refilling them makes the limit the reason
    // for the refusal.
    scene.data->SetGem(400);
    panel->OnClickBuy();  // past the limit nothing is sold
    EXPECT_EQ(scene.data->Gem(), 400);

    event().IsGetFreeDice = true;
    hub->ReSetEvent1001();  // the next zone offers it again, and its free dice
    EXPECT_FALSE(event().IsGetFreeDice);
    BuyDicePanelController* next = BuyDicePanelController::Spawn(10);
    w.Frame();
    EXPECT_TRUE(next->goBtnsBuy[0]->activeSelf());
    EXPECT_EQ(next->txtRemain->text, "0/3");
}

TEST_F(ShopFixture, ABoughtOutShopOpensTheNextZoneAtTheNextCheck) {
    scene.data->GetGameData().Level = 9;
    // Copied before the loop, because moving to zone 2 replaces the configuration it is read from.
    const int stages = static_cast<int>(hub->Event1001ShopConfig->Stages.size());
    struct Case {
        int stage;
        bool inEvent;
        int zoneAfter;
    };
    // With three stages, stage 3 is still selling and 4 means bought out. CheckEvent moves on when
    // the shop is bought out and the player is in the event, and the 40 points are then lost. The
    // moving case stands last because the checks after the loop read the state it leaves.
    for (const Case c : {Case{1, true, 1}, Case{stages, true, 1}, Case{stages + 1, false, 1},
                         Case{stages + 1, true, 2}}) {
        event().Zone = 1;
        event().SetCurrentStage(c.stage);
        event().Point = 40;
        hub->IsInEvent1001 = c.inEvent;
        hub->CheckEvent();
        EXPECT_EQ(event().Zone, c.zoneAfter) << "stage " << c.stage << " in " << c.inEvent;
        EXPECT_EQ(event().Point, c.zoneAfter == 1 ? 40 : 0) << "stage " << c.stage;
    }
    // The next zone's shop starts at its first stage.
    EXPECT_EQ(event().CurrentStage(), 1);
    EXPECT_TRUE(hub->IsInEvent1001);
}

TEST_F(ShopFixture, TooFewGemsForDiceLeadToTheGameShopFromLevelFive) {
    scene.data->SetGem(119);
    // 119 gems are one short of the price. The recorded calls add up over the loop, so level 4
    // must run before level 5 for the expected counts of 0 and then 1.
    for (int level : {4, 5}) {
        scene.data->GetGameData().Level = level;
        BuyDicePanelController* panel = BuyDicePanelController::Spawn(10);
        w.Frame();
        panel->OnClickBuy();
        EXPECT_EQ(scene.data->Gem(), 119);
        EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 0);
        EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), level == 5 ? 1u : 0u) << level;
    }
}

TEST_F(ShopFixture, TheEndPanelShowsTheZonesPointsAndEnergy) {
    struct Case {
        int points;
        const char* energy;
    };
    // The cases fit one energy per 100 points, held between 10 and 500: 25,000 gives 250, 300
    // would give 3 but is raised to 10, and 90,000 would give 900 but is cut to 500.
    for (const Case& c : {Case{25'000, "+250"}, Case{300, "+10"}, Case{90'000, "+500"}}) {
        int closed = 0;
        hub->event1001EndPoint = c.points;
        hub->ShowEndEvent1001([&] { ++closed; });
        // Showing the panel uses up the stored points at once; the panel keeps its own copy for
        // the text.
        EXPECT_EQ(hub->event1001EndPoint, 0);
        w.Frame();
        auto* panel = w.world().FindActiveObject("Event1001EndPanel");
        ASSERT_TRUE(panel);
        auto* end = panel->GetComponent<Event1001EndPanelController>();
        EXPECT_EQ(end->txtPoint->text, std::to_string(c.points));
        EXPECT_EQ(end->txtEnergy->text, c.energy);
        end->OnClickClose();
        // The callback waits until the panel has finished closing, so whatever follows it does not
        // run on the click itself.
        EXPECT_EQ(closed, 0);
        w.RunFor(0.6);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(w.world().FindActiveObject("Event1001EndPanel"));
    }
}
