/*
 * Maps asset addresses to files under one root folder and loads them as text. The constructor
 * scans the folder once, and later lookups use that map, so files added afterwards are not found.
 * LoadText reports a missing asset as nullopt, while LoadTextAsync hands the read to the
 * application's background runner and signals trouble through exceptions or a failed result.
 */
#include "engine/Assets.h"

#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

AssetCatalog::AssetCatalog(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        log::Error(Cat("assets folder ", root.string(), " not found"));
        return;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root, ec);
        // An error here skips just this file: increment(ec) overwrites ec before the loop
        // condition tests it again.
        if (ec) continue;
        // The address drops the extension and keeps the folders: "ui/menu.json" becomes "ui/menu",
        // and a top-level "title.txt" becomes "title".
        std::string address = rel.parent_path().empty()
                                  ? rel.stem().string()
                                  : (rel.parent_path() / rel.stem()).generic_string();
        files_.emplace(address, it->path());
    }
}

std::optional<std::filesystem::path> AssetCatalog::PathOf(const std::string& address) const {
    auto it = files_.find(address);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetCatalog::LoadText(const std::string& address) const {
    auto path = PathOf(address);
    return path ? ReadFile(*path) : std::nullopt;
}

std::shared_ptr<AsyncResult<std::string>> AssetCatalog::LoadTextAsync(
    const std::string& address) const {
    Application* app = Application::Current();
    auto path = PathOf(address);
    if (!app) {
        auto result = std::make_shared<AsyncResult<std::string>>();
        result->Fail("no running application");
        return result;
    }
    // The lookup is done beforehand and the job holds copies, so it does not touch files_ or need
    // the catalog to stay alive.
    return app->RunInBackground<std::string>([path, address]() -> std::string {
        if (!path) throw std::runtime_error("unknown asset address '" + address + "'");
        auto text = ReadFile(*path);
        if (!text) throw std::runtime_error("cannot read asset '" + address + "'");
        return *text;
    });
}

std::vector<std::string> AssetCatalog::Addresses(const std::string& prefix) const {
    std::vector<std::string> found;
    for (auto& [address, path] : files_) {
        if (address.compare(0, prefix.size(), prefix) == 0) found.push_back(address);
    }
    return found;
}

}  // namespace engine
