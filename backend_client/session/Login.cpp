// The core's login: the device description, the attempts with their budget
// and retries, the answer, the relogin of the background sender and the
// spool of failed logins.
#include <algorithm>
#include <chrono>
#include <limits>

#include "backend_client/analytics/EventBackgroundService.h"
#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/services/ServerCalls.h"
#include "backend_client/session/GeoInfo.h"
#include "backend_client/session/LoginSpool.h"
#include "backend_client/session/Ticks.h"
#include "backend_client/session/Trim.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "engine/Engine.h"
#include "engine/JsonInput.h"

namespace ZTR {
namespace {

constexpr const char* kCountryCodeKey = "CountryCode";
// Wait between a failed ordinary attempt and the next call of Login.
constexpr double kRetrySeconds = 10;
constexpr double kReloginCheckSeconds = 0.1;
// While relogins keep failing, the waits run 1, 2, 4, 8, 16, 32 and then 60 seconds, since the
// doubled 64 is capped.
constexpr double kReloginBackoffFirst = 1;
constexpr double kReloginBackoffMost = 60;

const char* EnvironmentName(Environment environment) {
    return environment == Environment::Development ? "Development" : "Production";
}

// The token without its spaces; "" when what is left is not all visible ASCII.
std::string CleanToken(const std::string& token) {
    // For example "ab c" gives "abc", while a tab or any byte outside ASCII rejects the whole
    // token, which the caller then treats as no token at all.
    std::string clean;
    for (char c : token) {
        if (c == ' ') continue;
        if (c < '!' || c > '~') return "";
        clean += c;
    }
    return clean;
}

}  // namespace

// The description is built once and then kept, so changes made to it, such as a custom device id,
// survive later calls. The user class is copied in on each call because it may be set after the
// description was built.
const LoginInfo& ZTRCoreBase::GetLoginInfo() {
    if (!_loginInfo) _loginInfo = GetLoginInfo(_appId);
    _loginInfo->userClassify = _userClassify;
    return *_loginInfo;
}

void ZTRCoreBase::Init() {
    _sdkVersion.ztrSdk = GetZtrSDKVersion();
    // Hands over a copy, because the returned reference points into _loginInfo, which the called
    // overload assigns.
    Init(LoginInfo(GetLoginInfo()));
}

void ZTRCoreBase::Init(const std::string& deviceId) {
    _loginInfo = GetLoginInfo(_appId);
    // Must be set before Init(), which reuses the existing description instead of building a new
    // one with the device's own id.
    _loginInfo->deviceId = deviceId;
    Init();
}

// A setting of zero or below means practically no limit.
int ZTRCoreBase::LoginBudget() const {
    return _loginRetry > 0 ? _loginRetry : std::numeric_limits<int>::max();
}

// Starts a session from scratch: the old token is dropped, the attempt budget refilled and an
// earlier stop by the server lifted. The domain is chosen before Login, which takes its addresses
// from DomainHelper.
void ZTRCoreBase::Init(LoginInfo loginInfo) {
    Log(std::string("ZTR Environment: ") + EnvironmentName(_environment));
    loginInfo.installChannel = GetInstallChannel();
    _loginInfo = std::move(loginInfo);
    DomainHelper::SetDomain(_environment);
    _ztrToken.clear();
    _retryCount = LoginBudget();
    _loginStoppedByServer = false;
    Login();
    // One relogin routine serves the core, however often Init runs.
    if (!engine::App().routines().IsRunning(_relogin)) _relogin = StartRoutine(Relogin());
}

// Needs _loginInfo to be set, as it is dereferenced unchecked; callers test it first. The request
// is built anew for each attempt, so it carries the current description.
RequestInfo ZTRCoreBase::LoginRequest() const {
    RequestInfo request(DomainHelper::GetLoginUrl(), "POST");
    GetRequestResolver()->Resolve(request, *_loginInfo);
    return request;
}

// Makes one attempt if the description is valid and the budget allows. With a budget of 3, the
// calls leave 2, 1 and 0, and a fourth returns without sending. Such a return also ends the retry
// chain, since no new timer is started.
void ZTRCoreBase::Login() {
    if (!_loginInfo) return;
    _loginInfo->appId = Trim(_loginInfo->appId);
    if (!_loginInfo->IsValid()) return;
    if (_retryCount <= 0) return;
    --_retryCount;
    _loginInfo->countryCode = engine::Prefs().GetString(kCountryCodeKey);
    // An empty code means no lookup has succeeded yet, so the country is fetched before this
    // attempt.
    if (_loginInfo->countryCode.empty()) {
        StartRoutine(LookUpCountryThenLogin());
    } else {
        StartRoutine(SendLogin(false));
    }
}

// The flag tells the failure handler whether a country lookup came first, which changes how a
// status of 500 is treated.
engine::Routine ZTRCoreBase::SendLogin(bool afterLookup) {
    if (!_loginInfo) co_return;
    // Built before the await: the compiler mishandles temporaries inside one.
    engine::Routine send = SendRequest<std::optional<LoginResponse>>(
        LoginRequest(), [this](std::optional<LoginResponse> answer) { ProcessLoginInfo(answer); },
        [this, afterLookup](int64_t status, const std::string& error) {
            OnLoginFailed(status, error, afterLookup);
        },
        false);
    co_await send;
}

// The country of a device that has none stored yet, then the attempt.
engine::Routine ZTRCoreBase::LookUpCountryThenLogin() {
    // Stays empty when there is no address, the transfer fails or the body is no JSON object; the
    // login then goes ahead without a country.
    std::string code;
    std::string url = DomainHelper::GetGeoUrl();
    if (!url.empty()) {
        engine::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = _requestTimeOut;
        auto transfer = engine::App().http().Send(std::move(request));
        auto answered = engine::WaitFor(transfer);
        co_await answered;
        const engine::HttpResponse& response = transfer->response();
        if (response.result == engine::HttpResult::Success && response.body) {
            std::string error;
            auto json = engine::ParseJsonInput(
                std::string_view(reinterpret_cast<const char*>(response.body->data()),
                                 response.body->size()),
                engine::JsonSource::BackendBody, error);
            GeoInfo geo;
            if (json && json->is_object()) from_json(*json, geo);
            code = Trim(geo.country);
        } else {
            LogError("GetCountryCode Error: " + response.error);
        }
    }
    // Checked again because the lookup may have suspended this routine in between.
    if (!_loginInfo) co_return;
    _loginInfo->countryCode = code;
    // An empty code is stored too, and Login reads it as missing, so the next attempt repeats the
    // lookup.
    engine::Prefs().SetString(kCountryCodeKey, code);
    engine::Prefs().Save();
    co_await SendLogin(true);
}

// Writes the failed login to disk before anything else, then schedules another attempt. After a
// direct attempt, a status of 500 empties the budget, so the Login that follows ten seconds later
// returns at once.
void ZTRCoreBase::OnLoginFailed(int64_t status, const std::string& error, bool afterLookup) {
    if (_loginInfo) SaveLoginService::WriteFileSync(_applicationFolder, *_loginInfo);
    if (afterLookup) {
        if (_logRuntime) {
            LogError("Fail to login: " + std::to_string(status) + " " + error);
        }
    } else if (status == 500) {
        _retryCount = 0;
        // Remembered separately from the budget, so that a later successful relogin does not
        // refill it.
        _loginStoppedByServer = true;
    }
    LoginAgainLater();
}

void ZTRCoreBase::LoginAgainLater() {
    StartRoutine(LoginAfter(kRetrySeconds));
}

engine::Routine ZTRCoreBase::LoginAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    Login();
}

