#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Manager.h"

namespace platform {
struct SignInResult;
}

// The Facebook side of the player's account: the SDK's start, which signs a
// returning player in to Firebase again, the login and the log-out. Graph
// requests go over HTTP to the host of the setting "signin"."graph_host";
// with no host set (the default) nothing is sent.
class FacebookController : public engine::Manager<FacebookController> {
public:
    // The SDK's dialog covers the game: the game stands still until it is
    // shown again.
    static void OnGameHidden(bool isGameShown);
    // The login with the read permission "public_profile", then Firebase and
    // the cloud exchange; the outcome shows on the login panel.
    static void LoginWithFaceBook();
    // Logs out of Facebook and of Firebase.
    static void LogOutFacebook();

    // A graph answer: the body, or what went wrong.
    struct GraphAnswer {
        std::string error;  // empty on success
        std::string body;
    };
    using GraphCallback = std::function<void(const GraphAnswer&)>;

    // Most bytes of a JSON answer of the graph.
    static constexpr size_t kMostJsonBytes = 64 * 1024;

    // GETs `path` ("/me?fields=id,name") on the graph host; `onAnswer` hears
    // the answer on the main thread, unless `owner` (when given) was disabled
    // or destroyed first. False, sending nothing, without a host.
    static bool GraphGet(engine::Component* owner, const std::string& path, size_t maxBodyBytes,
                         GraphCallback onAnswer);

    // The answer's JSON object, or nothing when it failed or holds none.
    static std::optional<nlohmann::json> ReadObject(const GraphAnswer& answer);
    // The member "id" of a graph object when it is a usable graph id (a
    // string or a whole number of 1 to 20 digits); nothing otherwise.
    static std::optional<std::string> ReadGraphId(const nlohmann::json& object);

    // The player's own profile: the picture is downloaded, written as PNG to
    // "profile_pic.png" and handed to the live-ops hub; the id and the name
    // go into the save record and to the backend.
    static void GetFacebookProfile();

protected:
    void OnRegistration() override;

private:
    static void InitCallback();
    // Reports the activation and signs a logged-in player in to Firebase.
    static void ActivateAndSignIn();
    static void AuthCallback(const platform::SignInResult& result);
};
