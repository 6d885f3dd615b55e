#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ZTR {

// The kind of a mail; values start at 1.
enum class MailContentType : int32_t {
    Normal = 1,    // a plain message; opening it uses it up
    Reward = 2,    // carries a reward list to claim
    OpenLink = 3,  // carries a link to open
    Input = 4,     // asks for a typed value
};

// A calendar date and time of day, with no time zone.
struct CalendarTime {
    int year = 1;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

// One mail as the server sends it.
struct MailBoxItem {
    std::string id;
    std::string title;
    std::string body;
    MailContentType type{};  // 0 until the server says
    std::string reward;      // empty, or the JSON text of a reward list
    std::string rewardType;
    std::string link;
    int64_t createdAt = 0;  // ticks
    int64_t expiredAt = 0;  // ticks
    bool read = false;
    bool used = false;
    std::string metaData;

    // `createdAt` as a date and time; nothing when it lies outside the years
    // 1-9999.
    std::optional<CalendarTime> GetCreatedAtTime() const;
};

// A mail list as the answer decoders give it: nothing when the answer could
// not be read.
using MailBoxItems = std::optional<std::vector<MailBoxItem>>;

// JSON with the member names above; members missing from the text keep the
// values of a new mail.
void to_json(nlohmann::ordered_json& json, const MailBoxItem& item);
void from_json(const nlohmann::json& json, MailBoxItem& item);

}  // namespace ZTR
