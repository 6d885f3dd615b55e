#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

// What the game asked of the parts that are not built yet (the backend
// facade, other subsystems' panels and managers): each such operation records
// its call here, by "Class::Operation" and its arguments, so tests and the
// developer tools can see it.
class ServiceCalls {
public:
    static void Record(std::string call, nlohmann::json arguments = nlohmann::json::object());
    static platform::CallJournal& Journal();
};
