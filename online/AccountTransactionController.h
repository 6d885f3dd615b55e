#pragma once

// Which account the player is logged in with.
class AccountTransactionController {
public:
    // Logged in with Facebook, Apple or Google. Facebook sign-in is not built
    // yet, so only the Apple and Google marks count.
    static bool IsLoggedIn();
    static bool IsLoggedInGoogle();
    static bool IsLoggedInFacebook();
};
