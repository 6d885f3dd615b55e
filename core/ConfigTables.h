#pragma once

#include <optional>
#include <string>

#include "core/FirebaseServiceController.h"
#include "core/JsonRecord.h"
#include "engine/Log.h"

// The JSON text of a configuration table through the remote-configuration
// getters (remote value, A/B variant or local default); "" without the
// controller, which is logged.
inline std::string ConfigText(std::string (FirebaseServiceController::*getter)()) {
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    if (!firebase) {
        engine::log::Error("no remote configuration: a configuration table is left empty");
        return "";
    }
    return (firebase->*getter)();
}

// A configuration table read into a T; a text that does not parse is logged
// with the table's key and gives none.
template <class T>
std::optional<T> ReadConfigTable(const char* key,
                                 std::string (FirebaseServiceController::*getter)()) {
    std::string error;
    auto table = json_record::Parse<T>(ConfigText(getter), error);
    if (!table) engine::log::Error(std::string("configuration \"") + key + "\": " + error);
    return table;
}
