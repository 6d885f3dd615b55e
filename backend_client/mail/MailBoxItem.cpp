#include "backend_client/mail/MailBoxItem.h"

#include <tuple>
#include <utility>

#include "backend_client/transport/JsonFields.h"

namespace ZTR {
namespace {

// The JSON members of a mail, in the order they are written.
constexpr auto kMembers = std::make_tuple(
    std::pair{"id", &MailBoxItem::id}, std::pair{"title", &MailBoxItem::title},
    std::pair{"body", &MailBoxItem::body}, std::pair{"type", &MailBoxItem::type},
    std::pair{"reward", &MailBoxItem::reward}, std::pair{"rewardType", &MailBoxItem::rewardType},
    std::pair{"link", &MailBoxItem::link}, std::pair{"createdAt", &MailBoxItem::createdAt},
    std::pair{"expiredAt", &MailBoxItem::expiredAt}, std::pair{"read", &MailBoxItem::read},
    std::pair{"used", &MailBoxItem::used}, std::pair{"metaData", &MailBoxItem::metaData});

template <class Field>
nlohmann::ordered_json JsonValue(const Field& field) {
    if constexpr (std::is_enum_v<Field>) {
        return static_cast<std::underlying_type_t<Field>>(field);
    } else {
        return field;
    }
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const MailBoxItem& item) {
    json = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... member) {
            ((json[member.first] = JsonValue(item.*member.second)), ...);
        },
        kMembers);
}

void from_json(const nlohmann::json& json, MailBoxItem& item) {
    std::apply(
        [&](const auto&... member) {
            (JsonFields::Read(json, member.first, item.*member.second), ...);
        },
        kMembers);
}

}  // namespace ZTR
