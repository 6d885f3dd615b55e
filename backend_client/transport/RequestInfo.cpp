/*
 * Builds the HTTP requests for the senders from one RequestInfo record. BaseRequest supplies
 * method, address and token, and the three To... methods add what their sender needs. They are
 * const and copy the body, so a record can be turned into a request repeatedly.
 */
#include "backend_client/transport/RequestInfo.h"

#include <cctype>
#include <utility>

#include "backend_client/session/Utilities.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

engine::HttpRequest BaseRequest(const RequestInfo& info, const std::string& token) {
    engine::HttpRequest request;
    request.method = info.method;
    request.url = info.GetApiUrl();
    // An empty token means no header at all, not an empty "Bearer".
    if (!token.empty()) request.SetHeader("Authorization", "Bearer " + token);
    return request;
}

}  // namespace

RequestInfo::RequestInfo(std::string_view apiUrl, std::string method, Callback callback)
    : uri(engine::Uri::Parse(apiUrl)), method(std::move(method)), callback(std::move(callback)) {
    if (uri) return;
    // A role without a host plays offline: said once for the run.
    if (apiUrl.empty() || apiUrl.front() == '/') {
        static bool told = false;
        // std::exchange returns the old value while setting the flag, so only the first such
        // request logs.
        if (!std::exchange(told, true)) {
            LogUtil::LogWarning("no backend host is set: backend requests fail offline");
        }
        return;
    }
    // The address itself is not logged: its query may carry personal values.
    LogUtil::LogError("a backend request address is not an absolute URI");
}

std::string EscapeDataString(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string escaped;
    // Bytes are taken as unsigned so that the shift gives an index from 0 to 15. A space (0x20)
    // becomes "%20" and a two-byte UTF-8 letter becomes two groups. '%' itself turns into "%25",
    // so escaping a text twice changes it.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    return escaped;
}

std::string RequestInfo::GetApiUrl() const {
    return uri ? uri->text() : std::string();
}

std::string RequestInfo::GetDataString() const {
    // Compares the whole type, so "application/json; charset=utf-8" does not count as JSON here.
    if (bodyRaw.empty() || contentType != kJsonContentType) return {};
    return std::string(bodyRaw.begin(), bodyRaw.end());
}

engine::HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    engine::HttpRequest request = BaseRequest(*this, token);
    request.timeoutSeconds = timeout;
    request.body = bodyRaw;
    request.SetHeader("Content-Type", contentType);
    AddHeaderDefault(request);
    return request;
}

engine::HttpRequest RequestInfo::ToMultiPartRequest(const engine::HttpForm& form,
                                                    const std::string& token) const {
    engine::HttpRequest request = BaseRequest(*this, token);
    // Overrides the record's method set by BaseRequest; `bodyRaw` and `contentType` are not used
    // for a form.
    request.method = "POST";
    request.timeoutSeconds = timeout;
    request.form = form;
    return request;
}

engine::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
    // `timeout` is not copied here, so SetTimeout has no effect on this request.
    engine::HttpRequest request = BaseRequest(*this, token);
    if (!bodyRaw.empty()) {
        request.body = bodyRaw;
        request.SetHeader("Content-Type", contentType);
    }
    AddHeaderDefault(request);
    return request;
}

void RequestInfo::AddHeaderDefault(engine::HttpRequest& request) {
    request.SetHeader("PackageName", Utilities::Utils::GetPackageName());
}

}  // namespace ZTR
