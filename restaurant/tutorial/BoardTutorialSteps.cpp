/*
 * Runs the tutorial steps played on the merge board. A step looks up its cell, item or button,
 * often after a short wait so that layout has settled, and marks it with a walking hand or with
 * markers. Steps that are states listen on the message bus and advance with Next(); components on
 * a dialog step react to their buttons and end it through EndDialogStep. Raised canvases, bus
 * subscriptions and the board's hint setting live outside the steps, so the order in which they
 * are set and undone matters. Cells and items are held as plain pointers, so an item is checked
 * against the board before it is selected.
 */
#include "restaurant/tutorial/BoardTutorialSteps.h"

#include <algorithm>

#include "board/BoardMessages.h"
#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/InfoDetailController.h"
#include "board/InventoryHolder.h"
#include "board/InventoryItemController.h"
#include "board/InventoryPanelController.h"
#include "board/ItemDataBase.h"
#include "board/ItemInQueueController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ui/DisplayItem.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "progression/NewTaskUIController.h"
#include "progression/NewTaskUIItemController.h"
#include "progression/RewardPanelController.h"
#include "progression/UIController.h"
#include "restaurant/tutorial/RestaurantTutorialSteps.h"
#include "restaurant/tutorial/TutorialScene.h"
#include "restaurant/tutorial/TutorialSteps.h"

namespace {

constexpr int kRaisedSortingOrder = 219;
// This and the two constants below only decide which analytics events are sent; the steps run the
// same way for other ids and levels.
constexpr const char* kFirstMergeResult = "1_1_2";
constexpr const char* kFridge = "1_2_4";
constexpr int kQueueFunnelLevel = 2;

void Subscribe(RuvoMessageType type, IMessageHandle* handler) {
    if (MessageManager* bus = MessageManager::Instance()) bus->AddSubcriber(type, handler);
}
void Unsubscribe(RuvoMessageType type, IMessageHandle* handler) {
    if (MessageManager* bus = MessageManager::Instance()) bus->RemoveSubcriber(type, handler);
}

// IItem is an interface, so the scene object is reached by a cast across to Component. A null item
// gives null, which callers pass on unchecked.
engine::GameObject* ObjectOf(IItem* item) {
    auto* component = dynamic_cast<engine::Component*>(item);
    return component ? &component->gameObject() : nullptr;
}

// Takes the test as a member pointer so that one null check serves them all: a null or empty cell
// fails whichever test is asked.
bool CellCan(IHolder* cell, bool (IngameItemData::*test)() const) {
    auto data = cell ? cell->GetChildIngameItemData() : nullptr;
    return data && ((*data).*test)();
}

std::vector<IHolder*> CellsHolding(const std::string& itemId) {
    GamePlayController* board = GamePlayController::Instance();
    return board ? board->GetItemHoldersContainItem(itemId) : std::vector<IHolder*>{};
}

// Searches from the back: for cells A, B, C where only A and B can merge, the result is B. Null
// when none can.
IHolder* LastMergeable(const std::vector<IHolder*>& cells) {
    auto it = std::find_if(cells.rbegin(), cells.rend(),
                           [](IHolder* cell) { return CellCan(cell, &IngameItemData::CanMerge); });
    return it == cells.rend() ? nullptr : *it;
}

void PlaceMarkers(const std::vector<engine::GameObject*>& markers, engine::GameObject& target) {
    for (engine::GameObject* marker : markers) {
        if (marker) StandMarkerOver(*marker, target);
    }
}

// A panel that still exists but has been claimed or is closing no longer counts as open, so
// waiting steps need not see it destroyed.
bool RewardPanelOpen() {
    RewardPanelController* panel = FindInLoadedScenes<RewardPanelController>();
    return panel && !panel->hasClaimReward && !panel->isClose;
}

// Moves `step` on once no reward popup is open.
engine::Routine NextOnceRewardPanelGone(engine::State* step) {
    while (RewardPanelOpen()) co_await engine::NextFrame();
    // The condition is tested before the first wait, so with no popup open the step advances
    // without waiting a frame.
    step->Next();
}

// The item view still lies on the board (it may have merged or gone since
// a step found it).
bool OnBoard(IItem* item) {
    GamePlayController* board = GamePlayController::Instance();
    // The pointer is only compared with the board's list, not followed, so it may be asked about a
    // view that no longer exists.
    return item && board &&
           std::find(board->ItemControllers.begin(), board->ItemControllers.end(), item) !=
               board->ItemControllers.end();
}

void SelectItem(IItem* item) {
    if (OnBoard(item)) item->OnSelectItem(true);
}

IItem* ItemOnBoard(const std::string& itemId, ITEM_STATUS status) {
    GamePlayController* board = GamePlayController::Instance();
    return board ? board->GetItemControllerByItemID(itemId, status) : nullptr;
}

// Shows the markers over the item, or hides them all without one.
void ShowMarkersOn(const std::vector<engine::Ref<engine::GameObject>>& markers, IItem* item) {
    engine::GameObject* object = ObjectOf(item);
    for (auto& marker : markers) {
        if (!marker.Get()) continue;
        if (object) {
            StandMarkerOver(*marker, *object);
        } else {
            marker->SetActive(false);
        }
    }
}

InfoDetailController* InfoBar() {
    UIController* hub = UIController::Instance();
    return hub ? hub->InfoDetailController : nullptr;
}

engine::GameObject* InventoryButton() {
    GamePlayController* board = GamePlayController::Instance();
    return board ? board->BtnInventory.Get() : nullptr;
}

}  // namespace

