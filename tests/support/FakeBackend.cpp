#include "FakeBackend.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <msgpack.hpp>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {

// The size of the pieces of a body sent without its length.
constexpr size_t kPieceBytes = 4096;

// Header names ignore case in HTTP. The four-iterator form of equal also compares the lengths, and
// the casts are needed because tolower is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The text after '?' of the request's target, or "".
std::string QueryOf(const httplib::Request& request) {
    auto query = request.target.find('?');
    return query == std::string::npos ? "" : request.target.substr(query + 1);
}

// The "NAME=VALUE" pairs of a query, as written.
std::vector<std::string> QueryPairs(const std::string& query) {
    std::vector<std::string> pairs;
    // The end is clipped to the query's size, so the last pair needs no '&' after it, and empty
    // pieces are dropped: "a=1&&b=2" gives "a=1" and "b=2".
    for (size_t start = 0; start <= query.size();) {
        size_t end = std::min(query.find('&', start), query.size());
        if (end > start) pairs.push_back(query.substr(start, end - start));
        start = end + 1;
    }
    return pairs;
}

// Copies everything out of the request, which is gone once it has been answered. The query is kept
// as sent, without decoding.
FakeBackend::Received Record(const httplib::Request& request) {
    FakeBackend::Received received;
    received.method = request.method;
    received.path = request.path;
    received.query = QueryOf(request);
    for (auto& [name, value] : request.headers) received.headers.emplace_back(name, value);
    received.body = request.body;
    for (auto& [name, file] : request.files) {
        received.form.push_back({name, file.content, file.filename, file.content_type});
    }
    return received;
}

// A server whose certificate for 127.0.0.1 is signed by itself.
std::unique_ptr<httplib::Server> UntrustedHttpsServer() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so a client that
    // verifies certificates has no known authority to trace it to. Signing comes last because the
    // signature covers all fields set before it.
    X509_set_issuer_name(cert.get(), name);
    X509_sign(cert.get(), key.get(), EVP_sha256());
    // The server takes its own references to both.
    return std::make_unique<httplib::SSLServer>(cert.get(), key.get());
}

// Converts recursively and copies the strings, so the result does not depend on the unpacked
// buffer. Binary and extension values end in the exception.
nlohmann::json ToJson(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL:
            return nullptr;
        case msgpack::type::BOOLEAN:
            return object.via.boolean;
        case msgpack::type::POSITIVE_INTEGER:
            return object.via.u64;
        case msgpack::type::NEGATIVE_INTEGER:
            return object.via.i64;
        case msgpack::type::FLOAT32:
        // The library widens a 32-bit float when it unpacks it, so f64 holds the value in both
        // cases.
        case msgpack::type::FLOAT64:
            return object.via.f64;
        case msgpack::type::STR:
            return std::string(object.via.str.ptr, object.via.str.size);
        case msgpack::type::ARRAY: {
            nlohmann::json array = nlohmann::json::array();
            for (uint32_t i = 0; i < object.via.array.size; ++i) {
                array.push_back(ToJson(object.via.array.ptr[i]));
            }
            return array;
        }
        case msgpack::type::MAP: {
            nlohmann::json map = nlohmann::json::object();
            for (uint32_t i = 0; i < object.via.map.size; ++i) {
                const auto& entry = object.via.map.ptr[i];
                // JSON objects need string keys, so a map with integer keys makes this conversion
                // throw.
                map[entry.key.as<std::string>()] = ToJson(entry.val);
            }
            return map;
        }
        default:
            throw std::runtime_error("a MessagePack type the fake backend does not read");
    }
}

