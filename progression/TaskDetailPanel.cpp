/*
 * Builds the task detail popup in code, fills it from one task and runs the claim. Spawn
 * instantiates the registered template, whose builder adds the panel and calls Build, and then
 * hands over the task through Init; Start reads that task, so Init has to come first. Claiming is
 * a routine: it checks the task again, takes the items, finishes the task, grants and saves,
 * pauses for a second, then applies the furniture skin and may open a tutorial or the remove-ads
 * popup. Both outcomes end in OnClickClose, and two one-way flags keep repeated taps from claiming
 * or closing twice.
 */
#include "progression/TaskDetailPanel.h"

#include <memory>

#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ScreenArt.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/RemoveAds.h"
#include "progression/MainMenuState.h"
#include "progression/TaskPanelController.h"
#include "progression/TaskRewards.h"
#include "progression/UIController.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/Tutorial.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{940, 1240};
constexpr Vec2 kCellSize{150, 150};
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);

// The first three tasks hand the first generator its opening charge.
constexpr const char* kChargedGenerator = "1_2_4";
bool ChargesGenerator(const std::string& taskId) {
    return taskId == "0_1_1" || taskId == "0_1_2" || taskId == "0_1_3";
}

// The template is a pointer to member because this table is shared while the templates belong to
// each panel; ShowFollowUp resolves it with this->*.
struct FollowUp {
    const char* task;
    const char* key;
    std::shared_ptr<const engine::Prefab> TaskDetailPanel::*tutorial;
};
const FollowUp kFollowUps[] = {
    {"0_1_9", "15000000", &TaskDetailPanel::tutorial15000000Template},
    {"0_2_1", "13000000", &TaskDetailPanel::tutorial13000000Template},
    {"0_1_13", "17000000", &TaskDetailPanel::tutorial17000000Template},
};

// The layout group places the children, so cells are created without a position of their own. Four
// reward cells take 4 * 150 + 3 * 18 = 654 of the 820 width.
GameObject* AddRow(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* row = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, {820, 190});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 18;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    return row;
}

void AddCaption(GameObject* parent, const std::string& name, const std::string& text, Vec2 at) {
    AddLabel(engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, {760, 60}), text, 40, kBrown,
             Color::Clear());
}

// A missing object gives the default vector, so callers can pass on a lookup that found nothing.
engine::Vec2 PositionOf(GameObject* object) {
    return object ? object->transform().Position() : engine::Vec2{};
}

}  // namespace

void TaskDetailPanel::RegisterTemplate() {
    engine::Templates::Register(
        kAddress, std::make_shared<engine::Prefab>("TaskDetailCanvas", [](GameObject& root) {
            root.AddComponent<TaskDetailPanel>()->Build();
        }));
}

TaskDetailPanel* TaskDetailPanel::Spawn(const engine::Prefab& popupTemplate, const GameTask& task) {
    GameObject* root = popupTemplate.Instantiate();
    auto* panel = root ? root->GetComponent<TaskDetailPanel>() : nullptr;
    // A template without the panel on its root object cannot be used; the instance is destroyed so
    // that it does not stay in the scene, and the caller gets null.
    if (!panel) {
        engine::log::Error("the task detail template '" + popupTemplate.name() +
                           "' holds no detail popup");
        if (root) engine::Object::Destroy(root);
        return nullptr;
    }
    panel->Init(task);
    return panel;
}

