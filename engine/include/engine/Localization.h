#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"

namespace engine {

class AssetCatalog;

// The texts of one language, looked up by key. A language's table is every
// JSON file under "lang/<code>/" in the assets, each a flat object of key to
// text, merged. English ("en") is the default. A missing key reads as the
// key itself, so a forgotten text shows up without breaking the screen.
class Localization {
public:
    static constexpr const char* kDefaultLanguage = "en";

    explicit Localization(const AssetCatalog& assets);

    // Loads `code` and tells the listeners. Returns false (and keeps the
    // current table) when the assets hold no table for it. Switching to the
    // current language reloads nothing and tells no one.
    bool SetLanguage(const std::string& code);
    const std::string& language() const { return language_; }
    // The codes that have a table, in alphabetical order.
    std::vector<std::string> Languages() const;

    // Whether the current language has its own text for `key`.
    bool Has(const std::string& key) const { return table_.count(key) > 0; }
    const std::string& Get(const std::string& key) const;
    // The text of `key` with "{0}", "{1}", ... replaced by the arguments.
    template <class... Args>
    std::string Format(const std::string& key, const Args&... args) const {
        return FormatText(Get(key), {Cat(args)...});
    }
    // Replaces "{N}" by the N-th argument; a placeholder without an argument
    // stays as written.
    static std::string FormatText(std::string_view text, const std::vector<std::string>& args);

    // Called with the new language's code after every switch.
    Event<const std::string&> languageChanged;

private:
    bool Load(const std::string& code, std::map<std::string, std::string>& table) const;

    const AssetCatalog& assets_;
    std::string language_;
    std::map<std::string, std::string> table_;
    std::map<std::string, std::string> english_;
};

}  // namespace engine
