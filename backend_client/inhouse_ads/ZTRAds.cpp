/*
 * Builds the requests to the ad server and turns its answers into typed callbacks. Each call
 * fetches the core, gives up silently without one, and otherwise starts a routine that sends the
 * request, so results arrive through callbacks and not as return values. GetConfig and GetAdSource
 * map failures to a default answer, while LoadAds and ActionAds pass them to the caller's error
 * callback.
 */
#include "backend_client/inhouse_ads/ZTRAds.h"

#include <charconv>
#include <system_error>

#include "backend_client/session/Trim.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

std::string AdsUrl(const std::string& path) {
    return DomainHelper::FormatUrl(DomainHelper::domainAds, path);
}

std::string TypeNumber(ZTRAdsType type) {
    return std::to_string(static_cast<int32_t>(type));
}

// The answer as a decimal integer; OutHouse for anything else.
AdSourceType ParseAdSource(const std::string& answer) {
    // After trimming, "0" gives InHouse and "1" OutHouse. An empty text, "1x", "+1" or a number
    // too large for int32_t fails the test below, which demands that the whole text was consumed.
    const std::string text = Trim(answer);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return AdSourceType::OutHouse;
    }
    // The value is not checked against the enum, so "7" comes back as an unnamed AdSourceType;
    // callers should compare with InHouse and treat the rest as OutHouse.
    return static_cast<AdSourceType>(value);
}

}  // namespace

void from_json(const nlohmann::json& json, ZTRAds::AdsConfig& config) {
    JsonFields::Read(json, "fileLimitCount", config.fileLimitCount);
    JsonFields::Read(json, "enableFirstRequestAds", config.enableFirstRequestAds);
}

void ZTRAds::GetConfig(std::function<void(const AdsConfig&)> callBack) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    auto answer = [callBack](const AdsConfig& config) {
        SafeCall("the in-house ads configuration callback", callBack, config);
    };
    auto onSuccess = [answer](std::optional<AdsConfig> config) {
        // A successful answer can still hold no configuration; the defaults of AdsConfig (60
        // files, first request enabled) then stand in.
        answer(config.value_or(AdsConfig{}));
    };
    auto onError = [answer](int64_t, const std::string&) { answer(AdsConfig{}); };
    core->StartRoutine(core->SendRequest<std::optional<AdsConfig>>(
        RequestInfo(AdsUrl(GetConfigUrl), "GET"), onSuccess, onError, true));
}

void ZTRAds::LoadAds(ZTRAdsType type, std::function<void(const Campaign&)> onComplete,
                     ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    std::function<void(std::optional<Campaign>)> onSuccess;
    if (onComplete) {
        onSuccess = [onComplete](std::optional<Campaign> campaign) {
            // When the server has no campaign for the type, neither callback runs: the request
            // succeeded, but there is nothing to hand over.
            if (campaign) onComplete(*campaign);
        };
    }
    core->StartRoutine(core->SendRequest<std::optional<Campaign>>(
        RequestInfo(AdsUrl(LoadAdsUrl + TypeNumber(type)), "GET"), std::move(onSuccess),
        std::move(errorCallback), true));
}

void ZTRAds::ActionAds(ActionAdsData::AdsActionType act, ZTRAdsType type, const std::string& campId,
                       std::function<void()> onComplete, ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(AdsUrl(ActionAdUrl), "POST");
    const nlohmann::ordered_json body =
        ActionAdsData{campId, static_cast<int32_t>(act), static_cast<int32_t>(type)};
    // Written without line breaks. The replace handler swaps invalid UTF-8, say in a campaign id,
    // for the replacement character, where the default handler would throw.
    const std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.SetBodyRaw({text.begin(), text.end()});
    std::function<void(std::string)> onSuccess;
    // The wrapper drops the answer's text. Without `onComplete` the handler stays empty, so an
    // empty function is never wrapped and called.
    if (onComplete) onSuccess = [onComplete](const std::string&) { onComplete(); };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onSuccess),
                                                      std::move(errorCallback), true));
}

void ZTRAds::GetAdSource(ZTRAdsType type, std::function<void(AdSourceType)> onComplete) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    auto onSuccess = [onComplete](const std::string& answer) {
        SafeCall("the ad source callback", onComplete, ParseAdSource(answer));
    };
    // An ad request waits for this answer, so a failure must also reach `onComplete`; OutHouse
    // lets the show go on without the server.
    auto onError = [onComplete](int64_t, const std::string&) {
        SafeCall("the ad source callback", onComplete, AdSourceType::OutHouse);
    };
    core->StartRoutine(core->SendRequest<std::string>(
        RequestInfo(AdsUrl(GetAdSourceUrl + "?type=" + TypeNumber(type)), "GET"), onSuccess,
        onError, true));
}

}  // namespace ZTR
