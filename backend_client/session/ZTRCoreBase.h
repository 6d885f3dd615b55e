#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/session/Environment.h"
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
// login state and sending every request of the library.
class ZTRCoreBase : public engine::Component {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    ZTRCoreBase();

    // The registered core, or null (also once it has been destroyed).
    static ZTRCoreBase* GetInstance() { return _instance.Get(); }
    static void SetInstance(ZTRCoreBase* core) { _instance = core; }

    // Raised before every error callback of the frame-driven senders: address,
    // status, message.
    static inline LibraryEvent<std::string, int64_t, std::string> OnApiError;
    // Raised when the server answers 600 (maintenance), with its message.
    static inline LibraryEvent<std::string> OnMaintain;

    void SetLogRuntime(bool logRuntime) { _logRuntime = logRuntime; }
    void SetRequestTimeOut(int seconds) { _requestTimeOut = seconds; }

    bool IsLoggedIn() const { return !_ztrToken.empty(); }
    const std::string& GetAccessToken() const { return _ztrToken; }
    // One login attempt; asked for again after the server refused the token.
    virtual void Login();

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

    std::unique_ptr<ResponseResolver> _responseResolver;
    bool _logRuntime = false;
    int _requestTimeOut = 2;  // seconds, for every request
    Environment _environment = Environment::Production;
    std::string _ztrToken;  // the bearer token; empty when logged out
    bool _shouldRelogin = false;
    engine::Clock::WallTime _loginTimestamp;  // local clock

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

    static inline engine::Ref<ZTRCoreBase> _instance;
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
