#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "engine/Math.h"

// The rewards of levels and tasks: gem, coin and energy items add their
// amount with a fly-in to the top bar, every other item joins the end of the
// item queue with a figure flying there. Rewards are remote configuration,
// so an entry that is no known item (or past its amount table) is logged and
// skipped and the rest granted.
namespace task_rewards {

// Grants each entry its count of times. Its fly-ins start at `from(index)`;
// items fly to `queueAt`. The earn logs are named "gem_earn_" / "coin_earn_"
// + `earnSuffix`. Currency keys ("Coin", "Gem", "Energy") add their amount
// the same way.
void Grant(const std::vector<KeyValue>& rewards, const std::function<engine::Vec2(size_t)>& from,
           engine::Vec2 queueAt, const std::string& earnSuffix);

}  // namespace task_rewards
