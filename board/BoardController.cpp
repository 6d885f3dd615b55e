/*
 * Keeps a merge board as cells, saved records and item views that have to agree. Start registers
 * the board with ResourceHelper and takes the cells, while InitInGameData supplies the record
 * lists, without which no record can be added. A spawn writes the cell into the record, adds the
 * record, then makes the view and puts it in the cell and in ItemControllers. Free-cell searches
 * read the records, but the full-board test and the merge hint read the views. The idle hints
 * share isPassiveTut and passiveTutTimeStamp: a shown hint silences further idle checks until
 * ResetPassiveTutorial.
 */
#include "board/BoardController.h"

#include <algorithm>
#include <map>

#include "board/BaseItemController.h"
#include "board/GamePlayState.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SmartPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "progression/UIController.h"

namespace {

// Idle seconds before the board, full and without a merge, hints at the inventory.
constexpr double kInventoryHintSeconds = 6;
// The inventory hint starts above this level.
constexpr int kInventoryHintLevel = 3;
// Idle seconds before a merge hint at the first levels (up to this level).
constexpr int kEarlyLevel = 4;
constexpr int kEarlyPassiveDeltaTime = 2;
constexpr double kGlobalMoveBlockSeconds = 0.5;
constexpr double kSubTypeDropDelay = 0.05;
// Items of this level and above are never offered for the inventory.
constexpr int kInventoryHintMaxLevel = 100;

// The stream sits behind a shared_ptr so that copies of the returned function advance one
// sequence; a generator captured by value would give each copy its own state and repeat the same
// rolls. The upper bound is exclusive: (0, 3) gives 0, 1 or 2.
RandomRange BoardRandom() {
    auto stream = std::make_shared<engine::Random>(engine::Random::ForStream("board"));
    return [stream](int minInclusive, int maxExclusive) {
        return stream->Range(minInclusive, maxExclusive);
    };
}

// A view without a record reads as NONE, so this value alone does not tell it from a plain item.
ITEM_STATUS StatusOf(IItem* item) {
    auto data = item->GetIngameItemData();
    return data ? data->ITEM_STATUS : ITEM_STATUS::NONE;
}

std::string IdOf(IItem* item) {
    auto data = item->GetIngameItemData();
    return data ? data->ID : std::string();
}

// Two equal points have no direction and give the zero vector, which avoids a division by zero.
// From (0, 0) to (0, 112) the result is (0, 1).
engine::Vec2 UnitTowards(engine::Vec2 from, engine::Vec2 to) {
    engine::Vec2 d = to - from;
    float length = d.Length();
    return length > 0 ? d / length : engine::Vec2{};
}

GamePlayState* ScreenState() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->GamePlayState : nullptr;
}

}  // namespace

BoardController::BoardController() : random(BoardRandom()) {}

void BoardController::Start() {
    if (ResourceHelper* resources = ResourceHelper::Instance()) resources->BoardController = this;
    TakeCells();
}

// Appends without clearing, so a second call would list the cells twice. Children without an
// IHolder are skipped, and ItemHolders keeps the order of the children, which the cell searches
// then follow.
void BoardController::TakeCells() {
    if (!itemHoldersContain) return;
    for (const auto& child : itemHoldersContain->children()) {
        if (auto* cell = child->GetComponent<IHolder>()) ItemHolders.push_back(cell);
    }
}

// Clears the shared pointer only while it still names this board; a board that has registered
// since must stay registered.
void BoardController::OnDestroy() {
    ResourceHelper* resources = ResourceHelper::Instance();
    if (resources && resources->BoardController == this) resources->BoardController = nullptr;
}

// --- set-up and lists ---

void BoardController::InitInGameData(IngameItemList& board, IngameItemList& queue,
                                     IngameItemList& inventory, std::vector<KeyValue>& unlockLevels,
                                     std::vector<InitItemIDs>& initItemIDs) {
    if (isInit) return;
    // Only the addresses are kept, so the lists stay the caller's and must outlive the board's use
    // of them.
    IIDOnBoard = &board;
    ListItemInQueue = &queue;
    IIDInInventory = &inventory;
    CurrentUnlockItemLevel = &unlockLevels;
    ListInitItemIDs = &initItemIDs;
    DataController* data = DataController::Instance();
    // Up to level 4 the idle wait before a merge hint drops from 4 seconds to 2. Without a
    // DataController the default stays.
    if (data && data->Level() <= kEarlyLevel) passiveDeltaTime = kEarlyPassiveDeltaTime;
}

