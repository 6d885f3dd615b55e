#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace platform {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };

// Where an installation came from, as the attribution service reports it.
struct AttributionData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string fbInstallReferrer;
};

// The service's answer to one tracked event.
struct AttributionEventResult {
    std::string adid;
    std::string message;
    std::string timestamp;
    std::string eventToken;
    std::string callbackId;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool verbose = false;
    std::function<void(const AttributionData&)> onAttributionChanged;
    std::function<void(const AttributionEventResult&)> onEventSuccess;
    std::function<void(const AttributionEventResult&)> onEventFailure;
};

// The attribution SDK's scene object: its app token and start-manually switch
// come from the settings' "attribution" section ("app_token",
// "start_manually"). The token is never logged.
class AttributionComponent : public engine::Component {
public:
    std::string appToken;
    bool startManually = true;
    AttributionEnvironment environment = AttributionEnvironment::Production;

protected:
    void Awake() override;
};

// The attribution SDK stand-in: started once with a configuration, it tracks
// events into the attribution journal, answers its id and version, and raises
// the callbacks a test scripts. Calls are recorded in ServiceCalls under
// "AttributionSdk::*" (never with the app token).
class AttributionSdk {
public:
    static constexpr const char* kSdkVersion = "unity5.0.3";

    static void Start(AttributionConfig config);
    static bool IsStarted();
    // Tracks through Attribution::TrackEvent; then, once started, raises the
    // scripted event result.
    static void TrackEvent(const std::string& token);
    // The id is known once started; until then it answers "".
    static void GetAdid(const std::function<void(const std::string&)>& onAdid);
    static void GetSdkVersion(const std::function<void(const std::string&)>& onVersion);
    static void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
    static const std::map<std::string, std::string>& GlobalCallbackParameters();

    // --- scripting ---
    static void SetAdid(std::string adid);
    // Raises the attribution-changed callback of the started configuration.
    static void ScriptAttribution(const AttributionData& data);
    // The next tracked events succeed (or fail) with this message.
    static void ScriptEventResults(bool success, std::string message);
    // The first state: not started, no parameters, no scripted results.
    static void Reset();
};

}  // namespace platform
