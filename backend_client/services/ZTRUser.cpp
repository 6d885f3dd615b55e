/*
 * Writes user properties to the server and reads them back. New values go out at once when the
 * user is logged in and the network is up; otherwise they are merged into the shared _parked
 * object, which a waiting routine sends later. Both paths build their body in ToRequestInfo, where
 * unusable entries are dropped. Reading and the install channel update do not park anything: they
 * hand their request to the core straight away.
 */
#include "backend_client/services/ZTRUser.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Routine.h"
#include "platform/Device.h"

namespace ZTR {
namespace {

// The position of each name must match the value of its preset, since PropertyName uses one as
// index of the other.
constexpr std::array<std::string_view, 12> kPresetNames{
    "name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
    "userType", "fcmToken", "scene",      "deviceName", "ztrid",      "receiveData"};

std::string LibraryUrl(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::domainZTR, path);
}

bool CanSendNow(const ZTRCoreBase& core) {
    return core.IsLoggedIn() && platform::Device::IsNetworkReachable();
}

void Read(const nlohmann::json& json, const char* key, double& field) {
    // A missing key or a value of another type keeps the field as it was; an integer such as 5 is
    // taken as 5.0.
    auto found = json.find(key);
    if (found != json.end() && found->is_number()) field = found->get<double>();
}

}  // namespace

std::string_view PropertyName(PropertyPreset preset) {
    // A preset beyond the table gives an empty name, which ToRequestInfo later drops with a log
    // line.
    auto index = static_cast<size_t>(preset);
    return index < kPresetNames.size() ? kPresetNames[index] : std::string_view();
}

void from_json(const nlohmann::json& json, UserProperties& properties) {
    if (auto data = json.find("data"); data != json.end() && data->is_object()) {
        properties.data = *data;
    }
    Read(json, "iapRevenue", properties.iapRevenue);
    JsonFields::Read(json, "iapCount", properties.iapCount);
    Read(json, "maxIAP", properties.maxIAP);
    Read(json, "avgIAP", properties.avgIAP);
}

void ZTRUser::SetUserProperties(const std::vector<Property>& properties) {
    Properties dictionary = Properties::object();
    for (const Property& property : properties) {
        dictionary[std::string(PropertyName(property.name))] = property.value;
    }
    SetUserProperties(dictionary);
}

void ZTRUser::SetUserProperties(const Properties& properties) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    if (CanSendNow(*core)) {
        core->StartRoutine(core->SendRequest<std::string>(ToRequestInfo(properties), {}, {}, true));
        return;
    }
    // A later value for the same key replaces the parked one: name a, then name b, leaves only b
    // to send.
    for (const auto& [key, value] : properties.items()) _parked[key] = value;
    if (_senderRunning) return;
    // Waits for a login and the network, then sends what is parked by then.
    auto sendParked = [](ZTRCoreBase* core) -> engine::Routine {
        // Clears the flag when the routine ends and also when its frame is destroyed early, so a
        // later call can start a new sender.
        struct Running {
            Running() { _senderRunning = true; }
            ~Running() { _senderRunning = false; }
        } running;
        co_await engine::WaitUntil([core] { return CanSendNow(*core); });
        // Taken only after the wait, so it includes what was parked meanwhile; the swap leaves an
        // empty object for later calls.
        Properties taken = std::exchange(_parked, Properties::object());
        engine::Routine send = core->SendRequest<std::string>(ToRequestInfo(taken), {}, {}, true);
        co_await send;
    };
    // The core is passed as an argument because the coroutine's frame keeps its parameters, while
    // a lambda's captures would end with sendParked when this method returns.
    core->StartRoutine(sendParked(core));
}

RequestInfo ZTRUser::ToRequestInfo(const Properties& properties) {
    Properties body = Properties::object();
    for (const auto& [key, value] : properties.items()) {
        if (key.empty()) {
            LogUtil::LogError("Property name is null or empty!!");
            continue;
        }
        // The string test comes before get<std::string>, which throws on other types. A name such
        // as "a|b" is dropped alone; the other properties are still sent.
        if ((key == "name" || key == "avatar") && value.is_string() &&
            value.get<std::string>().find('|') != std::string::npos) {
            LogUtil::LogError("Invalid character in " + value.get<std::string>());
            continue;
        }
        body[key] = value;
    }
    RequestInfo request(LibraryUrl("/api/user/set"), "POST");
    std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.SetBodyRaw({text.begin(), text.end()});
    return request;
}

void ZTRUser::GetProperties(const std::vector<PropertyPreset>& fields,
                            std::function<void(const std::string&)> onSuccess,
                            ErrorCallback errorCallBack) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    std::string names;
    for (PropertyPreset field : fields) {
        if (!names.empty()) names += ',';
        names += PropertyName(field);
    }
    RequestInfo request(LibraryUrl("/api/user/properties?fields=" + EscapeDataString(names)),
                        "GET");
    std::function<void(std::string)> onAnswer;
    // Without a success handler the answer callback stays empty; a wrapper around an empty
    // function would throw when called. The text is handed over unparsed.
    if (onSuccess) onAnswer = [onSuccess](std::string answer) { onSuccess(answer); };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallBack), true));
}

void ZTRUser::GetProperties(std::function<void(const UserProperties&)> onSuccess,
                            ErrorCallback errorCallBack) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(LibraryUrl("/api/user/properties?fields="), "GET");
    // Copies of request and error callback are kept here: the request is moved away below, and a
    // bad answer still has to be reported with it.
    auto onAnswer = [core, request, onSuccess, errorCallBack](std::string answer) {
        if (answer.empty()) {
            core->InvokeErrorCallback(request, 200, "Not Found Data", errorCallBack);
            return;
        }
        UserProperties properties;
        try {
            auto json = nlohmann::json::parse(answer);
            if (!json.is_object()) throw std::runtime_error("the user properties are no object");
            from_json(json, properties);
        } catch (const std::exception& e) {
            core->LogError(std::string("user properties answer rejected: ") + e.what());
            core->InvokeErrorCallback(request, 200, e.what(), errorCallBack);
            return;
        }
        SafeCall("the user properties handler", onSuccess, properties);
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      errorCallBack, true));
}

void ZTRUser::UpdateInstallChannel(const std::string& installChannel,
                                   const std::string& userClassify, ErrorCallback errorCallBack) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    // Both values are escaped, since a raw & in one would start a new parameter.
    RequestInfo request(LibraryUrl("/api/user/update/install-channel?installChannel=" +
                                   EscapeDataString(installChannel) +
                                   "&userClassify=" + EscapeDataString(userClassify)),
                        "GET");
    core->StartRoutine(
        core->SendRequest<std::string>(std::move(request), {}, std::move(errorCallBack), true));
}

}  // namespace ZTR