void BoardController::AddIngameItemData(const std::shared_ptr<IngameItemData>& iid) {
    if (!IIDOnBoard || !iid) return;
    // Duplicates are found by pointer, so two separate records with equal contents would both be
    // added.
    if (std::find(IIDOnBoard->begin(), IIDOnBoard->end(), iid) != IIDOnBoard->end()) return;
    IIDOnBoard->push_back(iid);
    DataController* data = DataController::Instance();
    // A plain item gets as far as the save counter only when it is the first of its type. If type
    // 3 is stored with level 2, adding level 5 raises the entry to "5" and adding level 1 leaves
    // it at "2"; both return uncounted. An id without an underscore, or unknown to the database,
    // returns before the unlock levels are touched.
    if (iid->ITEM_STATUS == ITEM_STATUS::NONE) {
        if (iid->ID.find('_') == std::string::npos) return;
        const ItemDataBase* db = data ? data->GetItemDataBase(iid->ID) : nullptr;
        if (!db || !CurrentUnlockItemLevel) return;
        for (KeyValue& entry : *CurrentUnlockItemLevel) {
            if (entry.GetKeyToInt() != db->ItemTypeID) continue;
            if (entry.GetValueToInt() < db->ItemLevel) entry.Value = std::to_string(db->ItemLevel);
            return;
        }
        CurrentUnlockItemLevel->emplace_back(std::to_string(db->ItemTypeID),
                                             std::to_string(db->ItemLevel));
    }
    // Five counted additions bring the counter to 5 without a save; the sixth makes it 6, which
    // resets it to 0 and saves.
    if (++countSave > 5) {
        countSave = 0;
        if (data) data->SaveData(false);
    }
}

// Matches by address, so passing a copy of the record removes nothing. The list may hold the last
// reference, in which case the record dies here and the caller's pointer with it.
void BoardController::RemoveIngameItemData(const IngameItemData* iid) {
    if (!IIDOnBoard) return;
    auto it = std::find_if(IIDOnBoard->begin(), IIDOnBoard->end(),
                           [&](const auto& record) { return record.get() == iid; });
    if (it != IIDOnBoard->end()) IIDOnBoard->erase(it);
}

// Takes the view off the list and nothing more: its cell, its record and the view itself are left
// as they are. DestroyItem adds the steps for the view and the cell.
void BoardController::RemoveItemController(IItem* item) {
    auto it = std::find(ItemControllers.begin(), ItemControllers.end(), item);
    if (it != ItemControllers.end()) ItemControllers.erase(it);
}

void BoardController::SetGlobalMove(bool move) {
    globalMove_ = move;
    if (!move) StartRoutine(ReleaseGlobalMove());
}

engine::Routine BoardController::ReleaseGlobalMove() {
    co_await engine::WaitForSeconds(kGlobalMoveBlockSeconds);
    globalMove_ = true;
}

// --- cells ---

IHolder* BoardController::GetItemHolder(::Point point) const {
    // A point off the board matches no cell and gives null. The neighbour searches rely on this at
    // the edges: around the corner (0, 0) they return two orthogonal cells, or three with the
    // diagonal.
    for (IHolder* cell : ItemHolders) {
        if (cell->GetPoint() == point) return cell;
    }
    return nullptr;
}

std::vector<IHolder*> BoardController::GetNeighbor10Point(::Point p) const {
    std::vector<IHolder*> cells;
    for (::Point n : {::Point(p.X - 1, p.Y), ::Point(p.X, p.Y - 1), ::Point(p.X, p.Y + 1),
                      ::Point(p.X + 1, p.Y)}) {
        if (IHolder* cell = GetItemHolder(n)) cells.push_back(cell);
    }
    return cells;
}

