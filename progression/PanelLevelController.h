#pragma once

// The level popup: the level's rewards and the way to the next level, opened
// from the level badge.
class PanelLevelController {
public:
    static void Spawn(int level);
};
