/*
 * Builds the mail requests to the game service, sends them through the shared ZTRCoreBase and
 * checks each answer before it reaches the caller. Counts and mail lists come back as JSON and are
 * decoded here, while reading, using, submitting input and deleting share SendAnswered, which
 * expects a plain 1. An answer that arrives but does not fit goes to the error callback with
 * status 200. Without a core instance a call returns silently: nothing is sent and neither
 * callback runs.
 */
#include "backend_client/mail/ZTRMailBox.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "backend_client/session/Trim.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

// Every mail address is built on the game domain through this one helper.
std::string GameUrl(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::domainGame, path);
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Reports an answer of the wrong shape as (200, reason), with a log line.
void RejectAnswer(ZTRCoreBase& core, const RequestInfo& request, const std::string& reason,
                  const ZTRMailBox::ErrorCallback& errorCallback) {
    core.LogError("mail box answer rejected: " + reason);
    core.InvokeErrorCallback(request, 200, reason, errorCallback);
}

}  // namespace

void from_json(const nlohmann::json& json, ZTRMailBox::MailNumnberInfo& info) {
    JsonFields::Read(json, "Normal", info.Normal);
    JsonFields::Read(json, "Reward", info.Reward);
    JsonFields::Read(json, "OpenLink", info.OpenLink);
    JsonFields::Read(json, "Input", info.Input);
    JsonFields::Read(json, "Total", info.Total);
}

std::string ZTRMailBox::GetMailNumberUrl() {
    return GameUrl("/api/mail/mailnumber");
}

std::string ZTRMailBox::GetAllMailUrl(std::string_view lang) {
    return GameUrl("/api/mail/all?lang=" + EscapeDataString(lang));
}

// The id is escaped before it joins the path, so that a slash or question mark inside it does not
// change the route.
std::string ZTRMailBox::ReadMailUrl(std::string_view mailId) {
    return GameUrl("/api/mail/read/" + EscapeDataString(mailId));
}

std::string ZTRMailBox::UseMailUrl(std::string_view mailId) {
    return GameUrl("/api/mail/use/" + EscapeDataString(mailId));
}

std::string ZTRMailBox::ProcessInputUrl(std::string_view mailId) {
    return GameUrl("/api/mail/processInput/" + EscapeDataString(mailId));
}

std::string ZTRMailBox::DeleteMailUrl() {
    return GameUrl("/api/mail/delete");
}

// The whole trimmed text must be a number equal to 1. "1" and "01" pass, while "10", "1.0",
// "true", "+1" and an empty answer fail; a number too large for long long sets the error and fails
// too.
bool ZTRMailBox::IsAccepted(std::string_view answer) {
    const std::string text = Trim(answer);
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value == 1;
}

// Two ids a and b become ["a","b"], and no ids become []. The replace handler swaps invalid UTF-8
// for a replacement character, where the default would throw out of the call.
std::string ZTRMailBox::DeleteBody(const std::vector<std::string>& mailIds) {
    return nlohmann::json(mailIds).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ZTRMailBox::GetMailNumber(std::function<void(const MailNumnberInfo&)> onComplete,
                               ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(GetMailNumberUrl(), "GET");
    // The handler copies the request and the error callback because SendRequest is given the
    // originals by move below; it must therefore be built before that call.
    auto onAnswer = [core, request, onComplete = std::move(onComplete),
                     errorCallback](std::string answer) {
        MailNumnberInfo info;
        try {
            auto json = nlohmann::json::parse(answer);
            // Text such as [] or 5 is valid JSON and parses without throwing, so the shape needs
            // its own check.
            if (!json.is_object()) throw std::runtime_error("the mail counts are not an object");
            from_json(json, info);
        } catch (const std::exception& e) {
            RejectAnswer(*core, request, e.what(), errorCallback);
            return;
        }
        // The caller's handler runs outside the try block, so nothing it does is reported as a bad
        // answer.
        SafeCall("the mail count handler", onComplete, info);
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

void ZTRMailBox::GetMails(std::function<void(const std::vector<MailBoxItem>&)> onComplete,
                          const std::string& lang, ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(GetAllMailUrl(lang), "GET");
    auto onAnswer = [core, request, onComplete = std::move(onComplete),
                     errorCallback](std::string answer) {
        MailBoxItems mails;
        try {
            // This parse only checks the shape, and throws on malformed text; the formatter below
            // does the decoding from the raw bytes. An empty answer skips the check, and the
            // formatter decides whether it counts as a list.
            if (!answer.empty() && !nlohmann::json::parse(answer).is_array()) {
                throw std::runtime_error("the mail list is not an array");
            }
            mails = core->GetResolver().GetFormatter<MailBoxItems>()->Deserialize(Bytes(answer));
            // The formatter reports an unreadable list as an empty optional rather than a thrown
            // error, so it is turned into one here to share the rejection path.
            if (!mails) throw std::runtime_error("the mail list could not be read");
        } catch (const std::exception& e) {
            RejectAnswer(*core, request, e.what(), errorCallback);
            return;
        }
        // The list is local to this handler, so a receiver that wants to keep the mails must copy
        // them.
        SafeCall("the mail list handler", onComplete, *mails);
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

// Shared path of the calls whose answer is only yes or no. One of the two callbacks follows an
// answer: success for an accepted one, error for any other.
void ZTRMailBox::SendAnswered(const std::string& url, std::string method, const std::string& body,
                              SuccessCallback onSuccess, ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(url, std::move(method));
    // An empty body means the request carries none, as for the GET calls. A delete with no ids
    // still has the two-character body [].
    if (!body.empty()) request.SetBodyRaw(Bytes(body));
    auto onAnswer = [core, request, onSuccess = std::move(onSuccess),
                     errorCallback](std::string answer) {
        if (IsAccepted(answer)) {
            SafeCall("a mail call's success callback", onSuccess);
        } else {
            // A refused call is reported with status 200 and an empty message, whereas a malformed
            // count or list answer carries a reason.
            core->InvokeErrorCallback(request, 200, "", errorCallback);
        }
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

void ZTRMailBox::ReadMail(const std::string& mailId, SuccessCallback onSuccess,
                          ErrorCallback errorCallback) {
    SendAnswered(ReadMailUrl(mailId), "GET", "", std::move(onSuccess), std::move(errorCallback));
}

void ZTRMailBox::UseMail(const std::string& mailId, SuccessCallback onSuccess,
                         ErrorCallback errorCallback) {
    SendAnswered(UseMailUrl(mailId), "GET", "", std::move(onSuccess), std::move(errorCallback));
}

// The typed value travels in the query string of a GET, not in a body, so it is escaped to keep
// characters such as & or # from cutting it short.
void ZTRMailBox::SubmitInput(const std::string& mailId, const std::string& inputValue,
                             SuccessCallback onSuccess, ErrorCallback errorCallback) {
    SendAnswered(ProcessInputUrl(mailId) + "?inputValue=" + EscapeDataString(inputValue), "GET", "",
                 std::move(onSuccess), std::move(errorCallback));
}

// All ids go out in one POST with one answer, so success or failure is reported for the whole
// batch and not per mail.
void ZTRMailBox::DeleteMails(const std::vector<std::string>& mailIds, SuccessCallback onSuccess,
                             ErrorCallback errorCallback) {
    SendAnswered(DeleteMailUrl(), "POST", DeleteBody(mailIds), std::move(onSuccess),
                 std::move(errorCallback));
}

}  // namespace ZTR
