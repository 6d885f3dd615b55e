#pragma once

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Routine.h"

// Placed in a scene: when it starts, waits `delay` seconds of game time and
// then sends a message of `ruvoMessageType` without data.
class DelaySendMessage : public engine::Component {
public:
    float delay = 0;
    RuvoMessageType ruvoMessageType = RuvoMessageType::OnGameStart;

protected:
    void Start() override;

private:
    engine::Routine SendLater();
};
