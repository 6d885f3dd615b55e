#pragma once

#include <vector>

#include "core/ITimer.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DailyMissionUIItem;

// The daily missions popup: a row per mission, the bar of five milestone
// chests (one opens per two claimed missions) and the time left in the day.
// At the day's end, while it is open, the missions start again.
class DailyMissionPanelController : public engine::Component, public ITimer {
public:
    static constexpr int kChests = 5;
    // Each chest's item, by chest.
    static constexpr const char* kChestItems[kChests] = {"209_4_1", "203_7_1", "201_7_1", "205_7_1",
                                                         "209_4_2"};
    static constexpr double kDaySeconds = 86400;

    engine::Ref<engine::Text> txtTimeCOuntDown;
    std::vector<DailyMissionUIItem*> DailyMissionUIItems;
    engine::Ref<engine::Image> imgBar;
    std::vector<engine::Ref<engine::GameObject>> List1;
    std::vector<engine::Ref<engine::GameObject>> ListTick;
    std::vector<engine::Ref<engine::GameObject>> ListCanClaim;
    engine::Ref<engine::GameObject> miniPack;
    engine::Ref<engine::GameObject> rowsContent;

    static DailyMissionPanelController* Spawn();

    void SetUpData();
    void CheckDailyMissionMileStone();
    // Opens chest `ID` (1 to 5), only the next one and only once enough
    // missions are claimed.
    void OnMilestoneRewardClick(int ID);
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }
    void OnHide();

    // Seconds from the device's local wall clock to midnight.
    static double SecondsToMidnight();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UnsubscribeClock();
    void ShowCountdown(double left);
    bool restarted_ = false;
    bool hiding_ = false;
};
