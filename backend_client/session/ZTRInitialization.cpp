/*
 * Brings the library up in two stages around the first scene. Before the scene, the settings are
 * read and, if they are usable, a core is created, configured and registered. After it, the
 * outside SDK reports are handed to the core, and then the configuration request goes out. The two
 * stages share the static flags and the cached settings, so the order matters: the later stage
 * acts on what LoadSettings left behind.
 */
#include "backend_client/session/ZTRInitialization.h"

#include "backend_client/session/ZTRCore.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

namespace ZTR {
namespace {

// The mediation and Facebook SDKs are not part of this build: their version
// texts are empty, and no client token is ever reported.
constexpr const char* kMediationSdkVersion = "";
constexpr const char* kFacebookSdkVersion = "";
constexpr const char* kFacebookAppId = "";

// Runs `report` and turns a std::exception into one log line, so a failed report does not stop the
// reports after it. `asError` picks the log level.
template <class Fn>
void Reporting(const char* failure, bool asError, Fn&& report) {
    try {
        report();
    } catch (const std::exception& e) {
        std::string line = std::string(failure) + e.what();
        asError ? LogUtil::LogError(line) : LogUtil::Log(line);
    }
}

}  // namespace

// Reset comes first so that nothing cached for an earlier application leaks into this one.
void ZTRInitialization::Register(engine::Application& app) {
    Reset();
    app.AddStartupHook(engine::StartupStage::BeforeFirstScene, [] {
        ZTRCore::Initialize();
        LoadSettings();
    });
    app.AddStartupHook(engine::StartupStage::AfterFirstScene, [] {
        ZTRAdmobInfo::SetAdmobInfo();
        ZTRMaxInfo::SetMaxInfo();
        ZTRFacebookInfo::SetFacebookInfo();
        OnRuntimeInitialized();
    });
}

void ZTRInitialization::Reset() {
    _initialized = false;
    autoInit = false;
    _ztrSettings.reset();
}

const std::optional<ZTRSettings>& ZTRInitialization::ZtrSettings() {
    // The outer optional says whether the settings were read, the inner one whether they exist. A
    // missing section is therefore remembered too and not looked up again until Reset, which also
    // ends the life of the returned reference.
    if (!_ztrSettings) _ztrSettings = ZTRSettings::LoadSettings();
    return *_ztrSettings;
}

void ZTRInitialization::LoadSettings() {
    const auto& settings = ZtrSettings();
    if (!settings) {
        LogUtil::LogError("ZTR Setting is not created");
        _initialized = false;
        return;
    }
    if (settings->appId.empty()) {
        LogUtil::LogError("ZTR AppId is null or empty");
        return;
    }
    autoInit = settings->autoInit;
    engine::GameObject* object = engine::GameObject::Create("ZTRObject");
    ZTRCore* core = object->AddComponent<ZTRCore>();
    core->SetAppId(settings->appId);
    core->SetLogRuntime(settings->logRuntime);
    core->SetRequestTimeOut(settings->requestTimeOut);
    core->SetBackgroundInterval(settings->backgroundInterval);
    core->SetBackgroundIntervalMax(settings->backgroundIntervalMax);
    core->SetFirebaseInfo(settings->firebaseSDKVersion);
    ZTRCoreBase::SetInstance(core);
    // Set last, once the core is configured and registered, because GetZTRConfig takes this flag
    // as leave to use the core.
    _initialized = true;
}

void ZTRInitialization::OnRuntimeInitialized() {
    GetZTRConfig();
}

void ZTRInitialization::GetZTRConfig() {
    if (!_initialized || !autoInit) return;
    // The environment is applied before Init because it selects the active addresses, and Init
    // starts the login. The core is looked up again when the answer arrives instead of being
    // captured.
    ZTRCore::Instance()->GetConfig([](const ConfigResponse& response) {
        ZTRCore* core = ZTRCore::Instance();
        core->SetEnvironment(response.environment);
        core->Init();
    });
}

void ZTRAdmobInfo::SetAdmobInfo() {
    Reporting("SetAdmobInfo error: ", false, [] {
        const auto& settings = ZTRInitialization::ZtrSettings();
        // Caught by Reporting, so missing settings end as the plain log line "SetAdmobInfo error:
        // no settings".
        if (!settings) throw std::runtime_error("no settings");
        ZTRCore::Instance()->SetAdmobInfo(
            AdmobInfo(settings->AdMobAndroidAppId, settings->androidAdmobUnitIds),
            settings->admobSDKVersion);
    });
}

void ZTRMaxInfo::SetMaxInfo() {
    Reporting("SetMaxInfo error: ", false, [] {
        const auto& settings = ZTRInitialization::ZtrSettings();
        if (!settings) throw std::runtime_error("no settings");
        ZTRCore::Instance()->SetMAXInfo(
            MAXInfo(settings->maxSdkKey, kMediationSdkVersion, settings->androidMAXUnitIds));
    });
}

void ZTRFacebookInfo::SetFacebookInfo() {
    Reporting("Get FacebookSdkInfo error: ", true, [] {
        // The client token is a secret of the app: it is never reported.
        ZTRCore::Instance()->SetFacebookInfo(FacebookInfo{kFacebookAppId, ""}, kFacebookSdkVersion);
    });
}

}  // namespace ZTR
