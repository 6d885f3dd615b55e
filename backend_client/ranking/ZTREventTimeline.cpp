#include "backend_client/ranking/ZTREventTimeline.h"

#include "platform/ServiceCalls.h"

namespace ZTR {

void ZTREventTimeline::UpdateScore(const std::string& eventId, int score) {
    nlohmann::json update{{"score", score}};
    if (!eventId.empty()) update["eventId"] = eventId;
    platform::ServiceCalls::Record("ZTREventTimeline::UpdateScore", std::move(update));
}

}  // namespace ZTR
