#pragma once

#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "monetization/shop/Pack.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// What a reward popup looks like: its name, whether a gift box crowns the
// cells, and whether every cell goes into one row.
struct RewardPanelTemplate {
    std::string name = "RewardPanel";
    bool withBox = false;
    bool Is1Row = false;
};

// One cell of a reward popup: the reward's icon and "x" + its amount over a
// glow.
class RewardElement : public engine::Component {
public:
    KeyValue reward;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::GameObject> effect;

    static RewardElement* Spawn(const KeyValue& reward, engine::GameObject* parent);

protected:
    void Start() override;
};

// The reward popup: the granted list in rows of three (or one row), and on
// close each entry flies, cell after cell, to its counter or to where its
// items went. Everything but unlimited energy was granted by the opener.
class RewardPanelController : public engine::Component {
public:
    static constexpr int kMostCells = 9;
    static constexpr int kCellsPerRow = 3;
    static constexpr float kCellStepSeconds = 0.2f;
    static constexpr float kAfterLastCellSeconds = 0.5f;
    static constexpr int kMostUnitFlyIns = 10;

    std::vector<engine::Ref<engine::GameObject>> rewardParents;
    std::vector<engine::Ref<RewardElement>> activeRewardElements;
    Pack pack;
    bool hasClaimReward = false;   // the close has started
    bool hasAddUnlimited = false;  // the opener granted the unlimited energy
    bool Is1Row = false;
    bool isClose = false;  // the close has finished
    bool isBannerShowed = false;

    // Opens a copy of the popup showing `packData`, whose entries the opener
    // has granted (the unlimited energy too when `hasAddUnlimited`).
    static RewardPanelController* Spawn(const RewardPanelTemplate& look, Pack packData,
                                        bool hasAddUnlimited);
    // Grants `Items` as a discovery reward and lays them out.
    void SetUpData(const std::vector<KeyValue>& Items);
    // The close button; a second press changes nothing.
    void OnClickClose();
    // Lays the cells out: at most kMostCells, rows of kCellsPerRow (or all
    // in the first row with Is1Row); empty rows hide.
    void SpawnItemReward(const std::vector<KeyValue>& Items);

protected:
    void Start() override;

private:
    struct Destinations {
        engine::Vec2 coin{}, gem{}, energy{};
    };
    engine::Routine CloseRoutine(Destinations to);
    void FlyEntry(const RewardElement& cell, const Destinations& to);
    void FlyItemUnit(const std::string& id, int typeId, engine::Vec2 from);

    bool laidOut_ = false;
};

// The popup of an item made for the first time: its icon, name and
// description over the discovery reward of its level.
class DiscoveryRewardsPanel : public engine::Component {
public:
    engine::Ref<engine::Text> txtItemName;
    engine::Ref<engine::Text> txtItemDes;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> tfIcon;

    static DiscoveryRewardsPanel* Spawn();
    void SetUpData(const std::string& ItemID, int Level);
};
