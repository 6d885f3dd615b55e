#include "GameCommands.h"

#include "Script.h"
#include "core/DeveloperTools.h"
#include "core/ui/MessagePanel.h"
#include "online/APIController.h"

namespace app {
namespace {
constexpr int kMaxMessageWords = 100;

bool OnOrOff(const std::vector<std::string>& args, std::string& error) {
    if (args[0] == "on" || args[0] == "off") return true;
    error = "expected on or off, not '" + args[0] + "'";
    return false;
}

}  // namespace

void RegisterGameCommands() {
    ScriptCommands& commands = ScriptCommands::Instance();
    commands.Add("open-message-panel",
                 {1, kMaxMessageWords, nullptr, [](ScriptContext&, auto& words, std::string&) {
                      std::string message;
                      for (const std::string& word : words) {
                          message += (message.empty() ? "" : " ") + word;
                      }
                      MessagePanel::Spawn(message);
                      return true;
                  }});
    if (DeveloperTools::kBuilt) {
        // Stands in for the backend's answer that places the installation in
        // its tester environment.
        commands.Add("tester", {1, 1, OnOrOff, [](ScriptContext&, auto& args, std::string& error) {
                                    APIController* api = APIController::Instance();
                                    if (!api) {
                                        error = "the backend facade is not running";
                                        return false;
                                    }
                                    api->isTester = args[0] == "on";
                                    return true;
                                }});
    }
}

}  // namespace app
