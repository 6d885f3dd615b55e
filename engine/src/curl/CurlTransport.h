#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>

#include "engine/Http.h"

namespace engine {

// Transfers through libcurl's multi interface, driven from the main thread.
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

    CURLM* multi_;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    Finished notStarted_;
};

}  // namespace engine
