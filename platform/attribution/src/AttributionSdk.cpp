/*
 * Keeps one process-wide state behind the static SDK calls: the started configuration, the id and
 * the results a test has scripted. Events go to the Attribution journal whether or not the SDK has
 * started; callbacks need a configuration, so Start must come before the event or script that
 * should raise them. The component only reads its settings in Awake and does not call Start
 * itself.
 */
#include "platform/AttributionSdk.h"

#include "engine/Application.h"
#include "engine/Settings.h"
#include "platform/Attribution.h"
#include "platform/ServiceCalls.h"

namespace platform {
namespace {

struct SdkState {
    // Empty until Start; its presence is what IsStarted reports.
    std::optional<AttributionConfig> config;
    std::string adid = "test-adid-0001";
    std::map<std::string, std::string> globalParameters;
    // Three states: empty raises no result callback, true picks onEventSuccess, false picks
    // onEventFailure.
    std::optional<bool> resultSuccess;
    std::string resultMessage;
};

SdkState& State() {
    static SdkState state;
    return state;
}

const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

}  // namespace

void AttributionComponent::Awake() {
    auto* app = engine::Application::Current();
    if (!app) return;
    const auto& section = app->settings().Section("attribution");
    // A missing key or a value of another type leaves the field as it was.
    if (auto token = section.find("app_token"); token != section.end() && token->is_string()) {
        appToken = token->get<std::string>();
    }
    if (auto manual = section.find("start_manually");
        manual != section.end() && manual->is_boolean()) {
        startManually = manual->get<bool>();
    }
}

void AttributionSdk::Start(AttributionConfig config) {
    // Recorded before the move below, after which the contents of config can no longer be relied
    // on.
    ServiceCalls::Record(
        "AttributionSdk::Start",
        {{"environment", EnvironmentName(config.environment)}, {"verbose", config.verbose}});
    // A second Start replaces the whole configuration, callbacks included.
    State().config = std::move(config);
}

bool AttributionSdk::IsStarted() {
    return State().config.has_value();
}

void AttributionSdk::TrackEvent(const std::string& token) {
    Attribution::TrackEvent(token);
    SdkState& state = State();
    if (!state.config || !state.resultSuccess) return;
    // The timestamp is a constant, so it is the same on every run.
    AttributionEventResult result{state.adid, state.resultMessage, "2026-01-01T00:00:00Z", token,
                                  ""};
    const auto& callback =
        *state.resultSuccess ? state.config->onEventSuccess : state.config->onEventFailure;
    if (callback) callback(result);
}

void AttributionSdk::GetAdid(const std::function<void(const std::string&)>& onAdid) {
    if (onAdid) onAdid(IsStarted() ? State().adid : std::string());
}

void AttributionSdk::GetSdkVersion(const std::function<void(const std::string&)>& onVersion) {
    if (onVersion) onVersion(kSdkVersion);
}

void AttributionSdk::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    State().globalParameters[key] = value;
}

const std::map<std::string, std::string>& AttributionSdk::GlobalCallbackParameters() {
    return State().globalParameters;
}

void AttributionSdk::SetAdid(std::string adid) {
    State().adid = std::move(adid);
}

void AttributionSdk::ScriptAttribution(const AttributionData& data) {
    SdkState& state = State();
    if (state.config && state.config->onAttributionChanged)
        state.config->onAttributionChanged(data);
}

void AttributionSdk::ScriptEventResults(bool success, std::string message) {
    // Stays in force for every later event until scripted again or Reset.
    State().resultSuccess = success;
    State().resultMessage = std::move(message);
}

void AttributionSdk::Reset() {
    State() = SdkState{};
}

}  // namespace platform
