#pragma once

#include <functional>
#include <string>

// Which of the player's tasks are done, as the player-data owner knows it.
// The owner connects itself when it registers and disconnects when it goes;
// until then there is no owner and nothing can be asked.
class PlayerTasks {
public:
    using IsDoneQuery = std::function<bool(const std::string& taskId)>;

    // An empty query disconnects the owner.
    static void Connect(IsDoneQuery isDoneTask);
    static bool HasOwner();
    // False without an owner.
    static bool IsDoneTask(const std::string& taskId);
};
