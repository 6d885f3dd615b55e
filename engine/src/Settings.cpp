/*
 * Holds settings as one JSON tree, read by section and key. LoadBase replaces the tree and Overlay
 * merges further objects over it, so later overlays win. The typed getters look values up through
 * Find and let Typed log an error and return the fallback when a value is missing or of the wrong
 * type.
 */
#include "engine/Settings.h"

#include "engine/JsonInput.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

using nlohmann::json;

namespace {

bool ReadJsonObject(const std::filesystem::path& file, json& out) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        log::Error(Cat("settings file ", file.string(), " cannot be read"));
        return false;
    }
    std::string error;
    auto doc = ParseJsonInput(*bytes, JsonSource::Settings, error);
    if (!doc) {
        log::Error(Cat("settings file ", file.string(), " is refused: ", error));
        return false;
    }
    out = std::move(*doc);
    if (!out.is_object()) {
        log::Error(Cat("settings file ", file.string(), " must hold a JSON object"));
        return false;
    }
    return true;
}

// Objects present on both sides merge member by member; anything else, arrays included, is
// replaced whole. Laying {"a":{"y":3}} over {"a":{"x":1,"y":2}} keeps x and changes y to 3.
void Merge(json& base, const json& patch) {
    for (auto& [key, value] : patch.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object()) {
            Merge(base[key], value);
        } else {
            base[key] = value;
        }
    }
}

}  // namespace

bool Settings::LoadBase(const std::filesystem::path& file) {
    json doc;
    // Reading into a local keeps root_ unchanged when the file is refused, since `doc` may be
    // filled even then.
    if (!ReadJsonObject(file, doc)) return false;
    root_ = std::move(doc);
    return true;
}

bool Settings::Overlay(const std::filesystem::path& file) {
    json doc;
    if (!ReadJsonObject(file, doc)) return false;
    Overlay(doc);
    return true;
}

void Settings::Overlay(const json& patch) {
    if (patch.is_object()) Merge(root_, patch);
}

// The pointer refers into root_, so it must not be kept across a load or an overlay.
const json* Settings::Find(const std::string& section, const std::string& key) const {
    auto s = root_.find(section);
    if (s == root_.end() || !s->is_object()) return nullptr;
    auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}

namespace {
template <class T>
T Typed(const json* value, bool ok, const std::string& section, const std::string& key,
        const T& fallback) {
    // The caller's type check guards get, which throws on a mismatch.
    if (value && ok) return value->get<T>();
    log::Error(Cat("setting ", section, ".", key, value ? " has the wrong type" : " is missing"));
    return fallback;
}
}  // namespace

std::string Settings::GetString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    const json* v = Find(section, key);
    return Typed<std::string>(v, v && v->is_string(), section, key, fallback);
}

int Settings::GetInt(const std::string& section, const std::string& key, int fallback) const {
    const json* v = Find(section, key);
    // A number written as 2.0 is not an integer here and yields the fallback, while GetDouble also
    // accepts integers.
    return Typed<int>(v, v && v->is_number_integer(), section, key, fallback);
}

double Settings::GetDouble(const std::string& section, const std::string& key,
                           double fallback) const {
    const json* v = Find(section, key);
    return Typed<double>(v, v && v->is_number(), section, key, fallback);
}

bool Settings::GetBool(const std::string& section, const std::string& key, bool fallback) const {
    const json* v = Find(section, key);
    return Typed<bool>(v, v && v->is_boolean(), section, key, fallback);
}

size_t Settings::PositiveOr(const json& object, const char* key, size_t fallback) {
    auto it = object.find(key);
    // The sign is tested as int64_t first, because a negative number would become a huge size_t.
    // Unlike the getters, this falls back without logging.
    if (it == object.end() || !it->is_number_integer() || it->get<int64_t>() <= 0) return fallback;
    return it->get<size_t>();
}

const json& Settings::Section(const std::string& section) const {
    // Static, so the returned reference stays valid when the section is absent.
    static const json empty = json::object();
    auto s = root_.find(section);
    return (s != root_.end() && s->is_object()) ? *s : empty;
}

}  // namespace engine
