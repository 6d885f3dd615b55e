/*
 * Gathers facts about the host into a process-wide state and keeps there what the game asked the
 * phone to do. Init fills the facts, so Info answers with the defaults until it has run.
 * Activities and addresses are only recorded; nothing is launched. Tests steer the answers through
 * the reachability switch and a one-time refusal.
 */
#include "platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/Uri.h"

namespace platform {
namespace {

struct DeviceState {
    DeviceInfo info;
    Reachability reachability = Reachability::ViaLocalArea;
    std::vector<std::string> activities;
    // Runs parallel to activities: entry i holds the extras of action i, so both must grow and
    // clear together.
    std::vector<Device::IntentExtras> activityExtras;
    std::vector<std::string> openedUrls;
    std::optional<std::string> refusal;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Draws 32 random hex digits and puts dashes after the 8th, 12th, 16th and 20th, which gives
// groups of 8-4-4-4-12 and 36 characters in all.
std::string NewDeviceId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id += hex[rd() % 16];
        if (i == 7 || i == 11 || i == 15 || i == 19) id += '-';
    }
    return id;
}

std::string StableDeviceId(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / "device_id";
    // Only a text of exactly 36 characters is accepted; a trailing newline would make it 37 and
    // cause a new id to be written in its place.
    if (auto text = engine::ReadFile(file); text && text->size() == 36) return *text;
    std::string id = NewDeviceId();
    // A failed write still returns the new id, but a later Init may then draw a different one.
    if (!engine::WriteFileAtomic(file, id)) engine::log::Warning("device id could not be stored");
    return id;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            auto colon = line.find(':');
            // In a line such as "model name : X" the value starts two places after the colon, past
            // the space. The first matching line wins.
            if (colon != std::string::npos) return line.substr(colon + 2);
        }
    }
    return "unknown";
}

// The first of the locale variables that is set, as a phone reports its
// interface language.
std::string LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first one with text decides alone: "C.UTF-8"
        // gives "C.", which is not two lowercase letters, so the answer is "en" even if a later
        // variable names a language.
        if (!value || !*value) continue;
        std::string code(value, std::strlen(value) < 2 ? std::strlen(value) : 2);
        const bool letters = code.size() == 2 &&
                             std::islower(static_cast<unsigned char>(code[0])) &&
                             std::islower(static_cast<unsigned char>(code[1]));
        return letters ? code : "en";
    }
    return "en";
}

}  // namespace

void Device::Init(const std::filesystem::path& persistentDataPath) {
    DeviceInfo info;
    info.deviceId = StableDeviceId(persistentDataPath);
    utsname u{};
    uname(&u);
    char host[256] = {};
    // One byte is held back so that a cut-off host name still ends in a zero.
    gethostname(host, sizeof host - 1);
    info.deviceName = host;
    info.deviceModel = u.machine;
    info.deviceType = "Handheld";
    info.operatingSystem = std::string(u.sysname) + " " + u.release;
    info.operatingSystemFamily = "Linux";
    info.processorType = CpuModel();
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // Dividing before multiplying keeps the product small where long has 32 bits: 2097152 pages of
    // 4096 bytes give 2048, then 8388608, then 8192 MB.
    info.systemMemoryMb = static_cast<int>(pages / 1024 * pageSize / 1024);
    info.language = LocaleLanguage();
    // Without a running application the version and package id stay empty.
    if (engine::Application* app = engine::Application::Current()) {
        info.appVersion = app->settings().GetString("app", "version", "1.0.0");
        info.packageId = app->settings().GetString("app", "package_id", "com.tarnvale.merge");
    }
    State().info = std::move(info);
}

const DeviceInfo& Device::Info() {
    return State().info;
}

Reachability Device::NetworkReachability() {
    return State().reachability;
}

void Device::SetNetworkReachability(Reachability reachability) {
    State().reachability = reachability;
}

int Device::UtcOffsetSeconds() {
    engine::Application* app = engine::Application::Current();
    return app ? app->clock().UtcOffsetSeconds() : 0;
}

bool Device::StartActivity(const std::string& action, std::string& error) {
    return StartActivity(action, {}, error);
}

bool Device::StartActivity(const std::string& action, const IntentExtras& extras,
                           std::string& error) {
    DeviceState& state = State();
    if (state.refusal) {
        // Reading the refusal also clears it, so it stops one start only; the refused action is
        // not listed.
        error = *std::exchange(state.refusal, std::nullopt);
        return false;
    }
    state.activities.push_back(action);
    state.activityExtras.push_back(extras);
    return true;
}

const std::vector<Device::IntentExtras>& Device::StartedActivityExtras() {
    return State().activityExtras;
}

const std::vector<std::string>& Device::StartedActivities() {
    return State().activities;
}

void Device::RefuseNextActivity(std::string message) {
    State().refusal = std::move(message);
}

// The device facts and the reachability setting are kept.
void Device::ResetActivities() {
    State().activities.clear();
    State().activityExtras.clear();
    State().openedUrls.clear();
    State().refusal.reset();
}

bool Device::OpenURL(const std::string& url, std::string& error) {
    auto uri = engine::Uri::Parse(url);
    if (uri && (uri->scheme() == "http" || uri->scheme() == "https")) {
        State().openedUrls.push_back(uri->text());
        return true;
    }
    // The store's own links ("market://details?id=...") open the store app,
    // and "mailto:" links the mail app.
    for (std::string_view scheme : {"market:", "mailto:"}) {
        // The scheme match is case-sensitive, a bare "mailto:" is refused, and so is an address
        // with a space, tab or line break.
        if (url.starts_with(scheme) && url.size() > scheme.size() &&
            url.find_first_of(" \t\r\n") == std::string::npos) {
            State().openedUrls.push_back(url);
            return true;
        }
    }
    error = "only http, https, market and mailto addresses open";
    return false;
}

const std::vector<std::string>& Device::OpenedURLs() {
    return State().openedUrls;
}

}  // namespace platform
