/*
 * Runs HTTP transfers on one worker thread around a libcurl multi handle. Start configures an easy
 * handle on the calling thread and queues it; Run takes the queue, drives the sockets, turns an
 * ended transfer into an HttpResponse and posts it for Poll to collect. Both sides meet in the
 * queues, the set of ids in flight and the stop flag, all under mutex_, and curl_multi_wakeup cuts
 * the worker's sleep short. The worker posts an answer only for an id still in flight.
 */
#include "CurlTransport.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

// A long because curl_easy_setopt is variadic and reads this option as a long.
constexpr long kMaxRedirects = 8;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string TrimLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

}  // namespace

// One request with all that libcurl points into while it runs. libcurl holds the address of this
// object and of errorText, so a Transfer must not move: it stays behind a unique_ptr that passes
// from Start through toStart_ to transfers_.
struct CurlTransport::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::vector<uint8_t> upload;
    std::vector<uint8_t> received;
    size_t maxBody = kDefaultHttpMaxBodyBytes;
    bool bodyTooLong = false;
    std::string statusLine;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the mime tree and the header list. Run
    // takes it out of the multi handle before it erases a transfer.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // received never grows past maxBody, so the subtraction cannot wrap. With a cap of 100 and
        // 90 bytes held, a piece of 10 is taken and one of 11 refused.
        if (bytes > transfer.maxBody - transfer.received.size()) {
            // Taking fewer bytes than given stops the transfer.
            transfer.bodyTooLong = true;
            return 0;
        }
        transfer.received.insert(transfer.received.end(), data, data + bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        std::string line(data, size * count);
        // Each answer (a redirect, an interim 100) starts with its own status line.
        if (line.rfind("HTTP/", 0) == 0)
            static_cast<Transfer*>(self)->statusLine = TrimLineEnd(line);
        // Ignored lines return the full count too, since any other value makes libcurl fail the
        // transfer.
        return size * count;
    }

    void Configure(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Signals are process-wide and do not mix with a worker thread, so libcurl must not use
        // them for time-outs.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Covers the whole transfer, redirects included: 30 seconds become 30000 ms, and libcurl
        // takes 0 as no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(request.timeoutSeconds) * 1000L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects may only lead to https, so plain http never leaves this machine.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        maxBody = request.maxBodyBytes ? request.maxBodyBytes : kDefaultHttpMaxBodyBytes;
        // An answer that announces a longer body is refused before it comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        ConfigureBody(request);
        for (auto& [name, value] : request.headers) {
            // curl sends "Name;" as a header with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers = curl_slist_append(headers, line.c_str());
        }
        // A header without a value removes the Expect line libcurl may add to larger uploads,
        // which would hold the body back to wait for a 100 answer.
        headers = curl_slist_append(headers, "Expect:");
        // libcurl does not copy the list, so it stays allocated until the destructor.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    // A form is sent without a look at request.body or request.method. Otherwise the body picks
    // the libcurl mode and the method then replaces the verb: PUT with 5 bytes is set up as a POST
    // of 5 bytes and renamed, DELETE without a body as a GET and renamed.
    void ConfigureBody(const HttpRequest& request) {
        if (request.form) {
            mime = curl_mime_init(easy);
            for (auto& part : request.form->parts()) {
                curl_mimepart* p = curl_mime_addpart(mime);
                curl_mime_name(p, part.name.c_str());
                curl_mime_data(p, part.data.data(), part.data.size());
                if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
                if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
            return;
        }
        if (request.body.empty() && request.method != "POST") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            // CURLOPT_POSTFIELDS keeps only the pointer, so the bytes are copied here to outlive
            // the caller's request.
            upload = request.body;
            static const char kNothing[] = "";
            // An empty POST still needs a non-null pointer; given null, libcurl would ask a read
            // callback for the data.
            const char* data =
                upload.empty() ? kNothing : reinterpret_cast<const char*>(upload.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(upload.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
        }
        if (request.method != "GET" && request.method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        } else if (request.method == "GET" && !request.body.empty()) {
            // POSTFIELDS has switched the handle to POST, so a GET with a body must name its verb
            // again.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
        }
    }

    // Moves or drops received, so it can be called once per transfer. The status decides the
    // result first: 0 means no HTTP answer came, and 400 or more is a protocol error even if the
    // body was cut off. Below that, a libcurl error or an overlong body gives DataProcessingError,
    // as when a time-out follows a 200.
    HttpResponse Response(CURLcode code) {
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        // "HTTP/1.1 404 Not Found" has spaces at 8 and 12, so the reason is "Not Found"; without a
        // second space it is left unset.
        auto space = statusLine.find(' ');
        auto second = space == std::string::npos ? space : statusLine.find(' ', space + 1);
        if (second != std::string::npos) response.reason = statusLine.substr(second + 1);
        const bool tooLong = bodyTooLong || code == CURLE_FILESIZE_EXCEEDED;
        if (tooLong) {
            received = {};
            response.error =
                "the answer's body is longer than the cap of " + std::to_string(maxBody) + " bytes";
        } else {
            response.body = std::move(received);
            if (code != CURLE_OK) {
                response.error = errorText[0] ? errorText : curl_easy_strerror(code);
            } else if (status >= 400) {
                response.error = statusLine.empty() ? "HTTP " + std::to_string(status) : statusLine;
            }
        }
        if (status == 0) {
            response.result = HttpResult::ConnectionError;
        } else if (status >= 400) {
            response.result = HttpResult::ProtocolError;
        } else {
            response.result = code == CURLE_OK && !tooLong ? HttpResult::Success
                                                           : HttpResult::DataProcessingError;
        }
        return response;
    }
};

CurlTransport::CurlTransport() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // Started last, because Run uses multi_ at once.
    worker_ = std::thread([this] { Run(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // Run uses the multi handle until it returns, so the join must precede the cleanup. Transfers
    // still open end without an answer.
    worker_.join();
    curl_multi_cleanup(multi_);
}

void CurlTransport::Start(uint64_t id, const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = curl_easy_init();
    // Done before locking, so copying a large body does not hold up the worker.
    if (transfer->easy) transfer->Configure(request);
    std::lock_guard lock(mutex_);
    if (!transfer->easy) {
        HttpResponse response;
        response.result = HttpResult::ConnectionError;
        response.error = "the HTTP client could not start a transfer";
        finished_.emplace_back(id, std::move(response));
        return;
    }
    toStart_.push_back(std::move(transfer));
    inFlight_.insert(id);
    curl_multi_wakeup(multi_);
}

void CurlTransport::Cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    // Leaving inFlight_ at once makes Post discard an answer that the worker completes before it
    // sees the cancel.
    if (inFlight_.erase(id) > 0) {
        toCancel_.push_back(id);
        curl_multi_wakeup(multi_);
    } else {
        // Ended already: its answer is dropped untaken.
        std::erase_if(finished_, [&](const auto& item) { return item.first == id; });
    }
}

HttpTransport::Finished CurlTransport::Poll() {
    std::lock_guard lock(mutex_);
    Finished finished = std::move(finished_);
    finished_.clear();
    return finished;
}

void CurlTransport::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    answered_.wait_for(lock, timeout, [&] { return !finished_.empty() || inFlight_.empty(); });
}

bool CurlTransport::TakeHandedOver(std::vector<std::unique_ptr<Transfer>>& starts,
                                   std::vector<uint64_t>& cancels) {
    std::lock_guard lock(mutex_);
    // Relies on both vectors arriving empty, or old entries would go back into the queues; Run
    // clears them each round.
    starts.swap(toStart_);
    cancels.swap(toCancel_);
    return !stopping_;
}

void CurlTransport::Post(Finished ended) {
    if (ended.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& item : ended) {
            // A transfer cancelled after it ended here is not answered.
            if (inFlight_.erase(item.first) > 0) finished_.push_back(std::move(item));
        }
    }
    answered_.notify_all();
}

void CurlTransport::Run() {
    std::vector<std::unique_ptr<Transfer>> starts;
    std::vector<uint64_t> cancels;
    while (TakeHandedOver(starts, cancels)) {
        // Starts first: a transfer cancelled right after its start is in this batch too.
        for (auto& transfer : starts) {
            curl_multi_add_handle(multi_, transfer->easy);
            const uint64_t id = transfer->id;
            transfers_.emplace(id, std::move(transfer));
        }
        starts.clear();
        for (uint64_t id : cancels) {
            auto found = transfers_.find(id);
            if (found == transfers_.end()) continue;
            curl_multi_remove_handle(multi_, found->second->easy);
            transfers_.erase(found);
        }
        cancels.clear();
        int running = 0;
        curl_multi_perform(multi_, &running);
        Finished ended;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The message becomes invalid once its easy handle is removed, so the response is
            // built first.
            ended.emplace_back(transfer->id, transfer->Response(message->data.result));
            curl_multi_remove_handle(multi_, transfer->easy);
            transfers_.erase(transfer->id);
        }
        Post(std::move(ended));
        // Sleeps until a socket is ready, a time-out is due or the main thread
        // hands something over (curl_multi_wakeup).
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Easy handles must leave the multi handle before they are cleaned up.
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
}

}  // namespace engine
