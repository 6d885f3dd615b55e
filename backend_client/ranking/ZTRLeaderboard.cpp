/*
 * Reads the global leaderboard and submits the player's score to it. A leaderboard answer is one
 * JSON object whose players are text rows: from_json copies it into LeaderboardInfoRaw, and
 * Convert then splits each row through ParseItem. Both requests need the registered core and
 * return silently without one. Unlike the ranking events' UpdateScore, the score submission here
 * does not consult the core's send interval.
 */
#include "backend_client/ranking/ZTRLeaderboard.h"

#include <exception>
#include <stdexcept>

#include "backend_client/ranking/Rows.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

std::string GameUrl(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::domainGame, path);
}

}  // namespace

void from_json(const nlohmann::json& json, LeaderboardInfoRaw& raw) {
    JsonFields::Read(json, "username", raw.username);
    JsonFields::Read(json, "avatar", raw.avatar);
    JsonFields::Read(json, "countryCode", raw.countryCode);
    JsonFields::Read(json, "countryName", raw.countryName);
    JsonFields::Read(json, "score", raw.score);
    JsonFields::Read(json, "rank", raw.rank);
    JsonFields::Read(json, "limit", raw.limit);
    // A missing or non-array "leaderboard" adds no rows and is no error. A row that is not text is
    // kept as "", so the players after it do not move up in the list.
    if (auto rows = json.find("leaderboard"); rows != json.end() && rows->is_array()) {
        for (const auto& row : *rows) {
            raw.leaderboard.push_back(row.is_string() ? row.get<std::string>() : "");
        }
    }
}

LeaderboardItem ZTRLeaderboard::ParseItem(std::string_view row) {
    auto fields = Rows::Split(row);
    // Copies each field into its own string, because the fields are views into `row` and the
    // returned item may outlive it.
    auto text = [&](size_t index) { return std::string(Rows::Field(fields, index)); };
    // The order follows the members of LeaderboardItem. For "a|b|c|d|e|900|0" the number is 900
    // and the flag is true; with "1" at the end, or only six fields, the flag is false.
    return {text(0),
            text(1),
            text(2),
            text(3),
            text(4),
            Rows::ToNumber<int64_t>(Rows::Field(fields, 5)),
            fields.size() > 6 && fields[6] == "0"};
}

LeaderboardInfo ZTRLeaderboard::Convert(const LeaderboardInfoRaw& raw) {
    // Positional, so the order has to match LeaderboardInfo; its list starts empty and takes the
    // rows in the order the server sent them.
    LeaderboardInfo info{raw.username, raw.avatar, raw.countryCode, raw.countryName,
                         raw.score,    raw.rank,   raw.limit,       {}};
    for (const auto& row : raw.leaderboard) info.leaderboard.push_back(ParseItem(row));
    return info;
}

void ZTRLeaderboard::GetLeaderBoardGlobal(std::function<void(const LeaderboardInfo&)> onComplete,
                                          ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(GameUrl("/api/leaderboard/global"), "GET");
    auto onAnswer = [core, request, onComplete, errorCallback](std::string answer) {
        LeaderboardInfoRaw raw;
        try {
            // An empty answer throws here and a JSON null fails the object check below, so both
            // reach the error callback with status 200.
            auto json = nlohmann::json::parse(answer);
            if (!json.is_object()) throw std::runtime_error("the leaderboard is not an object");
            from_json(json, raw);
        } catch (const std::exception& e) {
            core->LogError(std::string("leaderboard answer rejected: ") + e.what());
            core->InvokeErrorCallback(request, 200, e.what(), errorCallback);
            return;
        }
        // Stands after the try block, so an exception thrown by the callback does not also trigger
        // the error callback.
        SafeCall("the leaderboard callback", onComplete, Convert(raw));
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

void ZTRLeaderboard::UpdateScore(int64_t score, std::function<void()> onComplete,
                                 ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(GameUrl("/api/leaderboard/update"), "POST");
    // One pair in double braces makes an object, so a score of 120 is sent as {"score":120}.
    std::string body = nlohmann::json{{"score", score}}.dump();
    request.SetBodyRaw({body.begin(), body.end()});
    auto onAnswer = [core, request, onComplete, errorCallback](std::string answer) {
        // Any text other than exactly "1", an empty one included, goes to the error callback with
        // an empty message.
        if (answer == "1") {
            SafeCall("the leaderboard score callback", onComplete);
        } else {
            core->InvokeErrorCallback(request, 200, "", errorCallback);
        }
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

}  // namespace ZTR
