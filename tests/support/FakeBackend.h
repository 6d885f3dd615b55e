#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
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
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Real seconds to hold the answer back (for time-outs); a stopping
        // server lets go at once.
        double delaySeconds = 0;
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
    // answers 404.
    void Script(const std::string& method, const std::string& path, Answer answer);
    std::vector<Received> received() const;

private:
    Answer NextAnswer(const std::string& method, const std::string& path);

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