// Can be called repeatedly: raising twice adds one canvas, and lowering an object that has none
// does nothing. The canvas is found again on each call, so callers keep no handle to it.
void RaiseAboveTutorial(engine::GameObject* object, bool raise) {
    if (!object) return;
    engine::Canvas* own = nullptr;
    for (auto& component : object->components()) {
        auto* canvas = engine::ComponentCast<engine::Canvas>(component.get());
        // A canvas already being destroyed is passed over, so raising again right after lowering
        // adds a new one instead of relying on the one about to go.
        if (canvas && canvas->overrideSorting && !canvas->IsDestroying()) own = canvas;
    }
    if (raise && !own) object->AddComponent<engine::Canvas>(kRaisedSortingOrder);
    if (!raise && own) engine::Object::Destroy(own);
}

void StandMarkerOver(engine::GameObject& marker, const engine::GameObject& target) {
    marker.SetActive(true);
    // A marker shown just now has not been laid out since its layer got its
    // size: lay it out first, so the move below is kept as it is.
    if (auto* rect = marker.GetComponent<engine::RectTransform>()) rect->Apply();
    // Screen coordinates are the common ground: the target's position is turned into a screen
    // point, then that point into the marker's own space.
    const engine::Vec2 screen = engine::WorldToScreenPoint(target, target.transform().Position());
    marker.transform().SetPosition(engine::ScreenToWorldPoint(marker, screen));
}

// An empty cell is handled alone: ObjectOf returns null for the missing item, and
// RaiseAboveTutorial ignores null.
void RaiseCell(IHolder* cell, bool raise) {
    if (!cell) return;
    RaiseAboveTutorial(&cell->GetTransform().gameObject(), raise);
    RaiseAboveTutorial(ObjectOf(cell->GetIItem()), raise);
}

void IgnoreBoardHints(bool ignore) {
    ResourceHelper* resources = ResourceHelper::Instance();
    if (resources && resources->GamePlayState) resources->GamePlayState->IgnoreLoopTutorial(ignore);
}

void DestroyTutorial(engine::Component& onStep) {
    auto* machine = onStep.gameObject().GetComponentInParent<engine::StateMachine>();
    // The machine's object is the root of the tutorial, so its other steps go too. Without a
    // machine above it, only the component's own object is destroyed.
    engine::Object::Destroy(machine ? &machine->gameObject() : &onStep.gameObject());
}

void EndDialogStep(engine::Component& onStep) {
    if (auto* step = onStep.gameObject().GetComponent<DialogTutorialState>()) {
        step->OnClickChangeState();
    }
}

