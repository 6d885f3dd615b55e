#pragma once

#include <string>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Routine.h"

// Placed in the restart scene: once the change into its scene has completed,
// reloads the restaurant data and moves on to `sceneName`.
class AutoLoadScene : public engine::Component, public IMessageHandle {
public:
    // Set in the scene.
    std::string sceneName;
    bool isCurrentAddressable = false;
    bool isNextAddressable = false;

    // OnLoadingCompleted.
    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MoveOn();
};