std::vector<IHolder*> BoardController::GetNeighborsPoint(::Point p) const {
    std::vector<IHolder*> cells;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            if (IHolder* cell = GetItemHolder({p.X + dx, p.Y + dy})) cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<IHolder*> BoardController::GetItemHoldersContainItem(const std::string& ItemID) const {
    std::vector<IHolder*> cells;
    for (IHolder* cell : ItemHolders) {
        auto data = cell->GetChildIngameItemData();
        if (data && data->ID == ItemID) cells.push_back(cell);
    }
    return cells;
}

void BoardController::ResetIndexDefault() {
    IndexDefault.clear();
    for (int x = 0; x < MaxX(); ++x) {
        // The index is built with MaxY() here, in RebuildFreeIndexes and in FreeCellAt. The three
        // have to agree, because free cells are matched by index alone.
        for (int y = 0; y < MaxY(); ++y) IndexDefault.push_back(::Point(x, y).ToArrayIndex(MaxY()));
    }
}

// Lists every cell, then strikes out those the records stand on. A second record on the same cell
// finds its index already gone, hence the test before erasing. While IIDOnBoard is unset, all
// cells count as free.
void BoardController::RebuildFreeIndexes() {
    ResetIndexDefault();
    if (!IIDOnBoard) return;
    for (const auto& record : *IIDOnBoard) {
        auto it =
            std::find(IndexDefault.begin(), IndexDefault.end(), record->Point.ToArrayIndex(MaxY()));
        if (it != IndexDefault.end()) IndexDefault.erase(it);
    }
}

// Reads IndexDefault as it was last rebuilt, so the caller must rebuild it first. The bounds are
// tested before the index is made, since a point off the board could flatten to the index of a
// different cell.
IHolder* BoardController::FreeCellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= MaxX() || y >= MaxY()) return nullptr;
    int index = ::Point(x, y).ToArrayIndex(MaxY());
    if (std::find(IndexDefault.begin(), IndexDefault.end(), index) == IndexDefault.end()) {
        return nullptr;
    }
    return GetItemHolder({x, y});
}

IHolder* BoardController::GetRandomEmptyItemHolder() {
    RebuildFreeIndexes();
    // An empty list has to leave here, because random(0, 0) has no number to give. Otherwise the
    // exclusive upper bound keeps the roll inside the list.
    if (IndexDefault.empty()) return nullptr;
    int index = IndexDefault[static_cast<size_t>(random(0, static_cast<int>(IndexDefault.size())))];
    return GetItemHolder(::Point(index, MaxX(), MaxY()));
}

IHolder* BoardController::GetEmptyItemHolderNearest(::Point p) {
    RebuildFreeIndexes();
    if (!IndexDefault.empty()) {
        // Enough rings to reach the farthest edge from p. From (2, 3) on a 9 by 7 board this is
        // max(2, 7, 3, 4) = 7, while the farthest column, 8, is 6 away.
        const int rings = std::max({p.X, MaxX() - p.X, p.Y, MaxY() - p.Y});
        // The walk starts at distance 1, so p itself is not tried. A diagonal step counts as one:
        // (3, 4) lies on the first ring round (2, 3). Stretches of a ring beyond the edge are
        // turned down by FreeCellAt, and corners are tried twice without effect.
        for (int i = 1; i <= rings; ++i) {
            // Round the square ring at distance i, starting right of p and
            // turning anticlockwise: up the right column, left along the top
            // row, down the left column, right along the bottom row, and up
            // the right column back to the start.
            for (int y = p.Y; y <= p.Y + i; ++y) {
                if (IHolder* cell = FreeCellAt(p.X + i, y)) return cell;
            }
            for (int x = p.X + i; x >= p.X - i; --x) {
                if (IHolder* cell = FreeCellAt(x, p.Y + i)) return cell;
            }
            for (int y = p.Y + i; y >= p.Y - i; --y) {
                if (IHolder* cell = FreeCellAt(p.X - i, y)) return cell;
            }
            for (int x = p.X - i; x <= p.X + i; ++x) {
                if (IHolder* cell = FreeCellAt(x, p.Y - i)) return cell;
            }
            for (int y = p.Y - i; y <= p.Y; ++y) {
                if (IHolder* cell = FreeCellAt(p.X + i, y)) return cell;
            }
        }
    }
    // Reached when the rings hold no free cell. For a p on the board that leaves p itself as the
    // one possible candidate, so the random pick returns p if it is free and null if the board is
    // full.
    return GetRandomEmptyItemHolder();
}

bool BoardController::IsFullBoard() const {
    // Counts views, not records: 63 of them fill the default 9 by 7 board.
    return static_cast<int>(ItemControllers.size()) >= MaxX() * MaxY();
}

// --- items ---

IItem* BoardController::GetItemController(const std::string& instanceID) const {
    for (IItem* item : ItemControllers) {
        auto data = item->GetIngameItemData();
        if (data && data->InstanceID == instanceID) return item;
    }
    return nullptr;
}

IItem* BoardController::GetItemControllerByItemID(const std::string& ItemID,
                                                  ITEM_STATUS status) const {
    for (IItem* item : ItemControllers) {
        if (IdOf(item) == ItemID && StatusOf(item) == status) return item;
    }
    return nullptr;
}

