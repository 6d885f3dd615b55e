/*
 * Turns scenario JSON into scripted backend answers and into a settings overlay. LoadScenario
 * parses all the routes into a local list through ReadAnswer and passes them to the backend only
 * after the last one succeeds. HostsOverlay walks the settings for host keys and then lays the
 * scenario's own settings on top. Both put the server's address in place of the placeholder, so
 * the backend must already have its port.
 */
#include "Scenario.h"

#include <cstdint>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Storage.h"

namespace testing_support {
namespace {

constexpr const char* kBasePlaceholder = "${base}";
constexpr int kMaxPictureSide = 4096;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never scanned again. With
    // "${base}/a" and a 21-character address, the match at 0 is replaced and the next search
    // starts at 21. `from` must not be empty, as an empty string matches everywhere.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Every string of `value`, keys left alone, with the placeholder replaced.
void ReplaceBase(nlohmann::json& value, const std::string& baseUrl) {
    if (value.is_string()) {
        ReplaceAll(value.get_ref<std::string&>(), kBasePlaceholder, baseUrl);
        return;
    }
    if (!value.is_structured()) return;
    // Iterating an object yields its values, which is why keys stay untouched; the strings are
    // edited in place.
    for (auto& item : value) ReplaceBase(item, baseUrl);
}

// A diagonal wash of colour, so a served picture is plainly visible.
std::string GeneratedPng(int width, int height) {
    engine::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are stored row by row, four bytes each. Red at x=3 of width 4 is 3 * 255 / 4
            // = 191, and green stays between 120 and 219, so both fit a byte.
            uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
            pixel[0] = static_cast<uint8_t>(x * 255 / width);
            pixel[1] = static_cast<uint8_t>(120 + y * 100 / height);
            pixel[2] = 220;
            pixel[3] = 255;
        }
    }
    return engine::EncodePng(picture);
}

// The body kinds are tried in a fixed order and the first one present wins, so an entry with both
// "body" and "json" sends "body". With none of them the body stays empty. Fields of the wrong JSON
// type throw, which LoadScenario catches.
bool ReadAnswer(const nlohmann::json& entry, const std::filesystem::path& folder,
                const std::string& baseUrl, FakeBackend::Answer& answer, std::string& error) {
    if (!entry.is_object()) {
        error = "an answer is no JSON object";
        return false;
    }
    answer.status = entry.value("status", 200);
    answer.delaySeconds = entry.value("delaySeconds", 0.0);
    if (entry.contains("contentType")) answer.contentType = entry["contentType"].get<std::string>();
    if (entry.contains("body")) {
        answer.body = entry["body"].get<std::string>();
        ReplaceAll(answer.body, kBasePlaceholder, baseUrl);
    } else if (entry.contains("json")) {
        nlohmann::json body = entry["json"];
        ReplaceBase(body, baseUrl);
        answer.body = body.dump();
    } else if (entry.contains("msgpack")) {
        nlohmann::json body = entry["msgpack"];
        ReplaceBase(body, baseUrl);
        answer.body = FakeBackend::EncodeMessagePack(body);
        if (!entry.contains("contentType")) answer.contentType = "application/x-msgpack";
    } else if (entry.contains("png")) {
        // A missing side reads as 0 and is then refused by the range check, which also caps the
        // bitmap at 4096 * 4096 * 4 bytes, or 64 MiB.
        const int width = entry["png"].value("width", 0);
        const int height = entry["png"].value("height", 0);
        if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
            error = "a png answer needs a width and height of 1 to 4096";
            return false;
        }
        answer.body = GeneratedPng(width, height);
        if (!entry.contains("contentType")) answer.contentType = "image/png";
    } else if (entry.contains("file")) {
        // An absolute path replaces `folder` altogether. The content type remains application/json
        // unless the entry names another.
        const std::filesystem::path file = folder / entry["file"].get<std::string>();
        auto bytes = engine::ReadFile(file);
        if (!bytes) {
            error = "cannot read " + file.string();
            return false;
        }
        answer.body = std::move(*bytes);
    }
    return true;
}

}  // namespace

bool LoadScenario(const nlohmann::json& scenario, const std::filesystem::path& folder,
                  FakeBackend& backend, std::string& error) {
    if (!scenario.is_object() || !scenario.contains("routes") || !scenario["routes"].is_array()) {
        error = "a scenario is a JSON object with a \"routes\" list";
        return false;
    }
    struct Route {
        std::string method, path;
        std::vector<FakeBackend::Answer> answers;
    };
    std::vector<Route> routes;
    int index = 0;
    for (const auto& entry : scenario["routes"]) {
        const std::string where = "route " + std::to_string(index++);
        try {
            Route route{
                entry.at("method").get<std::string>(), entry.at("path").get<std::string>(), {}};
            // Without "answers" the route entry itself serves as its only answer, so the loop
            // below handles both forms alike.
            const nlohmann::json answers =
                entry.contains("answers") ? entry["answers"] : nlohmann::json::array({entry});
            if (!answers.is_array() || answers.empty()) {
                error = where + ": \"answers\" is an empty or no list";
                return false;
            }
            for (const auto& item : answers) {
                FakeBackend::Answer answer;
                if (!ReadAnswer(item, folder, backend.baseUrl(), answer, error)) {
                    error = where + " (" + route.path + "): " + error;
                    return false;
                }
                route.answers.push_back(std::move(answer));
            }
            routes.push_back(std::move(route));
        } catch (const nlohmann::json::exception& e) {
            // Missing "method" or "path" keys end up here too, since at() throws for them.
            error = where + ": " + e.what();
            return false;
        }
    }
    // Nothing below can reject the scenario. Answers are queued in list order, and routes
    // repeating a method and path add to the same queue.
    for (auto& route : routes) {
        for (auto& answer : route.answers) {
            backend.Script(route.method, route.path, std::move(answer));
        }
    }
    return true;
}

namespace {

// The hosts of `settings`, pointed at `baseUrl`; empty where there is none.
nlohmann::json PointHosts(const nlohmann::json& settings, const std::string& baseUrl) {
    nlohmann::json overlay = nlohmann::json::object();
    if (!settings.is_object()) return overlay;
    for (const auto& [key, value] : settings.items()) {
        if (value.is_object()) {
            nlohmann::json inner = PointHosts(value, baseUrl);
            // Sections without a host are dropped, and arrays are not entered. {"api":
            // {"main_host": "x", "retries": 3}, "ui": {"scale": 1}} becomes {"api": {"main_host":
            // baseUrl}}.
            if (!inner.empty()) overlay[key] = std::move(inner);
        } else if (value.is_string() && key.ends_with("_host")) {
            overlay[key] = baseUrl;
        }
    }
    return overlay;
}

}  // namespace

nlohmann::json HostsOverlay(const nlohmann::json& settings, const nlohmann::json& scenario,
                            const std::string& baseUrl) {
    nlohmann::json overlay = PointHosts(settings, baseUrl);
    if (scenario.is_object() && scenario.contains("settings")) {
        nlohmann::json extra = scenario["settings"];
        ReplaceBase(extra, baseUrl);
        // A merge patch goes key by key into nested objects, with the scenario's values winning; a
        // null there removes the key from the overlay.
        overlay.merge_patch(extra);
    }
    return overlay;
}

}  // namespace testing_support
