/*
 * Parses a URL with libcurl and keeps its normalised text, scheme and host, so later questions are
 * answered from those stored parts. IsLoopback judges the host purely by its spelling and makes no
 * name lookup.
 */
#include "engine/Uri.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

std::optional<std::string> Part(CURLU* handle, CURLUPart part) {
    char* value = nullptr;
    // On success libcurl allocates the text, so it is copied and then released with curl_free.
    if (curl_url_get(handle, part, &value, 0) != CURLUE_OK) return std::nullopt;
    std::string text = value;
    curl_free(value);
    return text;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    std::string input(text);
    // c_str() would end at an embedded zero byte, and only the part before it would be parsed.
    if (input.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(handle.get(), CURLUPART_URL, input.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto canonical = Part(handle.get(), CURLUPART_URL);
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    if (!canonical || !scheme || !host || host->empty()) return std::nullopt;
    Uri uri;
    uri.text_ = std::move(*canonical);
    uri.scheme_ = std::move(*scheme);
    uri.host_ = std::move(*host);
    return uri;
}

bool Uri::IsLoopback() const {
    std::string host = host_;
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (host == "localhost") return true;
    in_addr v4{};
    // The whole 127 block counts as loopback, so only the top byte is compared, after conversion
    // to host order.
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // An IPv6 host carries brackets, which inet_pton does not accept.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        std::string inner = host.substr(1, host.size() - 2);
        return inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

}  // namespace engine
