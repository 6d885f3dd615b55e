#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/transport/RequestInfo.h"

namespace ZTR {

// The well-known user property keys, sent by their names.
enum class PropertyPreset : int {
    name = 0,
    avatar = 1,
    facebookId = 2,
    email = 3,
    firebaseId = 4,
    lang = 5,
    userType = 6,
    fcmToken = 7,
    scene = 8,
    deviceName = 9,
    ztrid = 10,  // the attribution id
    receiveData = 11,
};

// The key a preset is sent under.
std::string_view PropertyName(PropertyPreset preset);

struct Property {
    PropertyPreset name;
    nlohmann::json value;  // text, number, bool ...
};

// The player's properties as the server keeps them.
struct UserProperties {
    nlohmann::json data = nlohmann::json::object();
    double iapRevenue = 0;
    int32_t iapCount = 0;
    double maxIAP = 0;
    double avgIAP = 0;
};

void from_json(const nlohmann::json& json, UserProperties& properties);

// Server-side user properties. Nothing happens without a core.
class ZTRUser {
public:
    // Key -> value, in the order given.
    using Properties = nlohmann::ordered_json;
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    // A later property of the same preset wins.
    static void SetUserProperties(const std::vector<Property>& properties);
    // Sends now when logged in and online; otherwise parks the values (merged
    // with those parked before, a later value per key winning) and sends them
    // once both hold.
    static void SetUserProperties(const Properties& properties);
    // POST "/api/user/set" of the accepted entries: entries without a key,
    // and names or avatars holding "|", are logged and dropped.
    static RequestInfo ToRequestInfo(const Properties& properties);

    // The raw answer for the given fields.
    static void GetProperties(const std::vector<PropertyPreset>& fields,
                              std::function<void(const std::string&)> onSuccess,
                              ErrorCallback errorCallBack = {});
    // An empty answer gives (200, "Not Found Data"); one that is no record
    // gives (200, reason).
    static void GetProperties(std::function<void(const UserProperties&)> onSuccess,
                              ErrorCallback errorCallBack = {});

    static void UpdateInstallChannel(const std::string& installChannel,
                                     const std::string& userClassify,
                                     ErrorCallback errorCallBack = {});

    // What waits to be sent (an empty object when nothing does).
    static const Properties& Parked() { return _parked; }
    // Forgets the parked values (for a new session).
    static void ResetParked() { _parked = Properties::object(); }

private:
    static inline Properties _parked = Properties::object();
    static inline bool _senderRunning = false;
};

}  // namespace ZTR
