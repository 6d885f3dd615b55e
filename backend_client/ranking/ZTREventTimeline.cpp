/*
 * Implements the timeline event calls with ranking type 1, and the RankingCalls functions that
 * ZTREventProgress uses with type 2. List answers share one path: SendForArray sends the request,
 * ReadArray turns the JSON array into raw records, and Convert or ParseUserData turns each record
 * into what the callback gets. Claims look only for the answer "1", and plain score updates ignore
 * their answer. Those updates also share the core's send interval, which is checked before a send
 * and restarted after it.
 */
#include "backend_client/ranking/ZTREventTimeline.h"

#include <exception>
#include <stdexcept>

#include "backend_client/ranking/RankingCalls.h"
#include "backend_client/ranking/Rows.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

using Timeline = ZTREventTimeline;

std::string GameUrl(const std::string& path) {
    return DomainHelper::FormatUrl(DomainHelper::domainGame, path);
}

// The elements of a JSON array answer as T, or an exception naming what is wrong.
template <class T>
std::vector<T> ReadArray(const std::string& answer) {
    // An empty answer throws here as well, being no JSON text, so callers that expect a list get
    // an error and not an empty list. The text "[]" is what gives an empty list.
    auto json = nlohmann::json::parse(answer);
    if (!json.is_array()) throw std::runtime_error("the answer is not a JSON array");
    std::vector<T> items;
    for (const auto& element : json) {
        // An element of the wrong kind stays a default item instead of being skipped, so the
        // result has as many items as the array, in the same order: ["a|b", 5] gives "a|b" and "".
        T item{};
        if constexpr (std::is_same_v<T, std::string>) {
            if (element.is_string()) item = element.get<std::string>();
        } else if (element.is_object()) {
            from_json(element, item);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Sends `request`; a JSON array answer of Raw elements reaches `onComplete`
// converted by `convert`, anything else gives (200, reason).
template <class Raw, class Item, class Convert>
void SendForArray(RequestInfo request, std::function<void(const std::vector<Item>&)> onComplete,
                  Timeline::ErrorCallback errorCallback, Convert convert) {
    // Raw is named by the caller, while Item is deduced from the type of `onComplete`. That
    // argument therefore has to be a std::function already; a bare lambda would not compile.
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    // The core is held as a plain pointer until the answer arrives, so it has to outlive the
    // requests it runs.
    auto onAnswer = [core, request, onComplete, errorCallback, convert](std::string answer) {
        std::vector<Item> items;
        try {
            // Items collect in a local list, so an exception halfway through drops them all and
            // `onComplete` never sees a partial result.
            for (const Raw& raw : ReadArray<Raw>(answer)) items.push_back(convert(raw));
        } catch (const std::exception& e) {
            core->LogError(std::string("ranking answer rejected: ") + e.what());
            core->InvokeErrorCallback(request, 200, e.what(), errorCallback);
            return;
        }
        // Called outside the try block, so that an exception from the callback is not mistaken for
        // a bad answer and followed by the error callback.
        SafeCall("a ranking callback", onComplete, items);
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

// A whole number prints without decimals.
std::string NumberText(double value) {
    // A double held by the JSON value prints with a fraction even when whole: 1500.0 would give
    // "1500.0". Storing it as an integer gives "1500", while 1500.5 fails the comparison and stays
    // "1500.5".
    nlohmann::json number = value;
    if (value == static_cast<double>(static_cast<int64_t>(value))) {
        number = static_cast<int64_t>(value);
    }
    return number.dump();
}

}  // namespace

void from_json(const nlohmann::json& json, Timeline::RewardTopRawData& raw) {
    JsonFields::Read(json, "topRange", raw.topRange);
    JsonFields::Read(json, "reward", raw.reward);
}

void from_json(const nlohmann::json& json, Timeline::EventRawData& raw) {
    JsonFields::Read(json, "id", raw.id);
    JsonFields::Read(json, "scoreType", raw.scoreType);
    JsonFields::Read(json, "eventType", raw.eventType);
    JsonFields::Read(json, "endTime", raw.endTime);
    JsonFields::Read(json, "endClaimTime", raw.endClaimTime);
    JsonFields::Read(json, "milestones", raw.milestones);
    // Rewards are appended, so `raw` should come in with an empty list. An element that is no
    // object still adds a blank reward, which ParseRewardTop later reads as the range 0 to 0.
    if (auto rewards = json.find("rewards"); rewards != json.end() && rewards->is_array()) {
        for (const auto& element : *rewards) {
            Timeline::RewardTopRawData reward;
            if (element.is_object()) from_json(element, reward);
            raw.rewards.push_back(std::move(reward));
        }
    }
}

void from_json(const nlohmann::json& json, Timeline::EventFinishedRawData& raw) {
    JsonFields::Read(json, "id", raw.id);
    JsonFields::Read(json, "top", raw.top);
    JsonFields::Read(json, "reward", raw.reward);
    JsonFields::Read(json, "milestones", raw.milestones);
    if (auto rows = json.find("topPlayerRawDatas"); rows != json.end() && rows->is_array()) {
        for (const auto& row : *rows) {
            // A row that is not text becomes "", which keeps the later rows at their places;
            // ParseUserData makes a blank player of it.
            raw.topPlayerRawDatas.push_back(row.is_string() ? row.get<std::string>() : "");
        }
    }
}

Timeline::RewardTopData Timeline::ParseRewardTop(const RewardTopRawData& raw) {
    // The fields are views into `raw.topRange` and hold only while `raw` lives. "4|10" gives 4 and
    // 10, "1" gives 1 and 0, and "4| 10" gives 4 and 0, because a blank makes the field no number.
    auto fields = Rows::Split(raw.topRange);
    return {Rows::ToNumber<int>(Rows::Field(fields, 0)),
            Rows::ToNumber<int>(Rows::Field(fields, 1)), raw.reward};
}

Timeline::UserData Timeline::ParseUserData(std::string_view row) {
    auto fields = Rows::Split(row);
    // Only the number of fields marks the player's own row, not what the fifth one holds.
    // "u1|Ann|pic|120" is another player, while "u1|Ann|pic|120|" is the player, as the closing
    // bar adds an empty fifth field.
    return {std::string(Rows::Field(fields, 0)), std::string(Rows::Field(fields, 1)),
            std::string(Rows::Field(fields, 2)), Rows::ToNumber<int>(Rows::Field(fields, 3)),
            fields.size() > 4};
}

Timeline::EventData Timeline::Convert(const EventRawData& raw) {
    // Positional as well: the order must match the members of EventData, where `endTime` and
    // `endClaimTime` share a type and could be swapped unnoticed.
    EventData data{
        raw.id, raw.scoreType, raw.eventType, raw.endTime, raw.endClaimTime, raw.milestones, {}};
    for (const auto& reward : raw.rewards) data.rewards.push_back(ParseRewardTop(reward));
    return data;
}

Timeline::EventFinishedData Timeline::Convert(const EventFinishedRawData& raw) {
    EventFinishedData data{raw.id, raw.top, raw.reward, raw.milestones, {}};
    for (const auto& row : raw.topPlayerRawDatas) data.topPlayerDatas.push_back(ParseUserData(row));
    return data;
}

void Timeline::GetActiveEventsData(double ratingPoint,
                                   std::function<void(const std::vector<EventData>&)> onComplete,
                                   ErrorCallback errorCallback) {
    // SendForArray looks for the core again; returning here avoids building a URL for a request
    // that would not be sent.
    if (!ZTRCoreBase::GetInstance()) return;
    RequestInfo request(
        GameUrl("/api/sdk/ranking/events?rankingType=1&ratingPoint=" + NumberText(ratingPoint)),
        "GET");
    // Convert is overloaded, so its bare name could not be passed as the converter; the lambda
    // picks the overload.
    SendForArray<EventRawData>(std::move(request), std::move(onComplete), std::move(errorCallback),
                               [](const EventRawData& raw) { return Convert(raw); });
}

void RankingCalls::GetFinishEvents(
    int rankingType,
    std::function<void(const std::vector<Timeline::EventFinishedData>&)> onComplete,
    Timeline::ErrorCallback errorCallback) {
    if (!ZTRCoreBase::GetInstance()) return;
    RequestInfo request(
        GameUrl("/api/sdk/ranking/finishes?rankingType=" + std::to_string(rankingType)), "GET");
    SendForArray<Timeline::EventFinishedRawData>(
        std::move(request), std::move(onComplete), std::move(errorCallback),
        [](const Timeline::EventFinishedRawData& raw) { return Timeline::Convert(raw); });
}

void Timeline::GetFinishEvents(
    std::function<void(const std::vector<EventFinishedData>&)> onComplete,
    ErrorCallback errorCallback) {
    RankingCalls::GetFinishEvents(1, std::move(onComplete), std::move(errorCallback));
}

void Timeline::UpdateScoreAndGetLeaderBoard(
    const std::string& eventId, int score,
    std::function<void(const std::vector<UserData>&)> onComplete, ErrorCallback errorCallback) {
    if (!ZTRCoreBase::GetInstance()) return;
    // The id is escaped because it forms a path segment, where a "/" or "?" would change the URL.
    // The score travels in the query, so this POST sets no body.
    RequestInfo request(GameUrl("/api/sdk/ranking/leaderboard/" + EscapeDataString(eventId) +
                                "?score=" + std::to_string(score) + "&rankingType=1"),
                        "POST");
    SendForArray<std::string>(std::move(request), std::move(onComplete), std::move(errorCallback),
                              [](const std::string& row) { return ParseUserData(row); });
}

void RankingCalls::ClaimReward(int rankingType, const std::string& eventId,
                               std::function<void()> onSuccess,
                               Timeline::ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(GameUrl("/api/sdk/ranking/claim/" + EscapeDataString(eventId) +
                                "?rankingType=" + std::to_string(rankingType)),
                        "GET");
    auto onAnswer = [core, request, onSuccess, errorCallback](std::string answer) {
        // An exact comparison: "1" followed by a line break already counts as a refusal, reported
        // as status 200 with an empty message.
        if (answer == "1") {
            SafeCall("a ranking claim's callback", onSuccess);
        } else {
            core->InvokeErrorCallback(request, 200, "", errorCallback);
        }
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

void Timeline::ClaimReward(const std::string& eventId, std::function<void()> onSuccess,
                           ErrorCallback errorCallback) {
    RankingCalls::ClaimReward(1, eventId, std::move(onSuccess), std::move(errorCallback));
}

void RankingCalls::UpdateScore(int rankingType, const std::string& eventId, int score) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    // The check takes neither ranking type nor event, so one interval covers both rankings and all
    // their events.
    if (!core || !core->IsAllowSendScore()) return;
    RequestInfo request(
        GameUrl("/api/sdk/ranking/updatescore?rankingType=" + std::to_string(rankingType)), "POST");
    // Pairs that start with a string make a JSON object, such as {"eventId":"e1","score":120}. The
    // id needs no URL escaping here, since dump() quotes it.
    std::string body = nlohmann::json{{"eventId", eventId}, {"score", score}}.dump();
    request.SetBodyRaw({body.begin(), body.end()});
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), {}, {}, true));
    // Restarts the interval only for updates that were sent; a dropped one returned above and does
    // not lengthen the wait. With no callbacks passed, a failed request uses up the interval too.
    core->ResetTimeSendScore();
}

void Timeline::UpdateScore(const std::string& eventId, int score) {
    RankingCalls::UpdateScore(1, eventId, score);
}

}  // namespace ZTR
