#pragma once

#include <string>
#include <vector>

#include "core/KeyValue.h"

// Grants a weekly event's reward list and saves the record in one step, so
// that a popup or animation interrupted later loses nothing and nothing is
// granted twice. `eventName` names the sources: "coin_earn_event_" + it,
// backend detail it.
void GrantEventRewards(const std::vector<KeyValue>& rewards, const std::string& eventName);
// The reward popup of a list granted by GrantEventRewards.
void ShowEventRewards(std::vector<KeyValue> rewards);
