#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Storage.h"
#include "platform/FirebaseAuth.h"

// The file of the settings' default Google account in a cloud folder, as
// Firebase names its node.
inline std::string GoogleNode() {
    return platform::FirebaseAuth::UserIdOf(platform::SignInProvider::Google,
                                            "player.google@tarnvale.example") +
           ".json";
}

// The record the default Google account's node holds in `cloudDir`; a
// discarded value when there is none or it is unreadable.
inline nlohmann::json CloudNode(const std::filesystem::path& cloudDir) {
    return nlohmann::json::parse(engine::ReadFile(cloudDir / GoogleNode()).value_or(""), nullptr,
                                 false);
}
