#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct DailyMissionsData;
class DailyMissionPanelController;

// One row of the daily missions popup: the mission's name, progress and
// reward, and its claim button once the goal is reached, else a find button
// that leads to where the goal is pursued.
class DailyMissionUIItem : public engine::Component {
public:
    static constexpr float kRowHeight = 112;

    engine::Ref<engine::GameObject> goInfo;
    engine::Ref<engine::GameObject> goClaimed;
    engine::Ref<engine::GameObject> btnClaim;
    engine::Ref<engine::GameObject> btnFind;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::GameObject> iconEnergy;
    engine::Ref<engine::GameObject> iconGem;
    engine::Ref<engine::GameObject> iconCash;
    int ID = 0;
    const DailyMissionsData* data = nullptr;
    DailyMissionPanelController* panel = nullptr;

    // A row for mission `id` under `parent`.
    static DailyMissionUIItem* Create(engine::GameObject* parent, int id, float width);

    void SetUpData();
    // Pays the mission's reward, only for a mission at its count.
    void OnBtnClaimClick();
    void OnBtnFindClick();
};
