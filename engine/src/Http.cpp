/*
 * Sends HTTP requests through a replaceable transport and hands the results back on the frame
 * loop. Send checks a request, records it under a fresh id and starts it; Pump, run at the start
 * of a frame, collects the finished ones and completes their operations. The caller owns the
 * operation, and the core keeps just a weak reference, so dropping the last shared_ptr cancels the
 * transfer. A refused request takes the same path and fails in a later Pump, not inside Send.
 */
#include "engine/Http.h"

#include <algorithm>
#include <map>

#include "curl/CurlTransport.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Uri.h"

namespace engine {

namespace detail {

// Owned by Http and referenced weakly by the operations, so an operation that outlives Http finds
// it gone instead of using a dangling pointer.
struct HttpCore {
    std::unique_ptr<HttpTransport> transport;
    std::map<uint64_t, std::weak_ptr<HttpOperation>> running;
    // Requests refused before they reached the transport; answered in the next pump.
    HttpTransport::Finished refused;
    uint64_t nextId = 1;

    void Cancel(uint64_t id) {
        // Ids that Pump has already removed are not passed on to the transport.
        if (running.erase(id) > 0) transport->Cancel(id);
    }
};

}  // namespace detail

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The length test comes first because std::equal with three iterators reads as many characters
    // from b as a has. The casts are needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasLineBreak(std::string_view text) {
    // The explicit length 3 keeps the zero byte in the search set; without it the view would end
    // there and miss zero bytes in the text.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Why `request` may not be sent, or nothing; on success its address becomes
// the canonical one.
std::optional<std::string> Refusal(HttpRequest& request) {
    auto uri = Uri::Parse(request.url);
    if (!uri) return "the address is not an absolute URI";
    if (uri->scheme() != "https" && uri->scheme() != "http") {
        return "only http and https addresses can be fetched";
    }
    if (uri->scheme() == "http" && !uri->IsLoopback()) {
        return "plain http is allowed only to this machine; the address must use https";
    }
    for (auto& [name, value] : request.headers) {
        // Header lines end at a line break, so one inside a name or value would begin another
        // header. A colon is refused only in names, where it would end the name early; values may
        // hold one.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
            name.find(':') != std::string::npos) {
            return "a header name or value holds a line break or is malformed";
        }
    }
    request.url = uri->text();
    return std::nullopt;
}

}  // namespace

void HttpForm::AddField(std::string name, std::string value) {
    parts_.push_back({std::move(name), std::move(value), "", ""});
}

void HttpForm::AddBinaryData(std::string name, std::string data, std::string fileName,
                             std::string contentType) {
    parts_.push_back(
        {std::move(name), std::move(data), std::move(fileName), std::move(contentType)});
}

// Names match in any letter case. Setting "accept" after "Accept" replaces the value but keeps the
// first spelling and position.
void HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& header : headers) {
        if (EqualsIgnoringCase(header.first, name)) {
            header.second = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

HttpOperation::HttpOperation(uint64_t id, HttpRequest request, std::weak_ptr<detail::HttpCore> core)
    : id_(id), request_(std::move(request)), core_(std::move(core)) {}

HttpOperation::~HttpOperation() {
    if (isDone()) return;
    // If the core is gone there is nothing left to cancel.
    if (auto core = core_.lock()) core->Cancel(id_);
}

void HttpOperation::Finish(HttpResponse response) {
    // Stored before Complete or Fail, so that code run by the completion can already read the
    // response.
    response_ = std::move(response);
    if (response_.result == HttpResult::Success) {
        Complete();
    } else {
        Fail(response_.error);
    }
}

Http::Http(Application& app) : app_(app), core_(std::make_shared<detail::HttpCore>()) {
    core_->transport = std::make_unique<CurlTransport>();
    hook_ = app_.AddFrameHook(FramePhase::BeginFrame, [this] { Pump(); });
}

Http::~Http() {
    // The hook captures this object, so it must not outlive it.
    app_.RemoveFrameHook(hook_);
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request) {
    // Zero or a negative timeout selects the default.
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = kDefaultHttpTimeoutSeconds;
    if (request.maxBodyBytes == 0) {
        request.maxBodyBytes = Settings::PositiveOr(app_.settings().Section("http"),
                                                    "max_body_bytes", kDefaultHttpMaxBodyBytes);
    }
    uint64_t id = core_->nextId++;
    // Has to run before the request is moved into the operation, because it may rewrite the
    // address.
    auto refusal = Refusal(request);
    auto op = std::make_shared<HttpOperation>(id, std::move(request), core_);
    core_->running.emplace(id, op);
    if (refusal) {
        log::Warning(Cat("HTTP request refused: ", *refusal));
        HttpResponse response;
        response.result = HttpResult::ConnectionError;
        response.error = *refusal;
        core_->refused.emplace_back(id, std::move(response));
    } else {
        // Passes the operation's copy, since the local request has been moved from.
        core_->transport->Start(id, op->request());
    }
    return op;
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    // Ids of the old transport are forgotten, so operations started on it cannot cancel anything
    // on the new one.
    core_->running.clear();
    core_->refused.clear();
    core_->transport = std::move(transport);
}

void Http::Pump() {
    // Taken out before any callback runs: a refusal caused by a callback lands in the emptied list
    // and waits for the next pump. The clear is needed because a moved-from container is not
    // guaranteed to be empty.
    HttpTransport::Finished finished = std::move(core_->refused);
    core_->refused.clear();
    for (auto& item : core_->transport->Poll()) finished.push_back(std::move(item));
    // Completion callbacks may start or drop transfers; each id is looked up afresh.
    for (auto& [id, response] : finished) {
        auto found = core_->running.find(id);
        if (found == core_->running.end()) continue;
        auto op = found->second.lock();
        // Erased before Finish, because callbacks may change the map and make the iterator
        // invalid. The shared_ptr in op keeps the operation alive until Finish returns.
        core_->running.erase(found);
        if (op) op->Finish(std::move(response));
    }
}

void Http::WaitForActivity(std::chrono::milliseconds timeout) {
    // Refusals are ready to be answered at once, so there is no wait while any are pending.
    if (core_->refused.empty()) core_->transport->Wait(timeout);
}

// Refused requests count too, until Pump has answered them.
size_t Http::inFlight() const {
    return core_->running.size();
}

}  // namespace engine
