#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend_client/inhouse_ads/AdsRecords.h"

namespace ZTR {

// The client of the in-house ad server. Every request needs a login; nothing
// happens (and nothing calls back) without a core.
class ZTRAds {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    struct AdsConfig {
        int32_t fileLimitCount = 60;
        bool enableFirstRequestAds = true;
    };

    static inline const std::string GetConfigUrl = "/api/ads/config";
    static inline const std::string LoadAdsUrl = "/api/ads/load?type=";
    static inline const std::string ActionAdUrl = "/api/ads/interact";
    static inline const std::string GetAdSourceUrl = "/api/ads/getAdSource";

    // Calls back once: with the server's configuration, or with the default
    // one when there is none or the request failed. A callback that throws is
    // logged.
    static void GetConfig(std::function<void(const AdsConfig&)> callBack);
    static void LoadAds(ZTRAdsType type, std::function<void(const Campaign&)> onComplete,
                        ErrorCallback errorCallback = {});
    static void ActionAds(ActionAdsData::AdsActionType act, ZTRAdsType type,
                          const std::string& campId, std::function<void()> onComplete = {},
                          ErrorCallback errorCallback = {});
    // Which source should serve `type`; every failure answers OutHouse.
    static void GetAdSource(ZTRAdsType type, std::function<void(AdSourceType)> onComplete);
};

void from_json(const nlohmann::json& json, ZTRAds::AdsConfig& config);

}  // namespace ZTR
