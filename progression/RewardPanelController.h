#pragma once

struct Pack;

// The reward popup: shows a reward list that is already granted and, when the
// player closes it, flies each entry to its counter.
class RewardPanelController {
public:
    // Opens the popup for the pack's entries; with `hasAddUnlimited` false it
    // also grants the pack's unlimited-energy items. Until the popup is built
    // the opening is recorded.
    static void Spawn(const Pack& pack, bool hasAddUnlimited);
};