// The unsigned test has to come before the integer one, because is_number_integer is true for
// unsigned values too and numbers above the int64 range would turn negative. Arrays and maps
// announce their size first, and exactly that many elements or pairs must follow.
void Pack(msgpack::packer<msgpack::sbuffer>& out, const nlohmann::json& value) {
    if (value.is_null()) {
        out.pack_nil();
    } else if (value.is_boolean()) {
        out.pack(value.get<bool>());
    } else if (value.is_number_unsigned()) {
        out.pack(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        out.pack(value.get<int64_t>());
    } else if (value.is_number_float()) {
        out.pack(value.get<double>());
    } else if (value.is_string()) {
        out.pack(value.get<std::string>());
    } else if (value.is_array()) {
        out.pack_array(static_cast<uint32_t>(value.size()));
        for (const auto& element : value) Pack(out, element);
    } else {
        out.pack_map(static_cast<uint32_t>(value.size()));
        for (const auto& [key, element] : value.items()) {
            out.pack(key);
            Pack(out, element);
        }
    }
}

}  // namespace

nlohmann::json FakeBackend::DecodeMessagePack(const std::string& bytes) {
    // The handle owns the memory the object points into, so it has to live until ToJson has copied
    // everything.
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    return ToJson(handle.get());
}

std::string FakeBackend::EncodeMessagePack(const nlohmann::json& value) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> out(buffer);
    Pack(out, value);
    return std::string(buffer.data(), buffer.size());
}

// Gives the first header with that name; nullopt tells a missing header from one with an empty
// value.
std::optional<std::string> FakeBackend::Received::Header(const std::string& name) const {
    for (auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

FakeBackend::FakeBackend(Protocol protocol) : protocol_(protocol) {
    Listen(0);
}

// Port 0 lets the system choose a free port, which is stored in port_; Restart passes that number
// back in. When this returns, the server is already accepting requests.
void FakeBackend::Listen(int port) {
    {
        std::lock_guard lock(mutex_);
        // Left true after a Stop, this would make the handler skip its scripted delays.
        stopped_ = false;
    }
    server_ =
        protocol_ == Protocol::Http ? std::make_unique<httplib::Server>() : UntrustedHttpsServer();
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        {
            // The request is recorded before its answer is chosen or delayed, so a test can see it
            // while the client is still waiting. The block ends the lock early because NextAnswer
            // takes the same mutex.
            std::lock_guard lock(mutex_);
            received_.push_back(Record(request));
        }
        Answer answer = NextAnswer(request.method, request.path, QueryOf(request));
        if (answer.delaySeconds > 0) {
            // Waiting on the condition releases the mutex, so other requests go on meanwhile, and
            // Stop can cut the delay short instead of sitting it out.
            std::unique_lock lock(mutex_);
            stopping_.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                               [this] { return stopped_; });
        }
        response.status = answer.status;
        if (answer.delivery == Delivery::Whole) {
            response.set_content(answer.body, answer.contentType);
            return;
        }
        if (answer.delivery == Delivery::Chunked || answer.delivery == Delivery::UntilClose) {
            // The server calls this after the handler has returned, so it needs its own copy of
            // the body. A body of 10000 bytes goes out as 4096, 4096 and 1808, and the next call
            // ends it.
            auto pieces = [body = answer.body](size_t offset, httplib::DataSink& sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                return sink.write(body.data() + offset,
                                  std::min(kPieceBytes, body.size() - offset));
            };
            if (answer.delivery == Delivery::Chunked) {
                response.set_chunked_content_provider(answer.contentType, pieces);
            } else {
                // Without a length or chunks, the client can tell the end of the body only from
                // the closing connection.
                response.set_content_provider(answer.contentType, pieces);
            }
            return;
        }
        // Promise the whole body, send part of it, then fail the write so the
        // server closes the connection.
        size_t sent = answer.delivery == Delivery::CutBody ? answer.body.size() / 2 : 0;
        std::string body = answer.body;
        // At least one byte is promised, because an empty body would otherwise count as complete
        // and there would be nothing left to break off.
        response.set_content_provider(std::max<size_t>(body.size(), 1), answer.contentType,
                                      [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset < sent) {
                                              sink.write(body.data() + offset, sent - offset);
                                              return true;
                                          }
                                          return false;
                                      });
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    server_->Patch(".*", handler);
    if (port == 0) {
        // Binding happens before the thread starts, so baseUrl is valid as soon as the constructor
        // returns. A failed bind gives a negative port, which keeps the wait below from spinning
        // forever.
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (!server_->bind_to_port("127.0.0.1", port)) {
        throw std::runtime_error("the fake backend cannot open its port again");
    }
    // Connections made before the loop starts wait in the socket's backlog.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would go unheard and leave it running.
    while (port_ > 0 && !server_->is_running()) std::this_thread::yield();
}

FakeBackend::~FakeBackend() {
    Stop();
}

// The order matters: the flag and the notification release handlers that are still in a delay,
// stop ends the loop, and join waits for the thread before the server it uses is destroyed. A
// second call finds no server and returns.
void FakeBackend::Stop() {
    if (!server_) return;
    {
        // Set under the lock, so a handler between checking the flag and going to sleep cannot
        // miss the notification.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
    server_.reset();
}

// The port, the script and the recorded requests all survive, so a client can carry on with the
// same address.
void FakeBackend::Restart() {
    Stop();
    Listen(port_);
}

std::string FakeBackend::baseUrl() const {
    return (protocol_ == Protocol::Http ? "http://127.0.0.1:" : "https://127.0.0.1:") +
           std::to_string(port_);
}

// Answers for one route are used in the order they were added. The path may end in a query such as
// "/a?x=1" to limit the route to requests with that pair.
void FakeBackend::Script(const std::string& method, const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    script_[{method, path}].push_back(std::move(answer));
}

// Drops the answers still queued for the route, so the new one applies from the next request on
// and repeats.
void FakeBackend::Replace(const std::string& method, const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    script_[{method, path}] = {std::move(answer)};
}

// Returns a copy, because a server thread may append to the record while the caller is reading.
std::vector<FakeBackend::Received> FakeBackend::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<FakeBackend::Received> FakeBackend::received(const std::string& path) const {
    std::vector<Received> matching;
    // received() locks and copies, so the loop itself runs without the mutex.
    for (auto& request : received()) {
        if (request.path == path) matching.push_back(request);
    }
    return matching;
}

size_t FakeBackend::receivedCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(received_.begin(), received_.end(),
                                             [&](const Received& r) { return r.path == path; }));
}

