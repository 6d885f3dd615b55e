#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

// The read-only assets, reached by address: a file's path under the assets
// folder without its extension ("config/task_data"). Only files found when the
// catalogue was built can be read, so an address from outside input can never
// reach a file elsewhere.
class AssetCatalog {
public:
    AssetCatalog() = default;
    explicit AssetCatalog(const std::filesystem::path& root);

    bool Contains(const std::string& address) const { return files_.count(address) > 0; }
    std::optional<std::filesystem::path> PathOf(const std::string& address) const;
    std::optional<std::string> LoadText(const std::string& address) const;
    // Reads on a worker thread; completes on the main thread, failing for an
    // unknown address or an unreadable file.
    std::shared_ptr<AsyncResult<std::string>> LoadTextAsync(const std::string& address) const;
    std::vector<std::string> Addresses(const std::string& prefix = "") const;

private:
    std::map<std::string, std::filesystem::path> files_;
};

}  // namespace engine
