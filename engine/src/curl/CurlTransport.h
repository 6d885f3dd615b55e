#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/Http.h"

namespace engine {

// Transfers through libcurl's multi interface on a thread of its own: the
// main thread prepares a transfer, hands it over and later takes the answer,
// so no frame pays for connecting, sending or receiving.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void Start(uint64_t id, const HttpRequest& request) override;
    void Cancel(uint64_t id) override;
    Finished Poll() override;
    void Wait(std::chrono::milliseconds timeout) override;

private:
    struct Transfer;

    // The transfer thread: adds and drops what the main thread handed over,
    // moves the transfers on and posts those that ended.
    void Run();
    // Takes what the main thread handed over; false once stopping.
    bool TakeHandedOver(std::vector<std::unique_ptr<Transfer>>& starts,
                        std::vector<uint64_t>& cancels);
    void Post(Finished ended);

    CURLM* multi_;
    // Only the transfer thread touches these.
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;

    std::mutex mutex_;
    std::condition_variable answered_;
    // Guarded by mutex_.
    std::vector<std::unique_ptr<Transfer>> toStart_;
    std::vector<uint64_t> toCancel_;
    std::unordered_set<uint64_t> inFlight_;  // handed over, not yet answered
    Finished finished_;
    bool stopping_ = false;

    std::thread worker_;
};

}  // namespace engine
