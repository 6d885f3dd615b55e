/*
 * Turns events and login data into MessagePack bytes, or a JSON document into its text, and puts
 * the result in the request as its raw body.
 */
#include "backend_client/transport/RequestResolver.h"

#include "backend_client/transport/MessagePack.h"

namespace ZTR {

void ZTRRequestResolver::Resolve(RequestInfo& requestInfo,
                                 const std::vector<EventItem>& events) const {
    requestInfo.SetBodyRaw(MessagePack::Serialize(events));
    requestInfo.SetMessagePackContentType();
}

void ZTRRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const {
    requestInfo.SetBodyRaw(MessagePack::Serialize(loginInfo));
    requestInfo.SetMessagePackContentType();
}

void ZTRRequestResolver::Resolve(RequestInfo& requestInfo,
                                 const nlohmann::ordered_json& record) const {
    // The content type stays as the request already had it; only the MessagePack overloads set
    // one.
    std::string text = record.dump();
    requestInfo.SetBodyRaw(std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace ZTR
