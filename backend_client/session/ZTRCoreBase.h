#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/analytics/EventItem.h"
#include "backend_client/analytics/EventQueue.h"
#include "backend_client/session/AppInfo.h"
#include "backend_client/session/ConfigResponse.h"
#include "backend_client/session/Environment.h"
#include "backend_client/session/LoginInfo.h"
#include "backend_client/session/LoginResponse.h"
#include "backend_client/session/RequestContentType.h"
#include "backend_client/session/ScheduledTaskRunnerService.h"
#include "backend_client/transport/LibraryEvent.h"
#include "backend_client/transport/RequestInfo.h"
#include "backend_client/transport/RequestResolver.h"
#include "backend_client/transport/ResponseResolver.h"
#include "backend_client/transport/ZTRSerializer.h"
#include "engine/AsyncOperation.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Routine.h"

namespace ZTR {

// The outcome of an awaited send: whether the backend took it, and the HTTP
// status (or the library's own status when nothing was answered).
struct SendResult {
    bool success = false;
    int64_t status = 0;
};

// The backend client's core: one component for the whole run, holding the
// configuration and the login state and sending every request of the library.
class ZTRCoreBase : public engine::Component {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;
    using ConfigCallback = std::function<void(const ConfigResponse& response)>;
    using TimePoint = std::chrono::system_clock::time_point;

    ZTRCoreBase();

    // The registered core, or null (also once it has been destroyed).
    static ZTRCoreBase* GetInstance() { return _instance.Get(); }
    static void SetInstance(ZTRCoreBase* core) { _instance = core; }

    // Raised before every error callback of the frame-driven senders: address,
    // status, message.
    static inline LibraryEvent<std::string, int64_t, std::string> OnApiError;
    // Raised when the server answers 600 (maintenance), with its message.
    static inline LibraryEvent<std::string> OnMaintain;
    // Raised after every successful login.
    static inline LibraryEvent<> OnLoginSuccess;
    // Raised with a copy of every configuration result, received or default.
    static inline LibraryEvent<ConfigResponse> OnGetConfig;
    static const std::optional<ConfigResponse>& GetCurrentConfig() { return _currentConfig; }

    // --- settings ---
    void SetAppId(std::string appId) { _appId = std::move(appId); }
    const std::string& GetAppId() const { return _appId; }
    void SetLogRuntime(bool logRuntime) { _logRuntime = logRuntime; }
    void SetRequestTimeOut(int seconds) { _requestTimeOut = seconds; }
    int GetRequestTimeOut() const { return _requestTimeOut; }
    void SetBackgroundInterval(int milliseconds) { _backgroundInterval = milliseconds; }
    void SetBackgroundIntervalMax(int milliseconds) { _backgroundIntervalMax = milliseconds; }
    int GetBackgroundInterval() const { return _backgroundInterval; }
    int GetBackgroundIntervalMax() const { return _backgroundIntervalMax; }
    // Days a spooled file is kept.
    int GetFileLimitDay() const { return _fileLimitDay; }
    const std::filesystem::path& GetApplicationFolder() const { return _applicationFolder; }
    // This run has logged in at least once.
    bool HasLoggedInThisRun() const { return _loggedInThisRun; }
    void SetRequestContentType(RequestContentType type) { _requestContentType = type; }
    RequestContentType GetRequestContentType() const { return _requestContentType; }
    // Also makes that environment's addresses active.
    void SetEnvironment(Environment environment);
    Environment GetEnvironment() const { return _environment; }
    bool IsEnableLogError() const { return _enableLogError; }
    // The first non-empty value stays for the run.
    void SetUserClassify(const std::string& userClassify);
    // Kept in the preferences; the server hears of it when logged in.
    void SetInstallChannel(const std::string& installChannel);
    const std::string& GetInstallChannel();
    std::optional<TimePoint> GetInstallDate() const { return _installDate; }
    static std::string GetZtrSDKVersion() { return kZtrSdkVersion; }

    // --- configuration ---
    // Fetches the backend's configuration of the library and answers
    // `onSuccess` once, with it or with the default result.
    void GetConfig(ConfigCallback onSuccess, const std::string& deviceId = "");

    // --- login ---
    // A fresh device description of this core's platform.
    virtual LoginInfo GetLoginInfo(const std::string& appId) const = 0;
    // The cached description, built once, stamped with the user class.
    const LoginInfo& GetLoginInfo();
    void Init();
    void Init(const std::string& deviceId);
    // Starts a login run: logged out, a full budget and one attempt.
    void Init(LoginInfo loginInfo);
    bool IsLoggedIn() const { return !_ztrToken.empty(); }
    // The bearer token, for the library's own requests only.
    const std::string& GetAccessToken() const { return _ztrToken; }
    // One login attempt, while the budget lasts.
    virtual void Login();
    // Takes a login answer: the token, the server clock and the tunables.
    void ProcessLoginInfo(const std::optional<LoginResponse>& response);
    // The device's UTC time moved by the offset to the server's clock.
    TimePoint GetServerUtcTime() const;
    const std::string& UserId() const { return _userId; }

