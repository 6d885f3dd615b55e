/*
 * Drives the game's one-second clock and checks who is ticked, when the clock stands still and
 * when a new day is noticed. Subscribers are simple counters, and time moves only when a test runs
 * frames or advances the device clock by hand. The clock comes alive in the first frame, so tests
 * run one second before they read its time or send it messages. A new day is seen indirectly,
 * through a stored mark that the reset clears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/ToolHelper.h"
#include "engine/Time.h"

using testing_support::GameScene;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// Counts what it receives. The dead flag plays a subscriber whose owner is gone though the timer
// object still exists, and onTick lets a test change the subscriptions in the middle of a pass.
struct CountingTimer : ITimer {
    int ticks = 0;
    int skipped = 0;
    bool dead = false;
    std::function<void()> onTick;

    void OnTick() override {
        ++ticks;
        if (onTick) onTick();
    }
    void OnAddTime(int seconds) override { skipped += seconds; }
    bool IsNull() const override { return dead; }
};

// The clock passes once per second of real time; each frame here is one second.
struct ClockFixture : testing::Test {
    // The member order matters: the scene is built from the world, and the clock reference is
    // taken from the scene.
    explicit ClockFixture(std::string start = "2026-01-05T10:00:00")
        : w(std::move(start)), scene(w) {
        // The mark must be set from the start, otherwise the first DayChanges call would count a
        // reset that did not happen.
        PlayerPrefController::SetIsDailyInventoryAds(true);
    }

    void Seconds(int n) {
        for (int i = 0; i < n; ++i) w.Frame(1.0);
    }
    // The new-day reset clears the day's inventory-ad mark; each one seen
    // is counted and the mark set again.
    size_t DayChanges() {
        // The mark is a flag and not a counter, so resets that fall between two calls are counted
        // as one.
        if (!PlayerPrefController::IsDailyInventoryAds()) {
            ++dayChanges;
            PlayerPrefController::SetIsDailyInventoryAds(true);
        }
        return dayChanges;
    }
    size_t dayChanges = 0;

    TestWorld w;
    GameScene scene;
    GlobalTimer& clock = *scene.clock;
};

}  // namespace

TEST_F(ClockFixture, StartsAtTheDeviceClockAndTicksEachSubscriberOncePerSecond) {
    CountingTimer a;
    clock.SubcribeITimer(&a);
    clock.SubcribeITimer(&a);  // a second subscription changes nothing
    // With the device at T, the coming frame moves it to T+1, where the clock starts. Its first
    // pass adds a second, so T+2 is expected after that frame, which is this value plus 1.
    double device = ToolHelper::ConvertToUnixTimeNow() + 1.0;
    Seconds(1);  // the clock starts and passes at once
    EXPECT_DOUBLE_EQ(clock.GetUnixTimeStampNow(false), device + 1.0);
    EXPECT_EQ(a.ticks, 1);
    Seconds(4);
    EXPECT_EQ(a.ticks, 5);
    EXPECT_DOUBLE_EQ(clock.GetUnixTimeStampNow(false), device + 5.0);
}

TEST_F(ClockFixture, DeadSubscribersAreDroppedWithoutDisturbingTheOthers) {
    CountingTimer a, b, c;
    auto deleted = std::make_unique<CountingTimer>();
    for (ITimer* t : {static_cast<ITimer*>(&a), static_cast<ITimer*>(&b),
                      static_cast<ITimer*>(deleted.get()), static_cast<ITimer*>(&c)}) {
        clock.SubcribeITimer(t);
    }
    b.dead = true;
    // The clock was given a raw pointer and cannot ask this timer IsNull any more, so it has to
    // learn of the deletion in another way.
    deleted.reset();  // gone without unsubscribing
    Seconds(1);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_EQ(b.ticks, 0);
    EXPECT_EQ(c.ticks, 1);
    // Coming back to life is not enough; a dropped timer would have to subscribe again.
    b.dead = false;  // a dropped subscriber stays dropped
    Seconds(1);
    EXPECT_EQ(b.ticks, 0);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(ClockFixture, SubscribersMayLeaveDuringTheirOwnTick) {
    CountingTimer a, b, c;
    a.onTick = [&] { clock.UnSubcribeITimer(&a); };
    // Subscribers are ticked in the order a, b, c, so c is removed in the first pass before its
    // turn and ends with no ticks, while b gets both of its own.
    b.onTick = [&] { clock.UnSubcribeITimer(&c); };  // one the pass has still to reach
    for (ITimer* t : {&a, &b, &c}) clock.SubcribeITimer(t);
    Seconds(2);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_EQ(b.ticks, 2);
    EXPECT_EQ(c.ticks, 0);
}

TEST_F(ClockFixture, StandsStillAtTimeScaleZeroAndCatchesUpOnPauseAndResume) {
    CountingTimer a;
    clock.SubcribeITimer(&a);
    Seconds(1);
    const double before = clock.UnixTimeStampNow;
    engine::Time::SetTimeScale(0);
    Seconds(10);
    // Frames still run for ten seconds of real time, but at scale zero neither the ticks nor the
    // clock's time move.
    EXPECT_EQ(a.ticks, 1);
    EXPECT_DOUBLE_EQ(clock.UnixTimeStampNow, before);
    w.app().SetPaused(true);
    w.app().SetPaused(false);
    // The resume reads the device clock again, which brings in the ten seconds missed; the scale
    // is still zero at this point.
    EXPECT_DOUBLE_EQ(clock.UnixTimeStampNow, ToolHelper::ConvertToUnixTimeNow());
    engine::Time::SetTimeScale(1);
    Seconds(1);
    // The missed seconds are not made up in ticks: one from before, one from now.
    EXPECT_EQ(a.ticks, 2);
}

TEST_F(ClockFixture, ATimeSkipReachesOnlyTheOrdinarySubscribers) {
    CountingTimer ordinary, immortal;
    clock.SubcribeITimer(&ordinary);
    clock.SubcribeImmortalTimer(&immortal);
    Seconds(1);
    const double now = clock.GetUnixTimeStampNow(false);
    clock.OnAddTime(60);
    EXPECT_EQ(ordinary.skipped, 60);
    EXPECT_EQ(immortal.skipped, 0);
    // A skip is only announced to the subscribers; the clock's own time stays where it was.
    EXPECT_DOUBLE_EQ(clock.GetUnixTimeStampNow(false), now);
}

TEST_F(ClockFixture, LeavingTheBoardDropsTheOrdinarySubscribersOnly) {
    CountingTimer board, data;
    clock.SubcribeITimer(&board);
    clock.SubcribeImmortalTimer(&data);
    Seconds(1);  // the clock subscribes to the bus at the end of its first frame
    scene.bus->SendMessage(Message(RuvoMessageType::OnBackToMergeScene));
    Seconds(3);
    // Both were ticked in the first second. The message then drops the board's timer, and the
    // other gets the three that follow, 1 + 3 = 4.
    EXPECT_EQ(board.ticks, 1);
    EXPECT_EQ(data.ticks, 4);
}

TEST_F(ClockFixture, ResumingTwoDaysLaterChangesTheDayOnce) {
    Seconds(1);
    w.app().SetPaused(true);
    w.clock().Advance(2 * 86400.0);
    w.app().SetPaused(false);
    // The resume alone does not change the day; that waits for the next second's frame.
    EXPECT_EQ(DayChanges(), 0u);
    Seconds(1);
    // Two midnights went by, but they lead to a single reset.
    EXPECT_EQ(DayChanges(), 1u);
    Seconds(5);
    EXPECT_EQ(DayChanges(), 1u);
    // The next change waits for the next midnight after the new now.
    EXPECT_DOUBLE_EQ(clock.UnixTimeStampMidnight,
                     (std::floor(clock.UnixTimeStampNow / 86400) + 1) * 86400);
}

namespace {
struct ClockBeforeMidnight : ClockFixture {
    ClockBeforeMidnight() : ClockFixture("2026-01-05T23:59:57") {}
};
}  // namespace

TEST_F(ClockBeforeMidnight, TheDayChangesOnceWhenMidnightIsCrossed) {
    const double midnight =
        ToolHelper::ConvertToUnixTime(std::chrono::sys_days{std::chrono::year{2026} / 1 / 6});
    Seconds(1);  // starts at 23:59:58 and passes: 23:59:59
    EXPECT_LT(clock.UnixTimeStampNow, midnight);
    EXPECT_EQ(DayChanges(), 0u);
    Seconds(1);  // past midnight
    EXPECT_GE(clock.UnixTimeStampNow, midnight);
    EXPECT_EQ(DayChanges(), 1u);
    Seconds(10);
    EXPECT_EQ(DayChanges(), 1u);
    // The next change has moved on a full day, to the start of January 7.
    EXPECT_DOUBLE_EQ(clock.UnixTimeStampMidnight, midnight + 86400);
}

TEST_F(ClockBeforeMidnight, TheDayChangesAlsoWhileTheGameIsPaused) {
    Seconds(1);
    // The scale stays at zero to the end, so the day change has to be noticed even in frames that
    // give subscribers no tick.
    engine::Time::SetTimeScale(0);
    w.app().SetPaused(true);
    // The device stood at 23:59:58 after the first second, so this takes it to 00:00:08.
    w.clock().Advance(10);
    w.app().SetPaused(false);  // re-reads the device clock: past midnight
    Seconds(1);
    EXPECT_EQ(DayChanges(), 1u);
}
