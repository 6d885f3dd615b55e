/*
 * Turns backend reward texts into reward lists, maps a place to its tier and chest skin, and
 * remembers which events were paid. A text goes through Parse to counts, ToKeyValues writes the
 * counts as strings, and Grant takes such a list. IsSettled and Settle work on the LiveopsData
 * they are handed; Settle changes it in memory and leaves saving to its caller.
 */
#include "liveops/ranking/RaceRewards.h"

#include <algorithm>
#include <limits>

#include "engine/JsonInput.h"
#include "engine/Log.h"
#include "liveops/LiveopsData.h"
#include "progression/RewardRule.h"

namespace race_rewards {

std::optional<RewardCounts> Parse(const std::string& text, const std::string& source) {
    if (text.empty()) return std::nullopt;
    std::string error;
    const auto parsed = engine::ParseOrderedJsonInput(text, engine::JsonSource::BackendBody, error);
    if (!parsed || !parsed->is_object()) {
        engine::log::Error(engine::Cat("reward of ", source, " is not a JSON object",
                                       error.empty() ? "" : " (" + error + ")"));
        return std::nullopt;
    }
    RewardCounts counts;
    for (const auto& [key, value] : parsed->items()) {
        // The range is tested on 64 bits, before the cast to int at the end of the loop, so
        // 3000000000 is skipped instead of wrapping. A count written as 2.0 is skipped too, since
        // it is parsed as a float.
        const bool whole = value.is_number_integer() && value.get<int64_t>() > 0 &&
                           value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (key.empty() || !whole) {
            engine::log::Error(engine::Cat("reward of ", source, ": entry '", key,
                                           "' skipped: not a whole count"));
            continue;
        }
        counts.emplace_back(key, static_cast<int>(value.get<int64_t>()));
    }
    return counts;
}

std::vector<KeyValue> ToKeyValues(const RewardCounts& counts) {
    std::vector<KeyValue> list;
    for (const auto& [key, count] : counts) list.emplace_back(key, std::to_string(count));
    return list;
}

// Expects ascending milestones: with {1, 3, 10}, place 2 gives index 1, place 10 gives index 2 and
// place 11 gives none.
std::optional<int> MilestoneIndex(int place, const std::vector<int>& milestones) {
    const auto first = std::find_if(milestones.begin(), milestones.end(),
                                    [place](int milestone) { return milestone >= place; });
    if (first == milestones.end()) return std::nullopt;
    return static_cast<int>(first - milestones.begin());
}

const char* ChestSkin(std::optional<int> milestoneIndex) {
    static const char* const kSkins[] = {"red", "green", "blue", "purple"};
    if (!milestoneIndex || *milestoneIndex < 0 || *milestoneIndex > 3) return "wood";
    return kSkins[*milestoneIndex];
}

void Grant(const std::vector<KeyValue>& rewards, const std::string& detail) {
    reward_rule::Variant variant{"event_" + detail, "event", detail, false, false};
    variant.unlimitedByPopup = true;
    reward_rule::GrantAll(rewards, variant);
}

bool IsSettled(const LiveopsData& saved, const std::string& eventId) {
    const auto& ids = saved.SettledEventIDs;
    return !eventId.empty() && std::find(ids.begin(), ids.end(), eventId) != ids.end();
}

void Settle(LiveopsData& saved, const std::string& eventId) {
    if (eventId.empty() || IsSettled(saved, eventId)) return;
    auto& ids = saved.SettledEventIDs;
    ids.push_back(eventId);
    // New ids go in at the back, so the front holds the oldest: an eleventh id makes this drop
    // exactly one.
    if (ids.size() > kMostSettled) ids.erase(ids.begin(), ids.end() - kMostSettled);
}

}  // namespace race_rewards
