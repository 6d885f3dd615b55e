/*
 * Start settles each request at once, pairing its id with a scripted response or a connection
 * failure, and parks the pair in due_. Poll hands the parked pairs over in the order the requests
 * started, and Cancel takes a pair out before that happens.
 */
#include "FakeHttpTransport.h"

#include <memory>

namespace testing_support {

FakeHttpTransport& FakeHttpTransport::Install(engine::Application& app) {
    auto transport = std::make_unique<FakeHttpTransport>();
    FakeHttpTransport& fake = *transport;
    // Ownership moves here but the object stays put, so the reference taken above remains valid
    // for as long as the client keeps this transport.
    app.http().SetTransport(std::move(transport));
    return fake;
}

engine::HttpResponse FakeHttpTransport::Answer(int64_t status, std::string body,
                                               std::string reason) {
    engine::HttpResponse response;
    response.status = status;
    response.reason = std::move(reason);
    response.body = std::vector<uint8_t>(body.begin(), body.end());
    // 404 with reason "Not Found" gives a ProtocolError reading "HTTP/1.1 404 Not Found", body
    // included; 302 counts as Success.
    if (status >= 400) {
        response.result = engine::HttpResult::ProtocolError;
        response.error = "HTTP/1.1 " + std::to_string(status) + " " + response.reason;
    } else {
        response.result = engine::HttpResult::Success;
    }
    return response;
}

engine::HttpResponse FakeHttpTransport::AnswerWithoutBody(int64_t status) {
    engine::HttpResponse response = Answer(status, "");
    response.body.reset();
    return response;
}

engine::HttpResponse FakeHttpTransport::ConnectionFailure(std::string error) {
    engine::HttpResponse response;
    response.result = engine::HttpResult::ConnectionError;
    response.error = std::move(error);
    return response;
}

void FakeHttpTransport::Start(uint64_t id, const engine::HttpRequest& request) {
    requests_.push_back(request);
    if (script_.empty()) {
        due_.emplace_back(id, ConnectionFailure("no scripted answer"));
        return;
    }
    due_.emplace_back(id, std::move(script_.front()));
    script_.pop_front();
}

void FakeHttpTransport::Cancel(uint64_t id) {
    // The scripted answer taken in Start is not returned to script_.
    std::erase_if(due_, [id](const auto& item) { return item.first == id; });
}

engine::HttpTransport::Finished FakeHttpTransport::Poll() {
    Finished finished = std::move(due_);
    due_.clear();
    return finished;
}

}  // namespace testing_support
