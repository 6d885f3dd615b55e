#pragma once

#include <string>

// The speech bubble that tells what a reward or a bonus holds, opened from an
// event's buttons and closed by the next touch.
class RewardTooltipController {
public:
    static void Init(const std::string& text);
};