engine::Routine HandPointerLoop::Run(engine::Ref<engine::SkeletonAnimation> hand, engine::Vec2 from,
                                     engine::Vec2 to) {
    // The hand is read from its Ref on each round, so the loop ends by itself once the hand is
    // destroyed; otherwise it runs until the caller's routines are stopped.
    while (engine::SkeletonAnimation* skeleton = hand.Get()) {
        engine::GameObject& object = skeleton->gameObject();
        object.SetActive(true);
        object.transform().SetPosition(from);
        skeleton->SetAnimation("press", false);
        skeleton->AddAnimation("idle", true, 0);
        // With equal points the hand stays put and only replays its press.
        if (from != to) {
            engine::Tweens()
                .Move(object.transform(), to, kMoveSeconds)
                .SetDelay(kMoveDelay)
                .SetEase(engine::Ease::InBack)
                .SetUnscaled()
                .SetOwner(skeleton);
        }
        // One round lasts 0.5 + 1.25 + 1.9 = 3.65 s: the move ends after 1.75 s and the hand rests
        // for 1.9 s before jumping back. The wait is in real time to match the unscaled tween, so
        // the two stay in step when game time is slowed or paused.
        co_await engine::WaitForSecondsRealtime(kMoveDelay + kMoveSeconds + kCycleSeconds);
    }
}

void MergeEventListenerTutorial::Start() {
    StartRoutine(Begin());
}

engine::Routine MergeEventListenerTutorial::Begin() {
    co_await engine::WaitForSecondsRealtime(0);
    DataController* data = DataController::Instance();
    const ItemDataBase* record = data ? data->GetItemDataBase(itemId) : nullptr;
    mergeId = record ? record->MergeID : "";
    activeHolders.clear();
    for (IHolder* cell : CellsHolding(itemId)) {
        if (CellCan(cell, &IngameItemData::CanMerge)) activeHolders.push_back(cell);
    }
    // Nothing has been subscribed or raised yet, so the step can move on without undoing anything.
    if (activeHolders.empty()) {
        Next();
        co_return;
    }
    // Must come before the hand loop, which does not return while the hand exists; Handle is what
    // ends the wait.
    Subscribe(RuvoMessageType::OnItemMerged, this);
    // The hand starts on a movable copy and, when there is a cobwebbed one,
    // ends on it. Swaps stay inside the list, so a lone cell stays put.
    auto place = [this](size_t slot, auto&& wanted) {
        if (slot >= activeHolders.size()) return;
        auto found = std::find_if(activeHolders.begin(), activeHolders.end(), wanted);
        if (found != activeHolders.end()) std::iter_swap(activeHolders.begin() + slot, found);
    };
    // Example: in [A, B, C] only B and C can move and only A is cobwebbed. The first call swaps A
    // and B, giving [B, A, C]; the second finds A already in slot 1, so the hand walks from B to
    // A.
    place(0, [](IHolder* cell) { return CellCan(cell, &IngameItemData::CanMove); });
    place(1, [](IHolder* cell) {
        auto item = cell->GetChildIngameItemData();
        return item && item->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
    });
    for (IHolder* cell : activeHolders) RaiseCell(cell, true);
    const engine::Vec2 from = activeHolders[0]->GetPosition();
    const engine::Vec2 to = activeHolders.size() > 1 ? activeHolders[1]->GetPosition() : from;
    co_await HandPointerLoop::Run(handTutorial, from, to);
}

void MergeEventListenerTutorial::Handle(const Message& message) {
    const auto merged = ReadPayload<ItemMergedPayload>(message);
    // Merges into other items are ignored; the step keeps waiting.
    if (!merged || merged->id != mergeId) return;
    if (mergeId == kFirstMergeResult)
        FirebaseServiceController::LogUserGuideByStep("3_merge_1stItem");
    // Done before the wait for the reward popup, so another merge of the same kind during that
    // wait cannot run this ending twice.
    Unsubscribe();
    for (IHolder* cell : activeHolders) RaiseCell(cell, false);
    // Ends the hand loop first, as it would switch the hand on again in its next round. It must
    // also precede the StartRoutine below, or it would stop the popup wait as well.
    StopAllRoutines();
    if (engine::SkeletonAnimation* hand = handTutorial.Get()) hand->gameObject().SetActive(false);
    StartRoutine(NextOnceRewardPanelGone(this));
}

// The leading `::` reaches the helper at the top of the file, which this member's name would
// otherwise hide.
void MergeEventListenerTutorial::Unsubscribe() {
    ::Unsubscribe(RuvoMessageType::OnItemMerged, this);
}

// The bus was given a plain pointer to this step, so the subscription must not outlive it. This
// also runs when Handle has already unsubscribed or Start never subscribed, so removal has to
// tolerate an absent handler.
void MergeEventListenerTutorial::OnDestroy() {
    Unsubscribe();
}

void MergeSpawnEventListener::Start() {
    activeHolders = CellsHolding(itemId);
    if (activeHolders.empty()) {
        Next();
        return;
    }
    Subscribe(RuvoMessageType::OnItemSpawned, this);
    StartRoutine(Begin());
}

