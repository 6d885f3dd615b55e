#pragma once

#include <functional>
#include <optional>
#include <string>

// The backend's mail box. Until the backend client is linked in, a request
// does nothing, or gives the answer a test or developer tool scripted.
class ZTRMailBox {
public:
    // Mail counts by kind.
    struct MailNumnberInfo {
        int Normal = 0;
        int Reward = 0;
        int OpenLink = 0;
        int Input = 0;
        int Total = 0;
    };
    using ErrorCallback = std::function<void(long status, const std::string& message)>;

    // Asks for the player's mail counts; the answer arrives on the main thread
    // in a later frame. An exception thrown by `onComplete` is logged.
    static void GetMailNumber(std::function<void(const MailNumnberInfo&)> onComplete,
                              ErrorCallback errorCallback = {});

    // What mail-count requests answer from now on: counts, or a failure
    // (`counts` none). ScriptNoClient() goes back to requests doing nothing.
    static void ScriptAnswer(std::optional<MailNumnberInfo> counts);
    static void ScriptNoClient();
};
