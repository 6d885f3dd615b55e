#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class EventLeaderboardTaskController;
class EventMergeCollectTaskController;
class EventRushTaskController;

// The order strip of the board screen. Until its order cards are built it
// holds none, so no order can take an item now, and what it is asked to
// build is recorded; its event cards are the fly-in targets of event items.
class NewTaskUIController : public engine::Component {
public:
    // The strip's content holder; cards are created as its children.
    engine::Ref<engine::GameObject> TaskContainer;
    EventLeaderboardTaskController* EventLBTask = nullptr;
    EventMergeCollectTaskController* EventCollectTask = nullptr;
    EventRushTaskController* EventRushTask = nullptr;

    // Builds the strip; called once the board has filled.
    void SetUpData();
    // Adds a card for every current main task that has none.
    void UpdateGameTask();
    // A main order that can be finished now needs the item.
    bool TaskCanDoneConditionContainItem(const std::string&) const { return false; }
    // A daily order that can be finished now needs the item.
    bool DailyTaskCanDoneConditionContainItem(const std::string&) const { return false; }
};
