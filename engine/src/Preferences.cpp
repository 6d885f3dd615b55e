/*
 * Keeps typed settings in memory and mirrors them in a JSON file. The constructor loads the file,
 * getters and setters work on values_ alone, and Save hands the whole store to the background
 * writer. Each entry is saved with its type name, so that an int, a float and a string come back
 * as what they were. dirty_ records changes made since the last Save.
 */
#include "engine/Preferences.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/JsonInput.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

using nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    // A temporary file is a write that never finished: the store is the old file.
    RemoveUnfinishedWrite(file_);
    auto bytes = ReadFile(file_);
    // No readable file simply means an empty store and is not reported.
    if (!bytes) return;
    try {
        std::string error;
        auto parsed = ParseJsonInput(*bytes, JsonSource::Preferences, error);
        if (!parsed) throw std::runtime_error(error);
        const json& doc = *parsed;
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, entry] : doc.items()) {
            // at() throws when a field is missing, and get() when the value does not fit the type.
            // Both end in the handler below, like the explicit throws.
            const json& type = entry.at("type");
            const json& value = entry.at("value");
            if (type == "int") {
                values_[key] = value.get<int>();
            } else if (type == "float") {
                values_[key] = value.get<float>();
            } else if (type == "string") {
                values_[key] = value.get<std::string>();
            } else {
                throw std::runtime_error("unknown type of '" + Excerpt(key) + "'");
            }
        }
    } catch (const std::exception& e) {
        log::Error(Cat("preferences file ", file_.string(), " is corrupt (", e.what(),
                       "); starting with empty preferences"));
        // Entries read before the failure are dropped too, so a bad file never leaves a partly
        // filled store.
        values_.clear();
        dirty_ = true;
    }
}

// The stored type must match exactly, with no conversion: GetInt on a key set by SetFloat returns
// the fallback, just as for a missing key.
template <class T>
static T Read(const std::map<std::string, std::variant<int, float, std::string>>& values,
              const std::string& key, const T& fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Read<int>(values_, key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Read<float>(values_, key, fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Read<std::string>(values_, key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    // Set even when the new value equals the old one.
    dirty_ = true;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    // Removing an unknown key changes nothing, so the store does not become dirty.
    if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    json doc = json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) {
            doc[key] = {{"type", "int"}, {"value", *i}};
        } else if (auto* f = std::get_if<float>(&value)) {
            doc[key] = {{"type", "float"}, {"value", *f}};
        } else {
            doc[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    // The text is built here from the current values, so later changes do not affect this write.
    // The `replace` handler substitutes invalid UTF-8 in strings, where the default one would
    // throw.
    BackgroundWriter::Shared().Write(file_, doc.dump(1, ' ', false, json::error_handler_t::replace),
                                     "the preferences could not be saved");
    dirty_ = false;
    return true;
}

}  // namespace engine
