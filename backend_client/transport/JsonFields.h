#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Reading the members of a JSON record: a member that is missing, null or of
// another type leaves the field as it was, so an answer of another shape gives
// a record with its default values.
namespace ZTR::JsonFields {

// A JSON body within the limits of backend bodies (length, nesting); throws
// std::runtime_error naming the source otherwise. Never quotes the body.
nlohmann::json ParseBody(std::string_view body);
inline nlohmann::json ParseBody(const std::vector<uint8_t>& body) {
    return ParseBody(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
}

void Read(const nlohmann::json& object, const char* key, std::string& field);
void Read(const nlohmann::json& object, const char* key, bool& field);
void Read(const nlohmann::json& object, const char* key, int32_t& field);
void Read(const nlohmann::json& object, const char* key, int64_t& field);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const nlohmann::json& object, const char* key, Enum& field) {
    auto value = static_cast<std::underlying_type_t<Enum>>(field);
    Read(object, key, value);
    field = static_cast<Enum>(value);
}

}  // namespace ZTR::JsonFields
