/*
 * Ties the library's trackers, event queue, spools, configuration and attribution id to the
 * engine's lifecycle calls. Awake prepares the hosts and the data folder; Start recovers
 * interrupted files and launches a repeating background pass. That pass handles the live queue
 * first and turns to the spooled events and logins only if the queue was delivered. The
 * configuration sets the intervals between passes, and pause and quit notify the trackers and
 * write the queue to disk.
 */
#include "backend_client/session/ZTRCoreBase.h"

#include <algorithm>
#include <chrono>

#include "backend_client/analytics/EventBackgroundService.h"
#include "backend_client/analytics/Trackers.h"
#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/services/ServerCalls.h"
#include "backend_client/services/ZTRUser.h"
#include "backend_client/session/LoginSpool.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/ServiceCalls.h"

namespace ZTR {
namespace {

constexpr const char* kInstallChannelKey = "ztr_install_channel";
// Intervals below this come from a faulty configuration.
constexpr int kShortestIntervalMs = 1000;

// Keeps a bad interval from making the background loop run almost without a break: 250, 0 or -1
// becomes 1000, while 1000 itself passes.
int AtLeastOneSecond(int milliseconds, const char* name) {
    if (milliseconds >= kShortestIntervalMs) return milliseconds;
    LogUtil::LogWarning(std::string("the configuration's ") + name + " is below " +
                        std::to_string(kShortestIntervalMs) + " ms; " +
                        std::to_string(kShortestIntervalMs) + " is used");
    return kShortestIntervalMs;
}

}  // namespace

ZTRCoreBase::ZTRCoreBase() {
    // One day in the past, so the first refused token always asks for a relogin.
    if (auto* app = engine::Application::Current()) {
        _loginTimestamp = app->clock().LocalNow() - std::chrono::hours(24);
    }
}

void ZTRCoreBase::Awake() {
    // Every completed scene load is counted.
    _sceneLoadedListener = engine::SceneManager::AddSceneLoadedListener(
        [](engine::Scene& scene, engine::LoadSceneMode) {
            // Nothing thrown by the counter may reach the scene loading that called this listener.
            // The lambda captures nothing, so it does not depend on this core being alive.
            try {
                ZTRAnalytics::CounterLog({{scene.name(), 1}}, "scene_active", "", "", "", "");
            } catch (...) {
            }
        });
    // An existing registration is kept. ZTRCore::Awake moves it from a decoy to the new core
    // before it calls this method.
    if (!GetInstance()) SetInstance(this);
    // GetResponseResolver is virtual, and a call from the constructor would not reach the derived
    // class's override, so the resolver is fetched here.
    _responseResolver = std::make_unique<ResponseResolver>(GetResponseResolver());
    DomainHelper::LoadHosts(engine::GameSettings());
    DomainHelper::SetDomain(_environment);
    _applicationFolder = engine::PersistentDataPath();
}

void ZTRCoreBase::OnDestroy() {
    // A core that gave way in ZTRCore::Awake never got as far as adding a listener, hence the
    // test.
    if (_sceneLoadedListener) engine::SceneManager::RemoveSceneLoadedListener(_sceneLoadedListener);
}

// The second counter runs while the core is enabled (routines need that).
void ZTRCoreBase::OnEnable() {
    if (gameObject().IsDestroying()) return;
    StartRoutine(CountSeconds());
}

void ZTRCoreBase::Start() {
    // A second core that gave way runs nothing.
    if (gameObject().IsDestroying()) return;
    ZTRTotalTimePlay::GetInstance().OnLoadGame();
    ZTRTaskQuestDuration::GetInstance().OnLoadGame();
    ZTRLevelDuration::GetInstance().OnLoadGame();
    ZTRLevelMiniGameDuration::GetInstance().OnLoadGame();
    ZTRSessionTime::GetInstance().OnLoadGame();
    DurationWatcher::GetInstance().OnLoadGame();
    SingleDurationWatcher::GetInstance().OnLoadGame();
    // Recovery comes before the loop starts, so no background pass works in the folder while
    // interrupted writes are being sorted out.
    WriteFileService::RecoverInterruptedWrites(_applicationFolder);
    _backgroundTaskRuner = std::make_unique<ScheduledTaskRunnerService>(_backgroundInterval);
    // A pass that throws is followed by the same long delay as one whose queue was not delivered.
    _backgroundTaskRuner->SetFailureDelayMiliseconds(_backgroundIntervalMax);
    _backgroundTaskRuner->StartAsync(*this, [this] { return DoWorkBackgroundAsync(); });
}

// Compares the time gathered in FixedUpdate with the tunable delay. Asking does not restart the
// timer.
bool ZTRCoreBase::IsAllowSendScore() const {
    return _timeSendScore >= static_cast<float>(Utilities::Constants::DelayTimeSendScore);
}

void ZTRCoreBase::FixedUpdate() {
    const auto step = static_cast<float>(engine::App().fixedDeltaTime());
    _timeSendScore += step;
    // A delay of 0 or less turns the play-time report off, and the gathered time then stands
    // still.
    if (Utilities::Constants::DelaySendTimePlay > 0) {
        _timePlay += step;
        if (_timePlay >= static_cast<float>(Utilities::Constants::DelaySendTimePlay)) {
            // The gathered time is sent, not the nominal delay, so the part beyond the delay is
            // reported before the restart from 0. With a delay of 1 and steps of 0.3, the fourth
            // step reports about 1.2.
            ZTRAnalytics::TimePlayRealTimeLog(_timePlay);
            _timePlay = 0;
        }
    }
}

// One pass of the background loop. `delivered` lives in the coroutine's frame, so its address
// stays valid while the queue routine is awaited.
engine::Routine ZTRCoreBase::DoWorkBackgroundAsync() {
    bool delivered = false;
    engine::Routine queue =
        EventBackgroundService::SendOrSaveEventQueueToFile(*this, false, &delivered);
    co_await queue;
    // While the backend refuses, the loop slows down and only spools.
    if (_backgroundTaskRuner) {
        // The runner reads its delay after the pass ends, so this choice already applies to the
        // wait that follows this pass.
        _backgroundTaskRuner->SetDelayMiliseconds(delivered ? _backgroundInterval
                                                            : _backgroundIntervalMax);
    }
    // Spooled events and logins stay on disk until a pass that gets its queue delivered.
    if (!delivered) co_return;
    engine::Routine events = ReadFileService::ReadFiles(
        _applicationFolder,
        [this](std::vector<EventItem> batch) {
            return SendEventBatchBackgroundThread(std::move(batch));
        },
        _fileLimitDay);
    co_await events;
    // The login state is read here, after the queue and the events, so a login that succeeded
    // earlier in this same pass already counts for today's file.
    engine::Routine logins = ReadLoginService::ReadFile(
        _applicationFolder, [this](const LoginInfo& login) { return SendLoginBackGround(login); },
        HasLoggedInThisRun(), GetFileLimitDay());
    co_await logins;
}

// --- event queue ---

void ZTRCoreBase::AddLogRequestToQueue(EventItem eventItem) {
    requestQueue.Enqueue(std::move(eventItem));
}

void ZTRCoreBase::AddToBatch(std::vector<EventItem>& batch, EventItem item) {
    AddToBatch(batch, std::move(item), GetInstallChannel());
}

// The item is taken by value, so the channel parameter is added to the batch's own item. With the
// channel as an argument, a caller can look it up once for a whole batch.
void ZTRCoreBase::AddToBatch(std::vector<EventItem>& batch, EventItem item,
                             const std::string& installChannel) {
    item.AddParameter(Parameter("installChannel", installChannel));
    batch.push_back(std::move(item));
}

std::shared_ptr<engine::AsyncResult<bool>> ZTRCoreBase::SendEventBatchBackgroundThread(
    std::vector<EventItem> batch) {
    return EventBackgroundService::SendEventBatchBackgroundThread(*this, std::move(batch));
}

// Counts completed one-second waits in real time, so the game's time scale does not matter. The
// loop has no exit of its own and lasts as long as the component's routine does.
engine::Routine ZTRCoreBase::CountSeconds() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(1);
        ++_timeCount;
    }
}

