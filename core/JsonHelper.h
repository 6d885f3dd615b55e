#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonRecord.h"

class JsonHelper {
public:
    // Parses a JSON array of records (reward lists, first-board item lists of
    // events and mail). Text that is not such an array gives none, with
    // `error` saying what is wrong and where.
    template <class T>
    static std::optional<std::vector<T>> ArrayFromJson(std::string_view json, std::string& error) {
        return json_record::Parse<std::vector<T>>(json, error);
    }
};
