/*
 * Builds a playable board for tests and drives it the way a player would. The catalogue helpers
 * make item kinds, and the constructor sets up the services and a fresh record with one kind in
 * its catalogue. Tests then add kinds and items, and Open loads the scene and waits for it to fill
 * from that record. Afterwards a cell can be looked up in the record or as a live view, while taps
 * and drags turn cells into screen points and feed pointer events in frame by frame.
 */
#include "BoardScreen.h"

#include "board/BoardScene.h"
#include "board/IHolder.h"
#include "core/AudioController.h"
#include "core/GlobalTimer.h"
#include "core/SmartPool.h"
#include "core/devtools/BoardTesterTools.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "liveops/LiveopsController.h"
#include "online/PushNotificationController.h"
#include "progression/TopBarController.h"

namespace kinds {

ItemDataBase Chain(const std::string& id, int typeId, int level, const std::string& next) {
    ItemDataBase kind;
    kind.ID = id;
    kind.ItemType = 1;
    kind.ItemTypeID = typeId;
    kind.ItemLevel = level;
    // The top of a chain carries "0" as its merge id, not an empty string.
    kind.MergeID = next.empty() ? "0" : next;
    kind.SellPrice = 1;
    return kind;
}

ItemDataBase Producer(const std::string& id, int itemType, int level, const std::string& next,
                      std::vector<std::pair<std::string, int>> drops, int perStack, int maxStack,
                      int recharge, const std::string& lastId) {
    // The type id is the number before the first underscore, so "1_2_4" gives 1. An id that does
    // not start with a number makes std::stoi throw.
    ItemDataBase kind = Chain(id, std::stoi(id.substr(0, id.find('_'))), level, next);
    kind.ItemType = itemType;
    for (auto& [drop, weight] : drops) {
        kind.DropItem.emplace_back(drop, std::to_string(weight));
        kind.DropItemPoint.emplace_back(drop, "1000");
    }
    kind.NumberDropPerStack = perStack;
    kind.MaxStack = maxStack;
    kind.StackRecharge = recharge;
    kind.DropItemLastID = lastId;
    return kind;
}

ItemDataBase Consumable(const std::string& id, int typeId, int level) {
    ItemDataBase kind = Chain(id, typeId, level, "");
    kind.ItemType = 4;
    return kind;
}

// Takes the kind by value, so the caller's own kind stays without a secondary drop.
ItemDataBase WithSecondary(ItemDataBase kind, int perStack, int maxStacks, int recharge) {
    kind.SubType = 1;
    kind.SubTypeDrop = {{"1_1_1", "100"}};
    kind.SubTypeDropPoint = {{"1_1_1", "5"}};
    kind.DropPerStackSubType = perStack;
    kind.MaxStackSubType = maxStacks;
    kind.SubTypeRecharge = recharge;
    return kind;
}

}  // namespace kinds

BoardScreen::BoardScreen() {
    w.Frame();
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<SmartPool>();
    auto* sound = services->AddComponent<AudioController>();
    for (int level = 1; level <= 8; ++level) {
        // Gives sfx_merge_01 to sfx_merge_08; the fixed 0 yields two digits as long as the level
        // stays below 10.
        sound->soundGameplays.push_back("sfx_merge_0" + std::to_string(level));
    }
    for (const char* name :
         {"sfx_spawn_manual", "sfx_spawn_auto", "sfx_cant_spawn", "sfx_bubble_spawn",
          "sfx_bubble_break", "sfx_oven_complete", "sfx_activate_timeskip", "sfx_collect_energy"}) {
        sound->soundGameplays.push_back(name);
    }
    live = services->AddComponent<LiveopsController>();
    services->AddComponent<TopBarController>();
    services->AddComponent<PushNotificationController>();
    engine::GameObject::DontDestroyOnLoad(services);
    data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
    data().isInitData = true;
    // The list must exist before it is reached through the arrow, both here and in tests that add
    // their own kinds.
    data().ItemDataBases.emplace();
    data().ItemDataBases->push_back(kinds::Chain("204_4_1", 204, 1, "204_4_2"));
    // Null when the backend is not a recorder, which is why Open and Sounds test it first.
    audio = dynamic_cast<engine::AudioRecorder*>(&engine::Sound().backend());
    w.Frame();
}

