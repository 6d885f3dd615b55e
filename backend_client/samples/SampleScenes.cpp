#include "backend_client/samples/SampleScenes.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/inhouse_ads/AdInhouseController.h"
#include "backend_client/inhouse_ads/AdViews.h"
#include "backend_client/inhouse_ads/ZTRAdManager.h"
#include "backend_client/samples/CallDemos.h"
#include "backend_client/samples/SampleUi.h"
#include "backend_client/services/ServerCalls.h"
#include "backend_client/services/ZTRUser.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace ZTR::Samples {
namespace {

using engine::GameObject;
namespace ui = engine::art::ui;

// The in-house source and its event logger, once for the run.
void EnsureInhouseSource() {
    if (AdInhouseController::Instance()) return;
    GameObject* holder = GameObject::Create("AdInhouse");
    holder->AddComponent<AdInhouseController>();
    holder->AddComponent<ZTRAdsEventController>();
    GameObject::DontDestroyOnLoad(holder);
}

void BuildMainScene(engine::Scene&) {
    EnsureInhouseSource();
    GameObject* panel = MakeScreen("Backend Samples");
    GameObject* root = GameObject::Create("MainSample");
    auto* parts = root->AddComponent<MainGameUI>();
    float y = -230;
    auto next = [&y] { return y -= 70; };
    parts->txtLoginStatus = AddLabel(panel, "txtLoginStatus", y, 46);
    parts->txtUpdateMessage = AddLabel(panel, "txtUpdateMessage", next());
    parts->txtDeviceId = AddLabel(panel, "txtDeviceId", next());
    parts->txtOS = AddLabel(panel, "txtOS", next());
    parts->txtVersion = AddLabel(panel, "txtVersion", next());
    parts->txtPackageName = AddLabel(panel, "txtPackageName", next());
    parts->txtSdkVersion = AddLabel(panel, "txtSdkVersion", next());
    parts->txtIAPRevenue = AddLabel(panel, "txtIAPRevenue", next());
    parts->txtLog = AddLabel(panel, "txtLog", next(), 32);
    parts->btnAdsInhouse = AddButton(panel, "btnAdsInhouse", "In-house Ads", {0, 500},
                                     ui::kButtonGreen, [] { LoadScene(kAdsScene); });
    parts->btnLeaderboard = AddButton(panel, "btnLeaderboard", "Leaderboard", {0, 330},
                                      ui::kButtonBlue, [] { LoadScene(kLeaderboardScene); });
    parts->btnNotification = AddButton(panel, "btnNotification", "Notification", {0, 160},
                                       ui::kButtonOrange, [] { LoadScene(kNotificationScene); });
    root->AddComponent<MainSampleController>()->ui = parts;
}

void BuildAdsScene(engine::Scene&) {
    EnsureInhouseSource();
    GameObject* panel = MakeScreen("In-house Ads");
    GameObject* manager = GameObject::Create("CustomAds");
    manager->AddComponent<CustomAdsController>()->adInhouseController =
        AdInhouseController::Instance();
    GameObject::Create("IronSource", manager)->AddComponent<SampleIronSourceAdsController>();
    GameObject::Create("MAX", manager)->AddComponent<SampleMAXAdsController>();
    auto* demo = GameObject::Create("TestAds")->AddComponent<TestAdsController>();
    demo->textTime = AddLabel(panel, "textTime", -240, 44);
    engine::Ref<TestAdsController> self(demo);
    AddButton(panel, "ShowInterstitial", "Interstitial", {0, 700}, ui::kButtonGreen, [self] {
        if (self) self->ShowInterstitial();
    });
    AddButton(panel, "ShowVideo", "Video", {0, 520}, ui::kButtonBlue, [self] {
        if (self) self->ShowVideo();
    });
    AddBackButton(panel);
}

}  // namespace

void RegisterSampleScenes(engine::World& world) {
    world.RegisterScene(kMainScene, BuildMainScene);
    world.RegisterScene(kAdsScene, BuildAdsScene);
    RegisterCallDemos(world);
}

// --- main demo ---

void MainSampleController::Awake() {
    auto& prefs = engine::Prefs();
    for (const char* key : {"ZTRTotalTimePlay", "is_first_session_time", "ZTRSessionTime"}) {
        prefs.DeleteKey(key);
    }
    _loginListener = ZTRCoreBase::OnLoginSuccess.Add([this] { OnLoginSuccess(); });
    _errorListener = ZTRCoreBase::OnApiError.Add(
        [this](const std::string& url, int64_t status, const std::string& message) {
            OnApiError(url, status, message);
        });
}