engine::Routine MergeSpawnEventListener::Begin() {
    co_await engine::NextFrame();
    // May be null when items were found but none can merge: no markers are placed and the tap
    // button does nothing, while matching spawns still complete the step.
    activeHolder = LastMergeable(activeHolders);
    currentCount = 0;
    if (activeHolder) {
        PlaceMarkers({focusFrame.Get(), iteractBtn.Get()},
                     activeHolder->GetTransform().gameObject());
    }
}

void MergeSpawnEventListener::OnClickItem() {
    // The item is read from the cell at the moment of the tap, so whatever lies there now is
    // selected, not what was there when the markers were placed.
    if (activeHolder) SelectItem(activeHolder->GetIItem());
}

void MergeSpawnEventListener::Handle(const Message& message) {
    const auto spawned = ReadPayload<ItemSpawnedPayload>(message);
    if (!spawned || spawned->id != spawnId) return;
    // With numberRequired 2, the first matching spawn makes the count 1 and returns; the second
    // makes it 2 and goes on. Spawns of other ids are not counted.
    if (++currentCount != numberRequired) return;
    if (itemId == kFridge) FirebaseServiceController::LogUserGuideByStep("4_tap_fridge");
    Unsubscribe();
    Next();
}

void MergeSpawnEventListener::Unsubscribe() {
    ::Unsubscribe(RuvoMessageType::OnItemSpawned, this);
}

void MergeSpawnEventListener::OnDestroy() {
    Unsubscribe();
}

void DropInventoryTutorial::Start() {
    StartRoutine(Begin());
}

engine::Routine DropInventoryTutorial::Begin() {
    co_await engine::WaitForSecondsRealtime(0);
    IgnoreBoardHints(true);
    GamePlayController* board = GamePlayController::Instance();
    IItem* item = board ? board->GetItemControllerByItemID(kItem, ITEM_STATUS::NONE) : nullptr;
    IHolder* cell = item ? item->GetPlaceHolderParent() : nullptr;
    engine::GameObject* button = InventoryButton();
    // Finish also serves this early exit: no cells have been raised, but the hints and the
    // inventory button's taps still have to be given back.
    if (!cell || !button) {
        Finish(false);
        co_return;
    }
    activeHolders = {cell};
    Subscribe(RuvoMessageType::OnTutorial20000000, this);
    RaiseCell(cell, true);
    RaiseAboveTutorial(button, true);
    // Runs until Finish stops it, so everything the step needs is subscribed and raised
    // beforehand.
    co_await HandPointerLoop::Run(handTutorial, cell->GetPosition(),
                                  button->transform().Position());
}

void DropInventoryTutorial::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnTutorial20000000) return;
    Finish(true);
}

// The single way out of the step, whether an item was dropped or there was nothing to drop; only a
// real drop is logged.
void DropInventoryTutorial::Finish(bool dropped) {
    Unsubscribe();
    if (dropped) FirebaseServiceController::LogUserGuideByStep("8_storagebox_try");
    for (IHolder* cell : activeHolders) RaiseCell(cell, false);
    engine::GameObject* button = InventoryButton();
    RaiseAboveTutorial(button, false);
    IgnoreBoardHints(false);
    if (auto* holder = button ? button->GetComponent<InventoryHolder>() : nullptr) {
        holder->CanClick = true;
    }
    // On the early exit this is called from inside Begin, which is why Begin returns right after
    // Finish. The hand is hidden only once its loop can no longer show it again.
    StopAllRoutines();
    if (engine::SkeletonAnimation* hand = handTutorial.Get()) hand->gameObject().SetActive(false);
    Next();
}

void DropInventoryTutorial::Unsubscribe() {
    ::Unsubscribe(RuvoMessageType::OnTutorial20000000, this);
}

void DropInventoryTutorial::OnDestroy() {
    Unsubscribe();
}

void WaitPanelDiscoveryTutorial::Start() {
    StartRoutine(NextOnceRewardPanelGone(this));
}

void MergeItemFocusTutorial::Start() {
    std::vector<IHolder*> cells = CellsHolding(itemId);
    if (cells.empty()) {
        EndDialogStep(*this);
        return;
    }
    StartRoutine(Begin(std::move(cells)));
}

