/*
 * Checks the random gifts a player gets for watching a rewarded ad: the roll table, the bubble in
 * the restaurant and the icon on the board. Fixed roll sequences replace chance, and simulated
 * time drives the popups, the ad and the countdown. What was granted is read from the item queue
 * and the gem count. The first gift and the icon's timing live in preferences, which is why tests
 * write these before they create an icon and why a newly created icon carries on where the
 * destroyed one stopped.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "AdsSource.h"
#include "GameScene.h"
#include "TestWorld.h"
#include "board/LuckyGiftRoll.h"
#include "core/DataController.h"
#include "core/GameData.h"
#include "core/GlobalTimer.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/Pack.h"
#include "platform/AdMediation.h"
#include "restaurant/LuckyGift.h"

namespace {

// Rolls handed out in order, the last one repeated.
RandomRange Rolls(std::vector<int> rolls) {
    // Shared, so copies of the returned function draw from one sequence instead of each starting
    // again.
    auto left = std::make_shared<std::deque<int>>(rolls.begin(), rolls.end());
    return [left](int minInclusive, int) {
        if (left->empty()) return minInclusive;
        const int roll = left->front();
        // The last roll is kept: {14, 4} yields 14, 4, 4 and so on. The upper bound is ignored, so
        // a test must pass rolls that fit the range asked for.
        if (left->size() > 1) left->pop_front();
        return roll;
    };
}

// A player of `level` with the ad mediation filled.
class LuckyGifts : public ::testing::Test {
protected:
    // Level 5 is the lowest level at which the gifts show; a test for a lower one sets its level
    // afterwards.
    void SetUp() override { Start(5); }
    void Start(int level) {
        data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 50}}));
        data().isInitData = true;
        data().SetLevel(level);
        testing_support::StartAdsWithMediation(w);
        canvas = engine::CreateCanvas("Gifts");
    }
    DataController& data() { return *scene.data; }
    std::vector<std::string> Queue() {
        std::vector<std::string> ids;
        for (const auto& item : data().GetGameData().ListItemInQueue) ids.push_back(item->ID);
        return ids;
    }

    // Must stay above scene, whose initializer uses it: members are built in the order of
    // declaration and destroyed in reverse.
    testing_support::TestWorld w;
    testing_support::GameScene scene{w, true};
    engine::GameObject* canvas = nullptr;
};

TEST_F(LuckyGifts, TheRollTableAndTheForcedFirstGift) {
    // 0 means that no first gift has been given. A roll of 3 lies in the gem range, so the time
    // skip can only come from the first-gift rule.
    engine::Prefs().SetInt("first_lucky_gift", 0);
    EXPECT_EQ(GrantLuckyGift("Ad_Luckygift_Map", true, Rolls({3})).Items.front().Key, "209_4_1")
        << "the first gift ever is the time skip, whatever the roll";
    EXPECT_EQ(Queue(), std::vector<std::string>{"209_4_1"});
    struct Case {
        int roll;
        const char* key;
    };
    // The rolls sit on the edges of the table: up to 14 is gems, 15 to 54 coins, 55 to 94 energy,
    // and 95 the time skip.
    for (const Case& c : {Case{14, "Gem"}, Case{15, "Coin"}, Case{54, "Coin"}, Case{55, "Energy"},
                          Case{94, "Energy"}, Case{95, "209_4_1"}}) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(RollLuckyGift(true, Rolls({c.roll, 4})).key, c.key);
    }
    const int gems = data().Gem();
    // The grant above used up the first-gift rule, so this one follows the table: 14 picks gems
    // and the second roll, 4, is the amount.
    const Pack pack = GrantLuckyGift("Ad_Luckygift_Map", true, Rolls({14, 4}));
    EXPECT_EQ(data().Gem(), gems + 4);
    EXPECT_EQ(pack.Items.size(), 1u) << "no dice outside the dice event";
}

TEST_F(LuckyGifts, TheBubbleShowsAboveLevelFourAndATapPaysTheRewardedAd) {
    CharacterGift* gift = CreateCharacterGift(canvas, {});
    // A roll of 50 would give coins. The queue below holds the time skip instead, as this is the
    // player's first gift.
    gift->random = Rolls({50});
    // Just past the ten seconds the bubble waits before it shows.
    w.RunFor(10.1);
    ASSERT_TRUE(gift->giftPopUp->activeSelf());
    EXPECT_TRUE(gift->giftPopUp->children().front()->GetComponent<engine::Image>()->sprite)
        << "the gift box is painted";
    gift->OnClickFreeGift();
    // The bubble goes at the tap, before the ad has ended.
    EXPECT_FALSE(gift->giftPopUp->activeSelf());
    w.RunFor(2);  // the ad plays for a second
    EXPECT_EQ(Queue(), std::vector<std::string>{"209_4_1"});
}

TEST_F(LuckyGifts, AnAdClosedWithoutItsRewardGivesNothing) {
    CharacterGift* gift = CreateCharacterGift(canvas, {});
    w.RunFor(10.1);
    // Has to be set before the tap, since it decides how the next rewarded ad ends.
    platform::AdMediation::SetNextShow(platform::AdFormat::Rewarded, platform::ShowOutcome::Close);
    gift->OnClickFreeGift();
    w.RunFor(2);
    EXPECT_TRUE(Queue().empty());
    // The first gift is still owed, so an ad closed early does not cost the player the time skip.
    EXPECT_EQ(engine::Prefs().GetInt("first_lucky_gift", 0), 0);
}

TEST_F(LuckyGifts, AtLevelFourNeitherGiftShows) {
    data().SetLevel(4);
    CharacterGift* bubble = CreateCharacterGift(canvas, {});
    IngameLuckyGift* icon = CreateIngameLuckyGift(canvas, {});
    w.RunFor(21);
    EXPECT_FALSE(bubble->giftPopUp->activeSelf());
    EXPECT_FALSE(icon->goGift->activeSelf());
}

TEST_F(LuckyGifts, TheBoardIconCountsTwentySecondsDownThenRestsAcrossRestarts) {
    IngameLuckyGift* icon = CreateIngameLuckyGift(canvas, {});
    w.Frames(2);
    ASSERT_TRUE(icon->goGift->activeSelf());
    EXPECT_EQ(icon->txtCoolDown->text, "20");
    EXPECT_FLOAT_EQ(icon->MaskClock->fillAmount, 0);
    w.RunFor(1.01);
    EXPECT_EQ(icon->txtCoolDown->text, "19");
    // The mask fills as the time runs out: one of twenty seconds gone is 0.05.
    EXPECT_FLOAT_EQ(icon->MaskClock->fillAmount, 1.0f / 20);

    // A new start 10 s after the icon appeared shows it for the 10 s left.
    w.RunFor(9);
    // The old icon goes before its successor is made, so what the new one knows of the countdown
    // comes from the preferences.
    engine::Object::Destroy(&icon->gameObject());
    icon = CreateIngameLuckyGift(canvas, {});
    w.Frames(2);
    EXPECT_EQ(icon->state, IngameLuckyGift::State::Showing);
    EXPECT_EQ(icon->txtCoolDown->text, "10");
    // Past the 10 s that were left, so the icon hides and its rest begins.
    w.RunFor(10.5);
    EXPECT_EQ(icon->state, IngameLuckyGift::State::Resting);
    EXPECT_FALSE(icon->goGift->activeSelf());

    // Started again during the cooldown, it stays hidden.
    engine::Object::Destroy(&icon->gameObject());
    icon = CreateIngameLuckyGift(canvas, {});
    w.RunFor(2);
    EXPECT_EQ(icon->state, IngameLuckyGift::State::Resting);
    EXPECT_FALSE(icon->goGift->activeSelf());
}

TEST_F(LuckyGifts, StampsFromTheFutureCountAsNowAndUnreadableOnesAsAbsent) {
    engine::Preferences& prefs = engine::Prefs();
    prefs.SetString(IngameLuckyGift::kActivePref, std::to_string(GlobalTimer::GameNow() + 5000));
    IngameLuckyGift* icon = CreateIngameLuckyGift(canvas, {});
    w.Frames(2);
    EXPECT_EQ(icon->txtCoolDown->text, "20") << "the clock was set back: no countdown above 20";
    // Removed before the stamps are rewritten for the second half of the test.
    engine::Object::Destroy(&icon->gameObject());

    // Text that is no number is logged and treated as if nothing were stored, so the rest stamp
    // below decides the state.
    prefs.SetString(IngameLuckyGift::kActivePref, "soon");
    prefs.SetString(IngameLuckyGift::kRestPref, std::to_string(GlobalTimer::GameNow() + 99999));
    testing_support::LogCapture log;
    icon = CreateIngameLuckyGift(canvas, {});
    w.Frames(2);
    EXPECT_TRUE(log.Contains("'TimeStampIGLGLastActive' is not a time stamp"));
    EXPECT_EQ(icon->state, IngameLuckyGift::State::Resting);
    // The rest from the future counts from now, so it ends one cooldown later at most.
    EXPECT_LE(icon->TimeStampIGLGLastDeactive, GlobalTimer::GameNow());
}

}  // namespace
