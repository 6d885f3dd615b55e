/*
 * Runs the card of one daily order, from its countdown to its payout or replacement. Awake
 * subscribes the card to the game clock, and each tick works out the time left from the saved
 * start, so nothing is counted down in a variable. Time running out and finishing both replace the
 * order in the record first, then take the card off the strip and have the strip rebuild from the
 * record. Both also leave the clock before destroying the card.
 */
#include "progression/DailytaskUIController.h"

#include <algorithm>

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "progression/InfoDailyTaskController.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
namespace ui = engine::art::ui;

constexpr int kMissionOrdersFinished = 5;

void ReMarkBoard() {
    if (GamePlayController* board = GamePlayController::Instance()) board->CheckItemOnBoardTask();
}

}  // namespace

// The images of the clock badge do not take raycasts, so they do not catch presses meant for what
// lies beneath. Other methods check the references stored here for null, so a card without these
// parts still works.
void DailytaskUIController::BuildDailyParts() {
    engine::GameObject* clock =
        engine::CreateUiObject("Clock", &gameObject(), {0.5f, 0.5f}, {80, -98}, {210, 60});
    engine::AddImage(clock, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::GameObject* fill = engine::CreateStretchedUiObject("Fill", clock, {6, 6, 6, 6});
    engine::Image* bar =
        engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Filled);
    bar->color = Color::Bytes(0xFF, 0xB3, 0x3C);
    bar->raycastTarget = false;
    imgProgressTimeCOuntDown = bar;
    engine::AddImage(engine::CreateUiObject("Icon", clock, {0, 0.5f}, {0, 0}, {64, 64}),
                     engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    txtTimeCountDown = AddLabel(engine::CreateStretchedUiObject("Time", clock, {40, 0, 0, 0}), "",
                                32, Color::White(), Color::Bytes(0x5A, 0x33, 0x12));
    Clock = clock;

    engine::GameObject* info =
        engine::CreateUiObject("BtnInfo", &gameObject(), {1, 1}, {-34, -34}, {56, 56});
    engine::AddImage(info, engine::art::kUiAtlas, ui::kButtonBlue, engine::Image::Type::Sliced);
    AddLabel(engine::CreateStretchedUiObject("Label", info), "i", 38, Color::White(),
             Color::Bytes(0x1E, 0x3A, 0x6E));
    info->AddComponent<engine::Button>()->onClick.Add([this] { OnBtnInfoClick(); }, this);
    BtnInfo = info;
}

void DailytaskUIController::Awake() {
    NewTaskUIItemController::Awake();
    TakeInstancePlace();
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void DailytaskUIController::OnDestroy() {
    UnsubscribeClock();
    NewTaskUIItemController::OnDestroy();
}

// Can run twice for one card, first when the order ends and again from OnDestroy, which also
// covers cards removed in other ways.
void DailytaskUIController::UnsubscribeClock() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void DailytaskUIController::SetUpData(const KeyValue& entry) {
    kv = entry;
    timeStamp = DailyTasksManager::StartTimeOf(entry, GlobalTimer::GameNow());
    DailyTasksManager* daily = DailyTasksManager::Instance();
    // If the id has no table row, DailyGameTask keeps its previous contents.
    if (const ::DailyGameTask* row = daily ? daily->GetDailyGameTaskData(entry.Key) : nullptr) {
        DailyGameTask = *row;
    }
    if (engine::GameObject* info = BtnInfo.Get()) info->SetName("BtnInfo_" + entry.Key);
    NewTaskUIItemController::SetUpData(DailyGameTask.GameTask);
    unHappy = false;
    CheckCanCompleteTask();
    // Both flags are cleared before the tick: a set finishing flag would hold back the time-out,
    // and a set unHappy would keep the frown clip from starting. The tick runs at once so the
    // clock shows the right time, and an order that is already overdue is replaced right here.
    isDailyTaskFinishing = false;
    OnTick();
}

int DailytaskUIController::GetSkeletonDataAssetCustomer(int CustomerIndex) {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->GetSkeletonDataAssetCustomerDaily(CustomerIndex) : CustomerIndex;
}

void DailytaskUIController::CheckCanCompleteTask() {
    NewTaskUIItemController::CheckCanCompleteTask();
    // The clock is only hidden while the order can be finished; ticks go on and the time limit
    // still applies.
    if (engine::GameObject* clock = Clock.Get()) clock->SetActive(!isFinish);
}

void DailytaskUIController::OnTick() {
    const double limit = DailyGameTask.TimeLimit;
    // With a limit of 3600, a start of 1000 and the clock at 1900, 2700 seconds are left and the
    // bar is a quarter full, as it fills while time passes.
    const double left = limit - GlobalTimer::GameNow() + timeStamp;
    if (engine::Text* text = txtTimeCountDown.Get()) text->text = ToolHelper::GetTextTime(left);
    if (engine::Image* fill = imgProgressTimeCOuntDown.Get()) {
        // A limit of 0 or less shows a full bar and avoids dividing by zero.
        fill->fillAmount =
            limit > 0 ? std::clamp(static_cast<float>(1 - left / limit), 0.0f, 1.0f) : 1.0f;
    }
    // The flag lets the clip start once instead of on every tick below 30 seconds.
    if (left < kUnhappySeconds && !unHappy) {
        unHappy = true;
        PlayCustomer("frustrating");
    }
    // A pending finish holds off the time-out, so the order is not replaced while the player is
    // completing it.
    if (left > 0 || isDailyTaskFinishing || IsDestroying()) return;
    // Time is up: the order is replaced as not done.
    const KeyValue entry = kv;
    NewTaskUIController* owner = strip;
    if (DailyTasksManager* daily = DailyTasksManager::Instance()) {
        daily->ResetDailyTask1Type(entry, false);
    }
    if (owner) {
        owner->RemoveCard(this);
        owner->CheckFinishAllTask(false);
    }
    UnsubscribeClock();
    engine::Object::Destroy(&gameObject());
    // Comes after the replacement and the card's removal, so the strip rebuilds from the new
    // entry.
    if (owner) owner->ResetCurrentDailyTasks();
    ReMarkBoard();
}

void DailytaskUIController::DoFinish() {
    // The items may have left the boards while the ad showed.
    if (!CanStillFinish()) {
        ReopenFinish();
        return;
    }
    DailyMissionsController::OnAddDailyMissionsDataValue(kMissionOrdersFinished, 1);
    // A copy of the finished order, used for both the reward and the tracking call further down.
    const GameTask task = DailyGameTask.GameTask;
    RemoveRequiredItems();
    if (UIController* hub = UIController::Instance()) hub->SpawnTaskReward(task, &gameObject());
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    if (DailyTasksManager* daily = DailyTasksManager::Instance()) {
        daily->ResetDailyTask1Type(kv, true);
    }
    PayTokens();
    PayDice(true);
    NewTaskUIController* owner = strip;
    if (owner) {
        owner->RemoveCard(this);
        owner->ResetCurrentDailyTasks();
    }
    // Destruction is delayed below, so waiting for OnDestroy would let ticks reach a card whose
    // order is already replaced.
    UnsubscribeClock();
    APIController::TrackTask(task.TaskID, TaskQuestStatus::done);
    // Saved after the items, tokens, dice and replacement order are settled, so that the record is
    // written with the whole outcome.
    if (DataController* data = DataController::Instance()) data->SaveData(true);
    ReMarkBoard();
    engine::Object::Destroy(&gameObject(), kDestroyDelaySeconds);
}

void DailytaskUIController::OnBtnInfoClick() {
    InfoDailyTaskController::Spawn();
}
