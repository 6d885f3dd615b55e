/*
 * Claims notifications, one by a GET or several by a POST, and hands the parsed answer to the
 * caller's callback. Both claim methods build their request and a small reader, then leave the
 * sending to SendClaim. A reader reports a bad answer by throwing, and SendClaim turns the
 * std::exception into an error call with status 200.
 */
#include "backend_client/services/ZTRNotificationData.h"

#include <exception>
#include <stdexcept>

#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

constexpr const char* kNoCore = "ZTR is not Init";

std::string LibraryUrl(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::domainZTR, path);
}

// Reads the answer with `read`; a failure gives (200, reason) and a log line.
template <class Read>
void SendClaim(ZTRCoreBase& core, RequestInfo request, Read read,
               ZTRNotificationData::ErrorCallback errorCallBack) {
    // Request and error callback are copied into the handler here, because both are moved into
    // SendRequest below; the copies serve the rejected answer, the moved ones the request itself.
    auto onAnswer = [&core, request, read, errorCallBack](std::string answer) {
        try {
            read(answer);
        } catch (const std::exception& e) {
            core.LogError(std::string("notification claim answer rejected: ") + e.what());
            core.InvokeErrorCallback(request, 200, e.what(), errorCallBack);
        }
    };
    core.StartRoutine(core.SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                    std::move(errorCallBack), true));
}

}  // namespace

void ZTRNotificationData::ClaimNotificationData(
    const std::string& notificationId,
    std::function<void(const std::optional<NotificationDataItem>&)> onSuccess,
    ErrorCallback errorCallBack) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) {
        SafeCall("a claim's error callback", errorCallBack, int64_t{200}, std::string(kNoCore));
        return;
    }
    RequestInfo request(
        LibraryUrl("/api/user/notification/claim/" + EscapeDataString(notificationId)), "GET");
    auto read = [onSuccess](const std::string& answer) {
        // Stays without a value when the answer is empty, and that still counts as success.
        std::optional<NotificationDataItem> item;
        if (!answer.empty()) {
            // Throws on malformed text, which SendClaim catches; JSON of another type, such as []
            // or null, is refused by the test below.
            auto json = nlohmann::json::parse(answer);
            if (!json.is_object()) throw std::runtime_error("the claimed item is not an object");
            item.emplace();
            from_json(json, *item);
        }
        SafeCall("a claim's callback", onSuccess, item);
    };
    SendClaim(*core, std::move(request), read, std::move(errorCallBack));
}

void ZTRNotificationData::ClaimNotificationDatas(
    const std::vector<std::string>& notificationIds,
    std::function<void(const std::vector<NotificationDataItem>&)> onSuccess,
    ErrorCallback errorCallBack) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) {
        SafeCall("a claim's error callback", errorCallBack, int64_t{200}, std::string(kNoCore));
        return;
    }
    RequestInfo request(LibraryUrl("/api/user/notification/claims"), "POST");
    // No ids give the body []; invalid UTF-8 in an id is replaced instead of making dump throw.
    std::string body = nlohmann::json(notificationIds)
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.SetBodyRaw({body.begin(), body.end()});
    auto read = [onSuccess](const std::string& answer) {
        // Unlike the single claim, an empty answer is an error here, since parse throws on it.
        auto json = nlohmann::json::parse(answer);
        if (!json.is_array()) throw std::runtime_error("the claimed items are not an array");
        // Only the number of elements is taken over, since the item type has no fields to fill.
        std::vector<NotificationDataItem> items(json.size());
        SafeCall("a claim's callback", onSuccess, items);
    };
    SendClaim(*core, std::move(request), read, std::move(errorCallBack));
}

}  // namespace ZTR
