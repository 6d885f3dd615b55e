#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

// Reading the members of a JSON record: a member that is missing, null or of
// another type leaves the field as it was, so an answer of another shape gives
// a record with its default values.
namespace ZTR::JsonFields {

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
