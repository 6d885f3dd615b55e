#pragma once

#include <map>

#include "core/Message.h"
#include "engine/Manager.h"

// The message bus: components subscribe for a message type and are called,
// newest subscriber first, whenever a message of that type is sent. Delivery
// is synchronous. One bus lives for the whole run.
class MessageManager : public engine::Manager<MessageManager> {
public:
    // Subscribes `handler` to `type`; a second subscription changes nothing.
    void AddSubcriber(RuvoMessageType type, IMessageHandle* handler);
    void RemoveSubcriber(RuvoMessageType type, IMessageHandle* handler);
    void SendMessage(const Message& message);
    // Sends through the bus in use; nothing when there is none.
    static void Send(const Message& message) {
        if (MessageManager* bus = Instance()) bus->SendMessage(message);
    }
    // Sends `message` after `delay` seconds of game time.
    void SendMessageWithDelay(Message message, float delay);

    size_t SubscriberCount(RuvoMessageType type) const;

protected:
    void Start() override;

private:
    std::map<RuvoMessageType, SubscriberList<IMessageHandle>> subcribers_;
};
