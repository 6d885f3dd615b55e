#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/mail/MailBoxItem.h"

namespace ZTR {

// The player's mail box on the game server. Every call sends one request
// through the registered core (and does nothing without one); it needs a
// login, and its outcome arrives through the callbacks on the main thread.
class ZTRMailBox {
public:
    // Mail counts by kind.
    struct MailNumnberInfo {
        int32_t Normal = 0;
        int32_t Reward = 0;
        int32_t OpenLink = 0;
        int32_t Input = 0;
        int32_t Total = 0;
    };
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;
    using SuccessCallback = std::function<void()>;

    static std::string GetMailNumberUrl();
    // With the language in the query.
    static std::string GetAllMailUrl(std::string_view lang);
    // With the mail id as the last path segment.
    static std::string ReadMailUrl(std::string_view mailId);
    static std::string UseMailUrl(std::string_view mailId);
    static std::string ProcessInputUrl(std::string_view mailId);
    static std::string DeleteMailUrl();

    // An exception thrown by `onComplete` is logged, never passed on. An
    // answer that is no count record gives `errorCallback(200, reason)`.
    static void GetMailNumber(std::function<void(const MailNumnberInfo&)> onComplete,
                              ErrorCallback errorCallback = {});
    // An empty answer is an empty list; one that is no mail list gives
    // `errorCallback(200, reason)`.
    static void GetMails(std::function<void(const std::vector<MailBoxItem>&)> onComplete,
                         const std::string& lang, ErrorCallback errorCallback = {});
    // These four succeed when the server answers 1 (see IsAccepted); any
    // other answer gives `errorCallback(200, "")`.
    static void ReadMail(const std::string& mailId, SuccessCallback onSuccess,
                         ErrorCallback errorCallback = {});
    static void UseMail(const std::string& mailId, SuccessCallback onSuccess,
                        ErrorCallback errorCallback = {});
    static void SubmitInput(const std::string& mailId, const std::string& inputValue,
                            SuccessCallback onSuccess, ErrorCallback errorCallback = {});
    static void DeleteMails(const std::vector<std::string>& mailIds, SuccessCallback onSuccess,
                            ErrorCallback errorCallback = {});

    // The server's answer text reads as the decimal integer 1, white space
    // around it allowed.
    static bool IsAccepted(std::string_view answer);
    // The body of a delete: the ids as a JSON array of strings.
    static std::string DeleteBody(const std::vector<std::string>& mailIds);

private:
    // Sends a request whose answer follows IsAccepted.
    static void SendAnswered(const std::string& url, std::string method, const std::string& body,
                             SuccessCallback onSuccess, ErrorCallback errorCallback);
};

void from_json(const nlohmann::json& json, ZTRMailBox::MailNumnberInfo& info);

}  // namespace ZTR
