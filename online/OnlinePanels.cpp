/*
 * Maps popup names to functions that open them, so that callers can open a popup by name. Both
 * public functions read the one table in Openers, which keeps the check and the opening in
 * agreement.
 */
#include "online/OnlinePanels.h"

#include <functional>
#include <map>

#include "engine/GameObject.h"
#include "online/GiftCodePanel.h"
#include "online/LanguagesPanel.h"
#include "online/LoginPanelController.h"
#include "online/NotificationPermissionPanelController.h"
#include "online/PlayerProfilePanelController.h"
#include "online/RateUsController.h"
#include "online/SettingPanelController.h"

namespace {

// The table is built on the first call and shared afterwards. Names must match exactly: "Settings"
// is not found.
const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers = {
        {"settings", [] { SettingPanelController::Spawn(); }},
        {"languages", [] { LanguagesPanel::Spawn(); }},
        {"rate-us", [] { RateUsController::Spawn(true); }},
        {"feedback", [] { FeedbackController::Spawn(); }},
        {"gift-code", [] { GiftCodePanel::Spawn(); }},
        {"profile", [] { PlayerProfilePanelController::Spawn(); }},
        {"login", [] { LoginPanelController::Spawn(); }},
        {"logout", [] { LogoutPanelController::Spawn(); }},
        {"delete-account", [] { DeleteAccountPanel::Spawn(); }},
        {"notification-permission",
         [] {
             // Created by hand on a new object; the empty id makes Init choose the energy picture.
             engine::GameObject::Create("NotificationPermissionPanel")
                 ->AddComponent<NotificationPermissionPanelController>()
                 ->Init("", 0);
         }},
    };
    return openers;
}

}  // namespace

bool IsOnlinePanel(const std::string& name) {
    return Openers().count(name) > 0;
}

// True means that the name was known and its opener ran; the opener itself reports nothing back.
bool OpenOnlinePanel(const std::string& name) {
    auto it = Openers().find(name);
    if (it == Openers().end()) return false;
    it->second();
    return true;
}
