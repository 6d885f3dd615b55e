/*
 * Checks, over real loopback sockets, how the engine's HTTP client ends a transfer whose body
 * passes its cap, breaks off early or takes too long. The server answers from its own threads,
 * while the test thread moves the client forward by running frames of a TestWorld. Fetch joins the
 * two: it sends one GET, runs frames until the operation is done and copies the response into an
 * Outcome that outlives the operation. In each test the server is declared before the world, so
 * the world is destroyed first and the server's destructor then wakes handlers that are still
 * waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "TestWorld.h"
#include "engine/Http.h"

using engine::HttpRequest;
using engine::HttpResult;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

// A local server on 127.0.0.1 whose answers misbehave in the ways a real
// network does: too long, endless, cut short, slow, stalled.
class AnswerServer {
public:
    // The sizes used with /chunked are not multiples of this, so the last chunk is a short one:
    // 20000 bytes go out as four chunks of 4096 and one of 3616.
    static constexpr size_t kChunk = 4096;

    // Routes are registered before the port is bound and the loop started, so no request can meet
    // a half-filled routing table.
    AnswerServer() {
        // Exactly N bytes, announced in Content-Length.
        server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The route's pattern lets only digits through, so stoul has a number to parse.
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        // N bytes in chunks, with no length announced.
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "text/plain", [total](size_t offset, httplib::DataSink& sink) {
                    // httplib calls the provider again and again, with offset counting the bytes
                    // written so far. A total of 20000 is reached at the sixth call, which sends
                    // nothing and ends the body through done().
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min(kChunk, total - offset), 'x');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        // Bytes for as long as the client reads them.
        server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                const std::string chunk(kChunk * 16, 'x');
                // A provider that returns false breaks the transfer off. That happens when the
                // client hangs up and the write fails, or when the destructor has set stopping_;
                // without the second check a client that kept reading could hold up shutdown.
                return !stopping_ && sink.write(chunk.data(), chunk.size());
            });
        });
        // Announces 1000 bytes, sends 400 and closes the connection.
        server_.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The second call comes with offset 400 and gives up
                                         // while 600 announced bytes are still owed.
                                         if (offset > 0) return false;
                                         const std::string part(400, 'x');
                                         return sink.write(part.data(), part.size());
                                     });
        });
        // Ten pieces of 100 bytes, a few milliseconds apart.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "text/plain", [this](size_t offset, httplib::DataSink& sink) {
                    if (offset >= 1000) {
                        sink.done();
                        return true;
                    }
                    if (WaitUntilStopping(std::chrono::milliseconds(5))) return false;
                    const std::string piece(100, 'x');
                    return sink.write(piece.data(), piece.size());
                });
        });
        // 100 bytes, then nothing until the server stops.
        server_.Get("/stalled", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain",
                                             [this](size_t offset, httplib::DataSink& sink) {
                                                 if (offset > 0) {
                                                     // The destructor's notify ends this wait early, so
                                                     // the 30 seconds are only an upper bound. It has to
                                                     // stay longer than the client's timeout, or the
                                                     // closed connection would end the transfer first.
                                                     WaitUntilStopping(std::chrono::seconds(30));
                                                     return false;
                                                 }
                                                 const std::string piece(100, 'x');
                                                 return sink.write(piece.data(), piece.size());
                                             });
        });
        // Binding on this thread settles port_ before the constructor returns, so Url can read it
        // without a lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Connections made before the loop starts wait in the socket's backlog.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~AnswerServer() {
        {
            // The flag changes under the mutex so that a handler which has just tested it, but is
            // not yet asleep, cannot miss the notify below. Handlers must be woken before the
            // join, because httplib's loop waits for its workers before it returns.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // True when the server began to stop within `wait`.
    template <class Duration>
    bool WaitUntilStopping(Duration wait) {
        // The predicate is tested before sleeping and again at the timeout, so a server already
        // stopping gives true at once and a full wait gives false.
        std::unique_lock lock(mutex_);
        return stopped_.wait_for(lock, wait, [this] { return stopping_.load(); });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    // Atomic because /endless reads it without taking mutex_.
    std::atomic<bool> stopping_{false};
};

struct Outcome {
    HttpResult result = HttpResult::InProgress;
    int64_t status = 0;
    size_t bodyBytes = 0;
    bool hasBody = false;
    std::string error;
    int completions = 0;
};

// Sends a GET to `url` with a body cap (0: the client's) and runs frames until
// it is answered, then a few more to show that it is answered only once.
Outcome Fetch(TestWorld& world, const std::string& url, size_t cap = 0, int timeoutSeconds = 20) {
    HttpRequest request;
    request.url = url;
    request.maxBodyBytes = cap;
    request.timeoutSeconds = timeoutSeconds;
    auto op = world.app().http().Send(request);
    Outcome outcome;
    op->OnCompleted([&](engine::AsyncOperation&) { ++outcome.completions; });
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_TRUE(world.RunUntilAnswered([&] { return op->isDone(); }, 3000)) << url;
    world.Frames(3);
    const auto& response = op->response();
    // The response belongs to the operation, which is let go on return, so each field is copied
    // out here.
    outcome.result = response.result;
    outcome.status = response.status;
    outcome.hasBody = response.body.has_value();
    // A missing body and an empty one both count 0 bytes; hasBody tells them apart.
    outcome.bodyBytes = response.body ? response.body->size() : 0;
    outcome.error = response.error;
    return outcome;
}

}  // namespace

TEST(HttpBodyCap, ABodyUpToTheCapArrivesAndOneByteMoreIsAnErrorOnce) {
    AnswerServer server;
    TestWorld world;
    struct Row {
        std::string path;
        size_t cap;
        bool taken;
    };
    for (const Row& row : std::initializer_list<Row>{
             {"/bytes/1000", 1000, true},
             {"/bytes/1001", 1000, false},  // refused from its announced length
             {"/chunked/20000", 20000, true},
             {"/chunked/20001", 20000, false},  // stopped as the bytes come
         }) {
        SCOPED_TRACE(row.path);
        Outcome got = Fetch(world, server.Url(row.path), row.cap);
        EXPECT_EQ(got.completions, 1);
        // The status stays 200 even for a refused body, because the headers had arrived before the
        // cap was applied.
        EXPECT_EQ(got.status, 200);
        if (row.taken) {
            EXPECT_EQ(got.result, HttpResult::Success);
            EXPECT_EQ(got.bodyBytes, row.cap);
        } else {
            EXPECT_EQ(got.result, HttpResult::DataProcessingError);
            EXPECT_FALSE(got.hasBody);
            EXPECT_EQ(got.error, "the answer's body is longer than the cap of " +
                                     std::to_string(row.cap) + " bytes");
        }
    }
}

TEST(HttpBodyCap, AnEndlessAnswerStopsAtTheCapFromTheSettings) {
    AnswerServer server;
    TestWorld world;
    EXPECT_EQ(world.app().http().inFlight(), 0u);
    // Fetch sends a cap of 0 here, so this setting of 262144 bytes decides. The server writes
    // 65536 bytes at a time, so four pieces just fill the cap and the fifth breaks it.
    world.app().settings().Overlay(nlohmann::json{{"http", {{"max_body_bytes", 256 * 1024}}}});
    Outcome got = Fetch(world, server.Url("/endless"));
    EXPECT_EQ(got.completions, 1);
    EXPECT_EQ(got.result, HttpResult::DataProcessingError);
    EXPECT_THAT(got.error, HasSubstr("cap of 262144 bytes"));
    // A transfer stopped at its cap must also leave the client's count, or it would go on being
    // reported as in flight.
    EXPECT_EQ(world.app().http().inFlight(), 0u);
}

TEST(HttpBodyCap, TruncatedSlowAndStalledAnswersThroughTheSocket) {
    AnswerServer server;
    TestWorld world;

    Outcome truncated = Fetch(world, server.Url("/truncated"));
    EXPECT_EQ(truncated.completions, 1);
    EXPECT_EQ(truncated.result, HttpResult::DataProcessingError);
    EXPECT_FALSE(truncated.error.empty());

    Outcome slow = Fetch(world, server.Url("/slow"));
    EXPECT_EQ(slow.result, HttpResult::Success) << slow.error;
    EXPECT_EQ(slow.bodyBytes, 1000u) << "the pieces are put together";

    // One second is far shorter than the handler's wait, so it is the client that gives up,
    // although 100 bytes have already arrived.
    Outcome stalled = Fetch(world, server.Url("/stalled"), 0, /*timeoutSeconds=*/1);
    EXPECT_EQ(stalled.completions, 1);
    EXPECT_EQ(stalled.result, HttpResult::DataProcessingError);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_THAT(stalled.error, HasSubstr("imed out"));
}
