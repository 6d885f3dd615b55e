#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/RewardPanelController.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
struct GameTask;
struct IngameItemData;
class InfoDetailController;
class InventoryPanelController;

// The UI hub of the board and restaurant screens, one per scene: it grants
// reward lists (at once with the reward popup, or with fly-ins), opens the
// discovery popup, the toast and the notification prompt, flies event items
// and pooled items, and slides the HUD's side regions in and out.
class UIController : public engine::Component, public SceneInstance<UIController> {
public:
    // Animators of the HUD's side regions; any may be absent.
    engine::Ref<engine::Animator> AniRight;
    engine::Ref<engine::Animator> AniBotRight;
    engine::Ref<engine::Animator> AniBotLeft;
    engine::Ref<engine::Animator> AniTopRight;
    engine::Ref<engine::Animator> AniLeft;
    // The board screen's panels, or null.
    ::InventoryPanelController* InventoryPanelController = nullptr;
    ::InfoDetailController* InfoDetailController = nullptr;
    // The item-queue button on the board screen, the play button in the
    // restaurant: where queued items fly.
    engine::Ref<engine::GameObject> tfInQueue;
    engine::Ref<engine::GameObject> goBtnPlay;
    // The two reward popups: the plain one and the one with a box.
    RewardPanelTemplate RewardPanel;
    RewardPanelTemplate RewardWithBoxPanel{"RewardWithBoxPanel", true, false};
    // The toast; its text is the Text of a child.
    engine::Ref<engine::GameObject> goNotification;
    bool IsInGameplay = false;  // this is the board scene's hub
    bool IsInEvent1001 = false;
    // Fly targets of the dice event's points and dice.
    engine::Ref<engine::GameObject> TfCoin1001;
    std::vector<engine::Ref<engine::GameObject>> TfDice;

    static constexpr double kNotificationSeconds = 1.333;
    // Props of one event fly-in, and the pooled fly-in's count for large amounts.
    static constexpr int kMostEventProps = 10;
    static constexpr int kMostExactPooledProps = 9;
    static constexpr int kFewestPooledProps = 7;
    static constexpr int kMostPooledProps = 13;
    // Seconds of the device clock between two notification prompts.
    static constexpr double kPermissionPromptSeconds = 43200;

    // A hidden toast for the hub: a dark pill at `position` from the centre
    // of `screen`, its text in a child.
    static engine::GameObject* AddToast(engine::GameObject* screen, engine::Vec2 position);

    // --- rewards ---

    // Grants `rewards` at once (events named after `source`) and shows them
    // in a reward popup, which copies the list.
    void OnRewards(const std::vector<KeyValue>& rewards, const std::string& source,
                   bool isRewardWithBox);
    // Grants a task's rewards with fly-ins from `tf` (the hub when null).
    void SpawnTaskReward(const GameTask& gameTask, engine::GameObject* tf);
    // Grants one unit of an item id and flies its icon to where it went.
    void SpawnReward(const std::string& rewardID, engine::Vec2 spawnPosition,
                     const std::string& source, const std::string& sourceDetail,
                     bool ajustSpawnPos);
    // The popup of a first-made item, with the discovery reward of `Level`.
    void ShowDiscoveryReward(const std::string& ItemID, int Level);

    // --- services ---

    // Shows the toast with `text` for kNotificationSeconds of real time;
    // nothing while it shows.
    void ShowNotification(const std::string& text);
    // The notification-permission prompt for an item and the part of its
    // recharge still to wait; true when it opened.
    bool ShowNotificationPermissionPanel(const std::string& itemID, float percent);
    // Opens the energy popup.
    void ShowBuyEnergy();
    // Fills the item info bar.
    void OnShowInfo(const std::shared_ptr<IngameItemData>& iid);
    // Opens the item-chain catalogue of an item.
    void ShowLisItemByItemTypeID(const std::string& itemID);

    // --- the side regions ---

    void ShowAllMainMenuUI(bool ignoreTopMenu);
    void HideAllMainMenuUI(bool ignoreTopMenu);
    void SetUpUI();
    void ShowLeft();
    void ShowRight();
    void ShowBottomLeft();
    void ShowBottomRight();
    void ShowTopRight();
    void HideLeft();
    void HideRight();
    void HideBottomRight();
    void HideBottomLeft();
    void HideTopRight();

    // --- fly-ins ---

    // Up to kMostEventProps props of `rewardID` fly from around `spawnPos`
    // to `desPos` (world positions); `callBack` runs once per arriving prop.
    void SpawnEventItemReward(const std::string& rewardID, int amount, engine::Vec2 spawnPos,
                              engine::Vec2 desPos, const std::function<void()>& callBack);
    void SpawnEventToken(const std::string& tokenID, engine::GameObject* tf,
                         const std::string& source, const std::string& sourceDetail);
    // Pooled props: the amount itself up to kMostExactPooledProps, else a
    // few more or less than ten; each returns to the pool as it arrives.
    void SpawnItemRewardPool(const std::string& rewardID, int amount, engine::GameObject* parent,
                             engine::Vec2 spawnPos, engine::Vec2 desPos,
                             const std::function<void()>& callBack);
    // The same, each prop leaving from exactly `spawnPos` with its own pop.
    void SpawnItemRewardPoolAjust(const std::string& rewardID, int amount,
                                  engine::GameObject* parent, engine::Vec2 spawnPos,
                                  engine::Vec2 desPos, const std::function<void()>& callBack);
    void SpawnRewardExp(engine::Vec2 spawnPosition, bool ajustSpawnPos);
    // Where an item of that type id flies: the bar's gem, coin or energy
    // counter, else the item-queue button on the board, the play button
    // elsewhere.
    engine::GameObject* GetFlyAnimationTarget(int TypeItemID) const;
    engine::GameObject* GetTransformDice(int type) const;

protected:
    void Awake() override { TakeInstancePlace(); }
    void Start() override { ShowAllMainMenuUI(false); }

private:
    engine::Routine HideNotification();
    // Props taken from the pool that fly to `desPos` and go back.
    void SpawnPooled(const std::string& rewardID, int amount, engine::GameObject* parent,
                     engine::Vec2 spawnPos, engine::Vec2 desPos,
                     const std::function<void()>& callBack, bool exactStart);
};
