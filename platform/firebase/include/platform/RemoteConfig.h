#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/AsyncOperation.h"

namespace platform {

// The remote-configuration service as the game sees it: fetch the server's
// values, activate them, and read a text value per key ("" when the key has
// none). Fetch and activation complete on the main thread.
//
// The stand-in's "server" is a JSON object of key -> JSON text, read from a
// file at each fetch (the --remote-config option) or set by a test; a value
// that is not a string is taken as its JSON text. A fetch completes after a
// simulated delay of real time, and fails when the network is unreachable,
// the server file cannot be read, or a test asked for a failure.
class RemoteConfig {
public:
    static RemoteConfig& DefaultInstance();

    // Fetches the server's values; a fetch younger than `cacheAgeSeconds`
    // is reused instead (0: always fetch).
    std::shared_ptr<engine::AsyncOperation> FetchAsync(double cacheAgeSeconds);
    // Makes the last fetched values the active ones.
    std::shared_ptr<engine::AsyncOperation> ActivateAsync();
    // The active value of `key`, "" when it has none.
    std::string GetString(const std::string& key) const;

    // --- the stand-in's server and script ---
    void UseServerFile(std::filesystem::path file);
    void SetServerValues(std::map<std::string, std::string> values);
    void SetFetchDelay(double realSeconds) { fetchDelay_ = realSeconds; }
    void FailNextFetch(std::string reason) { failNext_ = std::move(reason); }
    // Back to a server without values, nothing fetched or active.
    void Reset();

private:
    bool ReadServer(std::map<std::string, std::string>& values, std::string& error) const;
    void CompleteFetch(engine::AsyncOperation& op);

    std::filesystem::path serverFile_;
    std::map<std::string, std::string> serverValues_;
    double fetchDelay_ = 0.25;
    std::optional<std::string> failNext_;
    std::optional<double> lastFetchRealtime_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
};

}  // namespace platform
