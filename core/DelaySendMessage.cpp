/*
 * Sends one message of the set type over the message bus, `delay` seconds after the start.
 */
#include "core/DelaySendMessage.h"

#include "core/MessageManager.h"

void DelaySendMessage::Start() {
    StartRoutine(SendLater());
}

engine::Routine DelaySendMessage::SendLater() {
    co_await engine::WaitForSeconds(delay);
    if (MessageManager* bus = MessageManager::Instance())
        bus->SendMessage(Message(ruvoMessageType));
}