void MainSampleController::OnDestroy() {
    ZTRCoreBase::OnLoginSuccess.Remove(_loginListener);
    ZTRCoreBase::OnApiError.Remove(_errorListener);
}

void MainSampleController::Start() {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    if (core->IsLoggedIn()) SetText(ui->txtLoginStatus, "ZTR Logged");
    core->SetFunctionGetAdjustId([] { return std::string(kTestAdjustId); });
    engine::Ref<MainSampleController> self(this);
    core->GetConfig([self](const ConfigResponse& config) {
        ZTRCoreBase* core = ZTRCoreBase::GetInstance();
        if (!core) return;
        core->SetEnvironment(config.environment);
        if (self) self->OnConfig();
    });
}

void MainSampleController::OnConfig() {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    MainGameUI* parts = ui.Get();
    if (!core || !parts) return;
    const LoginInfo& info = core->GetLoginInfo();
    SetText(parts->txtDeviceId, "DeviceId: " + info.deviceId);
    SetText(parts->txtOS, "OS: " + std::to_string(info.os));
    SetText(parts->txtVersion, "Version: " + info.version);
    SetText(parts->txtPackageName, "PackageName: " + info.pkName);
    SetText(parts->txtSdkVersion, "SdkVersion: " + info.sdkVersion);
    engine::Ref<MainSampleController> self(this);
    auto thenLogIn = [] {
        if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) {
            // The user class is set once per run; the demo comes back here.
            static bool classified = false;
            if (!std::exchange(classified, true)) core->SetUserClassify("userA");
            if (!core->IsLoggedIn()) core->Init();
        }
    };
    ZTRApp::GetUpdate(
        "en",
        [self, thenLogIn](const UpdateInfo& update) {
            if (self && update.forceUpdate == 1)
                SetText(self->ui->txtUpdateMessage, "Force: " + update.message);
            if (self && update.forceUpdate == 0) {
                SetText(self->ui->txtUpdateMessage, "Not Force: " + update.message);
            }
            thenLogIn();
        },
        [self, thenLogIn] {
            if (self) SetText(self->ui->txtUpdateMessage, "Nothing Update");
            thenLogIn();
        },
        [self, thenLogIn](int64_t, const std::string& error) {
            LogUtil::LogError("Get Update Error: " + error);
            if (self) SetText(self->ui->txtUpdateMessage, "Get Update Error: " + error);
            thenLogIn();
        });
}

void MainSampleController::OnLoginSuccess() {
    SetText(ui->txtLoginStatus, "ZTR Logged");
    engine::Ref<MainSampleController> self(this);
    ZTRUser::GetProperties(
        [self](const UserProperties& properties) {
            if (self) SetText(self->ui->txtLog, properties.data.dump());
        },
        [](int64_t, const std::string& error) {
            LogUtil::LogError("ZTRUser.GetProperties error: " + error);
        });
    const nlohmann::json resources = {{"house", 1}, {"leaf", 2}, {"stone", 10}};
    ZTRAnalytics::LogUserData("map_1", resources.dump());
}

void MainSampleController::OnApiError(const std::string& url, int64_t status,
                                      const std::string& message) {
    LogUtil::LogError("apiUrl: " + url + " - " + std::to_string(status));
    LogUtil::LogError("error: " + message);
}

// --- ads demo ---

void TestAdsController::Start() {
    StartRoutine(ShowPlayTime());
}

engine::Routine TestAdsController::ShowPlayTime() {
    while (true) {
        if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) {
            SetText(textTime, "Play time: " + std::to_string(core->GetTotalTimePlay()) + " s");
        }
        co_await engine::WaitForSecondsRealtime(1);
    }
}

namespace {

// The play-time trackers leave out the time an ad covers the game.
void PauseTrackers() {
    if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) core->MarkPause();
}

void ResumeTrackers() {
    if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) core->OnApplicationResume();
}

}  // namespace

void TestAdsController::ShowInterstitial() {
    CustomAdsController* manager = CustomAdsController::Instance();
    if (!manager) return;
    PauseTrackers();
    manager->ShowInterstitial(
        [] { LogUtil::Log("Ad Interstitial completed"); },
        [] {
            LogUtil::Log("Ad Interstitial closed");
            ResumeTrackers();
            if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) {
                LogUtil::Log("CurrentTime: " + std::to_string(core->GetTotalTimePlay()));
            }
        });
}

void TestAdsController::ShowVideo() {
    CustomAdsController* manager = CustomAdsController::Instance();
    if (!manager) return;
    PauseTrackers();
    manager->ShowVideoAds([] { LogUtil::Log("User received reward"); },
                          [] {
                              LogUtil::Log("Video Ad closed");
                              ResumeTrackers();
                          });
}

}  // namespace ZTR::Samples
