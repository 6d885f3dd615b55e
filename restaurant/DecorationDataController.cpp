/*
 * Loads the furniture catalogue, pairs its rows with the states in the saved game, and applies
 * skins to those states. A skin change or a focus is announced as OnChangeFurnitureSkin, to which
 * the furniture pieces react. The trips are routines: they switch from the board to the restaurant
 * if needed, send the focus and, for a task, open its detail popup. A task trip shares
 * `waitForLoading` with Handle, which clears it once loading completes.
 */
#include "restaurant/DecorationDataController.h"

#include <algorithm>

#include "core/ConfigRecords.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "progression/TaskDetailPanel.h"
#include "restaurant/DecorationState.h"

namespace {

constexpr double kPollSeconds = 0.1;
constexpr double kBeforePopupSeconds = 0.5;
// Above every screen but the loading curtain.
constexpr int kBlockerSortingOrder = 150;

// Gives an empty name while there is no scene controller or no current scene.
std::string CurrentSceneName() {
    SceneController* scenes = SceneController::Instance();
    engine::Scene* scene =
        scenes ? engine::SceneManager::GetScene(scenes->CurrentScene()) : nullptr;
    return scene ? scene->name() : std::string();
}

// A see-through full-screen layer that takes every touch while a trip runs.
std::shared_ptr<const engine::Prefab> MakeInputBlocker() {
    return std::make_shared<engine::Prefab>("BlockCanvas", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>()->sortingOrder = kBlockerSortingOrder;
        root.AddComponent<engine::CanvasScaler>();
        root.AddComponent<engine::RectTransform>();
        engine::GameObject* cover = engine::CreateStretchedUiObject("Cover", &root);
        cover->AddComponent<engine::Image>()->color = engine::Color::Clear();
    });
}

// Skin -1 with the third value false asks for a focus without a renovation; SetDecorationSkin
// sends the same message type with a real skin and true.
void SendFocus(int furnitureId) {
    MessageManager::Send(
        Message(RuvoMessageType::OnChangeFurnitureSkin, {furnitureId, -1, false, false}));
}

}  // namespace

// A reference of fewer than two parts, such as "" or "1", gives none silently; "1_x" has a second
// part that is not a number and is logged.
std::optional<int> FurnitureIdOf(const std::string& furnitureRef) {
    if (FurnitureRefParts(furnitureRef) < 2) return std::nullopt;
    auto id = FurnitureRefPart(furnitureRef, 1);
    if (!id)
        engine::log::Warning("furniture reference '" + furnitureRef + "' names no furniture id");
    return id;
}

DecorationDataController::DecorationDataController() : blockCanvas(MakeInputBlocker()) {}

void DecorationDataController::Start() {
    StartRoutine(SubscribeNextFrame());
}

engine::Routine DecorationDataController::SubscribeNextFrame() {
    // Asks for the message manager one frame after Start; if there is none by then, nothing is
    // subscribed.
    co_await engine::NextFrame();
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
}

void DecorationDataController::Handle(const Message&) {
    // The type is not looked at because OnLoadingCompleted is the one message this class
    // subscribes to. ShowTaskDetailTrip polls the flag.
    waitForLoading = false;
}

void DecorationDataController::LoadData() {
    // Emptied first, so a failed read does not leave rows of an earlier load behind.
    dataDecorationCollection = {};
    auto text = engine::Assets().LoadText(kCatalogueAddress);
    // This text stands when the asset itself gives nothing; a failed parse replaces it with its
    // own reason.
    std::string error = "cannot be read";
    std::optional<DecorationCollection> read;
    if (text) read = ParseDecorationCollection(*text, error);
    if (read) {
        dataDecorationCollection = std::move(*read);
    } else {
        engine::log::Error(engine::Cat("the furniture catalogue ", kCatalogueAddress, " ", error));
    }
    DataController* data = DataController::Instance();
    if (!data) return;
    auto& states = data->GetGameData().decorationStates;
    for (const DecorationData& row : dataDecorationCollection.decorationsCollection) {
        // The lookup searches the same list that is being filled, so a repeated id in the
        // catalogue still gets a single state.
        if (!GetDecorationState(row.id)) states.emplace_back(row);
    }
}

// The result points at the entry in the game data itself, so a change made through it is a change
// to what the next save writes.
DecorationState* DecorationDataController::GetDecorationState(int id) {
    DataController* data = DataController::Instance();
    if (!data) return nullptr;
    auto& states = data->GetGameData().decorationStates;
    auto it = std::find_if(states.begin(), states.end(), [id](auto& s) { return s.id == id; });
    return it == states.end() ? nullptr : &*it;
}

