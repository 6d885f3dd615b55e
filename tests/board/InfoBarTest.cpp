/*
 * Covers the info bar under the board in two halves. The first calls the pricing, selling and
 * lucky gift rules directly with tables of numbers. The second opens a board through the InfoBar
 * fixture, selects items by tapping and presses the bar's buttons, then checks gems, gold, item
 * state and button visibility. Time is steered by moving an item's time stamps back from the game
 * clock, and chance by a scripted random source, so the expected prices and gifts are exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "AdsSource.h"
#include "BoardScreen.h"
#include "board/IHolder.h"
#include "board/InfoBarRules.h"
#include "board/InfoDetailController.h"
#include "board/ItemController.h"
#include "board/LuckyGiftRoll.h"
#include "core/GlobalTimer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "platform/AdMediation.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/RewardPanelController.h"
#include "progression/UIController.h"

using testing_support::RecordedCalls;

namespace {

// --- the rules ---

TEST(InfoBarRulesTest, PricesFollowTheCatalogueCost) {
    // At a catalogue cost of 100 the cobweb price is seven times the bubble price, 28 gems against
    // 4.
    EXPECT_EQ(info_bar::BubblePrice(100), 4);
    EXPECT_EQ(info_bar::CobwebPrice(100), 28);
    EXPECT_EQ(info_bar::BubblePrice(10), 1);  // never below one gem
    EXPECT_EQ(info_bar::CobwebPrice(0), 1);
}

// The price is the share of the period still left times the full cost: 300 s of 600 at 20 gems is
// 300 * 20 / 600 = 10. The button's price has a floor of 1, whereas the tick's quotient is cut
// towards zero and may be 0 or negative: 10 s gives 0.33, so 0, and -50 s gives -1.67, so -1.
TEST(InfoBarRulesTest, SpeedUpPricesAndTheirLimits) {
    struct Case {
        double secondsLeft;
        int speedUpCost, period;
        int price;  // on the button when the bar is built
        int tick;   // the tick's quotient
    };
    // Handed to SpeedUpQuotient as its last argument and expected back when the quotient is
    // infinite, so that such a case can be told from real numbers.
    constexpr int kLowest = std::numeric_limits<int>::min();
    for (const Case& c : {
             Case{300, 20, 600, 10, 10},    // a 600 s / 20 gem generator at 300 s left
             Case{10, 20, 600, 1, 0},       // 10 s left: 1 gem, the tick's quotient 0
             Case{-50, 20, 600, 1, -1},     // the time has passed
             Case{300, 20, 0, 1, kLowest},  // no period: an infinite quotient
             Case{std::numeric_limits<double>::infinity(), 20, 600, 1, kLowest},
             Case{1e300, 20, 1, 1, std::numeric_limits<int>::max()},  // clamped, not wrapped
         }) {
        SCOPED_TRACE(testing::Message() << c.secondsLeft << " s, " << c.period);
        // The 1e300 row does not use its `price` column here: the largest int is expected in its
        // place, as in its `tick` column. The other rows are compared with their own price.
        EXPECT_EQ(
            info_bar::SpeedUpPrice(c.secondsLeft, c.speedUpCost, c.period),
            c.period > 0 && c.secondsLeft == 1e300 ? std::numeric_limits<int>::max() : c.price);
        EXPECT_EQ(info_bar::SpeedUpQuotient(c.secondsLeft, c.speedUpCost, c.period, kLowest),
                  c.tick);
    }
}

TEST(InfoBarRulesTest, WhoMaySell) {
    ItemDataBase item = kinds::Chain("3_1_3", 3, 3, "3_1_4");
    item.SellPrice = 2;
    struct Case {
        // `highest` is the highest level reached in the item's chain and `threshold` the level
        // from which its best item is protected.
        int level, sellPrice, itemType, highest, threshold;
        bool protectedItem, canSell;
        // With no sell price, an item of level 3 gets state 3 when the chain has reached level 5,
        // but 0 when it has reached only level 2.
        int removeState;
    };
    for (const Case& c : {
             Case{3, 2, 1, 3, 5, false, true, 0},   // below the threshold
             Case{5, 2, 1, 5, 5, true, false, 0},   // the highest of a chain past it
             Case{4, 2, 1, 5, 5, false, true, 0},   // a lower level of that chain
             Case{5, 2, 1, 5, 1, false, true, 0},   // threshold 1: no protection
             Case{3, 0, 1, 5, 5, false, false, 3},  // no price: the remove state
             Case{3, 0, 1, 2, 5, false, false, 0},
             Case{3, 2, 10, 3, 5, false, false, 0},  // type 10 is never sold
         }) {
        // The three fields are overwritten for each row, so one item serves the whole table and
        // the sell price set at the top has no effect on the rows.
        item.ItemLevel = c.level;
        item.SellPrice = c.sellPrice;
        item.ItemType = c.itemType;
        const info_bar::SellRule rule = info_bar::GetSellRule(item, c.highest, c.threshold);
        SCOPED_TRACE(testing::Message() << c.level << " " << c.sellPrice << " " << c.itemType);
        EXPECT_EQ(rule.protectedItem, c.protectedItem);
        EXPECT_EQ(rule.canSell, c.canSell);
        EXPECT_EQ(rule.removeState, c.removeState);
    }
}

int PriceByLevel(const std::string& id) {
    // Levels 1..6 of the chain "7_1_L" cost 4, 5, 6, 8, 9, 12 gems as bubbles.
    static const std::map<std::string, int> prices{{"7_1_1", 4}, {"7_1_2", 5}, {"7_1_3", 6},
                                                   {"7_1_4", 8}, {"7_1_5", 9}, {"7_1_6", 12}};
    // at() throws on an id that is not in the table, so a lookup outside the chain fails the test
    // instead of counting as a price of 0.
    return prices.at(id);
}

TEST(InfoBarRulesTest, ABubbleFreedByAnAdBecomesACheaperLevel) {
    const std::vector<std::string> chain{"7_1_1", "7_1_2", "7_1_3", "7_1_4", "7_1_5", "7_1_6"};
    // A dear bubble drops several levels and a cheap one just a single level: 7_1_6 at 12 gems
    // becomes 7_1_3 at 6, while 7_1_3 becomes 7_1_2 at 5. The lowest level has nothing below it
    // and stays as it is.
    EXPECT_EQ(info_bar::CheaperBubbleItem("7_1_6", 6, chain, &PriceByLevel), "7_1_3");
    EXPECT_EQ(info_bar::CheaperBubbleItem("7_1_5", 5, chain, &PriceByLevel), "7_1_3");
    EXPECT_EQ(info_bar::CheaperBubbleItem("7_1_3", 3, chain, &PriceByLevel), "7_1_2");
    EXPECT_EQ(info_bar::CheaperBubbleItem("7_1_2", 2, chain, &PriceByLevel), "7_1_1");
    EXPECT_EQ(info_bar::CheaperBubbleItem("7_1_1", 1, chain, &PriceByLevel), "7_1_1");
    // An item without a chain has a fixed replacement. The price table knows neither of these ids,
    // so looking up a price here would throw.
    EXPECT_EQ(info_bar::CheaperBubbleItem("209_4_1", 1, {}, &PriceByLevel), "208_1_4");
}

TEST(InfoBarRulesTest, SplitsCommaLists) {
    EXPECT_EQ(info_bar::SplitCommas("a,b,c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(info_bar::SplitCommas("Reward"), (std::vector<std::string>{"Reward"}));
    // Empty text gives an empty list, not a list with one empty name.
    EXPECT_TRUE(info_bar::SplitCommas("").empty());
}

// A random source that plays back `rolls`.
RandomRange Scripted(std::vector<int> rolls) {
    // Shared between copies of the returned function, so a copy goes on with the next roll and
    // does not start over from the first.
    auto queue = std::make_shared<std::vector<int>>(std::move(rolls));
    return [queue](int low, int) {
        // Once the script has run out, the low end of the asked range is returned. The high end is
        // ignored throughout, so a scripted value is not held to the range.
        if (queue->empty()) return low;
        const int roll = queue->front();
        queue->erase(queue->begin());
        return roll;
    };
}

TEST(LuckyGiftTest, TheFirstGiftIsTheTimeSkipThenTheTablesRule) {
    testing_support::TestWorld w;
    engine::Prefs().SetInt("first_lucky_gift", 0);
    // A roll of 3 lies among the coins of the table without an ad, where 0 and 44 both give coins.
    // The time skip 209_4_1 therefore comes from the rule for the first gift, and the preference
    // then turns that rule off for the rolls below.
    LuckyGift first = RollLuckyGift(false, Scripted({3}));
    EXPECT_EQ(first.key, "209_4_1");
    EXPECT_EQ(engine::Prefs().GetInt("first_lucky_gift"), 1);
    struct Case {
        bool afterAd;
        int roll, amount;
        const char* key;
    };
    // The rows sit on the edges of the ranges. After an ad, 14 is the last roll for gems, 15 gives
    // coins and 95 the time skip; without an ad, coins end at 44, energy starts at 45 and 90 gives
    // the time skip.
    for (const Case& c :
         {Case{true, 14, 5, "Gem"}, Case{true, 15, 80, "Coin"}, Case{true, 94, 21, "Energy"},
          Case{true, 95, 1, "209_4_1"}, Case{false, 0, 119, "Coin"}, Case{false, 44, 80, "Coin"},
          Case{false, 45, 18, "Energy"}, Case{false, 90, 1, "209_4_1"}}) {
        // Two numbers are drawn in this order: the first picks the kind of gift and the second its
        // amount.
        LuckyGift gift = RollLuckyGift(c.afterAd, Scripted({c.roll, c.amount}));
        SCOPED_TRACE(testing::Message() << c.afterAd << " " << c.roll);
        EXPECT_EQ(gift.key, c.key);
        EXPECT_EQ(gift.amount, c.amount);
    }
}

// --- the bar on the board screen ---

const ItemDataBase kGenerator = [] {
    ItemDataBase kind = kinds::Producer("4_2_4", 2, 4, "", {{"1_1_1", 100}}, 3, 2, 600);
    // Twenty gems for the full 600 s, which makes one gem for every 30 s left.
    kind.SpeedUpCost = 20;
    // Without a price the generator shows no sell button, even at a level where selling is
    // allowed.
    kind.SellPrice = 0;
    return kind;
}();

// A board screen stocked for the bar's tests: a sellable chain item, a generator, a chest, 100
// gold, 50 gems and running ads. Tests still put their items and mark tutorials as done before
// opening the board, and use bar() once it is open.
struct InfoBar {
    explicit InfoBar(int level) {
        // The level is written here and again into the preferences below, so that both places
        // agree whichever of them is read.
        s.record().Level = level;
        auto& catalogue = *s.data().ItemDataBases;
        ItemDataBase sellable = kinds::Chain("3_1_3", 3, 3, "3_1_4");
        sellable.SellPrice = 2;
        // The cost behind the bubble price of 4 gems that several tests rely on.
        sellable.Cost = 100;
        catalogue.push_back(sellable);
        catalogue.push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
        catalogue.push_back(kGenerator);
        ItemDataBase chest = kinds::Producer("16_6_1", 6, 1, "", {{"1_1_1", 100}}, 3, 1, 600);
        chest.SpeedUpCost = 20;
        chest.SellPrice = 0;
        catalogue.push_back(chest);
        // The list has to be created before the push below can add the chain to it.
        s.data().ListInfoMaxLevel.emplace();
        KeyValueMaxLevel chain("3", "3_1_1,3_1_2,3_1_3,3_1_4");
        // The best item of chain 3 is protected from level 5 on, so 3_1_3 at level 3 can be sold.
        chain.LevelThreshold = 5;
        s.data().ListInfoMaxLevel->push_back(chain);
        s.data().SetGold(100);
        s.data().SetGem(50);
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", level);
        testing_support::StartAdsWithMediation(s.w);
    }
    // The recharge and bubble tutorials are behind the player.
    void TutorialsDone() {
        s.record().Tutorials.push_back("tutorialRecharge");
        s.record().Tutorials.push_back("tutorialDoubBubble");
    }
    // Asks the controller anew on each call and keeps no pointer of its own.
    InfoDetailController& bar() { return *UIController::Instance()->InfoDetailController; }
    // A missing button counts as hidden, so a check for false passes in either case.
    static bool Shown(const engine::Ref<engine::GameObject>& button) {
        return button && button->activeSelf();
    }
    // A missing label reads as empty text, which makes a comparison fail in place of a crash.
    std::string Price(const engine::Ref<engine::Text>& text) { return text ? text->text : ""; }
    // The extra frame lets the bar take up the new selection before a test reads it.
    void Select(Point at) {
        s.Tap(at);
        s.w.Frame();
    }
    BoardScreen s;
};

TEST(InfoBarTest, ShowsTheIntroductionThenTheSelectedItem) {
    InfoBar b(6);
    b.s.Put("3_1_3", {2, 2});
    b.s.Open();
    // With nothing selected the introduction stands in for the item's details; the two are never
    // expected together here.
    EXPECT_TRUE(InfoBar::Shown(b.bar().IntroduceText));
    EXPECT_FALSE(InfoBar::Shown(b.bar().BtnInfoDetail));
    b.Select({2, 2});
    EXPECT_FALSE(InfoBar::Shown(b.bar().IntroduceText));
    EXPECT_TRUE(InfoBar::Shown(b.bar().BtnInfoDetail));
    EXPECT_EQ(b.bar().txtInfoName->text, engine::Texts().Get("name_3_1_3"));
    EXPECT_TRUE(InfoBar::Shown(b.bar().BtnSell2));  // a plain item sells on the second button
    EXPECT_FALSE(InfoBar::Shown(b.bar().BtnSell));
    EXPECT_EQ(b.bar().txtSellPreice1->text, "+2");
    // An order that consumed the item empties the bar.
    b.bar().CheckResetWhenDestroyItemFinishTask(b.s.At({2, 2})->InstanceID);
    EXPECT_TRUE(InfoBar::Shown(b.bar().IntroduceText));
}

TEST(InfoBarTest, SellingStartsAtLevelFiveAndSpeedUpsAtLevelFour) {
    struct Case {
        int level;
        bool sell, speedUp;
    };
    for (const Case& c : {Case{3, false, false}, Case{4, false, true}, Case{5, true, true}}) {
        SCOPED_TRACE(c.level);
        InfoBar b(c.level);
        // Only the recharge tutorial is marked as done. Otherwise the first empty generator would
        // be offered for free and Cost would not follow the time left.
        b.s.record().Tutorials.push_back("tutorialRecharge");
        b.s.Put("3_1_3", {2, 2});
        auto generator = b.s.Put("4_2_4", {5, 2});
        // A generator has to be empty before the bar offers a recharge. The time stamp is the
        // moment it ran out.
        generator->CurrentItemCandrop = 0;
        generator->DropItemTimeStamp = GlobalTimer::GameNow() - 300;
        b.s.Open();
        b.Select({2, 2});
        EXPECT_EQ(InfoBar::Shown(b.bar().BtnSell2), c.sell);
        // Leaves 310 s, which makes 310 * 20 / 600 = 10.3 gems. The frames that pass during the
        // selection therefore cannot take the price below 10.
        generator->DropItemTimeStamp = GlobalTimer::GameNow() - 290;  // a frame or two short
        b.Select({5, 2});
        EXPECT_EQ(InfoBar::Shown(b.bar().btnRechargeOrSpeedUp), c.speedUp);
        // Holds at level 3 too: the price is worked out even while the button is hidden.
        EXPECT_EQ(b.bar().Cost, 10);  // about 300 s of 600 left at 20 gems
        EXPECT_FALSE(InfoBar::Shown(b.bar().BtnSell));
    }
}

TEST(InfoBarTest, TheFirstEmptyGeneratorRechargesFreeForOneStackThenForGems) {
    InfoBar b(4);
    auto generator = b.s.Put("4_2_4", {5, 2});
    generator->CurrentItemCandrop = 0;
    // Only about 10 s are left, but the label still has to say "Free" because of the tutorial and
    // not show a price of one gem.
    generator->DropItemTimeStamp = GlobalTimer::GameNow() - 590;
    b.s.Open();
    // Cleared so that a spend event found later can only come from the recharge below.
    platform::FirebaseAnalytics::Events().Clear();
    b.Select({5, 2});
    ASSERT_TRUE(InfoBar::Shown(b.bar().btnRechargeOrSpeedUp));
    EXPECT_EQ(b.Price(b.bar().txtSpeedUpCost), "Free");
    // Showing the free offer already marks the tutorial as done, before the button is pressed.
    EXPECT_TRUE(b.s.data().IsDoneTutorial("tutorialRecharge"));
    EXPECT_EQ(testing_support::LiveTutorialsOf("tutorialRecharge"), 1u);
    b.s.w.RunFor(1.1);  // the tick keeps the tutorial's price
    EXPECT_EQ(b.Price(b.bar().txtSpeedUpCost), "Free");
    b.bar().OnClickBtnRechargeOrBtnSpeedUp();
    EXPECT_EQ(generator->CurrentItemCandrop, kGenerator.NumberDropPerStack);
    EXPECT_EQ(b.s.data().Gem(), 50);
    EXPECT_TRUE(platform::FirebaseAnalytics::Events().Named("spend_virtual_currency").empty());

    // Emptied again, a paid recharge fills every stack.
    generator->CurrentItemCandrop = 0;
    generator->DropItemTimeStamp = GlobalTimer::GameNow() - 300;
    // The bar already shows this generator, so it is rebuilt by hand after the change to the
    // record. With the tutorial over, 300 s left cost 10 gems and the balance goes from 50 to 40.
    b.bar().SetUpData(generator);
    EXPECT_EQ(b.Price(b.bar().txtSpeedUpCost), "10");
    b.bar().OnClickBtnRechargeOrBtnSpeedUp();
    EXPECT_EQ(generator->CurrentItemCandrop, kGenerator.MaxItemCanDrop());
    EXPECT_EQ(b.s.data().Gem(), 40);
}

TEST(InfoBarTest, TheRechargeAdIsOfferedFromLevelFourBelowSevenGems) {
    struct Case {
        int level;
        double secondsAgo;  // since the generator emptied
        bool ad;
    };
    // 600 s at 20 gems: 60 s ago costs 18 gems, 450 s ago 5.
    for (const Case& c : {Case{4, 450, true}, Case{4, 60, false}, Case{3, 450, false}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.secondsAgo);
        InfoBar b(c.level);
        b.s.record().Tutorials.push_back("tutorialRecharge");
        auto generator = b.s.Put("4_2_4", {5, 2});
        generator->CurrentItemCandrop = 0;
        // The generator is stamped as just emptied for the opening, and the real age is set only
        // afterwards, so the time spent opening does not eat into the price.
        generator->DropItemTimeStamp = GlobalTimer::GameNow();
        b.s.Open();
        generator->DropItemTimeStamp = GlobalTimer::GameNow() - c.secondsAgo;
        b.Select({5, 2});
        // 5 gems is below the limit of seven and brings up the ad, 18 is not. The last row has the
        // cheap price again and fails on the level alone.
        EXPECT_EQ(InfoBar::Shown(b.bar().btnRechargeAds), c.ad);
    }
}

TEST(InfoBarTest, BubblePricesTheTutorialsFreeBubbleAndTheAdLimit) {
    InfoBar b(4);
    auto bubble = b.s.Put("3_1_3", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    b.s.Open();
    b.Select({2, 2});
    // Neither tutorial is done at this point, so the first bubble is free, and a free bubble
    // offers no ad.
    EXPECT_EQ(b.bar().UnlockCost, 0);
    EXPECT_EQ(b.Price(b.bar().txtUnlockCost), "Free");
    EXPECT_FALSE(InfoBar::Shown(b.bar().btnUnlockBubbleAds));
    platform::FirebaseAnalytics::Events().Clear();
    b.bar().OnBtnUnlockClick();
    EXPECT_EQ(bubble->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_EQ(b.s.data().Gem(), 50);
    EXPECT_TRUE(platform::FirebaseAnalytics::Events().Named("spend_virtual_currency").empty());

    b.TutorialsDone();
    // The same item is turned back into a bubble, this time with the tutorials over. The fresh
    // time stamp gives it its full time, so it does not count as expired already.
    bubble->ITEM_STATUS = ITEM_STATUS::DOUBLE_BUBBLE;
    bubble->BubbleTimeStamp = GlobalTimer::GameNow();
    b.bar().SetUpData(bubble);
    EXPECT_EQ(b.bar().UnlockCost, 4);  // cost 100
    EXPECT_EQ(b.Price(b.bar().txtUnlockCost), "4");
    EXPECT_TRUE(InfoBar::Shown(b.bar().btnUnlockBubbleAds));
    b.bar().OnBtnUnlockClick();
    EXPECT_EQ(b.s.data().Gem(), 46);
    // The log was cleared before the free unlock, so the single event belongs to the paid one and
    // the free one sent none.
    EXPECT_EQ(platform::FirebaseAnalytics::Events().Named("spend_virtual_currency").size(), 1u);
}

TEST(InfoBarTest, ABubbleAdClosedWithoutRewardLetsTheBubbleExpire) {
    InfoBar b(4);
    b.TutorialsDone();
    b.s.Put("3_1_3", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    b.s.Open();
    b.Select({2, 2});
    ASSERT_TRUE(InfoBar::Shown(b.bar().btnUnlockBubbleAds));
    // Must be set before the click, as it decides how the next rewarded ad ends: closed, with no
    // reward.
    platform::AdMediation::SetNextShow(platform::AdFormat::Rewarded, platform::ShowOutcome::Close);
    b.bar().OnBtnUnlockBubbleAdsClick();
    // The flag is up while the ad runs and has to drop when it closes. The bubble is then expected
    // to run out within the 61 s below.
    EXPECT_TRUE(b.s.ViewAt({2, 2})->WatchingAdsBubble);
    b.s.w.RunFor(1);
    EXPECT_FALSE(b.s.ViewAt({2, 2})->WatchingAdsBubble);
    b.s.w.RunFor(61);
    EXPECT_NE(b.s.IdAt({2, 2}), "3_1_3");  // expired into its coin
}

TEST(InfoBarTest, AnExpensiveBubbleFreedByAnAdBecomesACheaperLevel) {
    InfoBar b(6);
    b.TutorialsDone();
    auto& catalogue = *b.s.data().ItemDataBases;
    for (int level = 1; level <= 4; ++level) {
        ItemDataBase kind = kinds::Chain("7_1_" + std::to_string(level), 7, level, "");
        // Level 4 costs 10 gems as a bubble and the three lower levels 6 each, so the best of the
        // cheaper ones is 7_1_3.
        kind.Cost = level == 4 ? 250 : 150;  // bubbles of 10 and 6 gems
        catalogue.push_back(kind);
    }
    // The replacement is looked for along this list, so the chain has to be registered as well as
    // its items.
    b.s.data().ListInfoMaxLevel->push_back(KeyValueMaxLevel("7", "7_1_1,7_1_2,7_1_3,7_1_4"));
    b.s.Put("7_1_4", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    b.s.Open();
    b.Select({2, 2});
    EXPECT_EQ(b.bar().UnlockCost, 10);
    EXPECT_FALSE(InfoBar::Shown(b.bar().btnUnlockBubbleAds));  // 9 gems or more: no ad button
    b.bar().OnBtnUnlockBubbleAdsClick();                       // a tutorial step may still start it
    // Long enough for the ad to play through and its reward to arrive.
    b.s.w.RunFor(1.5);
    EXPECT_EQ(b.s.IdAt({2, 2}), "7_1_3");
    EXPECT_EQ(b.s.At({2, 2})->ITEM_STATUS, ITEM_STATUS::NONE);
    // The flag is raised by a bubble's ad as well, not just by that of a lucky gift.
    EXPECT_TRUE(b.bar().isAdsUnlockLuckyGift);
}

TEST(InfoBarTest, TooFewGemsOpenTheRunningPackOfferOrTheGemShopAndSpendNothing) {
    for (const bool offerRuns : {true, false}) {
        SCOPED_TRACE(offerRuns ? "a starter pack on offer" : "no pack on offer");
        InfoBar b(6);
        b.TutorialsDone();
        // Either starter pack bought ends the offers at this level.
        if (!offerRuns) b.s.data().AddListIAP("halvex.tarnvale.starter1");
        auto bubble = b.s.Put("3_1_3", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
        b.s.Open();
        // Lowered after the board is open. The bubble costs 4 gems, so 3 is one short.
        b.s.data().SetGem(3);
        b.Select({2, 2});
        b.bar().OnBtnUnlockClick();
        b.s.w.Frame();
        // The bubble is still closed and the gems are untouched: the offer takes the place of the
        // purchase and nothing is deducted first.
        EXPECT_EQ(bubble->ITEM_STATUS, ITEM_STATUS::DOUBLE_BUBBLE);
        EXPECT_EQ(b.s.data().Gem(), 3);
        const auto shops = testing_support::RecordedArguments("ShopPanelController::Spawn");
        EXPECT_EQ(b.s.w.world().FindActiveObject("PackPanel") != nullptr, offerRuns);
        // Ends the test before shops[0] is read from an empty list. The pack panel and the shop
        // exclude each other, so exactly one of them appears in each round.
        ASSERT_EQ(shops.size(), offerRuns ? 0u : 1u);
        if (!offerRuns) EXPECT_EQ(shops[0]["focusRegion"], "GemsShop");
    }
}

TEST(InfoBarTest, ALuckyGiftFreedByItsAdRollsOnTheAdTable) {
    InfoBar b(6);
    b.TutorialsDone();
    // Marks the first gift as already given; otherwise the time skip would come and not a roll on
    // the table.
    engine::Prefs().SetInt("first_lucky_gift", 1);
    b.s.data().ItemDataBases->push_back(kinds::Chain("300_1_1", 300, 1, ""));
    b.s.Put("300_1_1", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    b.s.Open();
    // Set after opening, on the bar that is now in use. The first number picks the kind and the
    // second the amount.
    b.bar().random = Scripted({10, 4});  // below 15: gems, 4 of them
    b.Select({2, 2});
    ASSERT_TRUE(InfoBar::Shown(b.bar().BtnAdsUnlockLuckyGift));
    b.bar().OnClickUnlockLuckyGift();
    b.s.w.RunFor(1.5);
    EXPECT_TRUE(b.bar().isAdsUnlockLuckyGift);
    EXPECT_EQ(b.s.IdAt({2, 2}), "");
    // The gems go straight to the balance, 50 + 4, and the gift leaves its cell empty.
    EXPECT_EQ(b.s.data().Gem(), 54);
}

TEST(InfoBarTest, SaleAndUndo) {
    // What happens between the sale and the undo: nothing, a new item in the old cell, no free
    // cell at all, or the coins being spent.
    enum class Then { OldCell, TakenCell, FullBoard, CoinsSpent };
    for (Then then : {Then::OldCell, Then::TakenCell, Then::FullBoard, Then::CoinsSpent}) {
        SCOPED_TRACE(static_cast<int>(then));
        InfoBar b(6);
        // Kept so that the checks below can ask for this very object: an undo brings back the sold
        // item itself and not a new one of its kind.
        auto item = b.s.Put("3_1_3", {2, 2});
        b.s.Open();
        b.Select({2, 2});
        b.bar().OnBtnSellClick();
        b.s.Settle();
        EXPECT_EQ(b.s.IdAt({2, 2}), "");
        // The sell price of 2 on top of the 100 from the fixture. An undo that goes through takes
        // the same 2 back.
        EXPECT_EQ(b.s.data().Gold(), 102);
        EXPECT_TRUE(InfoBar::Shown(b.bar().BtnUndo));
        if (then == Then::TakenCell)
            b.s.board().SpawnItemController("1_1_1", b.s.board().GetItemHolder({2, 2}), {},
                                            ITEM_STATUS::NONE);
        if (then == Then::FullBoard) {
            // All 9 by 7 cells are visited, and only those without an item get one, so the undo
            // finds no room on the board.
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 7; ++y) {
                    IHolder* cell = b.s.board().GetItemHolder({x, y});
                    if (!cell->GetIItem()) {
                        b.s.board().SpawnItemController("1_1_1", cell, {}, ITEM_STATUS::NONE);
                    }
                }
            }
        }
        // One coin is less than the 2 that the undo would have to pay back.
        if (then == Then::CoinsSpent) b.s.data().SetGold(1);
        b.bar().OnBtnUndoSellClick();
        b.s.Settle();
        const auto& queue = b.s.record().ListItemInQueue;
        // Compared by pointer, so another item of the same id in the queue would not count.
        const bool queued = std::find(queue.begin(), queue.end(), item) != queue.end();
        switch (then) {
            case Then::OldCell:
                EXPECT_EQ(b.s.At({2, 2}), item);
                EXPECT_EQ(b.s.data().Gold(), 100);
                break;
            case Then::TakenCell:
                EXPECT_EQ(b.s.IdAt({2, 2}), "1_1_1");
                // The item must take another free cell, and its own Point has to name that cell,
                // or the record lookup on the next line would miss it.
                EXPECT_NE(item->Point, Point(2, 2));
                EXPECT_EQ(b.s.At(item->Point), item);
                break;
            case Then::FullBoard:
                EXPECT_TRUE(queued);
                EXPECT_EQ(b.s.data().Gold(), 100);
                break;
            case Then::CoinsSpent:  // refused: coins never go negative
                EXPECT_EQ(b.s.data().Gold(), 1);
                EXPECT_EQ(b.s.At({2, 2}), nullptr);
                EXPECT_FALSE(queued);
                // The undo stays on offer after a refusal, so the player can still take it back
                // later.
                EXPECT_TRUE(InfoBar::Shown(b.bar().BtnUndo));
                break;
        }
    }
}

TEST(InfoBarTest, OneChestOpensAtATimeAndTurnsFreeNearTheEnd) {
    InfoBar b(6);
    b.TutorialsDone();
    auto first = b.s.Put("16_6_1", {2, 2});
    auto second = b.s.Put("16_6_1", {6, 2});
    b.s.Open();
    b.Select({2, 2});
    ASSERT_TRUE(InfoBar::Shown(b.bar().BtnOpenChest));
    EXPECT_EQ(b.Price(b.bar().txtOpenTime), "10m");
    b.bar().OnBtnBtnOpenChestClick();
    // The chest's UnlockStart goes from 0, closed, through 1, opening, to 2, open. The record
    // names the chest that is opening, and that entry is what holds back the second one.
    EXPECT_EQ(first->UnlockStart, 1);
    EXPECT_EQ(b.s.record().CurrentUnlockChest, first->InstanceID);
    EXPECT_TRUE(InfoBar::Shown(b.bar().btnRechargeOrSpeedUp));
    // Opening has just begun, so the whole 600 s are left and the full 20 gems are asked.
    EXPECT_EQ(b.bar().Cost, 20);

    b.Select({6, 2});
    EXPECT_FALSE(InfoBar::Shown(b.bar().BtnOpenChest));
    EXPECT_THAT(b.bar().txtInfoDes->text,
                testing::StartsWith(engine::Texts().Get("txt_info_open_1_chest")));
    // The button is hidden, and the handler is called all the same to show that it refuses by
    // itself.
    b.bar().OnBtnBtnOpenChestClick();
    EXPECT_EQ(second->UnlockStart, 0);

    b.Select({2, 2});
    // Moves the start back so that 10 s remain. The running tick, given a little over a second,
    // has to turn the price to zero without a new selection.
    first->DropItemTimeStamp = GlobalTimer::GameNow() - 590;  // 10 s left
    b.s.w.RunFor(1.1);
    EXPECT_EQ(b.Price(b.bar().txtSpeedUpCost), "Free");
    EXPECT_EQ(b.bar().Cost, 0);
    b.bar().OnClickBtnRechargeOrBtnSpeedUp();
    EXPECT_EQ(first->UnlockStart, 2);
    // Finishing the chest clears the entry in the record, which leaves the next chest free to
    // start. The gems are still 50 because the last seconds were free.
    EXPECT_EQ(b.s.record().CurrentUnlockChest, "");
    EXPECT_EQ(b.s.data().Gem(), 50);
}

TEST(InfoBarTest, TheFirstLuckyGiftIsTheTimeSkipAndTheDiceEventAddsDice) {
    for (bool inDiceEvent : {false, true}) {
        SCOPED_TRACE(inDiceEvent);
        InfoBar b(6);
        // Makes this the player's first lucky gift, so the time skip is expected in spite of the
        // scripted rolls.
        engine::Prefs().SetInt("first_lucky_gift", 0);
        ItemDataBase gift = kinds::Chain("300_1_1", 300, 1, "");
        b.s.data().ItemDataBases->push_back(gift);
        b.s.Put("300_1_1", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
        b.s.Open();
        // Set once the board is open and before the gift is unlocked, since the event decides
        // whether dice come with it.
        b.s.live->IsInEvent1001 = inDiceEvent;
        b.bar().random = Scripted({50, 2});
        b.Select({2, 2});
        EXPECT_EQ(b.Price(b.bar().txtUnlockLuckyGiftCost), "10");
        b.bar().OnBtnUnlockClick();
        b.s.w.Frame();
        b.s.w.Frame();
        // The gift costs 10 gems here, with no ad involved, so 50 becomes 40.
        EXPECT_EQ(b.s.data().Gem(), 40);
        EXPECT_EQ(b.s.IdAt({2, 2}), "");
        const auto& queue = b.s.record().ListItemInQueue;
        // Ends the test before back() is called on an empty queue. The time skip is an item, so it
        // waits in the queue while the gift's own cell is empty.
        ASSERT_FALSE(queue.empty());
        EXPECT_EQ(queue.back()->ID, "209_4_1");
        engine::GameObject* popup = engine::App().world().FindActiveObject("RewardPanel");
        ASSERT_NE(popup, nullptr);
        // During the dice event the popup lists the dice as a second entry beside the gift, and
        // two white dice are added to the event's record.
        EXPECT_EQ(popup->GetComponent<RewardPanelController>()->pack.Items.size(),
                  inDiceEvent ? 2u : 1u);
        EXPECT_EQ(b.s.record().LiveopsData.Event1001.GetDiceAmount(EEvent1001Dice::White),
                  inDiceEvent ? 2 : 0);
    }
}

}  // namespace