// --- settings ---

void ZTRCoreBase::SetEnvironment(Environment environment) {
    _environment = environment;
    DomainHelper::SetDomain(environment);
}

void ZTRCoreBase::SetUserClassify(const std::string& userClassify) {
    // An empty value does not use up the single setting: after SetUserClassify("") a later call
    // can still set it.
    if (!_userClassify.empty()) {
        LogError("UserClassify is set only once");
        return;
    }
    _userClassify = userClassify;
}

void ZTRCoreBase::SetInstallChannel(const std::string& installChannel) {
    // An empty channel is ignored, so it cannot erase the one already saved.
    if (installChannel.empty()) return;
    _installChannel = installChannel;
    engine::Prefs().SetString(kInstallChannelKey, installChannel);
    // Without a login the channel is only stored, for GetInstallChannel to hand out later.
    if (IsLoggedIn()) ZTRUser::UpdateInstallChannel(installChannel, _userClassify);
}

const std::string& ZTRCoreBase::GetInstallChannel() {
    // The stored preference is read on first need and kept once it is not empty. The returned
    // reference is to the member, so its text changes with the next SetInstallChannel.
    if (_installChannel.empty()) _installChannel = engine::Prefs().GetString(kInstallChannelKey);
    return _installChannel;
}

// --- configuration ---

