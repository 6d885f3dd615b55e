/*
 * Runs two checks over a table of event cards on the board's order strip: an open event shows its
 * card and a tap leads into the event, and the card goes away once the event is over. Each table
 * row brings functions that open its event and read its card, so the test bodies treat only the
 * dice event apart. The fixture sets up the event, opens the board and then looks the card up. A
 * last test, outside the table, checks the strip with no event running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "BoardScreen.h"
#include "core/SceneController.h"
#include "core/ToolHelper.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "progression/NewTaskUIController.h"

namespace {

using std::chrono::seconds;

// 7250 s is 2 h 0 min 50 s, so 50 seconds may pass before fewer than two hours remain.
constexpr int kWindowSeconds = 7250;  // "2h 0m" for the first minute

// One event card of the board's order strip, from its event's start to its
// end.
struct StripCase {
    const char* card;  // the card's object
    // Opens the event, closing in kWindowSeconds, with what the card shows.
    void (*start)(LiveopsController& hub, LiveopsData& saved, APIController& api);
    // What the card shows of its event.
    std::string (*value)(NewTaskUIController& strip);
    const char* shown;
    const char* opens;                  // the object a tap on the card brings up
    bool countdown;                     // the card counts down to its event's end
    bool LiveopsController::*endPopup;  // flagged when the event ends unfinished
};

// Gives an empty string when the card has no Time object or no text in it, so a comparison fails
// with a message instead of a null dereference.
std::string TimeOf(engine::GameObject& card) {
    engine::GameObject* time = card.FindInSubtree("Time", true);
    engine::Text* label = time ? time->GetComponentInChildren<engine::Text>() : nullptr;
    return label ? label->text : "";
}

const StripCase kCases[] = {
    {"EventLBTask",
     [](LiveopsController& hub, LiveopsData&, APIController& api) {
         hub.IsInLBEvent = true;
         hub.LBEndTime = engine::App().clock().UtcNow() + seconds(kWindowSeconds);
         api.IsLoadedLBData = true;
         api.LeaderboardRunningData.top = 7;
     },
     [](NewTaskUIController& strip) { return strip.EventLBTask->txtTop->text; }, "7",
     "LeaderboardPanel", true, nullptr},
    {"EventRushTask",
     [](LiveopsController& hub, LiveopsData& saved, APIController& api) {
         hub.IsInRushEvent = true;
         hub.RushEndTime = engine::App().clock().UtcNow() + seconds(kWindowSeconds);
         api.IsLoadedLBData = true;
         api.ScoreType = "RU01";
         saved.LBPoint = 250;
     },
     [](NewTaskUIController& strip) { return strip.EventRushTask->txtPoint->text; }, "250/1000",
     "EventRushPanel", true, &LiveopsController::IsShowEndRush},
    {"EventAchievementTask",
     [](LiveopsController& hub, LiveopsData& saved, APIController&) {
         hub.IsInAchievementEvent = true;
         // This end comes from ToolHelper::LocalNow, while the two rows above take UtcNow; each
         // row must use the clock its countdown is read against.
         hub.AchievementEndTime = ToolHelper::LocalNow() + seconds(kWindowSeconds);
         hub.EventAchievementConfig.Missions = {{5, 1000, 10}};
         hub.EventAchievementConfig.RewardThresholds = {{100, {{"Coin", "10"}}},
                                                        {300, {{"Gem", "5"}}}};
         // The card counts from the last claimed threshold: with one claimed, it shows 150 - 100 =
         // 50 of 300 - 100 = 200.
         saved.AchievementPoint = 150;
         saved.AchievementThreshold = 1;
         saved.IsShowAchievementTut = true;  // no first-visit rules over the panel
     },
     [](NewTaskUIController& strip) { return strip.EventAchievementTask->txtPoint->text; },
     "50/200", "EventAchievementPanel", true, &LiveopsController::IsShowEndAchievement},
    {"Event1001Task",
     [](LiveopsController& hub, LiveopsData& saved, APIController&) {
         hub.IsInEvent1001 = true;
         saved.Event1001.SetDice(EEvent1001Dice::White, 12);
     },
     [](NewTaskUIController& strip) { return strip.Event1001Task->txtDice->text; }, "12", "", false,
     nullptr},
};

class StripCardsTest : public testing::TestWithParam<StripCase> {
protected:
    StripCardsTest() {
        // The event state goes in before the board opens, so the board comes up with the event
        // running. The strip and the card can be looked up only after that.
        GetParam().start(*s.live, s.data().LiveopsData(), *api);
        s.Open();
        strip = s.board().NewTaskUIController;
        card = strip->TaskContainer->FindInSubtree(GetParam().card, true);
    }

    engine::Vec2 ScreenOfCard() const {
        return engine::WorldToScreenPoint(*card, card->transform().Position());
    }

    BoardScreen s;
    APIController* api = engine::GameObject::Create("API")->AddComponent<APIController>();
    NewTaskUIController* strip = nullptr;
    engine::GameObject* card = nullptr;
};

}  // namespace

TEST_P(StripCardsTest, TheCardShowsWhileItsEventRunsAndATapOpensIt) {
    const StripCase& c = GetParam();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->activeInHierarchy());
    EXPECT_EQ(c.value(*strip), c.shown);
    if (c.countdown) {
        EXPECT_EQ(TimeOf(*card), "2h 0m");
    }

    // A tap on the dice card loads this scene, so an empty one is registered; the other rows don't
    // need it.
    s.w.world().RegisterScene("Event1001", [](engine::Scene&) {});
    s.w.Tap(ScreenOfCard());
    s.w.Frames(3);
    EXPECT_THAT(s.Sounds(), testing::Contains("ui_click"));
    if (*c.opens) {
        EXPECT_NE(s.w.world().FindActiveObject(c.opens), nullptr) << c.opens;
    } else {
        EXPECT_TRUE(SceneController::Instance()->IsLoading());  // into the dice event
    }
}

TEST_P(StripCardsTest, TheCardHidesWhenItsEventEnds) {
    const StripCase& c = GetParam();
    ASSERT_TRUE(card->activeInHierarchy());
    if (c.countdown) {
        // Stops 60 s before the end, where the card must still show and the end flag must still be
        // off; the next 120 s carry the clock past it.
        s.w.clock().Advance(kWindowSeconds - 60);
        s.w.RunFor(1.5);
        EXPECT_TRUE(card->activeSelf());
        // The leaderboard row has a null endPopup, and a null member pointer must not be applied.
        if (c.endPopup) {
            EXPECT_FALSE(s.live->*c.endPopup);
        }
        s.w.clock().Advance(120);
        s.w.RunFor(1.5);
        if (c.endPopup) {
            EXPECT_TRUE(s.live->*c.endPopup);
        }
    } else {
        s.live->IsInEvent1001 = false;
        // The card rereads the flag here, so the call must follow the change.
        strip->Event1001Task->UpdateData();
    }
    EXPECT_FALSE(card->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Events, StripCardsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StripCase>& info) {
                             return std::string(info.param.card);
                         });

TEST(StripCards, NoEventCardShowsWhileNoEventRuns) {
    BoardScreen s;
    s.Open();
    NewTaskUIController* strip = s.board().NewTaskUIController;
    // Covers EventCollectTask too, which has no row in the table.
    for (const char* name : {"EventCollectTask", "EventLBTask", "EventRushTask",
                             "EventAchievementTask", "Event1001Task"}) {
        // The true argument lets the search find inactive objects, which these cards are expected
        // to be.
        engine::GameObject* card = strip->TaskContainer->FindInSubtree(name, true);
        ASSERT_NE(card, nullptr) << name;
        EXPECT_FALSE(card->activeSelf()) << name;
    }
}
