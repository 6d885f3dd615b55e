#include "FakeBackend.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>

namespace testing_support {
namespace {

bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

FakeBackend::Received Record(const httplib::Request& request) {
    FakeBackend::Received received;
    received.method = request.method;
    received.path = request.path;
    auto query = request.target.find('?');
    if (query != std::string::npos) received.query = request.target.substr(query + 1);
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
    X509_set_issuer_name(cert.get(), name);
    X509_sign(cert.get(), key.get(), EVP_sha256());
    // The server takes its own references to both.
    return std::make_unique<httplib::SSLServer>(cert.get(), key.get());
}

}  // namespace

std::optional<std::string> FakeBackend::Received::Header(const std::string& name) const {
    for (auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return std::nullopt;
}

FakeBackend::FakeBackend(Protocol protocol)
    : protocol_(protocol),
      server_(protocol == Protocol::Http ? std::make_unique<httplib::Server>()
                                         : UntrustedHttpsServer()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex_);
            received_.push_back(Record(request));
        }
        Answer answer = NextAnswer(request.method, request.path);
        if (answer.delaySeconds > 0) {
            std::unique_lock lock(mutex_);
            stopping_.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                               [this] { return stopped_; });
        }
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    server_->Patch(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Connections made before the loop starts wait in the socket's backlog.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

FakeBackend::~FakeBackend() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
}

std::string FakeBackend::baseUrl() const {
    return (protocol_ == Protocol::Http ? "http://127.0.0.1:" : "https://127.0.0.1:") +
           std::to_string(port_);
}

void FakeBackend::Script(const std::string& method, const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    script_[{method, path}].push_back(std::move(answer));
}

std::vector<FakeBackend::Received> FakeBackend::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

FakeBackend::Answer FakeBackend::NextAnswer(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = script_.find({method, path});
    if (found == script_.end() || found->second.empty()) {
        return {404, R"({"Message":"no scripted answer"})", "application/json", 0};
    }
    Answer answer = found->second.front();
    if (found->second.size() > 1) found->second.erase(found->second.begin());
    return answer;
}

}  // namespace testing_support
