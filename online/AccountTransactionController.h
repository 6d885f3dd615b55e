#pragma once

// Which account the player is logged in with: Facebook's state comes from its
// SDK, Google's and Apple's from the preferences "LoginGoogle" and
// "LoginApple".
class AccountTransactionController {
public:
    static bool IsLoggedInFB();
    static bool IsLoggedInApple();
    static bool IsLoggedInGoogle();
    // Facebook, Apple or Google.
    static bool IsLoggedIn();
    // Logs out of every linked account, then restarts the scenes.
    static void LogOut();
    static void SpawnLoginPanel();
};
