#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings;

// Where a JSON text from outside the program comes from. Every source shares
// one nesting limit and has its own size limit, so a hostile or broken text
// is refused before anything walks it recursively (a copy, a dump, a record
// mapping) or holds it whole.
enum class JsonSource {
    Settings,             // the settings asset and the --settings overlay
    RemoteConfiguration,  // the fetched configuration and each of its values
    SaveFile,             // the player's record, from a save file or the save tool
    Preferences,          // the preferences file
    BackendBody,          // JSON bodies sent to and received from the backend
};

// The source as the logs name it ("remote configuration").
std::string_view JsonSourceName(JsonSource source);

struct JsonLimits {
    size_t maxDepth = 0;  // arrays and objects inside each other
    size_t maxBytes = 0;  // the whole text
};

inline constexpr size_t kDefaultJsonMaxDepth = 128;

// The limits in force for `source`.
JsonLimits LimitsFor(JsonSource source);
// Takes the limits from the settings' "json_input" section:
// {"max_depth": 128, "max_bytes": {"settings": ..., "remote_configuration": ...,
// "save_file": ..., "preferences": ..., "backend_body": ...}}; a member that
// is missing keeps its default. Texts read before this (the settings
// themselves, the preferences at start) are held to the limits then in force,
// the defaults in a fresh process.
void ApplyJsonLimits(const Settings& settings);

// "" when `text` keeps within the limits of `source`; else why not, naming the source.
std::string CheckJsonLimits(std::string_view text, JsonSource source);

// Parses a JSON text from `source` once it keeps within the limits. On
// failure `error` names the source and says why; it never quotes the text.
std::optional<nlohmann::json> ParseJsonInput(std::string_view text, JsonSource source,
                                             std::string& error);
std::optional<nlohmann::ordered_json> ParseOrderedJsonInput(std::string_view text,
                                                            JsonSource source, std::string& error);

}  // namespace engine
