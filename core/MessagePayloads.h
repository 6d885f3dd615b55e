#pragma once

#include <any>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Message.h"

// Typed payloads of the bus. A payload kind is a small struct naming its
// message type (`kType`) and its fields; `Fields()` ties them in the order
// they travel, so each type's layout is written once, in its struct (see
// BannerStatePayload below; a game folder keeps its own kinds, as the board
// does in board/BoardMessages.h). Senders build the message with
// MakeMessage(payload); receivers read it back with ReadPayload<Kind>(message).

void LogWrongMessageType(RuvoMessageType found, RuvoMessageType wanted);

// The message of `payload`'s type carrying its fields.
template <class Payload>
Message MakeMessage(Payload payload) {
    std::vector<std::any> data;
    std::apply([&data](auto&... field) { (data.emplace_back(std::move(field)), ...); },
               payload.Fields());
    return Message(Payload::kType, std::move(data));
}

// The payload `message` carries, or none: a message of another type, or with a
// field missing or of another type, is logged as an error and reads as none.
template <class Payload>
std::optional<Payload> ReadPayload(const Message& message) {
    if (message.type != Payload::kType) {
        LogWrongMessageType(message.type, Payload::kType);
        return std::nullopt;
    }
    Payload payload;
    size_t index = 0;
    const bool complete = std::apply(
        [&](auto&... field) {
            // Stops at the first bad field, so one wrong payload logs once.
            return ([&] {
                auto value = message.Get<std::decay_t<decltype(field)>>(index++);
                if (value) field = std::move(*value);
                return value.has_value();
            }() && ...);
        },
        payload.Fields());
    if (!complete) return std::nullopt;
    return payload;
}

// OnBannerStateChange: whether the banner is shown now.
struct BannerStatePayload {
    static constexpr RuvoMessageType kType = RuvoMessageType::OnBannerStateChange;
    bool shown = false;
    auto Fields() { return std::tie(shown); }
    bool operator==(const BannerStatePayload&) const = default;
};
