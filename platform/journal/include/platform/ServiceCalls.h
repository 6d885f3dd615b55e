#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

// The one journal of calls into parts not built yet. It sits at this layer so
// that the backend client, below the game, records its own seams in the same
// journal as the game; the game names it `ServiceCalls` (core/ServiceCalls.h).
class ServiceCalls {
public:
    static void Record(std::string call, nlohmann::json arguments = nlohmann::json::object());
    static CallJournal& Journal();
};

}  // namespace platform
