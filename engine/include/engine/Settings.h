#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The settings asset: one JSON object with a section per owner ("backend",
// "save", ...) holding every host, key and switch. An overlay file (the
// `--settings` option) is merged over it member by member, so tests can point
// a single host at a local server.
class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json root) : root_(std::move(root)) {}

    // Reads the base file; returns false (and logs) when it is missing or bad.
    bool LoadBase(const std::filesystem::path& file);
    bool Overlay(const std::filesystem::path& file);
    void Overlay(const nlohmann::json& patch);

    // A section's member, or `fallback` (with a logged error) when it is
    // missing or of another type. Values are never logged: some are secrets.
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback = "") const;
    int GetInt(const std::string& section, const std::string& key, int fallback = 0) const;
    double GetDouble(const std::string& section, const std::string& key, double fallback = 0) const;
    bool GetBool(const std::string& section, const std::string& key, bool fallback = false) const;
    // A whole section (an empty object when missing).
    const nlohmann::json& Section(const std::string& section) const;
    // The member `key` of `object` when it is a whole number above zero, else
    // `fallback`; for optional limits, so a missing one is not logged.
    static size_t PositiveOr(const nlohmann::json& object, const char* key, size_t fallback);

    const nlohmann::json& root() const { return root_; }

private:
    const nlohmann::json* Find(const std::string& section, const std::string& key) const;
    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace engine