void ZTRCoreBase::ProcessLoginInfo(const std::optional<LoginResponse>& response) {
    // An answer that could not be read counts as one without a token.
    std::string token = response ? CleanToken(response->accessToken) : "";
    // Retries through Login and so spends budget; a token held from before is left in place.
    if (token.empty()) {
        LoginAgainLater();
        return;
    }
    // If something below throws, another login is scheduled, and the members assigned up to that
    // point keep their new values.
    try {
        _ztrToken = token;
        const TimePoint now = engine::App().clock().UtcNow();
        if (Ticks::IsPlausible(response->utcTime)) {
            // Server time minus device time: a server at 12:00:05 and a device at 12:00:00 give 5,
            // and a device running ahead gives a negative number. An implausible time keeps the
            // previous difference.
            _diffSecondWithServer =
                std::chrono::duration<double>(Ticks::ToTime(response->utcTime) - now).count();
        }
        _userId = response->userId;
        // Relogin looks at this flag after its request to tell success from failure, so it may
        // only be cleared once a usable token has arrived.
        _shouldRelogin = false;
        _isTest = response->isTest;
        _isAllowTracking = response->allowTracking;
        _isNewUser = response->isNew;
        if (Ticks::IsPlausible(response->createdAt)) {
            _installDate = Ticks::ToTime(response->createdAt);
        }
        if (response->logBatchSize > 0) {
            Utilities::Constants::SetLogBatchSize(response->logBatchSize);
        }
        if (response->delayTimeSendScore > 0) {
            Utilities::Constants::SetDelayTimeSendScore(response->delayTimeSendScore);
        }
        if (response->delaySendTimePlay > 0) {
            Utilities::Constants::SetDelaySendTimePlay(response->delaySendTimePlay);
        }
        _loggedInThisRun = true;
        // Refilled, so the logins after refused tokens never run out in a long
        // run; a server error still stops them until the next Init.
        if (!_loginStoppedByServer) _retryCount = LoginBudget();
        // Comes after the fields above are assigned, so subscribers already see the new user,
        // token and server time.
        if (OnLoginSuccess.HasSubscribers()) OnLoginSuccess.Invoke();
        SendAppInfo();
        ZTRApp::SetSDKVersion(_sdkVersion);
        if (_logRuntime) Log("ZTR login succeeded");
    } catch (const std::exception& e) {
        LoginAgainLater();
        if (_logRuntime) LogException(e);
    }
}