void ZTRCoreBase::GetConfig(ConfigCallback onSuccess, const std::string& deviceId) {
    // The login description is rebuilt and kept in the member, so a device id passed in stays
    // there after the request.
    _loginInfo = GetLoginInfo(_appId);
    if (!deviceId.empty()) _loginInfo->deviceId = deviceId;
    // The ids are escaped so that a character such as '&' in one cannot split the query.
    std::string url = DomainHelper::GetConfigUrl() +
                      "?appId=" + EscapeDataString(_loginInfo->appId) +
                      "&deviceId=" + EscapeDataString(_loginInfo->deviceId) +
                      "&platform=" + std::to_string(_loginInfo->os);
    RequestInfo request(url, "GET");
    request.SetTimeout(5);
    // Without a network the callback runs before GetConfig returns; otherwise it runs later, from
    // the request's routine. Callers must cope with both.
    if (!platform::Device::IsNetworkReachable()) {
        AnswerDefaultConfig(onSuccess);
        return;
    }
    StartRoutine(SendRequest<std::string>(
        std::move(request),
        [this, onSuccess](std::string answer) { TakeConfig(answer, onSuccess); },
        [this, onSuccess](int64_t, const std::string&) { AnswerDefaultConfig(onSuccess); }, false));
}

void ZTRCoreBase::TakeConfig(const std::string& answer, const ConfigCallback& onSuccess) {
    // The answer is read into a local first, so one that fails to parse leaves the intervals and
    // the log switch as they were.
    ConfigResponse response;
    try {
        const nlohmann::json json = JsonFields::ParseBody(answer);
        if (!json.is_object()) throw std::runtime_error("the configuration is not a JSON object");
        from_json(json, response);
    } catch (const std::exception& e) {
        LogError(std::string("GetConfig Error2: ") + e.what());
        AnswerDefaultConfig(onSuccess);
        return;
    }
    // The environment comes from outside and may be a value other than the two known ones.
    if (response.environment != Environment::Production &&
        response.environment != Environment::Development) {
        LogWarning("the configuration names an unknown environment; production is used");
        response.environment = Environment::Production;
    }
    // The corrected intervals are written back into the response, so subscribers, the callback and
    // _currentConfig see the values really in use.
    response.backgroundInterval =
        AtLeastOneSecond(response.backgroundInterval, "backgroundInterval");
    response.backgroundIntervalMax =
        AtLeastOneSecond(response.backgroundIntervalMax, "backgroundIntervalMax");
    SetEnvironment(response.environment);
    _enableLogError = response.enableLogError;
    // Explicit domains come after SetEnvironment, which sets the domain too and would otherwise
    // replace them.
    if (response.domains) DomainHelper::SetDomain(*response.domains);
    _backgroundInterval = response.backgroundInterval;
    _backgroundIntervalMax = response.backgroundIntervalMax;
    // Before Start there is no runner yet; Start then builds it from the two fields set above.
    if (_backgroundTaskRuner) {
        _backgroundTaskRuner->SetDelayMiliseconds(response.backgroundInterval);
        _backgroundTaskRuner->SetFailureDelayMiliseconds(response.backgroundIntervalMax);
    }
    AnswerConfig(response, onSuccess);
}

