/*
 * Feeds the attribution SDK from the library's own events. A configuration answer sets the
 * environment and the global parameters, and the first one also starts the SDK and subscribes to
 * level and ad events. Those events, and logins, are turned into names that are looked up in the
 * packaged table, whose token is what goes out. What was sent already is kept in the preferences,
 * as a token list for one-time events and a day mark per ad kind, so the limits carry over to
 * later runs.
 */
#include "backend_client/services/ZTRAdjustInfo.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>

#include "backend_client/session/Ticks.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/JsonHelper.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace ZTR {
namespace {

using platform::AttributionEnvironment;
using platform::AttributionSdk;

constexpr const char* kSentKey = "ztr_adjust_send";
constexpr const char* kAdFullKey = "ztr_show_ad_full";
constexpr const char* kAdRewardKey = "ztr_show_ad_reward";
constexpr const char* kInterLastKey = "ztr_show_ad_inter_last";
constexpr const char* kBannerLastKey = "ztr_show_ad_banner_last";
constexpr const char* kRewardLastKey = "ztr_show_ad_reward_last";
// The object of the attribution SDK in the first scene.
constexpr const char* kAdjustObjectName = "Adjust";

// The pattern must contain {0}: without it find gives npos and replace throws. Show_reward_{0}
// with 3 gives Show_reward_3.
std::string Numbered(const std::string& pattern, int n) {
    std::string name = pattern;
    name.replace(name.find("{0}"), 3, std::to_string(n));
    return name;
}

// The backend's ad type of a text: its name or its number.
std::optional<AdType> ParseAdType(const std::string& text) {
    static const std::map<std::string, AdType> kNames{
        {"interstitial", AdType::interstitial},
        {"videoReward", AdType::videoReward},
        {"banner", AdType::banner},
        {"interstitialReward", AdType::interstitialReward},
        {"native", AdType::native},
        {"appOpenAd", AdType::appOpenAd},
        {"collapsibleBanner", AdType::collapsibleBanner},
        {"MREC", AdType::MREC},
        {"offerWall", AdType::offerWall},
        {"banner300x250", AdType::banner300x250}};
    if (auto found = kNames.find(text); found != kNames.end()) return found->second;
    // At most three digits reach stoi, so it cannot overflow. "7" and "007" both give 7, while
    // "0", "11" and "1234" give nothing.
    if (!text.empty() && std::all_of(text.begin(), text.end(), ::isdigit) && text.size() < 4) {
        int value = std::stoi(text);
        if (value >= 1 && value <= 10) return static_cast<AdType>(value);
    }
    return std::nullopt;
}

std::chrono::sys_days ServerToday(const ZTRCoreBase& core) {
    return std::chrono::floor<std::chrono::days>(core.GetServerUtcTime());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void from_json(const nlohmann::json& json, PTrackingItem& item) {
    JsonFields::Read(json, "eventName", item.eventName);
    JsonFields::Read(json, "eventToken", item.eventToken);
}

void ZTRAdjustInfo::Awake() {
    _configListener = ZTRCoreBase::OnGetConfig.Add(
        [this](const ConfigResponse& response) { ZTRCore_OnGetConfig(response); });
    _loginListener = ZTRCoreBase::OnLoginSuccess.Add([this] { ZTRCore_OnLoginSuccess(); });
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    LoadTable();
    std::string sent = engine::Prefs().GetString(kSentKey);
    // Splits the comma-joined list that AddEventOnlyOne wrote: "a,b" gives a, then starts again at
    // 2 and gives b, where the lack of a further comma ends the loop. Empty pieces are dropped, so
    // "a," gives only a.
    size_t start = 0;
    while (!sent.empty() && start <= sent.size()) {
        size_t comma = sent.find(',', start);
        std::string token = sent.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!token.empty()) eventOnlyOne.push_back(token);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// The listeners capture this, so they have to go before the component does. The first two ids come
// from Awake, the last two from the first configuration answer and are 0 until then.
void ZTRAdjustInfo::OnDestroy() {
    ZTRCoreBase::OnGetConfig.Remove(_configListener);
    ZTRCoreBase::OnLoginSuccess.Remove(_loginListener);
    ZTRAnalytics::OnMainLevelLog.Remove(_levelListener);
    ZTRAnalytics::OnAdimpressionLog.Remove(_impressionListener);
}

void ZTRAdjustInfo::LoadTable() {
    dictPtracking = ReadTable(engine::App().assets().LoadText(kTableAsset));
}

std::map<std::string, PTrackingItem> ZTRAdjustInfo::ReadTable(
    const std::optional<std::string>& text) {
    std::map<std::string, PTrackingItem> table;
    if (!text) {
        LogUtil::LogError("Cannot load tracking data: file not found.");
        return table;
    }
    std::vector<PTrackingItem> rows;
    try {
        rows = Extension::JsonHelper::ArrayFromJson<PTrackingItem>(*text);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("Cannot load tracking data: ") + e.what());
        return table;
    }
    // Names are counted first, because filling the map directly would let a later row silently
    // replace an earlier one.
    std::map<std::string, int> counts;
    for (const auto& row : rows) ++counts[row.eventName];
    bool duplicates = false;
    for (const auto& [name, count] : counts) {
        if (count < 2) continue;
        duplicates = true;
        LogUtil::LogError("Duplicate eventName: " + name + " appears " + std::to_string(count) +
                          " times");
    }
    // One repeated name rejects the whole table: with rows a, a and b, even b is not available,
    // and no table event is sent.
    if (duplicates) return table;
    LogUtil::Log("✅ No duplicate eventName found.");
    for (auto& row : rows) table[row.eventName] = row;
    return table;
}

void ZTRAdjustInfo::ZTRCore_OnGetConfig(const ConfigResponse& response) {
    // An environment that is neither of the two keeps the previous choice, at first Production.
    if (response.environment == Environment::Production) {
        adjustEnvironment = AttributionEnvironment::Production;
    } else if (response.environment == Environment::Development) {
        adjustEnvironment = AttributionEnvironment::Sandbox;
    }
    // Must come before StartAdjust, which uses the component found here. This call and the next
    // run on every configuration answer, so the component and the parameters follow the latest
    // one.
    SetAdjustInfo();
    SetGlobalParameters();
    // A later configuration answer must not start the SDK or subscribe again.
    if (std::exchange(_started, true)) return;
    StartAdjust();
    _levelListener = ZTRAnalytics::OnMainLevelLog.Add(
        [this](const std::string& level, LevelTrackingStatus status) {
            ZTRAnalytics_OnMainLevelLog(level, status);
        });
    _impressionListener = ZTRAnalytics::OnAdimpressionLog.Add(
        [this](const std::string& level, const std::string& adType) {
            ZTRAnalytics_OnAdimpressionLog(level, adType);
        });
}

void ZTRAdjustInfo::SetAdjustInfo() {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    try {
        core->SetFunctionGetAdjustId([](std::function<void(std::string)> answer) {
            AttributionSdk::GetAdid([answer](const std::string& id) { answer(id); });
        });
        engine::GameObject* object = engine::App().world().FindActiveObject(kAdjustObjectName);
        auto* component = object ? object->GetComponent<platform::AttributionComponent>() : nullptr;
        if (!component) {
            LogUtil::LogError("No attribution SDK object \"Adjust\" in the scene");
            return;
        }
        adjustObj = component;
        component->environment = adjustEnvironment;
        const std::string environment =
            adjustEnvironment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
        // Token and environment are copied into the callback, which may run after this method has
        // returned; the core is looked up afresh there for the same reason.
        const std::string token = component->appToken;
        AttributionSdk::GetSdkVersion([token, environment](const std::string& version) {
            if (auto* core = ZTRCoreBase::GetInstance()) {
                core->SetAdjustInfo(AdjustInfo(token, environment, version));
            }
        });
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("SetAdjustInfo error: ") + e.what());
    }
}

void ZTRAdjustInfo::SetGlobalParameters() {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    const LoginInfo& info = core->GetLoginInfo();
    AttributionSdk::AddGlobalCallbackParameter("appId", info.appId);
    AttributionSdk::AddGlobalCallbackParameter("deviceId", info.deviceId);
    AttributionSdk::AddGlobalCallbackParameter("appVersion", info.version);
    AttributionSdk::AddGlobalCallbackParameter("os", std::to_string(info.os));
}

void ZTRAdjustInfo::StartAdjust() {
    platform::AttributionComponent* component = adjustObj.Get();
    if (!component) return;
    // A manual start is required because the environment is known only after the configuration
    // answer; an SDK that starts itself would not wait for it.
    if (!component->startManually) {
        LogUtil::LogError("Please set Adjust is Start SDK Manually!");
        return;
    }
    if (component->appToken.empty()) {
        LogUtil::LogError("The attribution SDK has no app token; it is not started");
        return;
    }
    const bool sandbox = adjustEnvironment == AttributionEnvironment::Sandbox;
    platform::AttributionConfig config{component->appToken,  adjustEnvironment, sandbox,
                                       OnAttributionChanged, nullptr,           nullptr};
    // Delivery reports are wired up only in the sandbox; production leaves both callbacks null.
    // The helper builds one handler per outcome, differing in log text and event name.
    if (sandbox) {
        auto report = [](const char* line, const char* event) {
            return [line, event](const platform::AttributionEventResult& result) {
                LogUtil::Log(line + result.message);
                ZTRAnalytics::LogEvent(event, {{"adid", result.adid},
                                               {"message", result.message},
                                               {"timestamp", result.timestamp},
                                               {"eventToken", result.eventToken},
                                               {"callbackId", result.callbackId}});
            };
        };
        config.onEventSuccess = report("Adjust OnEventSuccess: ", "adjust_event_success_log");
        config.onEventFailure = report("Adjust OnEventFailure: ", "adjust_event_fail_log");
    }
    AttributionSdk::Start(std::move(config));
}

void ZTRAdjustInfo::OnAttributionChanged(const platform::AttributionData& data) {
    LogUtil::Log("PPS network: " + data.network);
    // An empty network counts as organic, as does "Organic" in upper or lower case; another name
    // gives false.
    const bool organic = data.network.empty() || Lower(data.network) == "organic";
    SafeCall("the organic install handler", OnUserOrganic, organic);
    if (auto* core = ZTRCoreBase::GetInstance()) core->SetInstallChannel(data.network);
    AttributionSdk::GetAdid([data](const std::string& adid) {
        std::string cost = "0";
        // Written through JSON for the shortest text: 1.5 gives "1.5", where std::to_string would
        // give "1.500000". No amount gives "0".
        if (data.costAmount) cost = nlohmann::json(*data.costAmount).dump();
        ZTRAnalytics::LogEvent("adjust_attribution_log",
                               {{"adid", adid},
                                {"network", data.network},
                                {"adgroup", data.adgroup},
                                {"campaign", data.campaign},
                                {"creative", data.creative},
                                {"clickLabel", data.clickLabel},
                                {"trackerName", data.trackerName},
                                {"trackerToken", data.trackerToken},
                                {"costType", data.costType},
                                {"costAmount", cost},
                                {"costCurrency", data.costCurrency},
                                {"fbInstallReferrer", data.fbInstallReferrer}});
    });
}

void ZTRAdjustInfo::SendAdjustEvent(const std::string& token) {
    if (token.empty()) return;
    AttributionSdk::TrackEvent(token);
}

// Remembers a token for this run and the next ones. The whole list is rewritten and saved each
// time, so tokens must contain no comma, or Awake would split them.
void ZTRAdjustInfo::AddEventOnlyOne(const std::string& token) {
    if (token.empty()) return;
    eventOnlyOne.push_back(token);
    std::string joined;
    for (const auto& sent : eventOnlyOne) {
        if (!joined.empty()) joined += ',';
        joined += sent;
    }
    if (joined.empty()) return;
    engine::Prefs().SetString(kSentKey, joined);
    engine::Prefs().Save();
}

// Keyed by the token, not the name: two rows that share a token send one event between them. A
// name without a row does nothing, so a milestone is active only when the table lists it.
void ZTRAdjustInfo::SendOnce(const std::string& eventName) {
    auto row = dictPtracking.find(eventName);
    if (row == dictPtracking.end()) return;
    const std::string& token = row->second.eventToken;
    if (std::find(eventOnlyOne.begin(), eventOnlyOne.end(), token) != eventOnlyOne.end()) return;
    SendAdjustEvent(token);
    AddEventOnlyOne(token);
}

// Sends at most one event per server day for the given key. The mark is today's midnight as a tick
// count, compared for equality: impressions at 00:01 and 23:59 give the same text, the next day a
// new one. Saving the preferences is left to the caller.
void ZTRAdjustInfo::SendDaily(const char* lastKey, const std::string& eventName) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    const auto today = ServerToday(*core);
    const std::string ticks = std::to_string(Ticks::FromTime(today));
    if (engine::Prefs().GetString(lastKey) == ticks) return;
    if (auto row = dictPtracking.find(eventName); row != dictPtracking.end()) {
        SendAdjustEvent(row->second.eventToken);
    }
    // The day is marked even when the table has no such row.
    engine::Prefs().SetString(lastKey, ticks);
}