const DecorationData* DecorationDataController::GetDecorationData(int id) const {
    const auto& rows = dataDecorationCollection.decorationsCollection;
    if (rows.empty()) return nullptr;
    auto it = std::find_if(rows.begin(), rows.end(), [id](auto& r) { return r.id == id; });
    // Because an unknown id falls back to the first row, a caller that needs exactly this piece
    // must compare the row's id, as SetDecorationSkin does.
    return it == rows.end() ? &rows.front() : &*it;
}

void DecorationDataController::UnlockDecoration(int id) {
    DecorationState* state = GetDecorationState(id);
    if (!state) return;
    const DecorationData* row = GetDecorationData(id);
    for (size_t i = 0; i < state->skins.size(); ++i) {
        // The price decides whether a lock is kept: a locked skin with a price above 0 stays
        // locked, while a locked one that is free or has no price becomes owned. With prices 0,
        // 50, 80 and entries owned, locked, applied, the result is owned, locked, owned.
        const bool priced = row && i < row->skinPrices.size() && row->skinPrices[i] > 0;
        // A skin still locked stays so; everything else is owned again.
        state->skins[i] = priced && state->skins[i] == DecorationState::kLocked
                              ? DecorationState::kLocked
                              : DecorationState::kOwned;
    }
}

void DecorationDataController::SetDecorationSkin(int id, int skin, bool isTaskDecoration) {
    DecorationState* state = GetDecorationState(id);
    if (!state) return;
    if (!state->HasSkin(skin)) {
        const DecorationData* row = GetDecorationData(id);
        // The id is compared because GetDecorationData may hand back the first row in place of a
        // missing one, whose prices belong to another piece.
        const bool inRow =
            row && row->id == id && skin >= 0 && skin < static_cast<int>(row->skinPrices.size());
        if (!inRow) {
            engine::log::Warning(engine::Cat("furniture ", id, " has no skin ", skin));
            return;
        }
        // The array's size is the index of the entry about to be added, so each new entry takes
        // its own price. With two entries and skin 3, indexes 2 and 3 are added; the range check
        // above keeps the price lookup inside the row.
        while (static_cast<int>(state->skins.size()) <= skin)
            state->skins.push_back(InitialSkinEntry(row->skinPrices[state->skins.size()]));
    }
    // The state changes before the message goes out, so a receiver that looks it up finds the new
    // skin. The save follows and holds it as well.
    state->Skin(skin);
    MessageManager::Send(
        Message(RuvoMessageType::OnChangeFurnitureSkin, {id, skin, true, isTaskDecoration}));
    if (DataController* data = DataController::Instance()) data->SaveData(true);

    engine::Preferences& prefs = engine::Prefs();
    // For piece 112 and skin 2 the keys are "first_decor112" and "redecor1122". The first marks
    // that the piece was ever decorated, the second holds the skin index.
    const std::string firstKey = FIRST_DECOR + std::to_string(id);
    const std::string redecorKey = REDECOR + std::to_string(id) + std::to_string(skin);
    if (!prefs.HasKey(firstKey)) {
        prefs.SetString(firstKey, "");
        prefs.SetInt(redecorKey, skin);
    } else if (prefs.GetInt(redecorKey, -1) != skin) {
        // A missing key reads as -1, which differs from every index from 0 up, so the first use of
        // a further skin is written and a repeated one is not.
        prefs.SetInt(redecorKey, skin);
    }
}

// References count rooms from 1: "3_305_1" gives 2. Without a level or a readable room the room
// counts as 1, and the lower bound keeps room 0 from giving -1.
int DecorationDataController::GetActiveRestaurant() {
    DataController* data = DataController::Instance();
    const PlayerLevelData* level = data ? data->GetPlayerLevelData(data->Level()) : nullptr;
    auto room = level ? FurnitureRefPart(level->FunitureID, 0) : std::nullopt;
    return std::max(0, room.value_or(1) - 1);
}

void DecorationDataController::ShowTaskDetail(const GameTask& task) {
    StartRoutine(ShowTaskDetailTrip(task));
}

void DecorationDataController::FocusTask(const GameTask&) {
    StartRoutine(FocusTaskTrip());
}

