#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"

namespace platform {

// Whether the services Firebase needs on the phone are there.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// The Firebase app: the check (and repair) of its dependencies. The stand-in
// answers after a delay of real time with a status a test may script
// (available by default).
class FirebaseApp {
public:
    static std::shared_ptr<engine::AsyncResult<DependencyStatus>> CheckAndFixDependenciesAsync();

    // --- the stand-in's script ---
    static void ScriptDependencies(DependencyStatus status, double realSeconds);
    static void Reset();
};

// Push messaging: a new registration token, and messages received (by their
// sender). Delivered on the main thread; a test raises them.
class FirebaseMessaging {
public:
    static engine::Event<const std::string&>& TokenReceived();
    static engine::Event<const std::string&>& MessageReceived();
};

}  // namespace platform
