#include "engine/JsonInput.h"

#include <array>
#include <atomic>

#include "engine/Settings.h"

namespace engine {
namespace {

constexpr size_t kMiB = 1024 * 1024;

struct SourceInfo {
    const char* name;
    const char* settingKey;
    size_t defaultMaxBytes;
};

constexpr std::array<SourceInfo, 5> kSources{{
    {"the settings", "settings", 1 * kMiB},
    {"remote configuration", "remote_configuration", 8 * kMiB},
    {"save file", "save_file", 16 * kMiB},
    {"preferences", "preferences", 1 * kMiB},
    {"backend JSON body", "backend_body", 8 * kMiB},
}};

const SourceInfo& Info(JsonSource source) {
    return kSources[static_cast<size_t>(source)];
}

// Set at start-up and read from any thread; zero stands for the default.
std::atomic<size_t> g_maxDepth{0};
std::array<std::atomic<size_t>, kSources.size()> g_maxBytes{};

// How deep arrays and objects go, stopping at the first level past `limit`.
// Brackets inside strings do not count.
size_t NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// nlohmann's parse errors end by quoting the text near the fault; outside
// text is not repeated in the log.
std::string WithoutQuotedText(const std::string& error) {
    return error.substr(0, error.find("; last read:"));
}

template <class Json>
std::optional<Json> Parse(std::string_view text, JsonSource source, std::string& error) {
    error = CheckJsonLimits(text, source);
    if (!error.empty()) return std::nullopt;
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number too large for a double ("1e400") is an
        // out_of_range error.
        error = std::string(JsonSourceName(source)) + ": " + WithoutQuotedText(e.what());
        return std::nullopt;
    }
}

}  // namespace

std::string_view JsonSourceName(JsonSource source) {
    return Info(source).name;
}

JsonLimits LimitsFor(JsonSource source) {
    const size_t depth = g_maxDepth.load();
    const size_t bytes = g_maxBytes[static_cast<size_t>(source)].load();
    return {depth ? depth : kDefaultJsonMaxDepth, bytes ? bytes : Info(source).defaultMaxBytes};
}

void ApplyJsonLimits(const Settings& settings) {
    const nlohmann::json& section = settings.Section("json_input");
    // Zero, the default, for a member that is missing or not a positive whole number.
    g_maxDepth = Settings::PositiveOr(section, "max_depth", 0);
    static const nlohmann::json kNone = nlohmann::json::object();
    auto bytes = section.find("max_bytes");
    const nlohmann::json& sizes = bytes != section.end() && bytes->is_object() ? *bytes : kNone;
    for (size_t i = 0; i < kSources.size(); ++i) {
        g_maxBytes[i] = Settings::PositiveOr(sizes, kSources[i].settingKey, 0);
    }
}

std::string CheckJsonLimits(std::string_view text, JsonSource source) {
    const JsonLimits limits = LimitsFor(source);
    const std::string name(JsonSourceName(source));
    if (text.size() > limits.maxBytes) {
        return name + ": a text of " + std::to_string(text.size()) +
               " bytes is over the limit of " + std::to_string(limits.maxBytes);
    }
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        return name + ": nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    }
    return "";
}

std::optional<nlohmann::json> ParseJsonInput(std::string_view text, JsonSource source,
                                             std::string& error) {
    return Parse<nlohmann::json>(text, source, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJsonInput(std::string_view text,
                                                            JsonSource source, std::string& error) {
    return Parse<nlohmann::ordered_json>(text, source, error);
}

}  // namespace engine