void TaskDetailPanel::Build() {
    PopupParts popup = CreatePopup("TaskDetail", kWindowSize, "");
    // OnClickClose plays the disappearance on the panel's own object, so the popup has to hang
    // below it.
    popup.root->SetParent(&gameObject());
    title_ = popup.title;
    GameObject* window = popup.window;
    // The click callbacks hold this reference and test it first, so a click arriving after the
    // panel is gone does nothing.
    engine::Ref<TaskDetailPanel> self = this;
    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    closeBtn = &popup.close->gameObject();

    GameObject* level =
        engine::CreateUiObject("LevelCondition", window, {0.5f, 0.5f}, {0, 300}, {820, 220});
    GameObject* badge = engine::CreateUiObject("Badge", level, {0.5f, 0.5f}, {0, -10}, {160, 160});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0x4C, 0x9A, 0xE8);
    unlockDescription =
        AddLabel(engine::CreateStretchedUiObject("Level", badge), "", 64, Color::White(), kOutline);
    AddCaption(level, "Caption", engine::Texts().Get("txt_reach_level"), {0, 100});
    levelCondition = level;

    AddCaption(window, "NeedsCaption", engine::Texts().Get("txt_task_needs"), {0, 420});
    conditions = AddRow(window, "Conditions", {0, 280});
    AddCaption(window, "RewardsCaption", engine::Texts().Get("txt_rewards"), {0, 100});
    rewards = AddRow(window, "Rewards", {0, -50});

    // Claim and Play sit at the same spot, {0, -440}; Start has to switch one of them off.
    engine::Button* claim = AddLabelledButton(window, "Claim", engine::Texts().Get("txt_claim"),
                                              ui::kButtonGreen, {0, -440}, {420, 150});
    claim->onClick.Add([self] {
        if (self) self->OnClickClaim();
    });
    claimBtn = &claim->gameObject();
    engine::Button* play = AddLabelledButton(window, "Play", engine::Texts().Get("txt_play"),
                                             ui::kButtonBlue, {0, -440}, {420, 150});
    play->onClick.Add([self] {
        if (self) self->OnClickPlay();
    });
    playBtn = &play->gameObject();
}

void TaskDetailPanel::Init(const GameTask& gameTask) {
    task = gameTask;
}

void TaskDetailPanel::Start() {
    DataController* data = DataController::Instance();
    const bool completable = data && data->IsCompleteTask(task.TaskID);
    // One flag drives all three buttons: a completable task offers Claim alone, any other Play and
    // Close. Without a data controller the task counts as not completable, so the popup can still
    // be closed.
    engine::SetActive(claimBtn, completable);
    engine::SetActive(playBtn, !completable);
    engine::SetActive(closeBtn, !completable);
    if (engine::Text* title = title_.Get()) title->text = TextOr(task.TaskID + "_title");
    // The level badge and the row of required items exclude each other. A level task leaves the
    // row empty, since its requirement is a level and not items.
    const bool levelTask = IsLevelTask(task);
    engine::SetActive(levelCondition, levelTask);
    engine::SetActive(conditions, !levelTask);
    if (levelTask) {
        if (engine::Text* text = unlockDescription.Get()) {
            text->text = std::to_string(RequiredLevel(task));
        }
    } else {
        AddRequirementItems(conditions.Get(), task);
    }
    // Cells are added in the order of task.Rewards, and the claim depends on it: it uses a child's
    // index in this row to find where a reward starts its flight.
    for (const KeyValue& reward : task.Rewards) {
        DisplayItem* cell =
            DisplayItem::Create(rewards.Get(), "Reward_" + reward.Key, {}, kCellSize);
        cell->SetUpData("icon_" + reward.Key, TextOr("name_" + reward.Key), false, true, false);
        // The callback keeps its own copy of the id, so it does not depend on the loop's
        // reference.
        const std::string id = reward.Key;
        cell->gameObject().AddComponent<engine::Button>()->onClick.Add([id] {
            if (UIController* hub = UIController::Instance()) hub->ShowLisItemByItemTypeID(id);
        });
    }
    // The key is marked done before the tutorial is created, so opening this task's popup again
    // does not start it a second time.
    if (data && task.TaskID == "0_1_1" && !data->IsDoneTutorial("0_1_1_1")) {
        data->AddDoneTutorial("0_1_1_1");
        Tutorial::Create(tutorial0_1_1_1Template, "0_1_1_1");
    }
}

void TaskDetailPanel::OnClickClaim() {
    // The flag is not reset, because both ways out of DelayClaimReward close the panel. Without
    // it, a second tap during the one-second pause would start another claim.
    if (claiming_) return;
    claiming_ = true;
    StartRoutine(DelayClaimReward());
}

void TaskDetailPanel::OnClickPlay() {
    // Outside the main menu there may be no current state; the button then just closes the popup.
    if (MainMenuState* menu = MainMenuState::Current()) menu->OnClickStartBtn();
    OnClickClose();
}

void TaskDetailPanel::OnClickClose() {
    // The close button, Play and the end of a claim all lead here; the first call starts the
    // disappearance and later ones are ignored.
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
}

