/*
 * Looks up texts by key in the chosen language, then in the default language's table, and finally
 * falls back to the key itself. Tables are merged from the JSON assets under the language's
 * folder. The constructor loads the default language, which stays in memory as the fallback, and
 * SetLanguage swaps only the current table. FormatText is independent of the tables and fills
 * numbered placeholders.
 */
#include "engine/Localization.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/Assets.h"

namespace engine {
namespace {

constexpr std::string_view kLangFolder = "lang/";

// The language code of an address "lang/<code>/<file>", or "".
std::string LanguageOf(const std::string& address) {
    // "lang/en/menu.json" gives "en"; "lang/menu.json" has no second slash and gives "".
    if (address.compare(0, kLangFolder.size(), kLangFolder) != 0) return "";
    size_t slash = address.find('/', kLangFolder.size());
    if (slash == std::string::npos) return "";
    return address.substr(kLangFolder.size(), slash - kLangFolder.size());
}

bool IsJson(const AssetCatalog& assets, const std::string& address) {
    auto path = assets.PathOf(address);
    return path && path->extension() == ".json";
}

}  // namespace

Localization::Localization(const AssetCatalog& assets)
    : assets_(assets), language_(kDefaultLanguage) {
    Load(language_, english_);
    table_ = english_;
}

bool Localization::SetLanguage(const std::string& code) {
    // Choosing the current language again succeeds without reloading or raising the event.
    if (code == language_) return true;
    // Loaded into a local table, so a failed load leaves the current language untouched.
    std::map<std::string, std::string> table;
    if (!Load(code, table)) {
        log::Warning(Cat("no texts for language '", code, "'; keeping '", language_, "'"));
        return false;
    }
    language_ = code;
    table_ = std::move(table);
    // Raised after both members have changed, so a listener that calls Get reads the new texts.
    languageChanged.Invoke(language_);
    return true;
}

std::vector<std::string> Localization::Languages() const {
    // The set removes the repeats from languages with several files and sorts the codes.
    std::set<std::string> codes;
    for (const std::string& address : assets_.Addresses(std::string(kLangFolder))) {
        std::string code = LanguageOf(address);
        if (!code.empty() && IsJson(assets_, address)) codes.insert(code);
    }
    return {codes.begin(), codes.end()};
}

// Merges the language's files in address order; a later file's key wins,
// with a warning. A file that is not a JSON object is skipped, and so is a
// value that is not a text. A language has a table when one file is readable.
bool Localization::Load(const std::string& code, std::map<std::string, std::string>& table) const {
    // A slash in the code would reach into a deeper folder.
    if (code.empty() || code.find('/') != std::string::npos) return false;
    // The closing slash keeps "en" from also matching "en-GB".
    std::string prefix = std::string(kLangFolder) + code + "/";
    bool found = false;
    for (const std::string& address : assets_.Addresses(prefix)) {
        if (!IsJson(assets_, address)) continue;
        auto text = assets_.LoadText(address);
        // With exceptions off, a syntax error or an empty text yields a discarded value, which the
        // object test below rejects.
        nlohmann::json root = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!root.is_object()) {
            log::Error(Cat("texts '", address, "' are not a JSON object; skipped"));
            continue;
        }
        found = true;
        for (auto& [key, value] : root.items()) {
            if (!value.is_string()) {
                log::Warning(Cat("texts '", address, "': '", key, "' is not a text; skipped"));
                continue;
            }
            auto [it, added] = table.insert_or_assign(key, value.get<std::string>());
            if (!added) log::Warning(Cat("texts '", address, "' define '", key, "' again"));
        }
    }
    return found;
}

// For an unknown key the result refers to the argument itself, so it lives only as long as that
// string; a reference into the current table ends with the next language change.
const std::string& Localization::Get(const std::string& key) const {
    if (auto it = table_.find(key); it != table_.end()) return it->second;
    if (auto it = english_.find(key); it != english_.end()) return it->second;
    return key;
}

// "{0} of {1}" with 3 and 10 gives "3 of 10". Inserted arguments are not scanned again, so braces
// inside them stay as they are.
std::string Localization::FormatText(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        std::string_view inside = text.substr(open + 1, close - open - 1);
        size_t index = 0;
        // At most three digits, which also keeps the index from overflowing.
        bool numeric = !inside.empty() && inside.size() < 4;
        for (char c : inside) {
            numeric = numeric && c >= '0' && c <= '9';
            if (numeric) index = index * 10 + static_cast<size_t>(c - '0');
        }
        out.append(text.substr(i, open - i));
        if (numeric && index < args.size()) {
            out.append(args[index]);
        } else {
            // A placeholder that is not a number or has no argument stays visible, braces
            // included.
            out.append(text.substr(open, close - open + 1));
        }
        i = close + 1;
    }
    // Also copies the tail after an unclosed brace.
    out.append(text.substr(i));
    return out;
}

}  // namespace engine
