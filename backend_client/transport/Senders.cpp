// The core's senders: how every request of the library goes out and how its
// outcome reaches the caller.
#include <chrono>
#include <stdexcept>

#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/ErrorMessage.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Device.h"

namespace ZTR {
namespace {

// Two refused tokens within this time raise the relogin flag once.
constexpr auto kReloginInterval = std::chrono::seconds(5);

// The awaited result keeps its transfer, so dropping the result abandons it.
class PendingSend final : public engine::AsyncResult<SendResult> {
public:
    // Set after construction, and empty for a request refused before sending; the completion
    // handler reads the response through it.
    std::shared_ptr<engine::HttpOperation> transfer;
};

// The body's bytes as text, unchanged; an absent body gives "" just as an empty one does.
std::string BodyText(const engine::HttpResponse& response) {
    return response.body ? std::string(response.body->begin(), response.body->end()) : "";
}

}  // namespace

// Reports one failure twice: first to the OnApiError listeners with the request's URL, then to the
// caller's own callback.
void ZTRCoreBase::InvokeErrorCallback(const RequestInfo& requestInfo, int64_t statusCode,
                                      const std::string& error,
                                      const ErrorCallback& errorCallback) {
    OnApiError.Invoke(requestInfo.GetApiUrl(), statusCode, error);
    SafeCall("a request's error callback", errorCallback, statusCode, error);
}

// Checks the preconditions in order (network, login if forced, address), reporting the first that
// fails with a local status and sending nothing. Otherwise it waits for the transfer and passes
// the answer to HandleAnswer. A form makes the request multipart, which also changes how some
// failures are reported.
engine::Routine ZTRCoreBase::Send(RequestInfo requestInfo, std::optional<engine::HttpForm> form,
                                  BodyHandler onBody, ErrorCallback errorCallback,
                                  bool forceAuthen) {
    const bool multipart = form.has_value();
    if (!platform::Device::IsNetworkReachable()) {
        InvokeErrorCallback(requestInfo, 504, "Network is not available", errorCallback);
        co_return;
    }
    if (forceAuthen && !IsLoggedIn()) {
        InvokeErrorCallback(requestInfo, 403, multipart ? "Not Logged" : "ZTR is not Init",
                            errorCallback);
        co_return;
    }
    if (!requestInfo.uri) {
        InvokeErrorCallback(requestInfo, 502, "Connection Error", errorCallback);
        co_return;
    }
    requestInfo.SetTimeout(_requestTimeOut);
    // Held by this routine: stopping it early abandons the transfer.
    auto transfer =
        engine::App().http().Send(multipart ? requestInfo.ToMultiPartRequest(*form, _ztrToken)
                                            : requestInfo.ToWebRequest(_ztrToken));
    // The routine is suspended here until the transfer completes; the response read below belongs
    // to the transfer, which this frame keeps alive.
    co_await engine::WaitFor(transfer);
    const engine::HttpResponse& response = transfer->response();
    LogRequestInfo(requestInfo, response.status);
    try {
        // An exception that escapes the handling, for example from reading the error body, reaches
        // the caller as status 500 instead of leaving the routine.
        HandleAnswer(requestInfo, response, multipart, onBody, errorCallback);
    } catch (const std::exception& e) {
        InvokeErrorCallback(requestInfo, 500, e.what(), errorCallback);
        if (_logRuntime) LogException(e);
    }
}

// Sorts a finished transfer into success, connection failure, refused token (401), maintenance
// (600) or another error. The order matters: the connection check comes before any status is
// looked at.
void ZTRCoreBase::HandleAnswer(const RequestInfo& requestInfo, const engine::HttpResponse& response,
                               bool multipart, const BodyHandler& onBody,
                               const ErrorCallback& errorCallback) {
    if (response.result == engine::HttpResult::Success) {
        if (!onBody) return;
        // Success without a body counts as an error, but only for a caller that passed a body
        // handler; without one the answer is dropped above.
        if (response.body) {
            SafeCall("a request's success callback", onBody, *response.body);
            return;
        }
        if (_logRuntime && !multipart) LogWarning("response is null");
        InvokeErrorCallback(requestInfo, response.status, "Server error!", errorCallback);
        return;
    }
    // A multipart request skips this branch and goes on to the status checks, so it normally ends
    // in the general error below with the transfer's own status and text.
    if (response.result == engine::HttpResult::ConnectionError && !multipart) {
        InvokeErrorCallback(requestInfo, 502, "Connection Error", errorCallback);
        return;
    }
    std::optional<ErrorMessage> message;
    if (response.body) message = ErrorMessage::FromBody(*response.body);
    if (response.status == 401) {
        InvokeErrorCallback(requestInfo, 401, "Unauthorized", errorCallback);
        // The refused token is dropped before the new login starts, so that it is not sent again.
        _ztrToken.clear();
        Login();
        return;
    }
    // Maintenance: the token is dropped and OnMaintain hears the server's message, or "" if there
    // was none, before the error callback runs. For a multipart request 600 is an ordinary error.
    if (response.status == 600 && !multipart) {
        _ztrToken.clear();
        std::string text = message ? message->Message : "";
        OnMaintain.Invoke(text);
        InvokeErrorCallback(requestInfo, 600, text, errorCallback);
        return;
    }
    // The server's message is preferred; the transfer's error text stands in when the body is
    // absent or gives no message.
    const std::string& text = message ? message->Message : response.error;
    InvokeErrorCallback(requestInfo, response.status, text, errorCallback);
    LogError(engine::Excerpt(text));  // the server's text: kept short in the log
}

// The awaitable way to send: the outcome is a SendResult of success flag and status, and the error
// callback takes no arguments. Its refusals use other codes than Send: 502 without network, 401
// without login, 500 without an address.
std::shared_ptr<engine::AsyncResult<SendResult>> ZTRCoreBase::SendRequestAsync(
    RequestInfo requestInfo, std::function<void()> errorCallback, bool forceLogin) {
    auto pending = std::make_shared<PendingSend>();
    // Runs the error callback first, then resolves the result, so a refused caller gets back one
    // that is already complete.
    auto refuse = [&](int64_t status) {
        SafeCall("a request's error callback", errorCallback);
        pending->Resolve({false, status});
        return pending;
    };
    if (!platform::Device::IsNetworkReachable()) return refuse(502);
    if (forceLogin && !IsLoggedIn()) return refuse(401);
    if (!requestInfo.uri) return refuse(500);
    requestInfo.SetTimeout(_requestTimeOut);
    pending->transfer = engine::App().http().Send(requestInfo.ToHttpRequestMessage(_ztrToken));
    // Weak, because the result owns the transfer and the transfer holds this handler: a strong
    // pointer would close a cycle and keep both alive.
    std::weak_ptr<PendingSend> weak = pending;
    engine::Ref<ZTRCoreBase> self = this;
    pending->transfer->OnCompleted([weak, self, info = std::move(requestInfo),
                                    onError = std::move(errorCallback)](engine::AsyncOperation&) {
        auto result = weak.lock();
        if (!result) return;
        // The core can be gone by the time the answer arrives; the result is still resolved, so
        // whoever awaits it is not left waiting.
        if (!self) {
            result->Resolve({false, 500});
            return;
        }
        result->Resolve(self->FinishAsyncSend(info, result->transfer->response(), onError));
    });
    return pending;
}

// Turns a finished transfer into the SendResult: a 2xx gives {true, status}, a 404 gives {false,
// 404}, and a failed transfer or an exception gives {false, 500}.
SendResult ZTRCoreBase::FinishAsyncSend(const RequestInfo& requestInfo,
                                        const engine::HttpResponse& response,
                                        const std::function<void()>& errorCallback) {
    auto failed = [&](const std::string& why) {
        // Logged with status 0, which marks that no usable answer came, while the caller sees 500.
        LogRequestInfo(requestInfo, 0);
        SafeCall("a request's error callback", errorCallback);
        if (_logRuntime) LogException(std::runtime_error(why));
        return SendResult{false, 500};
    };
    // No whole answer: the transfer itself failed.
    if (response.result == engine::HttpResult::ConnectionError ||
        response.result == engine::HttpResult::DataProcessingError) {
        return failed(response.error);
    }
    try {
        LogRequestInfo(requestInfo, response.status);
        if (response.status < 200 || response.status > 299) {
            if (response.status == 401) {
                auto now = engine::App().clock().LocalNow();
                // With refusals at 0, 3 and 6 seconds, the first raises the flag (if none came
                // shortly before), the second is ignored, and the third raises it again, since the
                // time is stored only when the flag is raised.
                if (now - _loginTimestamp > kReloginInterval) {
                    _loginTimestamp = now;
                    _shouldRelogin = true;
                }
            } else {
                LogError(engine::Excerpt(response.reason));
            }
            SafeCall("a request's error callback", errorCallback);
            return {false, response.status};
        }
        SafeCall("a request's callback", requestInfo.callback, BodyText(response));
        return {true, response.status};
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

}  // namespace ZTR
