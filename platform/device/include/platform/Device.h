#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Facts about the device the game runs on, as a phone would report them.
struct DeviceInfo {
    std::string deviceId;  // stable for one data folder
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;  // "Handheld", "Desktop"
    std::string operatingSystem;
    std::string operatingSystemFamily;  // "Linux", "Windows", "MacOSX", "Other"
    std::string processorType;
    int processorCount = 0;
    int systemMemoryMb = 0;
    std::string appVersion;
    std::string packageId;
    // The interface language's two-letter code, from the host's locale
    // ("fr_FR.UTF-8" gives "fr"); "en" when it names none.
    std::string language = "en";
};

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

// The device stand-in: facts read from the host, a network-reachability switch
// that tests set, and the local time zone's offset from the application clock.
class Device {
public:
    // Reads the facts; the device id is kept in "device_id" in the data folder.
    static void Init(const std::filesystem::path& persistentDataPath);
    static const DeviceInfo& Info();

    static Reachability NetworkReachability();
    static void SetNetworkReachability(Reachability reachability);
    static bool IsNetworkReachable() { return NetworkReachability() != Reachability::NotReachable; }

    // Seconds to add to UTC for the device's local time (from the running
    // application's clock).
    static int UtcOffsetSeconds();

    // The phone's bridge: asks the game's activity to start an intent with
    // `action` (a settings screen such as "android.settings.WIFI_SETTINGS").
    // Returns false with the platform's message in `error` when it refuses.
    static bool StartActivity(const std::string& action, std::string& error);
    // The same with the intent's text extras (name, value).
    using IntentExtras = std::vector<std::pair<std::string, std::string>>;
    static bool StartActivity(const std::string& action, const IntentExtras& extras,
                              std::string& error);
    // The actions started so far (with the extras of each), and a refusal
    // scripted for the next start.
    static const std::vector<std::string>& StartedActivities();
    static const std::vector<IntentExtras>& StartedActivityExtras();
    static void RefuseNextActivity(std::string message);
    // Forgets the started actions and opened addresses and any refusal.
    static void ResetActivities();

    // Opens `url` in the system browser (the store for a "market:" link, the
    // mail app for a "mailto:" one). Only absolute http and https addresses
    // and store and mail links open; anything else returns false with the
    // reason in `error`.
    static bool OpenURL(const std::string& url, std::string& error);
    // The addresses opened so far.
    static const std::vector<std::string>& OpenedURLs();
};

}  // namespace platform
