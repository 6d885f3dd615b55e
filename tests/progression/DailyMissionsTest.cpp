/*
 * Checks the daily missions: counting progress, claiming, opening chests, the button with its
 * badge, and the restart at the end of the day. Progress is kept as text in the mission's save
 * entry, where "-1" marks a claimed mission. The tests report steps through
 * DailyMissionsController, click rows and chests on the spawned panel, then read the save, the
 * gold and the widgets back. The midnight test builds a world of its own because it needs a chosen
 * clock time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "HudFixture.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "progression/DailyMissionBtn.h"
#include "progression/DailyMissionPanelController.h"
#include "progression/DailyMissionUIItem.h"
#include "progression/DailyMissionsController.h"

namespace {

// The game's own mission table: mission 4 (merges) needs 40 and pays 20
// coins a level; missions 1, 2, 6, 9 and 10 need 1.
struct Missions : HudFixture {
    Missions() {
        // The coin reward scales with the level, so at 12 mission 4 pays 20 * 12 = 240.
        record().Level = 12;
        DailyMissionsController::ReSetDailyMissions();
    }
    std::string Progress(int id) {
        return DailyMissionsController::GetDailyMissionsSave(id)->Value;
    }
    void Count(int id, int times) {
        for (int i = 0; i < times; ++i) DailyMissionsController::OnAddDailyMissionsDataValue(id, 1);
    }
    DailyMissionPanelController* Open() {
        DailyMissionPanelController* panel = DailyMissionPanelController::Spawn();
        w.Frame();
        return panel;
    }
    // Gives null when the panel has no row for the mission, so calls that use the result unchecked
    // rely on the ID being in the mission table.
    static DailyMissionUIItem* Row(DailyMissionPanelController& panel, int id) {
        for (DailyMissionUIItem* row : panel.DailyMissionUIItems) {
            if (row->ID == id) return row;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(Missions, ProgressStopsAtTheCountAndAClaimedMissionIgnoresReports) {
    EXPECT_EQ(Progress(1), "1");  // the day's start counts it
    Count(4, 39);
    EXPECT_EQ(Progress(4), "39");
    // The first of these two reports brings 39 to 40, the second meets the cap and must leave 40
    // standing.
    Count(4, 2);
    EXPECT_EQ(Progress(4), "40");
    DailyMissionPanelController* panel = Open();
    DailyMissionUIItem* row = Row(*panel, 4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->txtCount->text, "40/40");
    EXPECT_EQ(row->txtReward->text, "240");  // 20 coins at level 12
    EXPECT_TRUE(row->btnClaim->activeSelf());
    EXPECT_FALSE(row->btnFind->activeSelf());
    EXPECT_EQ(row->btnClaim->name(), "Claim_4");

    const int coins = data().Gold();
    row->OnBtnClaimClick();
    EXPECT_EQ(data().Gold(), coins + 240);
    EXPECT_EQ(Progress(4), "-1");
    row->OnBtnClaimClick();  // a claimed row pays once
    EXPECT_EQ(data().Gold(), coins + 240);
    Count(4, 5);
    EXPECT_EQ(Progress(4), "-1");
    EXPECT_EQ(row->txtCount->text, "40/40");
    EXPECT_TRUE(row->goClaimed->activeSelf());
    EXPECT_NE(row->imgIcon->color, engine::Color::White());
    // A claimed row moves behind its siblings, so its index is the child count minus one.
    EXPECT_EQ(row->gameObject().SiblingIndex(),
              static_cast<int>(row->gameObject().parent()->children().size()) - 1);
}

TEST_F(Missions, AClaimActsOnlyOnAMissionAtItsCountWhateverTheSaveSays) {
    DailyMissionPanelController* panel = Open();
    DailyMissionUIItem* row = Row(*panel, 4);
    ASSERT_TRUE(row);
    const int coins = data().Gold();
    row->OnBtnClaimClick();  // at 0 of 40
    // Written straight into the save, past the controller, to stand for a record that holds
    // unusable text.
    DailyMissionsController::GetDailyMissionsSave(4)->Value = "lots";
    row->OnBtnClaimClick();  // not a number: 0
    EXPECT_EQ(data().Gold(), coins);
    EXPECT_EQ(DailyMissionsController::SavedProgress({"4", "lots"}), 0);
    EXPECT_EQ(DailyMissionsController::SavedProgress({"4", "-7"}), 0);
}

TEST_F(Missions, ChestsOpenOnePerTwoClaimsAndOnlyTheNextOne) {
    DailyMissionPanelController* panel = Open();
    // Mission 1 needs one step and the day's start has already given it, so it can be claimed
    // without a Count call. It is the first of the two claims the chest needs.
    Row(*panel, 1)->OnBtnClaimClick();
    EXPECT_FALSE(panel->ListCanClaim[0]->activeSelf());
    Count(2, 1);
    Row(*panel, 2)->OnBtnClaimClick();
    EXPECT_TRUE(panel->ListCanClaim[0]->activeSelf());
    EXPECT_EQ(panel->ListCanClaim[0]->name(), "Chest_1");
    EXPECT_TRUE(DailyMissionsController::CheckNotification());
    panel->OnMilestoneRewardClick(2);  // not the next chest
    EXPECT_EQ(record().DailyMissionMilstone, 0);
    panel->OnMilestoneRewardClick(1);
    EXPECT_EQ(record().DailyMissionMilstone, 1);
    EXPECT_TRUE(panel->ListTick[0]->activeSelf());
    EXPECT_FALSE(panel->ListCanClaim[1]->activeSelf());
    EXPECT_FALSE(DailyMissionsController::CheckNotification());
    panel->OnMilestoneRewardClick(2);  // two claims are not four
    EXPECT_EQ(record().DailyMissionMilstone, 1);
    // Missions 6 and 9 are the third and fourth claims, which makes chest 2 the next one to open.
    for (int id : {6, 9}) {
        Count(id, 1);
        Row(*panel, id)->OnBtnClaimClick();
    }
    EXPECT_TRUE(panel->ListCanClaim[1]->activeSelf());
    panel->OnMilestoneRewardClick(2);
    EXPECT_EQ(record().DailyMissionMilstone, 2);
}

TEST_F(Missions, TheButtonShowsAboveLevelFiveWithItsBadge) {
    // The two levels lie on either side of the threshold: hidden at 5, shown at 6.
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        record().Level = level;
        DailyMissionBtn* button = DailyMissionBtn::Create(screen, {0, 0}, 180, false);
        w.Frame();
        EXPECT_EQ(button->gameObject().activeSelf(), level == 6);
        // The same request goes out at both levels; at 5 the badge must stay off although it was
        // asked for.
        DailyMissionsController::SetActiveNotification(true);
        EXPECT_EQ(button->goNotification->activeSelf(), level == 6);
        engine::Object::Destroy(&button->gameObject());
        w.Frame();
    }
}

TEST(MissionsAtMidnight, ThePopupStartsTheMissionsAgainWhenTheDayEnds) {
    testing_support::TestWorld w("2026-01-05T23:59:58");
    testing_support::GameScene scene{w, true};
    w.Frame();
    scene.data->SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
    scene.data->GetGameData().Level = 8;
    DailyMissionsController::ReSetDailyMissions();
    DailyMissionsController::GetDailyMissionsSave(1)->Value = "-1";
    DailyMissionsController::GetDailyMissionsSave(4)->Value = "12";
    DailyMissionPanelController::Spawn();
    // More than a second of the day is left here, so the saved 12 must still stand.
    w.Frame(0.2);
    EXPECT_EQ(DailyMissionsController::GetDailyMissionsSave(4)->Value, "12");
    w.RunFor(1.2);  // the tick with at most 1 s left
    EXPECT_EQ(DailyMissionsController::GetDailyMissionsSave(4)->Value, "0");
    // The claimed mission returns at 1 instead of 0, since the restart counts the new day's start
    // for it.
    EXPECT_EQ(DailyMissionsController::GetDailyMissionsSave(1)->Value, "1");
}
