#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// A local stand-in for the game's backend: an HTTP server on 127.0.0.1 at a
// port the system picks, answering each route from a script and recording
// every request it received.
class FakeBackend {
public:
    enum class Delivery {
        Whole,
        // The headers promise the whole body; half of it comes, then the
        // connection closes.
        CutBody,
        // The connection closes right after the headers.
        Dropped,
        // The whole body in pieces with no length announced: chunked, or
        // ended by closing the connection.
        Chunked,
        UntilClose,
    };

    struct Answer {
        int status = 200;
        std::string body = "";
        std::string contentType = "application/json";
        // Real seconds to hold the answer back (for time-outs); a stopping
        // server lets go at once.
        double delaySeconds = 0;
        Delivery delivery = Delivery::Whole;
    };

    struct FormPart {
        std::string name;
        std::string content;
        std::string fileName;
        std::string contentType;
    };

    struct Received {
        std::string method;
        std::string path;
        std::string query;  // the text after '?', or ""
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::vector<FormPart> form;  // the parts of a multipart body

        // A header's value (names compare without case), or nothing.
        std::optional<std::string> Header(const std::string& name) const;
    };

    enum class Protocol {
        Http,
        // https with a certificate made up on the spot, which no client trusts.
        HttpsUntrusted,
    };

    explicit FakeBackend(Protocol protocol = Protocol::Http);
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (or https), to put in place of a host setting.
    std::string baseUrl() const;

    // Queues an answer for `method` and `path`. Requests take the queued
    // answers in order and the last one keeps answering; a route without one
    // answers 404. A path with a query ("/events?type=2") answers the requests
    // for that path whose query holds each of its NAME=VALUE pairs, before the
    // bare path does.
    void Script(const std::string& method, const std::string& path, Answer answer);
    // Forgets the route's queued answers and answers with this one from now on.
    void Replace(const std::string& method, const std::string& path, Answer answer);
    std::vector<Received> received() const;
    // The requests received for one path, in order.
    std::vector<Received> received(const std::string& path) const;
    // How many requests were received for one path (no copies: cheap enough
    // to ask every frame).
    size_t receivedCount(const std::string& path) const;

    // Closes the port (connections are refused) and opens it again, with the
    // script and the record kept.
    void Stop();
    void Restart();

    // MessagePack, read and written generically (maps, arrays, strings,
    // numbers, booleans, nil), so tests see the wire form as any backend would.
    static nlohmann::json DecodeMessagePack(const std::string& bytes);
    static std::string EncodeMessagePack(const nlohmann::json& value);

private:
    Answer NextAnswer(const std::string& method, const std::string& path, const std::string& query);
    void Listen(int port);

    Protocol protocol_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::pair<std::string, std::string>, std::vector<Answer>> script_;
    std::vector<Received> received_;
};

}  // namespace testing_support
