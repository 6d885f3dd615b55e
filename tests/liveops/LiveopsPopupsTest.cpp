/*
 * Drives the event popups as a player would, by opening them through the hub and clicking their
 * buttons. Closing an intro leads to the next open event, and closing the rush intro leads on to a
 * pending end popup. The tests follow this chain by looking up active objects by name, and they
 * read the countdown labels and the logged counters on the way. Time passes only when a test runs
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "GameScene.h"
#include "TestWorld.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/EventIntroPanelController.h"
#include "liveops/LiveopsController.h"

using testing_support::GameScene;
using testing_support::RecordedArguments;
using testing_support::TestWorld;

namespace {

struct PopupFixture : testing::Test {
    engine::GameObject* Shown(const char* name) { return w.world().FindActiveObject(name); }
    // A failed ASSERT leaves only this helper and not the calling test, so later lines of the test
    // still run.
    void Click(const char* button) {
        engine::GameObject* object = Shown(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        w.RunFor(1);  // the closing popup goes
    }
    // The popup must be showing, as the lookup result is used unchecked; the caller asserts that
    // first.
    std::string TimeText(const char* popup) {
        auto* panel = Shown(popup)->GetComponent<EventIntroPanelController>();
        return panel->txtTime->text;
    }

    TestWorld w;  // Monday 2026-01-05 10:00, UTC
    GameScene scene{w};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

}  // namespace

TEST_F(PopupFixture, TheChainShowsEachOpenEventThenStopsWithoutARush) {
    w.Frame();  // the hub starts and computes this week
    hub->IsInCollectEvent = true;
    hub->IsInLBEvent = true;
    hub->IsShowEndCollect = true;
    hub->ShowEventPopups(0);
    w.Frame();
    ASSERT_NE(Shown("EventCollectIntro"), nullptr);
    EXPECT_EQ(TimeText("EventCollectIntro"), "2d 13h");  // just under 2 d 14 h to Thursday
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(
        RecordedArguments("APIController::CounterLogEvent").at(0),
        (nlohmann::json{{"counter", "show_popup"}, {"value", 1}, {"group", "solo_collect_1"}}));
    Click("EventIntroClose");
    EXPECT_EQ(Shown("EventCollectIntro"), nullptr);
    ASSERT_NE(Shown("EventLBIntro"), nullptr);  // the achievement step shows nothing
    Click("EventIntroClose");
    EXPECT_EQ(Shown("EventLBIntro"), nullptr);
    EXPECT_EQ(Shown("EventCollectEnd"), nullptr);
    // The chain never reached a rush intro, so the end popup is not shown and its flag stays up
    // for later.
    EXPECT_TRUE(hub->IsShowEndCollect);
}

TEST_F(PopupFixture, ClosingTheRushIntroShowsTheFirstPendingEndPopupOnly) {
    w.Frame();
    hub->IsInRushEvent = true;
    hub->IsShowEndAchievement = true;
    hub->IsShowEndRush = true;
    hub->ShowEventPopups(0);
    w.Frame();
    ASSERT_NE(Shown("EventRushIntro"), nullptr);
    Click("EventIntroClose");
    EXPECT_NE(Shown("EventAchievementEnd"), nullptr);
    EXPECT_EQ(Shown("EventRushEnd"), nullptr);
    // One close shows one end popup. The achievement comes before the rush, whose flag is kept.
    EXPECT_TRUE(hub->IsShowEndRush);
    Click("EventEndClose");
    EXPECT_EQ(Shown("EventAchievementEnd"), nullptr);
}

TEST_F(PopupFixture, TheCountdownTicksAndAPassedEndKeepsItsLabel) {
    auto* running = EventIntroPanelController::Spawn(EventPopup::CollectIntro, 0);
    const double now = Utils::ConvertToUnixTime(w.clock().LocalNow());
    // This end is in local time, matching the false flag. 65.5 seconds left read 01:05 because the
    // fraction is dropped.
    running->Init(now + 65.5, false, 0, nullptr);
    auto* passed = EventIntroPanelController::Spawn(EventPopup::RushIntro, 0);
    // This end is in UTC, matching the true flag, and the server runs 60 seconds ahead of the
    // device.
    passed->Init(Utils::ConvertToUnixTime(w.clock().UtcNow()) + 30, true, 60, nullptr);
    w.Frame();
    EXPECT_EQ(running->txtTime->text, "01:05");
    EXPECT_EQ(passed->txtTime->text, "Ended");  // the server is 30 s past its end
    w.RunFor(2.5);
    EXPECT_EQ(running->txtTime->text, "01:03");
    EXPECT_EQ(passed->txtTime->text, "Ended");
}

TEST_F(PopupFixture, OutsideTheMenuThePlayButtonCloses) {
    w.Frame();
    bool closed = false;
    hub->OnClickEventCollectBtnIntro();
    w.Frame();
    ASSERT_NE(Shown("EventCollectIntroPlay"), nullptr);
    // The callback is replaced after the popup has opened, so the play button must read it at the
    // moment of the click.
    Shown("EventCollectIntroPlay")->GetComponent<EventIntroPanelController>()->callBack = [&] {
        closed = true;
    };
    Click("EventIntroPlay");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Shown("EventCollectIntroPlay"), nullptr);
    EXPECT_FALSE(hub->IsPassiveBtnCollect);
    const auto counters = RecordedArguments("APIController::CounterLogEvent");
    // Two entries must exist before the second is read: one from opening the popup and one from
    // pressing play.
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[1]["counter"], "start_popup");
}
