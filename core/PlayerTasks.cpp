/*
 * Holds one query in a function-local static, created on first use, so connecting does not depend
 * on the initialisation order of other statics.
 */
#include "core/PlayerTasks.h"

namespace {
PlayerTasks::IsDoneQuery& Owner() {
    static PlayerTasks::IsDoneQuery query;
    return query;
}
}  // namespace

void PlayerTasks::Connect(IsDoneQuery isDoneTask) {
    Owner() = std::move(isDoneTask);
}

bool PlayerTasks::HasOwner() {
    return static_cast<bool>(Owner());
}

bool PlayerTasks::IsDoneTask(const std::string& taskId) {
    return HasOwner() && Owner()(taskId);
}