// Returns the stored record itself, so a test can go on changing it, for instance its remaining
// drops. Pick a free cell: At stops at the first record it finds there.
std::shared_ptr<IngameItemData> BoardScreen::Put(const std::string& id, Point at,
                                                 ITEM_STATUS status) {
    auto item = std::make_shared<IngameItemData>(id, at);
    item->ITEM_STATUS = status;
    if (status == ITEM_STATUS::DOUBLE_BUBBLE) item->BubbleTimeStamp = GlobalTimer::GameNow();
    record().IIDOnBoard.push_back(item);
    return item;
}

void BoardScreen::FillBoard(const std::string& id) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 7; ++y) {
            // Taken cells keep their item: with one item put before, the 9 by 7 board gets 62
            // more.
            if (!At({x, y})) Put(id, {x, y});
        }
    }
}

void BoardScreen::Open() {
    w.world().RegisterScene("Merge", [](engine::Scene&) { BuildBoardScene(AddBoardTesterTools); });
    w.world().LoadSceneNow("Merge", engine::LoadSceneMode::Additive);
    // Instance is tested first because board() dereferences it. After 120 frames the wait gives
    // up, and the assert then leaves this function but not the calling test.
    for (int i = 0; i < 120 && !(GamePlayController::Instance() && board().isInit); ++i) w.Frame();
    ASSERT_TRUE(GamePlayController::Instance() && board().isInit) << "the board did not fill";
    Settle();
    // Cleared after settling, so the sounds of the filling board do not count.
    if (audio) audio->Clear();
}

std::shared_ptr<IngameItemData> BoardScreen::At(Point at) const {
    // The cast is there because record() is not const; the list is just read.
    for (const auto& item : const_cast<BoardScreen*>(this)->record().IIDOnBoard) {
        if (item->Point == at) return item;
    }
    return nullptr;
}

std::string BoardScreen::IdAt(Point at) const {
    auto item = At(at);
    return item ? item->ID : "";
}

// Null for a missing cell, an empty cell or an item of another class. The board must be open.
BaseItemController* BoardScreen::ViewAt(Point at) const {
    IHolder* cell = GamePlayController::Instance()->GetItemHolder(at);
    return cell ? dynamic_cast<BaseItemController*>(cell->GetIItem()) : nullptr;
}

engine::Vec2 BoardScreen::ScreenOf(Point at) const {
    IHolder* cell = GamePlayController::Instance()->GetItemHolder(at);
    return engine::WorldToScreenPoint(cell->GetTransform().gameObject(), cell->GetPosition());
}

void BoardScreen::Tap(Point at) {
    w.Tap(ScreenOf(at));
}

void BoardScreen::Drag(Point from, Point to, const std::vector<Point>& via) {
    std::vector<engine::Vec2> path;
    for (Point p : via) path.push_back(ScreenOf(p));
    path.push_back(ScreenOf(to));
    DragAlong(ScreenOf(from), path);
}

void BoardScreen::DragToInventory(Point from) {
    engine::GameObject* button = board().BtnInventory.Get();
    DragAlong(ScreenOf(from),
              {engine::WorldToScreenPoint(*button, button->transform().Position())});
}

void BoardScreen::DragAlong(engine::Vec2 at, const std::vector<engine::Vec2>& path) {
    using Type = engine::PointerEvent::Type;
    w.Pointer(Type::Down, at);
    w.Frame();
    for (engine::Vec2 next : path) {
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            // The cast keeps the fraction, since integer division would give 0 until the last
            // step. Step 6 gives exactly 1, so a leg ends on its target; a drag with one leg takes
            // 8 frames, press and release included.
            w.Pointer(Type::Move, engine::Vec2::Lerp(at, next, float(i) / kSteps));
            w.Frame();
        }
        at = next;
    }
    w.Pointer(Type::Up, at);
    w.Frame();
}

void BoardScreen::Settle() {
    w.RunFor(0.7);
}

std::vector<std::string> BoardScreen::Sounds() const {
    return audio ? audio->effects() : std::vector<std::string>{};
}
