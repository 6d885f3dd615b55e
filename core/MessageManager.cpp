/*
 * Keeps one subscriber list per message type and delivers a message by walking the list of its
 * type. Delayed messages wait in a routine and then take the same path, so they reach whoever is
 * subscribed when the delay ends.
 */
#include "core/MessageManager.h"

#include "core/KeepThroughSceneChanges.h"

// Moved at Start, not at registration: the scene is still waking its roots then.
void MessageManager::Start() {
    KeepThroughSceneChanges(*this);
}

void MessageManager::AddSubcriber(RuvoMessageType type, IMessageHandle* handler) {
    subcribers_[type].Add(handler);
}

void MessageManager::RemoveSubcriber(RuvoMessageType type, IMessageHandle* handler) {
    // Looks the type up with find because operator[] would add an empty list.
    auto it = subcribers_.find(type);
    if (it != subcribers_.end()) it->second.Remove(handler);
}

void MessageManager::SendMessage(const Message& message) {
    auto it = subcribers_.find(message.type);
    if (it == subcribers_.end()) return;
    it->second.Walk(
        /*newestFirst=*/true, [&](IMessageHandle& h) { h.Handle(message); },
        [](const IMessageHandle&) { return false; });
}

void MessageManager::SendMessageWithDelay(Message message, float delay) {
    // The values are passed as parameters, not captured: a coroutine keeps its parameters, while
    // captures would die with this temporary lambda.
    StartRoutine([](MessageManager* bus, Message message, float delay) -> engine::Routine {
        co_await engine::WaitForSeconds(delay);
        bus->SendMessage(message);
    }(this, std::move(message), delay));
}

size_t MessageManager::SubscriberCount(RuvoMessageType type) const {
    auto it = subcribers_.find(type);
    return it == subcribers_.end() ? 0 : it->second.Count();
}
