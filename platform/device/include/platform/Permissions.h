#pragma once

#include <string>

namespace platform {

// The phone's run-time permissions ("android.permission.POST_NOTIFICATIONS").
// The stand-in grants none until the player is asked; how the player answers
// an ask is scripted (yes unless told otherwise). It counts the asks.
class Permissions {
public:
    static bool HasUserAuthorizedPermission(const std::string& permission);
    // Asks the player; a yes grants the permission.
    static void RequestUserPermission(const std::string& permission);
    static int RequestCount(const std::string& permission);

    // --- the stand-in's script ---
    static void SetPlayerAnswer(bool grants);
    static void Grant(const std::string& permission);
    // Nothing granted or asked; the player says yes.
    static void Reset();
};

}  // namespace platform
