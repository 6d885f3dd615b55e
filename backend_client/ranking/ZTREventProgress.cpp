/*
 * Fetches the one progress event behind a trigger point, and passes the other ranking calls on to
 * RankingCalls with ranking type 2. An answer travels as JSON text through from_json into
 * EventRawData, then through Convert into the EventData that the callback receives. Field reading
 * and reward parsing are borrowed from ZTREventTimeline, whose raw record lacks just the trigger
 * point and the event name.
 */
#include "backend_client/ranking/ZTREventProgress.h"

#include <exception>
#include <stdexcept>

#include "backend_client/ranking/RankingCalls.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"

namespace ZTR {

// The type of `common` selects the timeline overload, so this does not call itself. A field added
// to the timeline record reaches progress events only once it is copied here as well.
void from_json(const nlohmann::json& json, ZTREventProgress::EventRawData& raw) {
    ZTREventTimeline::EventRawData common;
    from_json(json, common);
    raw.id = common.id;
    raw.scoreType = common.scoreType;
    raw.eventType = common.eventType;
    raw.endTime = common.endTime;
    raw.endClaimTime = common.endClaimTime;
    raw.milestones = common.milestones;
    raw.rewards = common.rewards;
    JsonFields::Read(json, "triggerPoint", raw.triggerPoint);
    JsonFields::Read(json, "eventName", raw.eventName);
}

ZTREventProgress::EventData ZTREventProgress::Convert(const EventRawData& raw) {
    // The list is positional and has to follow the member order of EventData; several neighbours
    // are strings, so a swap would still compile. The rewards start empty and are filled below.
    EventData data{raw.id,         raw.scoreType, raw.triggerPoint,
                   raw.eventType,  raw.endTime,   raw.endClaimTime,
                   raw.milestones, raw.eventName, {}};
    for (const auto& reward : raw.rewards) {
        data.rewards.push_back(ZTREventTimeline::ParseRewardTop(reward));
    }
    return data;
}

void ZTREventProgress::GetEventData(const std::string& triggerPoint,
                                    std::function<void(const EventData&)> onEventExist,
                                    ErrorCallback errorCallback) {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(
        DomainHelper::FormatUrl(
            DomainHelper::domainGame,
            "/api/sdk/ranking/events?rankingType=2&triggerPoint=" + EscapeDataString(triggerPoint)),
        "GET");
    // Captures copies, since `request` and `errorCallback` are moved into SendRequest below while
    // this handler still needs both for an answer it rejects.
    auto onAnswer = [core, request, onEventExist, errorCallback](std::string answer) {
        EventRawData raw;
        try {
            // Parsing an empty text would throw and end in the error callback, so the "no event"
            // answer is sorted out first. A JSON null has to be parsed before it can be told
            // apart, and then ends just as quietly.
            if (answer.empty()) return;
            auto json = nlohmann::json::parse(answer);
            if (json.is_null()) return;
            if (!json.is_object()) throw std::runtime_error("the event is not an object");
            from_json(json, raw);
        } catch (const std::exception& e) {
            core->LogError(std::string("ranking answer rejected: ") + e.what());
            core->InvokeErrorCallback(request, 200, e.what(), errorCallback);
            return;
        }
        SafeCall("a ranking callback", onEventExist, Convert(raw));
    };
    core->StartRoutine(core->SendRequest<std::string>(std::move(request), std::move(onAnswer),
                                                      std::move(errorCallback), true));
}

void ZTREventProgress::GetFinishEvents(
    std::function<void(const std::vector<EventFinishedData>&)> onComplete,
    ErrorCallback errorCallback) {
    RankingCalls::GetFinishEvents(2, std::move(onComplete), std::move(errorCallback));
}

void ZTREventProgress::ClaimReward(const std::string& eventId, std::function<void()> onSuccess,
                                   ErrorCallback errorCallback) {
    RankingCalls::ClaimReward(2, eventId, std::move(onSuccess), std::move(errorCallback));
}

void ZTREventProgress::UpdateScore(const std::string& eventId, int score) {
    RankingCalls::UpdateScore(2, eventId, score);
}

}  // namespace ZTR
