#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "liveops/ranking/LeaderboardData.h"
#include "liveops/ranking/LeaderboardElementData.h"

namespace engine {
class GameObject;
class InputField;
class ScrollList;
class Text;
}  // namespace engine
class LeaderboardElementController;

// The ranking panel: the podium of the first three, a recycling list of the
// other places with the player's own row pinned at the list's edge while it
// is scrolled away, the countdown to the race's end, and the move-up of the
// own row when the player has climbed since the last look.
class LeaderboardPanelController : public engine::Component {
public:
    // Heights of the moving own row for the list's five visible slots.
    static constexpr std::array<int, 5> arrPosUpTop{622, 429, 230, 36, -160};
    static constexpr float kRowHeight = 180;
    static constexpr float kRowSpacing = 16;
    static constexpr int kVisibleRows = 5;

    engine::Ref<engine::ScrollList> scroller;
    engine::Ref<engine::GameObject> goBlock;
    engine::Ref<engine::GameObject> goLoading;
    std::vector<engine::Ref<engine::GameObject>> goContents;
    engine::Ref<LeaderboardElementController> playerElement1;  // pinned at the top edge
    engine::Ref<LeaderboardElementController> playerElement2;  // pinned at the bottom edge
    engine::Ref<LeaderboardElementController> playerChangeTop;
    std::array<engine::Ref<LeaderboardElementController>, 3> topPlayers;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> txtCountDown;
    engine::Ref<engine::GameObject> goCheat;
    engine::Ref<engine::InputField> ifScore;
    int top = 0;
    int topPos = 0;

    // Opens the panel over the scene shown.
    static LeaderboardPanelController* Spawn();

    // Fills the panel from `llb`; without one shows the loading state and
    // waits for the leaderboard.
    void Init(const LeaderboardData* llb);
    // Hands the rows from place 4 on to the list.
    void UpdateData(const std::vector<LeaderboardElementData>& items);
    // Scrolls the list to show place `index` + 1 first, in `time` seconds;
    // an index outside the list does nothing.
    void SelectCell(int index, float time);
    void OnClickInfo(bool show);
    void OnClickPlay();
    void OnClose();
    // Tester tool: posts the typed points and shows the board again.
    void OnCheat();

    // Height of the moving row for `place` among `count` rows.
    static int GetTopPos(int place, int count);
    // The first place shown (as a SelectCell index) for the own place `top`.
    static int TopCell(int top, int count);
    // The own-row index the list pins: `top`, or -1 when outside the rows.
    static int OwnRowIndex(int top, int count);

    const std::vector<LeaderboardElementData>& Rows() const { return rows_; }
    int PinnedIndex() const { return pinnedIndex_; }

protected:
    void LateUpdate() override;

private:
    engine::Routine ILoading();
    engine::Routine IUpTop(int topCell, float time, std::vector<LeaderboardElementData> rows);
    engine::Routine DisplayTime();
    void BindRow(engine::GameObject* item, int index);
    void ShowPinned();

    std::vector<LeaderboardElementData> rows_;  // places 4 on
    LeaderboardElementData own_;
    int pinnedIndex_ = -1;
    bool closing_ = false;
    bool timeShown_ = false;
};
