#include "backend_client/session/ZTRCoreBase.h"

#include <chrono>

#include "backend_client/transport/DomainHelper.h"
#include "engine/Engine.h"

namespace ZTR {

ZTRCoreBase::ZTRCoreBase() {
    // One day in the past, so the first refused token always asks for a relogin.
    if (auto* app = engine::Application::Current()) {
        _loginTimestamp = app->clock().LocalNow() - std::chrono::hours(24);
    }
}

void ZTRCoreBase::Awake() {
    if (!GetInstance()) SetInstance(this);
    _responseResolver = std::make_unique<ResponseResolver>(GetResponseResolver());
    DomainHelper::LoadHosts(engine::GameSettings());
    DomainHelper::SetDomain(_environment);
}

// The login attempt itself belongs to the session code; until it is written a
// request for one changes nothing more.
void ZTRCoreBase::Login() {}

void ZTRCoreBase::Log(std::string_view message) {
    LogUtil::Log(message);
}
void ZTRCoreBase::LogError(std::string_view message) {
    LogUtil::LogError(message);
}
void ZTRCoreBase::LogWarning(std::string_view message) {
    LogUtil::LogWarning(message);
}
void ZTRCoreBase::LogException(const std::exception& exception) {
    LogUtil::LogException(exception);
}
void ZTRCoreBase::LogRequestInfo(const RequestInfo& requestInfo, int64_t responseCode) {
    LogUtil::LogRequestInfo(*this, requestInfo, responseCode);
}

}  // namespace ZTR
