#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Facts about the device the game runs on, as a phone would report them.
struct DeviceInfo {
    std::string deviceId;  // stable for one data folder
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;  // "Handheld", "Desktop"
    std::string operatingSystem;
    std::string processorType;
    int systemMemoryMb = 0;
    std::string appVersion;
    std::string packageId;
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
};

}  // namespace platform
