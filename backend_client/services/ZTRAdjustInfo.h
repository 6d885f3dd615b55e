#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/session/ConfigResponse.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/AttributionSdk.h"

namespace ZTR {

// One row of the packaged "p-tracking" table.
struct PTrackingItem {
    std::string eventName;
    std::string eventToken;
};

void from_json(const nlohmann::json& json, PTrackingItem& item);

// Connects the library to the attribution service: starts it once the
// backend's configuration chose the environment, hands the library the
// attribution id and the SDK's version, reports the install's attribution and
// sends the milestone events the packaged table names. Lives for the run.
class ZTRAdjustInfo : public engine::Component {
public:
    static constexpr const char* kTableAsset = "p-tracking";

    std::string pluginVersion = "0.0.0.3";
    platform::AttributionEnvironment adjustEnvironment =
        platform::AttributionEnvironment::Production;
    engine::Ref<platform::AttributionComponent> adjustObj;
    std::map<std::string, PTrackingItem> dictPtracking;
    std::vector<std::string> eventOnlyOne;

    // Told whether the installation is organic when the attribution arrives;
    // the game keeps the answer.
    static inline std::function<void(bool organic)> OnUserOrganic;

    const std::string& GetPluginVersion() const { return pluginVersion; }

    void ZTRCore_OnGetConfig(const ConfigResponse& response);
    void ZTRCore_OnLoginSuccess();
    void ZTRAnalytics_OnMainLevelLog(const std::string& currentLevel, LevelTrackingStatus status);
    void ZTRAnalytics_OnAdimpressionLog(const std::string& currentLevel, const std::string& adType);
    void SendAdjustEvent(const std::string& token);
    void AddEventOnlyOne(const std::string& token);
    // The rows by name; none when the text is missing, unreadable or names
    // a row twice (each logged).
    static std::map<std::string, PTrackingItem> ReadTable(const std::optional<std::string>& text);
    // Whole days from the install date to today's server date, or -1.
    int GetRetention() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadTable();
    void SetAdjustInfo();
    void SetGlobalParameters();
    void StartAdjust();
    // The row's token once: sent and remembered unless sent before.
    void SendOnce(const std::string& eventName);
    void SendDaily(const char* lastKey, const std::string& eventName);
    static void OnAttributionChanged(const platform::AttributionData& data);

    int _configListener = 0;
    int _loginListener = 0;
    int _levelListener = 0;
    int _impressionListener = 0;
    bool _started = false;
};

}  // namespace ZTR
