#pragma once

#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

// The testers' data popup: adds items to the item queue and takes the last
// one off, clears the board, adds a made-up order for this run, and saves.
class CheatDataPanelController : public engine::Component {
public:
    // What the last-queued text shows while the queue is empty.
    static constexpr const char* kEmptyQueueText = "null";

    engine::Ref<engine::InputField> ifQueueItemID;
    // The id of the last queued item.
    engine::Ref<engine::Text> txtLastItemInQueue;
    // The made-up order: its id, what it requires and what it gives, the
    // last two as comma lists of ids where an id named n times counts n.
    engine::Ref<engine::InputField> ifTaskID;
    engine::Ref<engine::InputField> ifTaskComplete;
    engine::Ref<engine::InputField> ifTaskRewards;
    engine::Ref<engine::InputField> ifEXP;

    static CheatDataPanelController* Spawn();

    // The entries of a comma list: each distinct part, trimmed, with the
    // number of times it occurs, in the order of first occurrence ("a, b,a"
    // gives {a, 2}, {b, 1}). Empty parts are skipped.
    static std::vector<KeyValue> CountedEntries(const std::string& text);

    // Appends the typed item (known to the catalogue) to the item queue.
    void OnClickAddItemInQueue();
    // Takes the last item off the queue, if any.
    void OnClickRemoveItemInQueue();
    // Removes every item from the board.
    void OnClickClearBoard();
    // Adds the made-up order to this run's current orders, unless one of
    // them has its id; the saved list of orders does not change.
    void OnClickAddTask();
    // With an experience text, tells the top bar of gained experience; then
    // saves the game and closes.
    void OnClickSetAndSave();
    void OnClickClose();

private:
    void ShowLastItemInQueue();
};
