#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The speech bubble that tells what a reward or a bonus holds: rows of item
// icons with counts, or a line of text, at a point on the screen. It pops in
// and goes at the next touch.
class RewardTooltipController : public engine::Component {
public:
    engine::Ref<engine::GameObject> goTooltip;  // the bubble
    engine::Ref<engine::GameObject> tfContent;  // parent of the reward rows
    engine::Ref<engine::Text> txtTooltip;

    // A tooltip under `parent` (the interface root), waiting for its Init.
    static RewardTooltipController* Spawn(engine::GameObject* parent);

    // Reward id -> count, in the given order; the bubble pops from nothing.
    void Init(const std::vector<std::pair<std::string, int>>& rewards, engine::Vec2 position);
    // A line of text; the bubble pops from nothing.
    void Init(const std::string& text, engine::Vec2 position);
    // Reward id -> count text; the bubble pops from the scale it has.
    void Init(const std::vector<KeyValue>& rewards, engine::Vec2 position);
    void OnClickClose();

protected:
    void Update() override;

private:
    void AddRow(const std::string& rewardId, const std::string& count);
    void Pop();
};