// Every result is answered once: a subscriber or callback that throws is
// logged and answered nothing more.
void ZTRCoreBase::AnswerConfig(const ConfigResponse& response, const ConfigCallback& onSuccess) {
    // Subscribers get a clone, so what they do with it does not reach the callback or
    // _currentConfig.
    if (OnGetConfig.HasSubscribers()) OnGetConfig.Invoke(response.Clone());
    SafeCall("GetConfig's callback", onSuccess, response);
    // Stored last, so while subscribers and the callback run, _currentConfig still holds the
    // previous configuration.
    _currentConfig = response;
}

void ZTRCoreBase::AnswerDefaultConfig(const ConfigCallback& onSuccess) {
    // Only the environment is applied. The intervals and the log switch in use stay, while the
    // answer carries the defaults of ConfigResponse.
    SetEnvironment(Environment::Production);
    AnswerConfig(ConfigResponse{}, onSuccess);
}

// --- outside SDK reports ---

void ZTRCoreBase::SetAdjustInfo(AdjustInfo info) {
    // The version is copied before `info` is moved from; after the move its text could no longer
    // be relied on. The IronSource and MAX setters need the same order.
    _sdkVersion.adjustSdk = info.sdkVersion;
    _appInfo.SetAdjustInfo(std::move(info));
}

void ZTRCoreBase::SetIronSourceInfo(IronSourceInfo info) {
    _sdkVersion.ironSourceSdk = info.sdkVersion;
    _appInfo.SetIronSourceInfo(std::move(info));
}

void ZTRCoreBase::SetMAXInfo(MAXInfo info) {
    _sdkVersion.maxSdk = info.sdkVersion;
    _appInfo.SetMAXInfo(std::move(info));
}

void ZTRCoreBase::SetAdmobInfo(AdmobInfo info, const std::string& versionSdk) {
    _sdkVersion.admobSdk = versionSdk;
    _appInfo.SetAdmobInfo(std::move(info));
}

void ZTRCoreBase::SetFacebookInfo(FacebookInfo info, const std::string& versionSdk) {
    _sdkVersion.facebookSdk = versionSdk;
    _appInfo.SetFacebookInfo(std::move(info));
}

void ZTRCoreBase::SendAppInfo() {
    if (_isTest) ZTRTester::SendAppInfo(_appInfo);
}

// --- attribution id ---

void ZTRCoreBase::SetFunctionGetAdjustId(std::function<std::string()> getter) {
    // This overload takes a getter that returns the id, the next one a getter that delivers it to
    // a callback. Setting either starts a delayed first attempt.
    _getAdjustIdFunc = std::move(getter);
    StartRoutine(InvokeGetAdjustIdAfter(_adjustInvokeTime));
}

void ZTRCoreBase::SetFunctionGetAdjustId(
    std::function<void(std::function<void(std::string)>)> getter) {
    _getAdjustIdFunc2 = std::move(getter);
    StartRoutine(InvokeGetAdjustIdAfter(_adjustInvokeTime));
}

// A missing getter, a throwing one and one without an id yet all give "", which InvokeGetAdjustId
// treats as no id so far.
std::string ZTRCoreBase::GetAdjustId() const {
    if (!_getAdjustIdFunc) return "";
    try {
        return _getAdjustIdFunc();
    } catch (...) {
        return "";
    }
}

std::string ZTRCoreBase::GetZTRId() const {
    // An id delivered by the callback getter wins; without one the returning getter is asked anew
    // on each call.
    return _ztrId.empty() ? GetAdjustId() : _ztrId;
}

engine::Routine ZTRCoreBase::InvokeGetAdjustIdAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    InvokeGetAdjustId();
}

void ZTRCoreBase::SendZtrId(const std::string& id) {
    ZTRUser::SetUserProperties(std::vector<Property>{{PropertyPreset::ztrid, id}});
}

