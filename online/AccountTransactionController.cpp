#include "online/AccountTransactionController.h"

#include "engine/Engine.h"

bool AccountTransactionController::IsLoggedIn() {
    return engine::Prefs().GetInt("LoginApple") == 1 || IsLoggedInGoogle();
}

bool AccountTransactionController::IsLoggedInGoogle() {
    return engine::Prefs().GetInt("LoginGoogle") == 1;
}

bool AccountTransactionController::IsLoggedInFacebook() {
    return engine::Prefs().GetInt("LoginFacebook") == 1;
}
