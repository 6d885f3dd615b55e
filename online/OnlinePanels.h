#pragma once

#include <string>

// The settings' popups by the names scripts use: "settings", "languages",
// "rate-us", "feedback", "gift-code", "profile", "login", "logout",
// "delete-account" and "notification-permission".
bool IsOnlinePanel(const std::string& name);
// Opens one as its button does; false for another name.
bool OpenOnlinePanel(const std::string& name);
