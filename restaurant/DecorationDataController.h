#pragma once

#include <memory>
#include <string>

#include "core/ConfigRecords.h"
#include "core/Message.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "restaurant/DecorationData.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
struct DecorationState;

// The one manager of the restaurant's furniture: the catalogue, the saved
// state of every piece, the one place a renovation is applied, and the two
// trips that bring the player from the board to a piece in the restaurant.
class DecorationDataController : public engine::Manager<DecorationDataController>,
                                 public IMessageHandle {
public:
    static constexpr const char* FIRST_DECOR = "first_decor";
    static constexpr const char* REDECOR = "redecor";
    static constexpr const char* kCatalogueAddress = "config/decoration_data";
    static constexpr const char* kTaskDetailAddress = "Tasks/TaskDetailCanvas";
    // A task-detail trip that has not reached the restaurant by then ends.
    static constexpr double kTripGiveUpSeconds = 15;

    bool waitForLoading = false;
    bool isCompletingTask = false;
    DecorationCollection dataDecorationCollection;
    // The full-screen input blocker of a task-detail trip, and its parent
    // (the scene's root when unset).
    std::shared_ptr<const engine::Prefab> blockCanvas;
    engine::Ref<engine::GameObject> blockContainer;
    // Where the task-detail popup's template is found.
    std::string taskDetailAddress = kTaskDetailAddress;

    DecorationDataController();

    // Reads the catalogue again and gives every row without a saved state a
    // fresh one; saved states stay as they are. An unreadable catalogue is
    // logged and leaves an empty one.
    void LoadData();
    // The saved state of the piece, or null.
    DecorationState* GetDecorationState(int id);
    // The catalogue row of the piece, else the first row; null while the
    // catalogue is empty.
    const DecorationData* GetDecorationData(int id) const;
    // Takes every applied skin back to owned; locked skins stay locked and
    // owned (also bought) skins stay owned.
    void UnlockDecoration(int id);
    // Applies, announces and saves a skin of a piece, and keeps the
    // preference markers. A missing piece does nothing; a skin past the
    // saved array but inside the catalogue row first extends the array; any
    // other outside skin is logged and ignored.
    void SetDecorationSkin(int id, int skin, bool isTaskDecoration);
    // The zero-based room of the current level.
    int GetActiveRestaurant();
    // Brings the player to the task's piece in the restaurant and opens the
    // task's detail popup. Returns at once.
    void ShowTaskDetail(const GameTask& task);
    // Brings the player to the restaurant and focuses the current level's
    // piece, whichever task is given. Returns at once.
    void FocusTask(const GameTask& task);

    void Handle(const Message& message) override;

protected:
    void Start() override;

private:
    engine::Routine SubscribeNextFrame();
    // Loads the restaurant when the board is shown and waits until it is;
    // `reached` tells whether it came before `giveUpAt` (real time).
    engine::Routine ReachRestaurant(bool& reached, double giveUpAt);
    engine::Routine ShowTaskDetailTrip(GameTask task);
    engine::Routine FocusTaskTrip();
    void EndTrip(const std::string& taskId, const std::string& why, engine::GameObject* blocker);
};

// The furniture id named by a task's or level's furniture reference (its
// second part); a part that is not a whole number is logged and gives none.
std::optional<int> FurnitureIdOf(const std::string& furnitureRef);
