#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZTR {

// One player of the global leaderboard.
struct LeaderboardItem {
    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    int64_t score = 0;
    bool isSelf = false;
};

struct LeaderboardInfoRaw {
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    int64_t score = 0;
    int32_t rank = 0;
    int32_t limit = 0;
    std::vector<std::string> leaderboard;  // player rows
};

struct LeaderboardInfo {
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    int64_t score = 0;
    int32_t rank = 0;
    int32_t limit = 0;
    std::vector<LeaderboardItem> leaderboard;
};

void from_json(const nlohmann::json& json, LeaderboardInfoRaw& raw);

// The all-time global leaderboard. Every call needs a login and does nothing
// without a core.
class ZTRLeaderboard {
public:
    using ErrorCallback = std::function<void(int64_t status, const std::string& message)>;

    // "countryCode|country|userId|userName|avatar|score|flag": the player's
    // own row has the flag "0". Missing fields are empty or 0.
    static LeaderboardItem ParseItem(std::string_view row);
    static LeaderboardInfo Convert(const LeaderboardInfoRaw& raw);

    // An answer that is no JSON object gives (200, reason).
    static void GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete,
                                     ErrorCallback errorCallback = {});
    // Succeeds only when the server answers exactly "1".
    static void UpdateScore(int64_t score, std::function<void()> onComplete,
                            ErrorCallback errorCallback = {});
};

}  // namespace ZTR
