#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class Component;
}

// The Facebook side of the player's account. Graph requests go over HTTP to
// the host of the setting "signin"."graph_host"; with no host set (the
// default) nothing is sent.
class FacebookController {
public:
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
};
