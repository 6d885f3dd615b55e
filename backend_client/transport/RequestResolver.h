#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "backend_client/analytics/EventItem.h"
#include "backend_client/session/LoginInfo.h"
#include "backend_client/transport/RequestInfo.h"

namespace ZTR {

// Fills a request's body (and its content type when it changes).
class IZTRRequestResolver {
public:
    virtual ~IZTRRequestResolver() = default;
    virtual void Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& events) const = 0;
    virtual void Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const = 0;
    // A record that travels as JSON, given as its JSON document.
    virtual void Resolve(RequestInfo& requestInfo, const nlohmann::ordered_json& record) const = 0;
};

// Event batches and the login as MessagePack; other records as JSON text.
class ZTRRequestResolver final : public IZTRRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& events) const override;
    void Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const override;
    void Resolve(RequestInfo& requestInfo, const nlohmann::ordered_json& record) const override;
};

}  // namespace ZTR