void ZTRCoreBase::InvokeGetAdjustId() {
    auto retryLater = [this] {
        // With _retryAdjustNum at 3, the first attempt is followed by at most three more. Both
        // kinds of getter share this count.
        if (++_retryAdjustCount <= _retryAdjustNum) {
            StartRoutine(InvokeGetAdjustIdAfter(_adjustInvokeTime));
        }
    };
    std::string id = GetZTRId();
    if (!id.empty()) {
        // Having an id ends the attempts, even when there is no login and nothing is sent from
        // here.
        if (IsLoggedIn()) SendZtrId(id);
        return;
    }
    if (!_getAdjustIdFunc2) {
        retryLater();
        return;
    }
    // The getter may answer after this core is destroyed. `retryLater` holds a plain `this`, so it
    // may run only once `self` has been tested.
    engine::Ref<ZTRCoreBase> self = this;
    SafeCall("the attribution-id getter", _getAdjustIdFunc2,
             [self, retryLater](const std::string& adid) {
                 if (!self) return;
                 self->_ztrId = adid;
                 if (!adid.empty() && self->IsLoggedIn()) {
                     self->SendZtrId(adid);
                 } else {
                     // An id that came before the login is already stored, so the retry finds it
                     // through GetZTRId and sends it if the login is there by then.
                     retryLater();
                 }
             });
}

// --- pause and quit ---

void ZTRCoreBase::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused application without a quit call, so the queue is saved now.
    // The session time is logged first, so anything it queues is saved too.
    if (paused) {
        ZTRAnalytics::SessionTimeLog(_isNewUser);
        EventBackgroundService::SaveEventQueueToFileSync(*this);
    }
    ZTRLevelDuration::GetInstance().OnPauseChanged(paused);
    ZTRLevelMiniGameDuration::GetInstance().OnPauseChanged(paused);
    ZTRTaskQuestDuration::GetInstance().OnPauseChanged(paused);
    ZTRSessionTime::GetInstance().OnPauseChanged(paused);
    DurationWatcher::GetInstance().OnPauseChanged(paused);
    SingleDurationWatcher::GetInstance().OnPauseChanged(paused);
    ZTRTotalTimePlay::GetInstance().OnPauseChanged(paused);
    // The session time restarts only after the trackers have heard of the resume.
    if (!paused) OnResume();
}

void ZTRCoreBase::OnApplicationQuit() {
    ZTRLevelDuration::GetInstance().OnQuitting();
    ZTRLevelMiniGameDuration::GetInstance().OnQuitting();
    ZTRTaskQuestDuration::GetInstance().OnQuitting();
    ZTRSessionTime::GetInstance().OnQuitting();
    DurationWatcher::GetInstance().OnQuitting();
    ZTRTotalTimePlay::GetInstance().OnQuitting();
    SingleDurationWatcher::GetInstance().OnQuitting();
    // Placed after the trackers' OnQuitting and before the save below, so whatever it queues still
    // reaches the disk.
    ZTRAnalytics::SessionTimeLog(_isNewUser);
    // The pass under way ends first and hands back the pages it holds; the
    // desktop build quits without a pause, so what is queued is kept here.
    if (_backgroundTaskRuner) _backgroundTaskRuner->StopNow();
    EventBackgroundService::SaveEventQueueToFileSync(*this);
}

// Logs the session time and nothing more. OnApplicationPause does not come through here; it makes
// the same call itself and also saves the queue.
void ZTRCoreBase::OnPause() {
    ZTRAnalytics::SessionTimeLog(_isNewUser);
}

void ZTRCoreBase::OnResume() {
    ZTRSessionTime::Restart();
}

// Reaches two trackers, where OnApplicationPause notifies all seven.
void ZTRCoreBase::MarkPause() {
    ZTRTotalTimePlay::GetInstance().MarkPause();
    ZTRSessionTime::GetInstance().MarkPause();
}

void ZTRCoreBase::OnApplicationResume() {
    ZTRTotalTimePlay::GetInstance().OnApplicationResume();
}

int ZTRCoreBase::GetTotalTimePlay() {
    return ZTRTotalTimePlay::GetTotalTimePlay();
}

// --- logging ---

void ZTRCoreBase::Log(std::string_view message) {
    LogUtil::Log(message);
}
void ZTRCoreBase::LogError(std::string_view message) {
    LogUtil::LogError(message);
}
void ZTRCoreBase::LogWarning(std::string_view message) {
    LogUtil::LogWarning(message);
}
void ZTRCoreBase::LogException(const std::exception& exception) {
    LogUtil::LogException(exception);
}
void ZTRCoreBase::LogRequestInfo(const RequestInfo& requestInfo, int64_t responseCode) {
    LogUtil::LogRequestInfo(*this, requestInfo, responseCode);
}

}  // namespace ZTR
