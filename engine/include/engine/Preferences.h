#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The key-value preference store for small flags, counters, time stamps and
// caches. A key holds one type; reading it as another type gives the default.
// Changes are kept in memory until Save() (or the application's pause or exit)
// writes the whole store atomically to one file.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Hands the store to the background writer (BackgroundWriter), which
    // logs a failed write. Returns true once the store is queued.
    bool Save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(const std::string& key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
