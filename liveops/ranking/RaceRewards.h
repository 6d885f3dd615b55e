#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/KeyValue.h"

struct LiveopsData;

// What the ranking and rush races share about their rewards: the reward
// texts of the backend, the place tiers, the grant and the events the player
// has already been paid for.
namespace race_rewards {

// Reward key -> count, in the order of the text.
using RewardCounts = std::vector<std::pair<std::string, int>>;

// A reward text of the backend: a JSON object of whole positive counts.
// Empty text is no reward (none, silently); a text that is no object is
// logged and gives none; entries that are not whole counts are logged and
// skipped, the rest kept.
std::optional<RewardCounts> Parse(const std::string& text, const std::string& source);
std::vector<KeyValue> ToKeyValues(const RewardCounts& counts);

// The index of the first milestone at or past `place`, or none.
std::optional<int> MilestoneIndex(int place, const std::vector<int>& milestones);
// The chest's skin of a milestone index: "red", "green", "blue", "purple",
// then "wood" (also for none).
const char* ChestSkin(std::optional<int> milestoneIndex);

// Grants a race's reward list as the events' rewards are granted: energy
// items without the refresh message, unlimited energy left to the reward
// popup, inventory slots queued as items; analytics sources
// "coin_earn_event_" + `detail`, backend source "event". Does not save.
void Grant(const std::vector<KeyValue>& rewards, const std::string& detail);

// Events whose reward the player has been paid (a successful claim, with or
// without a reward): the last kMostSettled ids are kept in the saved record.
inline constexpr size_t kMostSettled = 10;
bool IsSettled(const LiveopsData& saved, const std::string& eventId);
void Settle(LiveopsData& saved, const std::string& eventId);

}  // namespace race_rewards
