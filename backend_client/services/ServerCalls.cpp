#include "backend_client/services/ServerCalls.h"

#include <exception>
#include <stdexcept>

#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

// A POST of `body` as JSON to the library's server.
RequestInfo JsonPost(std::string_view path, const nlohmann::ordered_json& body) {
    RequestInfo request(DomainHelper::FormatUrl(DomainHelper::domainZTR, path), "POST");
    std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.SetBodyRaw({text.begin(), text.end()});
    return request;
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const GetUpdateAppRequest& request) {
    json = {{"appId", request.appId},
            {"os", request.os},
            {"version", request.version},
            {"lang", request.lang},
            {"sdkVersion", request.sdkVersion}};
}

void from_json(const nlohmann::json& json, UpdateInfo& info) {
    JsonFields::Read(json, "forceUpdate", info.forceUpdate);
    JsonFields::Read(json, "version", info.version);
    JsonFields::Read(json, "message", info.message);
    JsonFields::Read(json, "link", info.link);
}

void ZTRTester::SendAppInfo(AppInfo appInfo) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    try {
        appInfo.packageName = core->GetLoginInfo().pkName;
        if (appInfo.facebookInfo) appInfo.facebookInfo->clientToken.clear();
        core->StartRoutine(core->SendRequest<std::string>(
            JsonPost("/api/tester/check/appinfo", nlohmann::ordered_json(appInfo)), {}, {}, true));
    } catch (const std::exception& e) {
        core->LogError(std::string("SendAppInfo error: ") + e.what());
    }
}

void ZTRApp::GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                       std::function<void()> nothingUpdateCallBack, ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    const LoginInfo& login = core->GetLoginInfo();
    GetUpdateAppRequest body{login.appId, login.os, login.version, lang,
                             ZTRCoreBase::GetZtrSDKVersion()};
    RequestInfo request = JsonPost("/api/app/getUpdate", nlohmann::ordered_json(body));
    auto onAnswer = [core, request, onSuccess, nothingUpdateCallBack,
                     errorCallback](std::string answer) {
        if (answer.empty()) {
            SafeCall("the no-update callback", nothingUpdateCallBack);
            return;
        }
        UpdateInfo info;
        try {
            auto json = nlohmann::json::parse(answer);
            if (!json.is_object()) throw std::runtime_error("the update answer is no object");
            from_json(json, info);
        } catch (const std::exception& e) {
            core->LogError(std::string("update answer rejected: ") + e.what());
            core->InvokeErrorCallback(request, 200, e.what(), errorCallback);
            return;
        }
        SafeCall("the update callback", onSuccess, info);
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      errorCallback, false));
}

void ZTRApp::SetSDKVersion(const SDKVersion& version, std::function<void()> onSuccess,
                           ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request = JsonPost("/api/app/setSDKVersion", nlohmann::ordered_json(version));
    auto onAnswer = [core, request, onSuccess, errorCallback](std::string answer) {
        if (answer != "1") {
            core->InvokeErrorCallback(request, 200, "", errorCallback);
            return;
        }
        try {
            if (onSuccess) onSuccess();
        } catch (const std::exception& e) {
            if (core->AllowLogRuntime()) core->LogException(e);
            core->InvokeErrorCallback(request, 200, e.what(), errorCallback);
        }
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      errorCallback, false));
}

}  // namespace ZTR