// Returns the first match in spawn order, not the closest level: asked for level 3, it returns a
// level 5 view that was spawned before a level 3 one. An id unknown to the database gives null.
IItem* BoardController::GetItemUpperLevel(const std::string& ItemID, ITEM_STATUS status) const {
    DataController* data = DataController::Instance();
    const ItemDataBase* wanted = data ? data->GetItemDataBase(ItemID) : nullptr;
    if (!wanted) return nullptr;
    for (IItem* item : ItemControllers) {
        const ItemDataBase* db = item->GetItemDataBase();
        if (db && db->ItemTypeID == wanted->ItemTypeID && db->ItemType == wanted->ItemType &&
            db->ItemLevel >= wanted->ItemLevel && StatusOf(item) == status) {
            return item;
        }
    }
    return nullptr;
}

int BoardController::GetItemCountByItemID(const std::string& ItemID, ITEM_STATUS status) const {
    int count = 0;
    for (IItem* item : ItemControllers) {
        const ItemDataBase* db = item->GetItemDataBase();
        count += db && db->ID == ItemID && StatusOf(item) == status;
    }
    if (IIDInInventory) {
        count += static_cast<int>(
            std::count_if(IIDInInventory->begin(), IIDInInventory->end(),
                          [&](const auto& record) { return record->ID == ItemID; }));
    }
    return count;
}

int BoardController::CountBubbleItem() const {
    return static_cast<int>(
        std::count_if(ItemControllers.begin(), ItemControllers.end(),
                      [](IItem* item) { return StatusOf(item) == ITEM_STATUS::DOUBLE_BUBBLE; }));
}

// Returns 0 both before the lists are set and for a type that has no entry yet.
int BoardController::GetCurrentUnlockItemLevel(int ID) const {
    if (!CurrentUnlockItemLevel) return 0;
    for (const KeyValue& entry : *CurrentUnlockItemLevel) {
        if (entry.GetKeyToInt() == ID) return entry.GetValueToInt();
    }
    return 0;
}

IItem* BoardController::SpawnItemController(const std::string& ID, IHolder* cell,
                                            engine::Vec2 position, ITEM_STATUS status) {
    if (ID.empty() || !cell) return nullptr;
    auto iid = std::make_shared<IngameItemData>(ID, cell->GetPoint());
    // The status must be set before the other overload runs: it decides there whether the unlock
    // level is updated, whether the addition counts towards a save and how the view moves in.
    iid->ITEM_STATUS = status;
    return SpawnItemController(std::move(iid), cell, position);
}

// The view leaves ItemControllers before OnRemove, so lookups made during the removal no longer
// find it, and the message goes out last, when the cell is empty too. The record is read again
// after OnRemove, so the caller must keep it alive for the whole call. Without a view for the
// record nothing happens and no message is sent.
void BoardController::DestroyItem(const IngameItemData& iid) {
    IItem* item = GetItemController(iid.InstanceID);
    if (!item) return;
    RemoveItemController(item);
    item->OnRemove();
    if (IHolder* cell = GetItemHolder(iid.Point)) cell->SetIItem(nullptr);
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
}

void BoardController::OnDeselectCurrentItem() {
    if (CurrentSelectedItem) CurrentSelectedItem->OnDeselectItem();
}

void BoardController::OnUseItemSpeedUp(int sec) {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->OnAddTime(sec);
}

void BoardController::CheckItemOnBoardTask() {
    for (IItem* item : ItemControllersNow()) item->CheckTaskComplete();
}

void BoardController::CheckItemOnBoardCanDone() {
    for (IItem* item : ItemControllersNow()) {
        item->CheckTaskCanDone();
        item->CheckDailyTaskCanDone();
    }
}

void BoardController::CheckSubTypeDrop() {
    StartRoutine(DelayedSubTypeDrop());
}

engine::Routine BoardController::DelayedSubTypeDrop() {
    co_await engine::WaitForSeconds(kSubTypeDropDelay);
    // The copy is taken after the wait, so it holds the views of that moment; views that a drop
    // spawns during the walk are not visited. Each pointer is looked up by address before it is
    // used.
    for (IItem* item : ItemControllersNow()) {
        // A drop on the way may have merged or removed a later view.
        if (std::find(ItemControllers.begin(), ItemControllers.end(), item) !=
            ItemControllers.end()) {
            item->CheckSubTypeDrop();
        }
    }
}

void BoardController::OnEndEventCollect() {
    for (IItem* item : ItemControllersNow()) item->OnEndEventCollect();
}