void TaskDetailPanel::TakeRequiredItems() {
    // Dereferenced without a check: the caller, DelayClaimReward, has already made sure that the
    // controller exists.
    DataController& data = *DataController::Instance();
    for (const KeyValue& entry : task.CompleteCondition) {
        // The value counts units, so "3" means three rounds of the loop below. Text that cannot be
        // read counts as 0 and takes nothing.
        const int count = ParseInt(entry.Value).value_or(0);
        for (int unit = 0; unit < count; ++unit) {
            // Each round removes its pick before the next one draws, so the same item is not taken
            // for two units. The shared pointer keeps the item alive during its removal, and a
            // round that finds none is passed over.
            std::shared_ptr<IngameItemData> item = data.GetRandomIngameItemData(entry.Key);
            if (item) data.RemoveIngameItemData(item.get());
        }
    }
}

engine::Routine TaskDetailPanel::DelayClaimReward() {
    DataController* data = DataController::Instance();
    // The popup may have waited while the board or another claim changed
    // what the player owns: only a task that is still completable is claimed.
    if (!data || !data->IsCompleteTask(task.TaskID)) {
        engine::log::Warning("task " + task.TaskID + " can no longer be claimed");
        OnClickClose();
        co_return;
    }
    // From here to the save nothing suspends, so no frame can show the items gone but the rewards
    // not yet granted.
    TakeRequiredItems();
    const GameTask claimed = task;
    data->OnFinishTask(claimed);
    FirebaseServiceController::LogEventTaskEnd(claimed.TaskID);
    FirebaseServiceController::SetUserProperty("task_played", claimed.TaskID);
    if (ChargesGenerator(claimed.TaskID)) {
        // Any one generator of this id will do; with none on hand the charge is dropped. It is set
        // before the save below.
        if (std::shared_ptr<IngameItemData> generator =
                data->GetRandomIngameItemData(kChargedGenerator)) {
            generator->Stack = 1;
            generator->CurrentItemCandrop = 2;
        }
    }
    GameObject* row = rewards.Get();
    // Maps a reward's index to the position of its cell. With two cells, index 2 falls back to the
    // row itself, and without a row the result is the default vector.
    const auto from = [row](size_t index) {
        if (!row || index >= row->children().size()) return PositionOf(row);
        return PositionOf(row->children()[index].get());
    };
    // The rewards' target is tried in order: the panel's own queue position, the hub's queue, the
    // hub's play button. If all are missing, PositionOf turns null into the default vector.
    GameObject* queue = itemInQueuePosition.Get();
    if (!queue) {
        if (UIController* hub = UIController::Instance()) {
            queue = hub->tfInQueue ? hub->tfInQueue.Get() : hub->goBtnPlay.Get();
        }
    }
    task_rewards::Grant(claimed.Rewards, from, PositionOf(queue), "taskReward");
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    co_await engine::WaitForSecondsRealtime(1);

    // A reference reads room_id_skin: "1_112_1" gives id 112 and skin 1, and the room part is not
    // used here. A reference without exactly three parts is passed over silently, while three
    // parts with an unreadable id or skin are logged.
    if (FurnitureRefParts(claimed.FunitureID) == 3) {
        const std::optional<int> id = FurnitureRefPart(claimed.FunitureID, 1);
        const std::optional<int> skin = FurnitureRefPart(claimed.FunitureID, 2);
        DecorationDataController* decoration = DecorationDataController::Instance();
        if (id && skin && decoration) {
            decoration->SetDecorationSkin(*id, *skin, true);
        } else if (!id || !skin) {
            engine::log::Warning("task furniture '" + claimed.FunitureID + "' is skipped");
        }
    }
    // ShowFollowUp has side effects and must stay first in the condition: the remove-ads popup is
    // considered just when no tutorial opened, so the two do not overlap.
    if (!ShowFollowUp() && RemoveAdsIcon::IsRemoveAdsActive() &&
        RemoveAdsPopup::ShouldShowRemovePopUp()) {
        RemoveAdsPopup::Spawn();
    }
    OnClickClose();
}

bool TaskDetailPanel::ShowFollowUp() {
    DataController* data = DataController::Instance();
    for (const FollowUp& follow : kFollowUps) {
        // Tutorials already seen are skipped. The banner is hidden and the key marked done before
        // the tutorial is created, so each one shows once.
        if (task.TaskID != follow.task || data->IsDoneTutorial(follow.key)) continue;
        if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
        data->AddDoneTutorial(follow.key);
        Tutorial::Create(this->*follow.tutorial, follow.key);
        return true;
    }
    return false;
}
