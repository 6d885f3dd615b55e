/*
 * Turns a gift code into one GET request and sorts the answer into the success or the error
 * callback. RedeemGiftCode refuses blank codes before it builds a request; ReadAnswer then checks
 * the shape of the JSON, so the answer handler only has to weigh the code and the gift. A failed
 * request skips both and passes its message on.
 */
#include "backend_client/services/ValidatorGiftCode.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "backend_client/session/Trim.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

constexpr const char* kServerError = "Server error!";

// The answer's record; nothing when it has no integer `code` or no `result`
// object.
std::optional<ValidatorGiftCode::GiftCodeResult> ReadAnswer(const std::string& answer) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in the same empty result.
    auto json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto code = json.find("code");
    auto result = json.find("result");
    // Both iterators are compared with end() before they are read; a code sent as text, such as
    // "0", is refused too.
    if (code == json.end() || !code->is_number_integer() || result == json.end() ||
        !result->is_object()) {
        return std::nullopt;
    }
    ValidatorGiftCode::GiftCodeResult record;
    record.code = code->get<int>();
    JsonFields::Read(*result, "gift", record.result.gift);
    JsonFields::Read(*result, "giftType", record.result.giftType);
    JsonFields::Read(*result, "message", record.result.message);
    return record;
}

}  // namespace

void ValidatorGiftCode::RedeemGiftCode(const std::string& giftCode, SuccessCallback successCallback,
                                       ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    if (Trim(giftCode).empty()) {
        core->LogError("giftCode is null or empty!!");
        SafeCall("a gift code's error callback", errorCallback, std::string("giftCode is blank!!"));
        return;
    }
    RequestInfo request(
        DomainHelper::FormatUrl(DomainHelper::domainZTR,
                                "/api/giftcode/sdk/check/" + EscapeDataString(giftCode)),
        "GET");
    // The handler keeps the raw core pointer, so the core must still exist when the answer
    // arrives.
    auto onAnswer = [core, successCallback, errorCallback](std::string answer) {
        std::optional<GiftCodeResult> result = ReadAnswer(answer);
        // Code 0 with an empty gift passes neither this test nor the next and ends as a server
        // error; so does code 2.
        if (result && result->code == 0 && !result->result.gift.empty()) {
            SafeCall("a gift code's success callback", successCallback, result->result.gift);
        } else if (result && result->code == 1) {
            SafeCall("a gift code's error callback", errorCallback, result->result.message);
        } else {
            core->LogError("gift code answer rejected");
            SafeCall("a gift code's error callback", errorCallback, std::string(kServerError));
        }
    };
    auto onError = [errorCallback](int64_t, const std::string& message) {
        if (errorCallback) errorCallback(message);
    };
    core->StartRoutine(
        core->SendRequest<std::string>(std::move(request), std::move(onAnswer), onError, true));
}

}  // namespace ZTR
