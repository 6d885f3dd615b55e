#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/transport/JsonFields.h"

namespace ZTR::Extension {

// JSON arrays as the library's wrapped form {"Items": [...]}.
struct JsonHelper {
    // The elements of the JSON array `json`; an element that is not an object
    // is a default T. Throws std::runtime_error when the text is not JSON (the
    // empty text included) or is past the limits of a backend body.
    template <class T>
    static std::vector<T> ArrayFromJson(std::string_view json) {
        const nlohmann::json array = JsonFields::ParseBody(json);
        std::vector<T> items;
        if (!array.is_array()) return items;
        for (const auto& element : array) {
            T item{};
            if (element.is_object()) from_json(element, item);
            items.push_back(std::move(item));
        }
        return items;
    }

    // {"Items":[...]} in compact form, each element in its record's member order.
    template <class T>
    static std::string ArrayToJsonString(const std::vector<T>& array) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& item : array) items.push_back(item);
        return nlohmann::ordered_json{{"Items", std::move(items)}}.dump();
    }
};

}  // namespace ZTR::Extension