    // --- ranking score interval ---
    // True once a score interval of fixed-step time has passed since the core
    // started or the last throttled score left.
    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { _timeSendScore = 0; }
    bool IsNewUser() const { return _isNewUser; }
    bool IsAllowTracking() const { return _isAllowTracking; }
    bool IsTest() const { return _isTest; }
    // Whole seconds of real time since the core woke.
    int TimeCount() const { return _timeCount; }
    // Posts one spooled login; the result holds true when it may be forgotten.
    std::shared_ptr<engine::AsyncResult<bool>> SendLoginBackGround(const LoginInfo& loginData);
    // One pass of the background loop: the queue posted (or spooled), then,
    // unless its first page was refused, the event and login spools re-sent.
    engine::Routine DoWorkBackgroundAsync();

    // --- event queue ---
    // Every event waiting to be sent, for the whole process; any thread adds.
    static inline EventQueue requestQueue;
    // Queues an event without waiting; callable from any thread.
    static void AddLogRequestToQueue(EventItem eventItem);
    // Stamps `item` with the current install channel (replacing an earlier
    // one) and appends it to `batch`.
    void AddToBatch(std::vector<EventItem>& batch, EventItem item);
    static void AddToBatch(std::vector<EventItem>& batch, EventItem item,
                           const std::string& installChannel);
    // Posts one batch; the result holds true only when the backend took it.
    std::shared_ptr<engine::AsyncResult<bool>> SendEventBatchBackgroundThread(
        std::vector<EventItem> batch);
    // Whole seconds played on this installation, measured pauses included.
    int GetTotalTimePlay();

    // --- outside SDK reports ---
    void SetAdjustInfo(AdjustInfo info);
    void SetIronSourceInfo(IronSourceInfo info);
    void SetMAXInfo(MAXInfo info);
    void SetAdmobInfo(AdmobInfo info, const std::string& versionSdk);
    void SetFacebookInfo(FacebookInfo info, const std::string& versionSdk);
    void SetFirebaseInfo(const std::string& versionSdk) { _sdkVersion.firebaseSdk = versionSdk; }
    const AppInfo& GetAppInfo() const { return _appInfo; }
    const SDKVersion& GetSDKVersion() const { return _sdkVersion; }
    // Reports the outside SDKs' set-up when this is a tester device.
    void SendAppInfo();

    // --- attribution id ---
    void SetFunctionGetAdjustId(std::function<std::string()> getter);
    void SetFunctionGetAdjustId(std::function<void(std::function<void(std::string)>)> getter);
    std::string GetZTRId() const;
    std::string GetAdjustId() const;
    // Hands the attribution id to the server once it is known.
    void InvokeGetAdjustId();

    // --- pause (for hosts that pause the game themselves) ---
    void OnPause();
    void OnResume();
    void MarkPause();
    void OnApplicationResume();

    virtual std::shared_ptr<const IZTRRequestResolver> GetRequestResolver() const = 0;
    virtual std::shared_ptr<const IZTRResponseResolver> GetResponseResolver() const = 0;
    const ResponseResolver& GetResolver() const { return *_responseResolver; }

    // --- senders ---
    // A step routine, to be started on this core: sends the request, decodes a
    // successful answer into T and calls back with it, or with (status,
    // message). Either callback may be empty. `forceAuthen`: the request needs
    // a login.
    template <class T>
    engine::Routine SendRequest(RequestInfo requestInfo, std::function<void(T)> successCallback,
                                ErrorCallback errorCallback, bool forceAuthen);
    // The same for a multipart form POST.
    template <class T>
    engine::Routine SendMultiPartFormData(engine::HttpForm formData, RequestInfo requestInfo,
                                          bool forceAuthen, std::function<void(T)> successCallback,
                                          ErrorCallback errorCallback);
    // The awaited sender of the background loop: completes on the main thread
    // with (success, status), hands a successful answer's text to the record's
    // callback and calls `errorCallback` on every failure. Dropping the result
    // before it completes abandons the transfer.
    std::shared_ptr<engine::AsyncResult<SendResult>> SendRequestAsync(
        RequestInfo requestInfo, std::function<void()> errorCallback, bool forceLogin);

    // Raises OnApiError, then calls `errorCallback`.
    void InvokeErrorCallback(const RequestInfo& requestInfo, int64_t statusCode,
                             const std::string& error, const ErrorCallback& errorCallback);

