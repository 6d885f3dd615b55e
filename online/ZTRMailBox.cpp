/*
 * Answers mail-count requests from one scripted state shared by the whole process. The Script
 * functions replace that state, and GetMailNumber reads it and posts the answer.
 */
#include "online/ZTRMailBox.h"

#include <exception>

#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

struct Script {
    bool clientPresent = false;
    std::optional<ZTRMailBox::MailNumnberInfo> counts;
};

Script& Scripted() {
    static Script script;
    return script;
}

}  // namespace

void ZTRMailBox::ScriptAnswer(std::optional<MailNumnberInfo> counts) {
    // Present with empty counts means a failure; present with counts means success.
    Scripted() = {true, counts};
}

void ZTRMailBox::ScriptNoClient() {
    Scripted() = {};
}

void ZTRMailBox::GetMailNumber(std::function<void(const MailNumnberInfo&)> onComplete,
                               ErrorCallback errorCallback) {
    ServiceCalls::Record("ZTRMailBox::GetMailNumber");
    // Copied now, so a script set later does not change an answer already on its way.
    Script script = Scripted();
    // Neither callback runs in this case, so a caller must not wait for one.
    if (!script.clientPresent) return;
    engine::App().Post(
        [script, onComplete = std::move(onComplete), errorCallback = std::move(errorCallback)] {
            if (!script.counts) {
                if (errorCallback) errorCallback(502, "Connection Error");
                return;
            }
            if (!onComplete) return;
            try {
                onComplete(*script.counts);
            } catch (const std::exception& e) {
                engine::log::Error(std::string("mail count handler failed: ") + e.what());
            }
        });
}