// The cells are taken by value because the coroutine goes on after Start has returned; a reference
// to Start's local list would dangle after the first wait.
engine::Routine MergeItemFocusTutorial::Begin(std::vector<IHolder*> cells) {
    co_await engine::NextFrame();
    activeHolder = LastMergeable(cells);
    if (activeHolder) {
        PlaceMarkers({focusFrame.Get(), iteractBtn.Get()},
                     activeHolder->GetTransform().gameObject());
    }
}

void MergeItemFocusTutorial::OnClickItem() {
    if (activeHolder) SelectItem(activeHolder->GetIItem());
}

void BubbleItemFocusTutorial::Start() {
    GamePlayController* board = GamePlayController::Instance();
    if (!board || board->ItemHolders.empty()) {
        EndDialogStep(*this);
        return;
    }
    StartRoutine(Begin());
}

engine::Routine BubbleItemFocusTutorial::Begin() {
    co_await engine::NextFrame();
    // Looked up again because the board seen in Start may have gone during the wait.
    GamePlayController* board = GamePlayController::Instance();
    if (!board) co_return;
    auto bubble =
        std::find_if(board->ItemHolders.begin(), board->ItemHolders.end(), [](IHolder* cell) {
            auto item = cell->GetChildIngameItemData();
            return item && item->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
        });
    if (bubble == board->ItemHolders.end()) co_return;
    activeHolder = *bubble;
    PlaceMarkers({focusFrame.Get(), iteractBtn.Get()}, activeHolder->GetTransform().gameObject());
}

void BubbleItemFocusTutorial::OnClickItem() {
    if (activeHolder) SelectItem(activeHolder->GetIItem());
}

void ItemMarkersTutorial::Start() {
    StartRoutine(Begin());
}

engine::Routine ItemMarkersTutorial::Begin() {
    it = FindItem();
    co_await engine::WaitForSeconds(0.5);
    IgnoreBoardHints(true);
    // The item may have merged or left during the half second. Clearing the pointer here hides the
    // markers below and leads to OnItemMissing.
    if (!OnBoard(it)) it = nullptr;
    ShowMarkersOn(tfResetPosition, it);
    // Kept last, since an override may end the dialog step, switch this object off or destroy the
    // whole tutorial.
    if (!it) OnItemMissing();
}

IItem* TapHereTutorial::FindItem() const {
    return ItemOnBoard(TargetItem(), ITEM_STATUS::NONE);
}

void TapHereTutorial::OnItemMissing() {
    // For other items the object stays active and only the markers are hidden.
    if (ItemID == kBoardSwitchItem) gameObject().SetActive(false);
}

void TapHereTutorial::OnClickOnItem() {
    // The first call selects the item and the second uses it. Each checks the board anew, so if
    // the first removes the item the second does nothing.
    SelectItem(it);
    SelectItem(it);
}

std::string EventTapHereTutorial::TargetItem() const {
    LiveopsController* live = LiveopsController::Instance();
    // The condition covers both tests: "2001_4_1" becomes the event's CollectItem only while a
    // LiveopsController exists; otherwise ItemID is used as it stands.
    return ItemID == kCollectItem && live ? live->CollectItem : ItemID;
}

void EventTapHereTutorial::OnItemMissing() {
    EndDialogStep(*this);
}

void TapHereTutorial::ResetIgnoreLoopTutorial() {
    IgnoreBoardHints(false);
}

void QueueItemTutorial::Start() {
    GamePlayController* board = GamePlayController::Instance();
    if (!board || !board->goInQueue.Get()) EndDialogStep(*this);
    IgnoreBoardHints(true);
    count = 0;
}

void QueueItemTutorial::OnClickQueueItem() {
    ++count;
    GamePlayController* board = GamePlayController::Instance();
    if (ItemInQueueController* queue = board ? board->goInQueue.Get() : nullptr) {
        DataController* data = DataController::Instance();
        // Read before OnClick, which takes the head out of the queue; afterwards the tracking
        // would see the next item.
        const std::string head = queue->iid ? queue->iid->ID : "";
        if (data && data->Level() == kQueueFunnelLevel) {
            if (head == "4_1_1") APIController::TrackingFunnel(21, "lv2_itemqueue1");
            if (head == "1_1_2") APIController::TrackingFunnel(22, "lv2_itemqueue2");
        }
        queue->OnClick();
    }
    // Taps are counted even when there is no queue, so the step still ends on the second one.
    if (count >= 2) EndDialogStep(*this);
    IgnoreBoardHints(false);
}

