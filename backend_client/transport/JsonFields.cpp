/*
 * Parses backend bodies and copies single members into typed fields. The Read overloads find the
 * key through Member and assign only when type and range fit, so the caller's defaults survive
 * other input.
 */
#include "backend_client/transport/JsonFields.h"

#include <limits>
#include <stdexcept>

#include "engine/JsonInput.h"

namespace ZTR::JsonFields {
namespace {

// The pointer aims into `object`, so it must not outlive it.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

nlohmann::json ParseBody(std::string_view body) {
    std::string error;
    auto json = engine::ParseJsonInput(body, engine::JsonSource::BackendBody, error);
    if (!json) throw std::runtime_error(error);
    return std::move(*json);
}

void Read(const nlohmann::json& object, const char* key, std::string& field) {
    const auto* member = Member(object, key);
    if (member && member->is_string()) field = member->get<std::string>();
}

void Read(const nlohmann::json& object, const char* key, bool& field) {
    const auto* member = Member(object, key);
    if (member && member->is_boolean()) field = member->get<bool>();
}

void Read(const nlohmann::json& object, const char* key, int64_t& field) {
    const auto* member = Member(object, key);
    if (!member) return;
    // The library parses 5 as unsigned and -5 as signed, and is_number_integer holds for both,
    // hence the second test.
    if (member->is_number_integer() && !member->is_number_unsigned()) {
        field = member->get<int64_t>();
    } else if (member->is_number_unsigned() &&
               member->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())) {
        field = member->get<int64_t>();
    }
}

void Read(const nlohmann::json& object, const char* key, int32_t& field) {
    // Starting from the field's own value makes a skipped member write back what was there.
    // 3000000000 fits `wide` but not 32 bits, so the field stays unchanged.
    int64_t wide = field;
    Read(object, key, wide);
    if (wide >= std::numeric_limits<int32_t>::min() &&
        wide <= std::numeric_limits<int32_t>::max()) {
        field = static_cast<int32_t>(wide);
    }
}

}  // namespace ZTR::JsonFields