    // --- logging ---
    bool AllowLogRuntime() const { return _logRuntime; }
    virtual void Log(std::string_view message);
    virtual void LogError(std::string_view message);
    virtual void LogWarning(std::string_view message);
    virtual void LogException(const std::exception& exception);
    virtual void LogRequestInfo(const RequestInfo& requestInfo, int64_t responseCode);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    std::unique_ptr<ResponseResolver> _responseResolver;
    std::string _appId;
    int _loginRetry = 10;  // attempts per Init; 0 or less is unlimited
    bool _logRuntime = false;
    int _requestTimeOut = 2;             // seconds, for every request
    int _backgroundInterval = 5000;      // milliseconds between background passes
    int _backgroundIntervalMax = 10000;  // milliseconds after a failed pass
    int _fileLimitDay = 15;              // days a spooled file is kept
    Environment _environment = Environment::Production;
    std::optional<LoginInfo> _loginInfo;
    std::string _ztrToken;  // the bearer token; empty when logged out
    std::string _userClassify;
    int _retryCount = 0;  // login attempts left
    bool _shouldRelogin = false;
    engine::Clock::WallTime _loginTimestamp;  // local clock
    RequestContentType _requestContentType = RequestContentType::Json;
    double _diffSecondWithServer = 0;  // server clock minus device clock
    float _timeSendScore = 0;          // seconds since the last ranking score
    float _timePlay = 0;               // seconds since the last play-time report
    bool _isTest = false;
    bool _isAllowTracking = false;
    bool _isNewUser = false;
    std::string _userId;
    bool _enableLogError = false;
    std::function<std::string()> _getAdjustIdFunc;
    std::function<void(std::function<void(std::string)>)> _getAdjustIdFunc2;
    int _retryAdjustNum = 5;
    int _retryAdjustCount = 0;
    int _adjustInvokeTime = 30;  // seconds before each attribution-id attempt
    std::string _installChannel;
    AppInfo _appInfo;
    SDKVersion _sdkVersion;
    std::string _ztrId;
    std::filesystem::path _applicationFolder;
    std::unique_ptr<ScheduledTaskRunnerService> _backgroundTaskRuner;
    std::optional<TimePoint> _installDate;
    int _timeCount = 0;
    // Where the country code is looked up ("" for nowhere).
    std::string _geoLookupHost;
    // A 500 answer stopped the attempts until the next Init.
    bool _loginStoppedByServer = false;
    // This run has logged in at least once.
    bool _loggedInThisRun = false;

private:
    using BodyHandler = std::function<void(const std::vector<uint8_t>& body)>;

    template <class T>
    BodyHandler Decoding(std::function<void(T)> successCallback) const;
    engine::Routine Send(RequestInfo requestInfo, std::optional<engine::HttpForm> form,
                         BodyHandler onBody, ErrorCallback errorCallback, bool forceAuthen);
    void HandleAnswer(const RequestInfo& requestInfo, const engine::HttpResponse& response,
                      bool multipart, const BodyHandler& onBody,
                      const ErrorCallback& errorCallback);
    SendResult FinishAsyncSend(const RequestInfo& requestInfo, const engine::HttpResponse& response,
                               const std::function<void()>& errorCallback);

    // Configuration.
    void TakeConfig(const std::string& answer, const ConfigCallback& onSuccess);
    void AnswerConfig(const ConfigResponse& response, const ConfigCallback& onSuccess);
    void AnswerDefaultConfig(const ConfigCallback& onSuccess);

    // Login.
    int LoginBudget() const;
    RequestInfo LoginRequest() const;
    engine::Routine SendLogin(bool afterLookup);
    engine::Routine LookUpCountryThenLogin();
    void OnLoginFailed(int64_t status, const std::string& error, bool afterLookup);
    void LoginAgainLater();
    engine::Routine LoginAfter(double seconds);
    engine::Routine Relogin();
    engine::Routine CountSeconds();
    engine::Routine InvokeGetAdjustIdAfter(double seconds);
    void SendZtrId(const std::string& id);
    engine::RoutineHandle _relogin;
    int _sceneLoadedListener = 0;

    static inline engine::Ref<ZTRCoreBase> _instance;
    static inline std::optional<ConfigResponse> _currentConfig;
};

template <class T>
ZTRCoreBase::BodyHandler ZTRCoreBase::Decoding(std::function<void(T)> successCallback) const {
    if (!successCallback) return {};
    return [this, successCallback = std::move(successCallback)](const std::vector<uint8_t>& body) {
        successCallback(ZTRSerializer::Deserialize<T>(body, GetResolver()));
    };
}

template <class T>
engine::Routine ZTRCoreBase::SendRequest(RequestInfo requestInfo,
                                         std::function<void(T)> successCallback,
                                         ErrorCallback errorCallback, bool forceAuthen) {
    return Send(std::move(requestInfo), std::nullopt, Decoding<T>(std::move(successCallback)),
                std::move(errorCallback), forceAuthen);
}

template <class T>
engine::Routine ZTRCoreBase::SendMultiPartFormData(engine::HttpForm formData,
                                                   RequestInfo requestInfo, bool forceAuthen,
                                                   std::function<void(T)> successCallback,
                                                   ErrorCallback errorCallback) {
    return Send(std::move(requestInfo), std::move(formData),
                Decoding<T>(std::move(successCallback)), std::move(errorCallback), forceAuthen);
}

}  // namespace ZTR
