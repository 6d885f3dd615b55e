/*
 * Converts a mail to and from JSON and turns its creation ticks into a calendar date. One table of
 * member names drives both JSON directions, so a field left out of it is neither written nor read.
 */
#include "backend_client/mail/MailBoxItem.h"

#include <chrono>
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

// Enums go out as their number, so a Reward mail's type is written as 2; other fields pass through
// unchanged.
template <class Field>
nlohmann::ordered_json JsonValue(const Field& field) {
    if constexpr (std::is_enum_v<Field>) {
        return static_cast<std::underlying_type_t<Field>>(field);
    } else {
        return field;
    }
}

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719'162;
// The first tick of the year 10000.
constexpr int64_t kEndTicks = 3'155'378'976'000'000'000;

}  // namespace

// The range check comes first, so the divisions and remainders below work on non-negative values.
// For example, 621355968000000000 ticks are 62135596800 seconds, or 719162 whole days, which less
// kEpochDays is day 0, 1970-01-01 at 00:00:00.
std::optional<CalendarTime> MailBoxItem::GetCreatedAtTime() const {
    if (createdAt < 0 || createdAt >= kEndTicks) return std::nullopt;
    const int64_t seconds = createdAt / kTicksPerSecond;
    const int64_t days = seconds / kSecondsPerDay;
    const int64_t secondOfDay = seconds % kSecondsPerDay;
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{days - kEpochDays}}};
    // A secondOfDay of 45296 gives 12 hours, 34 minutes and 56 seconds.
    return CalendarTime{static_cast<int>(date.year()),
                        static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day())),
                        static_cast<int>(secondOfDay / 3600),
                        static_cast<int>(secondOfDay / 60 % 60),
                        static_cast<int>(secondOfDay % 60)};
}

void to_json(nlohmann::ordered_json& json, const MailBoxItem& item) {
    // Starting from a fresh object drops whatever the value held before; ordered_json then keeps
    // the members in table order.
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
