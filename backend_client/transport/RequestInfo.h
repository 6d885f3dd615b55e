#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Http.h"
#include "engine/Uri.h"

namespace ZTR {

inline constexpr std::string_view kJsonContentType = "application/json";
inline constexpr std::string_view kMessagePackContentType = "application/x-msgpack";

// One request to the backend, built by a facade and handed to a sender of the core.
class RequestInfo {
public:
    using Callback = std::function<void(const std::string& body)>;

    // `apiUrl` must be an absolute address; otherwise `uri` stays empty (and
    // an error is logged, or for a role without a host a warning once) and
    // sending it fails at once as a connection error.
    RequestInfo(std::string_view apiUrl, std::string method, Callback callback = {});

    std::optional<engine::Uri> uri;
    std::string method;
    // Given the answer body by SendRequestAsync only.
    Callback callback;
    std::vector<uint8_t> bodyRaw;
    std::string contentType{kJsonContentType};
    int timeout = 5;  // seconds; the senders replace it with the core's time-out

    void SetTimeout(int seconds) { timeout = seconds; }
    void SetBodyRaw(std::vector<uint8_t> body) { bodyRaw = std::move(body); }
    void SetContentType(std::string type) { contentType = std::move(type); }
    void SetMessagePackContentType() { contentType = kMessagePackContentType; }

    // The canonical address text ("" when the address was not absolute).
    std::string GetApiUrl() const;
    // The body as text when it is JSON; "" otherwise. For logging.
    std::string GetDataString() const;

    // The request of the frame-driven senders: the record's time-out, the body
    // when there is one, "Authorization" when there is a token, "Content-Type"
    // always, then "PackageName".
    engine::HttpRequest ToWebRequest(const std::string& token) const;
    // A POST of `form` with the record's time-out and "Authorization" only.
    engine::HttpRequest ToMultiPartRequest(const engine::HttpForm& form,
                                           const std::string& token) const;
    // The request of the awaited sender: the client's own time-out, the body
    // with its content type when there is one, "Authorization", "PackageName".
    engine::HttpRequest ToHttpRequestMessage(const std::string& token) const;

    static void AddHeaderDefault(engine::HttpRequest& request);
};

// `text` percent-encoded for a query value (all but letters, digits, "-_.~").
std::string EscapeDataString(std::string_view text);

}  // namespace ZTR
