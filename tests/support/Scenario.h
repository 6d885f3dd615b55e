#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "FakeBackend.h"

namespace testing_support {

// Scripts a FakeBackend from a scenario: a JSON object whose "routes" list
// {"method", "path", and one answer or "answers": [...]} (a path may carry
// a query, matched as FakeBackend::Script says). An answer has
// "status" (200), "contentType" and "delaySeconds", and its body as one of
// "body" (text), "json" (any JSON, written compactly), "msgpack" (JSON
// written as MessagePack), "png" ({"width", "height"}: a generated picture)
// or "file" (read from beside the scenario). "${base}" in a text or JSON body
// stands for the server's address. False with `error` naming the route when
// the scenario is malformed; nothing is scripted then.
bool LoadScenario(const nlohmann::json& scenario, const std::filesystem::path& folder,
                  FakeBackend& backend, std::string& error);

// `settings` (the game's settings) with every value of a key ending in
// "_host" pointed at `baseUrl` (nothing else of the settings kept), merged with the
// scenario's own "settings" object: an overlay pointing every host at the
// server.
nlohmann::json HostsOverlay(const nlohmann::json& settings, const nlohmann::json& scenario,
                            const std::string& baseUrl);

}  // namespace testing_support
