#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace ZTR {

// What the library asked of its parts that are not built yet: each such
// operation records its call here by "Class::Operation" and its arguments.
class LibraryCalls {
public:
    static void Record(std::string call, nlohmann::json arguments = nlohmann::json::object());
    static platform::CallJournal& Journal();
};

}  // namespace ZTR