// The one-tap variant: it neither counts taps nor sends funnel events.
void QueueItemTutorial::OnClickQueueItem2() {
    GamePlayController* board = GamePlayController::Instance();
    if (ItemInQueueController* queue = board ? board->goInQueue.Get() : nullptr) queue->OnClick();
    EndDialogStep(*this);
    IgnoreBoardHints(false);
}

IItem* BreakDoubleBubbleTutorial::FindItem() const {
    return ItemOnBoard(ItemID, ITEM_STATUS::DOUBLE_BUBBLE);
}

void BreakDoubleBubbleTutorial::OnItemMissing() {
    // Begin has just suppressed the hints, and destroying the tutorial removes the buttons that
    // could end it normally, so they are restored first.
    IgnoreBoardHints(false);
    DestroyTutorial(*this);
}

void BreakDoubleBubbleTutorial::OnSelectBubleClick() {
    // The flag is set only once the bubble is known to be on the board, so an early tap does not
    // use up the one selection. Later taps are dropped, because a second selection would act on
    // the item as in TapHereTutorial.
    if (selected_ || !OnBoard(it)) return;
    selected_ = true;
    SelectItem(it);
}

void BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick() {
    // No item is passed, so the info bar works on what it is showing: the bubble has to be
    // selected first.
    if (InfoDetailController* bar = InfoBar()) bar->OnBtnUnlockClick();
    EndDialogStep(*this);
    if (DataController* data = DataController::Instance()) data->AddDoneTutorial(kDoneKey);
}

void GetItemFromInventoryTutorial::Start() {
    DataController* data = DataController::Instance();
    if (isGetItemFromInventoryTutorial) {
        // Checked before the hints are suppressed, so leaving here has nothing to restore. Missing
        // game data is treated like an empty inventory.
        if (!data || data->GetGameData().IIDInInventory.empty()) {
            DestroyTutorial(*this);
            return;
        }
        IgnoreBoardHints(true);
    }
    StartRoutine(PlaceMarkersOnButton());
}

engine::Routine GetItemFromInventoryTutorial::PlaceMarkersOnButton() {
    co_await engine::NextFrame();  // the markers' layer is laid out by then
    if (engine::GameObject* button = InventoryButton()) {
        std::vector<engine::GameObject*> markers;
        // Unset markers go into the list as null; PlaceMarkers skips them.
        for (auto& marker : tranforms) markers.push_back(marker.Get());
        PlaceMarkers(markers, *button);
    }
}

void GetItemFromInventoryTutorial::OnBtnInventoryClick() {
    engine::GameObject* button = InventoryButton();
    if (auto* holder = button ? button->GetComponent<InventoryHolder>() : nullptr) {
        holder->OnPointerClick();
    }
    EndDialogStep(*this);
    if (isGetItemFromInventoryTutorial)
        FirebaseServiceController::LogUserGuideByStep("12_takeitem_level2");
}

void GetItemFromInventoryTutorial::OnItemClick() {
    auto* panel = FindInLoadedScenes<InventoryPanelController>();
    // With the panel absent or empty no item is taken, but the step still ends and the hints
    // return, so the player is not held here.
    if (panel && !panel->inventoryItemControllers.empty()) {
        panel->inventoryItemControllers.front()->OnItemClick();
    }
    EndDialogStep(*this);
    IgnoreBoardHints(false);
}

void GetItemFromInventoryTutorial::OnBtnUnlockChestClick() {
    // Like the bubble's unlock, this relies on the info bar already showing the chest.
    if (InfoDetailController* bar = InfoBar()) bar->OnBtnBtnOpenChestClick();
    EndDialogStep(*this);
}

void ShowOrderInfoController::Start() {
    IgnoreBoardHints(true);
}

void ShowOrderInfoController::OnShowOrderClick() {
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    NewTaskUIItemController* first =
        strip && !strip->taskItemControllers.empty() ? strip->taskItemControllers.front() : nullptr;
    // The press needs a board, an order strip, a first order and a first required item with an
    // icon. If one is absent only the press is skipped: the hints still return and the tap is
    // still logged.
    if (first && !first->TaskRequireItems.empty()) {
        if (DisplayItem* icon = first->TaskRequireItems.front().Get())
            PressObject(&icon->gameObject());
    }
    IgnoreBoardHints(false);
    FirebaseServiceController::LogUserGuideByStep("13_taporder_level2");
}
