#pragma once

#include <string>

#include "engine/Manager.h"

// Performs every scene change. Until scene loading is built, the changes
// asked for are recorded.
class SceneController : public engine::Manager<SceneController> {
public:
    // A change that waits for nothing (the restart flows).
    void ForceLoadScene(const std::string& sceneName, bool currentAddressable,
                        bool nextAddressable);
};