void BoardController::OnEndEventRanking() {
    for (IItem* item : ItemControllersNow()) item->OnEndEventRanking();
}

// --- merge hint and idle hints ---

void BoardController::ResetPassiveTutorial() {
    // Both values matter: with the flag set CheckPassiveTutorial returns at once, and with an old
    // time stamp a hint would come at the very next check.
    isPassiveTut = false;
    passiveTutTimeStamp = engine::App().time();
}

void BoardController::CheckPassiveTutorial() {
    if (isPassiveTut) return;
    if (engine::App().time() - passiveTutTimeStamp >= passiveDeltaTime) CheckCanMerge(false);
}

// Chooses the pair to nudge. Each id with at least two candidates offers its best pair, and the
// highest sum of priorities wins. Nothing happens while an item is being moved or a pair is
// already shown. `force` does not loosen the search; it only rules out the inventory hint that may
// follow when no pair is found.
void BoardController::CheckCanMerge(bool force) {
    if (CurrentMoveItem || (icCanMerge1 && icCanMerge2)) return;
    // Mergeable views by id, groups in the order their ids were first seen.
    std::vector<std::pair<std::string, std::vector<IItem*>>> groups;
    for (IItem* item : ItemControllers) {
        item->CalculatePriority();
        ITEM_STATUS status = StatusOf(item);
        // Cobwebbed views qualify whatever the orders say. A plain view must not be required by an
        // order or a daily task, so the hint does not suggest merging away an item that is needed.
        bool offered = status == ITEM_STATUS::COBWEBBED ||
                       (status == ITEM_STATUS::NONE && !item->TaskRequired() &&
                        !item->DailyGameTaskRequired());
        if (!offered || item->IsMaxLevel()) continue;
        std::string id = IdOf(item);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == id; });
        if (group == groups.end()) group = groups.insert(groups.end(), {id, {}});
        group->second.push_back(item);
    }
    IItem* first = nullptr;
    IItem* second = nullptr;
    int bestSum = 0;
    for (auto& [id, items] : groups) {
        if (items.size() < 2) continue;
        // Highest priority first; the stable sort leaves equal ones in spawn order.
        std::stable_sort(items.begin(), items.end(),
                         [](IItem* a, IItem* b) { return a->GetPriority() > b->GetPriority(); });
        auto plain = std::find_if(items.begin(), items.end(),
                                  [](IItem* item) { return StatusOf(item) == ITEM_STATUS::NONE; });
        if (plain == items.end()) continue;
        // A pair needs at least one plain item, so a group of cobwebbed views alone was skipped
        // above. With priorities 9 (cobwebbed), 7 (cobwebbed) and 5 (plain), the plain one is
        // third and pairs with the 9, for a sum of 14. When the plain one leads, its partner is
        // simply the next in the list.
        IItem* a = plain == items.begin() ? items[0] : *plain;
        IItem* b = plain == items.begin() ? items[1] : items[0];
        int sum = a->GetPriority() + b->GetPriority();
        // The test of `first` lets in the first pair even if its sum is not above 0. The strict
        // comparison keeps the earlier group on a tie.
        if (!first || sum > bestSum) {
            first = a;
            second = b;
            bestSum = sum;
        }
    }
    if (first) {
        icCanMerge1 = first;
        icCanMerge2 = second;
        // The direction is measured between cells, so a view that is away from the centre of its
        // cell does not skew it. The view's own position serves only when the cell is not found.
        auto cellPosition = [this](IItem* item) {
            IHolder* cell = GetItemHolder(item->GetIngameItemData()->Point);
            return cell ? cell->GetPosition() : item->GetTransform().Position();
        };
        engine::Vec2 a = cellPosition(first);
        engine::Vec2 b = cellPosition(second);
        first->DOCanMergeAnimation(UnitTowards(a, b));
        second->DOCanMergeAnimation(UnitTowards(b, a));
        isPassiveTut = true;
    }
    if (force || isPassiveTut) return;
    DataController* data = DataController::Instance();
    GamePlayState* screen = ScreenState();
    // The inventory hint needs 6 idle seconds, a view for every cell and a level of at least 4. A
    // missing screen does not prevent it, but a missing DataController does.
    if (engine::App().time() - passiveTutTimeStamp >= kInventoryHintSeconds &&
        static_cast<int>(ItemControllers.size()) == MaxX() * MaxY() && data &&
        data->Level() > kInventoryHintLevel && !(screen && screen->ignoreLoopTutorial)) {
        CheckPassiveInventory();
    }
}