ZTRCoreBase::TimePoint ZTRCoreBase::GetServerUtcTime() const {
    // The difference is kept in fractional seconds and cut to the clock's own tick here.
    auto offset = std::chrono::duration_cast<TimePoint::duration>(
        std::chrono::duration<double>(_diffSecondWithServer));
    return engine::App().clock().UtcNow() + offset;
}

// Serves the relogin flag of the background sender, on real time so it also
// runs while the game stands still. Failed relogins back off.
engine::Routine ZTRCoreBase::Relogin() {
    double backoff = kReloginBackoffFirst;
    // The loop ends once the description is missing or invalid; a later Init then finds the
    // routine stopped and starts a new one.
    while (_loginInfo && _loginInfo->IsValid()) {
        if (!_shouldRelogin) {
            backoff = kReloginBackoffFirst;
            co_await engine::WaitForSecondsRealtime(kReloginCheckSeconds);
            continue;
        }
        // Sends directly instead of calling Login, so it spends no budget and looks up no country.
        // With no failure handler, a failed request is not spooled here and shows only in the flag
        // staying set.
        engine::Routine send = SendRequest<std::optional<LoginResponse>>(
            LoginRequest(),
            [this](std::optional<LoginResponse> answer) { ProcessLoginInfo(answer); }, {}, false);
        co_await send;
        if (_shouldRelogin) {
            co_await engine::WaitForSecondsRealtime(backoff);
            backoff = std::min(backoff * 2, kReloginBackoffMost);
        } else {
            co_await engine::WaitForSecondsRealtime(kReloginCheckSeconds);
        }
    }
}

std::shared_ptr<engine::AsyncResult<bool>> ZTRCoreBase::SendLoginBackGround(
    const LoginInfo& loginData) {
    return EventBackgroundService::SendLoginBackGround(*this, loginData);
}

}  // namespace ZTR