void ZTRAdjustInfo::ZTRAnalytics_OnMainLevelLog(const std::string& currentLevel,
                                                LevelTrackingStatus status) {
    if (status != LevelTrackingStatus::start) return;
    // Level "5" looks up Start_level_5, sent the first time only; replays find its token in the
    // list.
    SendOnce("Start_level_" + currentLevel);
}

// An impression can give up to three events: one every time, one for the running count and one for
// the day. Ad types other than the three cases send nothing; interstitialReward counts neither as
// an interstitial nor as a reward.
void ZTRAdjustInfo::ZTRAnalytics_OnAdimpressionLog(const std::string&, const std::string& adType) {
    auto type = ParseAdType(adType);
    if (!type) return;
    auto every = [this](const char* name) {
        if (auto row = dictPtracking.find(name); row != dictPtracking.end()) {
            SendAdjustEvent(row->second.eventToken);
        }
    };
    auto& prefs = engine::Prefs();
    switch (*type) {
        case AdType::interstitial: {
            every("Inter_impression");
            // The stored count is of impressions before this one: 4 gives n = 5 and the event
            // Show_adfull_5, which goes out only if the table has that row.
            int n = prefs.GetInt(kAdFullKey) + 1;
            SendOnce(Numbered("Show_adfull_{0}", n));
            prefs.SetInt(kAdFullKey, n);
            SendDaily(kInterLastKey, "Interstitial_Impression_day");
            break;
        }
        case AdType::banner:
            every("Banner_impression");
            SendDaily(kBannerLastKey, "Banner_Impression_day");
            break;
        case AdType::videoReward: {
            every("Reward_impression");
            int n = prefs.GetInt(kAdRewardKey) + 1;
            SendOnce(Numbered("Show_reward_{0}", n));
            prefs.SetInt(kAdRewardKey, n);
            SendDaily(kRewardLastKey, "Reward_Impression_day");
            break;
        }
        default:
            break;
    }
    prefs.Save();
}

void ZTRAdjustInfo::ZTRCore_OnLoginSuccess() {
    if (auto* core = ZTRCoreBase::GetInstance()) {
        AttributionSdk::AddGlobalCallbackParameter("userId", core->UserId());
    }
    int days = GetRetention();
    // A negative number means no install date, or one after the server's day, and sends nothing.
    // The install day itself looks up Day0_retention.
    if (days >= 0) SendOnce(Numbered("Day{0}_retention", days));
}

int ZTRAdjustInfo::GetRetention() const {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core || !core->GetInstallDate()) return -1;
    // Both times are cut to midnight before subtracting, so calendar days count, not spans of 24
    // hours: an install at 23:50 and a login at 00:10 give 1.
    const auto install = std::chrono::floor<std::chrono::days>(*core->GetInstallDate());
    return static_cast<int>((ServerToday(*core) - install).count());
}

}  // namespace ZTR
