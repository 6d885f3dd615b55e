/*
 * Fills the event switches from a JSON object, reading one key per event.
 */
#include "liveops/LiveopsConfig.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, LiveopsConfig& r) {
    json_record::MemberReader visit{j};
    visit("Ranking", r.Ranking);
    visit("Collect", r.Collect);
    visit("Achievement", r.Achievement);
    visit("Rush", r.Rush);
}
