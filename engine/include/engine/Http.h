#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class Application;

// A multipart form for a POST: text fields and binary parts, in order.
class HttpForm {
public:
    struct Part {
        std::string name;
        std::string data;
        std::string fileName;     // empty for a text field
        std::string contentType;  // empty for a text field
    };

    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string data, std::string fileName,
                       std::string contentType = "application/octet-stream");
    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The seconds a transfer may take when its request does not say otherwise.
inline constexpr int kDefaultHttpTimeoutSeconds = 100;
// The most bytes an answer's body may hold when neither its request nor the
// setting "http.max_body_bytes" says otherwise.
inline constexpr size_t kDefaultHttpMaxBodyBytes = 8 * 1024 * 1024;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    // The raw upload; sent when not empty, or always for a POST.
    std::vector<uint8_t> body;
    // A multipart form, sent instead of `body`; the transport writes its
    // content type.
    std::optional<HttpForm> form;
    // The whole transfer must finish within this many seconds; zero or less
    // means the default.
    int timeoutSeconds = kDefaultHttpTimeoutSeconds;
    // The most bytes the answer's body may hold: past them the transfer
    // stops and ends in a DataProcessingError without a body. Zero means the
    // client's cap.
    size_t maxBodyBytes = 0;

    // Sets a header, replacing one of the same name (names compare without case).
    void SetHeader(std::string name, std::string value);
    // The value of a header, or nothing.
    std::optional<std::string> Header(std::string_view name) const;
};

enum class HttpResult {
    InProgress,
    Success,              // an HTTP status below 400 and the whole body
    ConnectionError,      // no HTTP status at all: refused, unreachable, timed out, refused here
    ProtocolError,        // an HTTP status of 400 or above
    DataProcessingError,  // a status below 400 but the body was not received whole (or too long)
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int64_t status = 0;  // 0 when no HTTP answer came
    std::string reason;  // the status line's reason phrase ("Not Found"), when sent
    // The answer body, or nothing when the transport kept none.
    std::optional<std::vector<uint8_t>> body;
    // What went wrong, as a person would read it (empty on success).
    std::string error;
};

namespace detail {
struct HttpCore;
}

// One transfer: poll isDone() frame by frame, or `co_await WaitFor(op)` in a
// routine. It completes on the main thread. Dropping the last reference to an
// unfinished transfer aborts it.
class HttpOperation final : public AsyncOperation {
public:
    HttpOperation(uint64_t id, HttpRequest request, std::weak_ptr<detail::HttpCore> core);
    ~HttpOperation() override;

    const HttpRequest& request() const { return request_; }
    const HttpResponse& response() const { return response_; }
    // Finishes the transfer with `response` (the transport's answer).
    void Finish(HttpResponse response);

private:
    uint64_t id_;
    HttpRequest request_;
    HttpResponse response_;
    std::weak_ptr<detail::HttpCore> core_;
};

// What moves the bytes. Everything is called on the main thread.
class HttpTransport {
public:
    using Finished = std::vector<std::pair<uint64_t, HttpResponse>>;

    virtual ~HttpTransport() = default;
    virtual void Start(uint64_t id, const HttpRequest& request) = 0;
    // Drops a transfer; ids the transport does not know are ignored.
    virtual void Cancel(uint64_t id) = 0;
    // Without blocking, the transfers that ended since the last call, in order.
    virtual Finished Poll() = 0;
    // Blocks until a transfer may have ended or `timeout` has passed.
    virtual void Wait(std::chrono::milliseconds timeout) = 0;
};

// The application's HTTP client. The transport moves the bytes on its own;
// ended transfers are taken once per frame, at the start of the frame, and
// complete (with their callbacks) on the main thread.
// Every transfer has a time-out and verifies certificates; plain http is
// allowed only to this machine, and a header with a line break is refused.
class Http {
public:
    explicit Http(Application& app);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    std::shared_ptr<HttpOperation> Send(HttpRequest request);

    // Replaces the transport (libcurl by default); transfers in flight are dropped.
    void SetTransport(std::unique_ptr<HttpTransport> transport);
    // Runs once per frame from the application's frame hook.
    void Pump();
    // Blocks until a transfer has something to do or `timeout` has passed, so
    // a loop without a display can wait for the network without spinning.
    void WaitForActivity(std::chrono::milliseconds timeout);
    size_t inFlight() const;

private:
    Application& app_;
    int hook_;
    std::shared_ptr<detail::HttpCore> core_;
};

}  // namespace engine