void BoardController::KillCanMergeAnimation() {
    // The two pointers are set and cleared together. CheckCanMerge refuses to search while both
    // are set, so clearing them here is what makes room for another pair.
    if (!icCanMerge1 || !icCanMerge2) return;
    icCanMerge1->KillCanMergeAnimation();
    icCanMerge2->KillCanMergeAnimation();
    icCanMerge1 = nullptr;
    icCanMerge2 = nullptr;
}

void BoardController::CheckKillCanMergeAnimation(IItem* item, bool force) {
    // `force` ends the hint whichever item is passed, null included. Without it, an item outside
    // the pair leaves the animation running.
    if (force || (item && (item == icCanMerge1 || item == icCanMerge2))) KillCanMergeAnimation();
}

void BoardController::ReSetCanMerge(IItem* item) {
    if (!item || (item != icCanMerge1 && item != icCanMerge2)) return;
    KillCanMergeAnimation();
    // Cuts the countdown to a single tick, so another idle check follows soon instead of after the
    // rest of the wait.
    CheckPassiveTutorialTime = 1;
}

void BoardController::ShowPassiveFocusPosition(engine::Vec2 position) {
    // Set even when there is no screen to point on, so the idle checks stay quiet until the next
    // ResetPassiveTutorial.
    isPassiveTut = true;
    if (GamePlayState* screen = ScreenState()) {
        screen->IgnoreLoopTutorial(false);
        screen->HideHandTutorial();
        screen->ShowHandTutorial(position);
    }
}

void BoardController::CheckPassiveInventory() {
    IItem* pick = nullptr;
    for (IItem* item : ItemControllers) {
        const ItemDataBase* db = item->GetItemDataBase();
        if (db && db->ItemType == 1 && StatusOf(item) == ITEM_STATUS::NONE &&
            db->ItemLevel < kInventoryHintMaxLevel) {
            // The loop goes on after a match, so the pick is the matching item that was spawned
            // last.
            pick = item;
        }
    }
    // Without a pick isPassiveTut stays as it was, so a later idle check can try again.
    if (!pick) return;
    isPassiveTut = true;
    if (GamePlayState* screen = ScreenState()) {
        screen->itemInventory = pick;
        screen->PassiveDropInventory();
    }
}

void BoardController::CheckItem209Tutorial(const std::string& itemID, float percent) {
    int empty = 0;
    for (IItem* item : ItemControllers) {
        const ItemDataBase* db = item->GetItemDataBase();
        auto data = item->GetIngameItemData();
        empty += db && db->ItemType == 2 && data && data->ITEM_STATUS == ITEM_STATUS::NONE &&
                 data->Stack <= 0;
    }
    // Five are not enough; the sixth brings the prompt.
    if (empty <= 5) return;
    if (UIController* hub = UIController::Instance()) {
        hub->ShowNotificationPermissionPanel(itemID, percent);
    }
}

BaseItemController* BoardController::TakeView(IHolder* cell) {
    SmartPool* pool = SmartPool::Instance();
    engine::GameObject* object =
        pool && pfIem ? pool->Spawn(pfIem, &cell->GetTransform().gameObject()) : nullptr;
    auto* view = object ? object->GetComponent<BaseItemController>() : nullptr;
    if (!view) {
        engine::log::Error("the board has no item view to show an item with");
        return nullptr;
    }
    // Set before the view is handed out, so it already knows its board when SetUpData runs.
    view->BoardController = this;
    return view;
}

IItem* BoardController::SpawnItemController(std::shared_ptr<IngameItemData> iid, IHolder* cell,
                                            engine::Vec2 position) {
    if (!iid || !cell) return nullptr;
    // The cell goes into the record before the record is added: adding may save the game at once,
    // and from then on the free-cell searches treat this cell as taken.
    iid->Point = cell->GetPoint();
    AddIngameItemData(iid);
    BaseItemController* view = TakeView(cell);
    if (!view) return nullptr;
    view->transform().SetPosition(position);
    // Read before SetUpData receives the shared record, so the move below goes by the status the
    // item arrived with.
    const bool plain = iid->ITEM_STATUS == ITEM_STATUS::NONE;
    view->SetUpData(iid);
    cell->SetIItem(view);
    view->gameObject().SetName(iid->ID);
    ItemControllers.push_back(view);
    // The view is already in its cell and in the list when its animations start. It was placed at
    // `position` first, which is where its way to the centre of the cell begins.
    view->DOSpawnAnimation();
    view->DoMoveToCenter(plain);
    return view;
}