// `reached` is written across waits, so the variable must live until this routine ends; both
// callers keep it in their own routine and await this one. Any scene other than the board counts
// as reached at once.
engine::Routine DecorationDataController::ReachRestaurant(bool& reached, double giveUpAt) {
    reached = true;
    if (CurrentSceneName() != scene_names::kMerge) co_return;
    SceneController* scenes = SceneController::Instance();
    // A change already running ignores the request, as a refusal does.
    const bool busy = scenes->IsLoading();
    if (!busy) scenes->LoadScene(scene_names::kDecoration, true, true);
    // Whether the request was accepted shows in IsLoading right after it; if no change is running
    // then, polling for the restaurant would only run into the time limit.
    if (busy || !scenes->IsLoading()) {
        reached = false;
        co_return;
    }
    while (CurrentSceneName() != scene_names::kDecoration) {
        // Real time is used for both the limit and the polling, so a changed game time scale does
        // not stretch the trip.
        if (engine::Time::realtimeSinceStartup() >= giveUpAt) {
            reached = false;
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(kPollSeconds);
    }
}

// The task is taken by value because the routine runs on after ShowTaskDetail has returned, when
// the caller's reference may be gone.
engine::Routine DecorationDataController::ShowTaskDetailTrip(GameTask task) {
    const double giveUpAt = engine::Time::realtimeSinceStartup() + kTripGiveUpSeconds;
    waitForLoading = false;
    isCompletingTask = true;
    // Set before the scene change is requested: the loading message may arrive while
    // ReachRestaurant is still polling, and setting the flag later would overwrite that answer and
    // wait for a second message.
    if (CurrentSceneName() == scene_names::kMerge) waitForLoading = true;
    bool reached = false;
    co_await ReachRestaurant(reached, giveUpAt);
    if (!reached) {
        EndTrip(task.TaskID, "the restaurant did not open", nullptr);
        co_return;
    }
    if (auto id = FurnitureIdOf(task.FunitureID)) SendFocus(*id);
    // From here on each way out has to destroy the blocker, or it would go on taking touches: the
    // failures hand it to EndTrip, the success destroys it last.
    engine::Ref<engine::GameObject> blocker =
        blockCanvas ? blockCanvas->Instantiate(blockContainer.Get()) : nullptr;

    // With no loading to wait for, a fixed half second passes between the focus and the popup.
    // Otherwise the loop below waits for Handle, under the same limit that the scene change has
    // already used up in part.
    if (!waitForLoading) co_await engine::WaitForSecondsRealtime(kBeforePopupSeconds);
    while (waitForLoading) {
        if (engine::Time::realtimeSinceStartup() >= giveUpAt) {
            EndTrip(task.TaskID, "the restaurant did not finish loading", blocker.Get());
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(kPollSeconds);
    }

    auto load = engine::Templates::LoadAsync(taskDetailAddress);
    // Cleared as soon as the popup is requested, not when it is shown, so the flag does not cover
    // the wait for the template.
    isCompletingTask = false;
    co_await engine::WaitFor(load);
    if (load->failed() || !load->value()) {
        EndTrip(task.TaskID, load->error(), blocker.Get());
        co_return;
    }
    TaskDetailPanel::Spawn(**load->value(), task);
    if (blocker) engine::Object::Destroy(blocker.Get());
}

// Shared end of a failed task trip. It resets both flags, so other code does not see a trip that
// is still running.
void DecorationDataController::EndTrip(const std::string& taskId, const std::string& why,
                                       engine::GameObject* blocker) {
    engine::log::Warning("the detail of task " + taskId + " is not shown: " + why);
    if (blocker) engine::Object::Destroy(blocker);
    waitForLoading = false;
    isCompletingTask = false;
}

// Uses neither the blocker nor the loading flag, and sends the focus as soon as the restaurant is
// the current scene.
engine::Routine DecorationDataController::FocusTaskTrip() {
    bool reached = false;
    co_await ReachRestaurant(reached, engine::Time::realtimeSinceStartup() + kTripGiveUpSeconds);
    if (!reached) {
        engine::log::Warning("the current level's furniture is not focused: no restaurant");
        co_return;
    }
    // The level is read after the scene change, so the focus goes to the piece of the level that
    // is current on arrival.
    DataController* data = DataController::Instance();
    const PlayerLevelData* level = data ? data->GetPlayerLevelData(data->Level()) : nullptr;
    if (!level) co_return;
    if (auto id = FurnitureIdOf(level->FunitureID)) SendFocus(*id);
}
