/*
 * Answers the dependency check from scripted state and holds the messaging events. The check and
 * both events share one static AppState, so a script, a reset and a raised event act on the same
 * object. The result is handed back unresolved and gets its status after the scripted delay.
 */
#include "platform/FirebaseApp.h"

#include <iterator>

#include "Delayed.h"

namespace platform {
namespace {

struct AppState {
    DependencyStatus status = DependencyStatus::Available;
    double delay = 0.05;
    engine::Event<const std::string&> tokenReceived;
    engine::Event<const std::string&> messageReceived;
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    // In the order of the enumeration.
    static constexpr const char* kNames[] = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther",
    };
    // A value outside the table, such as one cast from 8, falls back to "UnavailableOther" instead
    // of reading past its end.
    const auto index = static_cast<size_t>(status);
    return index < std::size(kNames) ? kNames[index] : "UnavailableOther";
}

std::shared_ptr<engine::AsyncResult<DependencyStatus>> FirebaseApp::CheckAndFixDependenciesAsync() {
    auto result = std::make_shared<engine::AsyncResult<DependencyStatus>>();
    // Copied now, so a later ScriptDependencies or Reset does not change a check already under
    // way.
    DependencyStatus status = State().status;
    AfterRealSeconds(State().delay, [result, status] { result->Resolve(status); });
    return result;
}

void FirebaseApp::ScriptDependencies(DependencyStatus status, double realSeconds) {
    State().status = status;
    State().delay = realSeconds;
}

void FirebaseApp::Reset() {
    // Replaces the contents, the two events included, but not the object, so references from
    // TokenReceived and MessageReceived stay valid.
    State() = AppState{};
}

engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    return State().tokenReceived;
}

engine::Event<const std::string&>& FirebaseMessaging::MessageReceived() {
    return State().messageReceived;
}

}  // namespace platform
