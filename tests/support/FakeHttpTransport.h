#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Http.h"

namespace testing_support {

// An HTTP transport that answers from a script, for tests that need no
// network. Each request takes the next scripted answer (a request with none
// left fails to connect) and is answered in the next frame.
class FakeHttpTransport final : public engine::HttpTransport {
public:
    // Puts a new fake under `app`'s HTTP client; the client owns it.
    static FakeHttpTransport& Install(engine::Application& app);

    static engine::HttpResponse Answer(int64_t status, std::string body, std::string reason = "");
    static engine::HttpResponse AnswerWithoutBody(int64_t status);
    static engine::HttpResponse ConnectionFailure(std::string error);

    void Script(engine::HttpResponse response) { script_.push_back(std::move(response)); }
    // Every request the client sent, in order.
    const std::vector<engine::HttpRequest>& requests() const { return requests_; }

    void Start(uint64_t id, const engine::HttpRequest& request) override;
    void Cancel(uint64_t id) override;
    Finished Poll() override;
    void Wait(std::chrono::milliseconds) override {}

private:
    std::deque<engine::HttpResponse> script_;
    std::vector<engine::HttpRequest> requests_;
    Finished due_;
};

}  // namespace testing_support
