#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend_client/ranking/ZTREventTimeline.h"

// The calls both ranking clients make, for the ranking type of each.
namespace ZTR::RankingCalls {

void GetFinishEvents(
    int rankingType,
    std::function<void(const std::vector<ZTREventTimeline::EventFinishedData>&)> onComplete,
    ZTREventTimeline::ErrorCallback errorCallback);
void ClaimReward(int rankingType, const std::string& eventId, std::function<void()> onSuccess,
                 ZTREventTimeline::ErrorCallback errorCallback);
void UpdateScore(int rankingType, const std::string& eventId, int score);

}  // namespace ZTR::RankingCalls
