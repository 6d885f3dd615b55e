/*
 * Adds achievement progress on an open board screen and checks which mission the floating toast
 * reports, how many toasts are pending and where the panel slides to.
 */
#include <gtest/gtest.h>

#include "BoardScreen.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "liveops/achievement/FloatNotificationController.h"

namespace {

// The board screen during the achievement event.
struct AchievementToastTest : testing::Test {
    AchievementToastTest() {
        // The event data is filled in before Open, and the toast is fetched after it from the
        // opened board.
        s.live->EventAchievementConfig.Missions = {{5, 1000, 10}, {6, 2000, 25}};
        s.live->EventAchievementConfig.RewardThresholds = {{100, {{"Coin", "10"}}}};
        s.live->IsInAchievementEvent = true;
        s.Open();
        toast = s.board().FloatNotification;
    }
    BoardScreen s;
    FloatNotificationController* toast = nullptr;
};

}  // namespace

TEST_F(AchievementToastTest, OneToastReportsTheFirstMissionThatMoved) {
    ASSERT_NE(toast, nullptr);
    s.live->GetAchievementSave(5)->Value = "900";
    s.live->OnAddAchievementDataValue(5, 500);
    EXPECT_EQ(toast->showCount, 1);
    EXPECT_EQ(toast->iconName, "Coin");
    EXPECT_TRUE(toast->goTick->activeSelf());  // 1000 of 1000
    s.w.RunFor(1);
    EXPECT_NEAR(toast->transform().localPosition.x, FloatNotificationController::kShownX, 1);

    // With -1 saved, mission 5 no longer takes the toast, so mission 6 is reported. It had also
    // gained the earlier 500: 500 + 100 = 600.
    s.live->GetAchievementSave(5)->Value = "-1";
    s.live->OnAddAchievementDataValue(5, 100);
    EXPECT_EQ(toast->showCount, 2);
    EXPECT_EQ(toast->txtProgress->text, "600/2000");
    s.w.RunFor(3);
    EXPECT_EQ(toast->showCount, 0);
    EXPECT_NEAR(toast->transform().localPosition.x, FloatNotificationController::kHiddenPosition.x,
                1);
}