// Uses up one answer per request, but the last one stays and repeats: with A and B scripted, the
// replies are A, B, B and so on.
FakeBackend::Answer FakeBackend::NextAnswer(const std::string& method, const std::string& path,
                                            const std::string& query) {
    std::lock_guard lock(mutex_);
    const std::vector<std::string> asked = QueryPairs(query);
    // The pairs are compared as text, in any order, and extra ones in the request do not matter:
    // "/a?x=1" answers a request for "/a?y=2&x=1".
    auto answersAll = [&asked](const std::string& routeQuery) {
        return std::ranges::all_of(QueryPairs(routeQuery), [&asked](const std::string& pair) {
            return std::ranges::find(asked, pair) != asked.end();
        });
    };
    // A route naming query pairs goes before the bare path.
    auto found = script_.end();
    const std::string withQuery = path + "?";
    // The script is sorted by method and path, so the routes starting with "path?" stand together
    // from here on. The first match in that order wins, not the one with the most pairs.
    for (auto it = script_.lower_bound({method, withQuery});
         it != script_.end() && it->first.first == method &&
         it->first.second.starts_with(withQuery);
         ++it) {
        if (answersAll(it->first.second.substr(withQuery.size()))) {
            found = it;
            break;
        }
    }
    if (found == script_.end()) found = script_.find({method, path});
    // A request without a script gets a 404 with a telling body, so a forgotten answer shows up as
    // an error reply instead of a hanging client.
    if (found == script_.end() || found->second.empty()) {
        return {404, R"({"Message":"no scripted answer"})", "application/json", 0};
    }
    Answer answer = found->second.front();
    if (found->second.size() > 1) found->second.erase(found->second.begin());
    return answer;
}

}  // namespace testing_support
