#include "GameCommands.h"

#include "Script.h"
#include "core/ui/MessagePanel.h"

namespace app {
namespace {
constexpr int kMaxMessageWords = 100;
}  // namespace

void RegisterGameCommands() {
    ScriptCommands::Instance().Add(
        "open-message-panel",
        {1, kMaxMessageWords, nullptr, [](ScriptContext&, auto& words, std::string&) {
             std::string message;
             for (const std::string& word : words) message += (message.empty() ? "" : " ") + word;
             MessagePanel::Spawn(message);
             return true;
         }});
}

}  // namespace app
