#pragma once

#include <string>

#include "engine/Component.h"

class EventLeaderboardTaskController;
class EventMergeCollectTaskController;

// The order strip of the board screen. Until its order cards are built it
// holds none, so no order can take an item now; its event cards are the
// fly-in targets of event items.
class NewTaskUIController : public engine::Component {
public:
    EventLeaderboardTaskController* EventLBTask = nullptr;
    EventMergeCollectTaskController* EventCollectTask = nullptr;

    // A main order that can be finished now needs the item.
    bool TaskCanDoneConditionContainItem(const std::string&) const { return false; }
    // A daily order that can be finished now needs the item.
    bool DailyTaskCanDoneConditionContainItem(const std::string&) const { return false; }
};
