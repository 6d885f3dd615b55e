/*
 * Moves configuration values through three stages: the server (a file or a map), the fetched
 * values and the active values. FetchAsync fills the second stage and ActivateAsync copies it to
 * the third, the only one GetString reads, so new values stay invisible until activated. A failed
 * fetch changes neither of the later stages.
 */
#include "platform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "Delayed.h"
#include "engine/Application.h"
#include "engine/JsonInput.h"
#include "engine/Storage.h"
#include "platform/Device.h"

namespace platform {

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig instance;
    return instance;
}

void RemoteConfig::Reset() {
    *this = RemoteConfig();
}

// File and map exclude each other: setting one clears the other, and ReadServer uses the map when
// the path is empty.
void RemoteConfig::UseServerFile(std::filesystem::path file) {
    serverFile_ = std::move(file);
    serverValues_.clear();
}

void RemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
    serverFile_.clear();
    serverValues_ = std::move(values);
}

std::shared_ptr<engine::AsyncOperation> RemoteConfig::FetchAsync(double cacheAgeSeconds) {
    auto op = std::make_shared<engine::AsyncOperation>();
    engine::Application* app = engine::Application::Current();
    if (!app) {
        op->Fail("no running application");
        return op;
    }
    const double now = app->realtimeSinceStartup();
    // With an age of 60 and a last fetch at 100 s, a call at 150 s reuses it, while one at 160 s
    // fetches again because the comparison is strict. The reuse path skips CompleteFetch, so a
    // scripted failure stays armed for the next real fetch.
    if (cacheAgeSeconds > 0 && lastFetchRealtime_ && now - *lastFetchRealtime_ < cacheAgeSeconds) {
        app->Post([op] { op->Complete(); });
        return op;
    }
    AfterRealSeconds(fetchDelay_, [this, op] { CompleteFetch(*op); });
    return op;
}

void RemoteConfig::CompleteFetch(engine::AsyncOperation& op) {
    if (failNext_) {
        // The reason is moved out before the reset that destroys it.
        std::string reason = std::move(*failNext_);
        failNext_.reset();
        op.Fail(reason);
        return;
    }
    if (!Device::IsNetworkReachable()) {
        op.Fail("the network is not reachable");
        return;
    }
    // Read into a local map, so an error part way leaves fetched_ as it was.
    std::map<std::string, std::string> values;
    std::string error;
    if (!ReadServer(values, error)) {
        op.Fail(error);
        return;
    }
    fetched_ = std::move(values);
    // Set only on success and at completion, so a failed fetch never counts as recent and the
    // cache age excludes the delay.
    lastFetchRealtime_ = engine::Application::Current()->realtimeSinceStartup();
    op.Complete();
}

bool RemoteConfig::ReadServer(std::map<std::string, std::string>& values,
                              std::string& error) const {
    if (serverFile_.empty()) {
        values = serverValues_;
        return true;
    }
    auto text = engine::ReadFile(serverFile_);
    if (!text) {
        error = "cannot read the remote configuration file " + serverFile_.string();
        return false;
    }
    // Refused whole, before any value is copied or dumped, when it is too long or too deep.
    std::string problem;
    auto root = engine::ParseJsonInput(*text, engine::JsonSource::RemoteConfiguration, problem);
    if (!root) {
        error = "the remote configuration file " + serverFile_.string() + " is refused: " + problem;
        return false;
    }
    if (!root->is_object()) {
        error = "the remote configuration file " + serverFile_.string() +
                " is not a JSON object of key -> JSON text";
        return false;
    }
    for (auto& [key, value] : root->items()) {
        // A string is taken without its JSON quotes, anything else as JSON text: "abc" gives abc,
        // 5 gives 5 and [1, 2] gives [1,2].
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

std::shared_ptr<engine::AsyncOperation> RemoteConfig::ActivateAsync() {
    auto op = std::make_shared<engine::AsyncOperation>();
    engine::Application* app = engine::Application::Current();
    if (!app) {
        op->Fail("no running application");
        return op;
    }
    app->Post([this, op] {
        // Copied when the posted task runs, so a fetch completed before then is included. The
        // whole map is replaced: a key the server dropped reads as "" from here on.
        active_ = fetched_;
        op->Complete();
    });
    return op;
}

std::string RemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? "" : it->second;
}

}  // namespace platform
