#pragma once

#include <string>

#include "liveops/ranking/RaceEndPanel.h"

// The rush's end panel: the player's place and its reward, granted here at
// once. The grant ends the rush for the player: saved as claimed, and the
// running event counts as paid, so it is never granted again.
class EventRushEndPanelController : public RaceEndPanel {
public:
    static EventRushEndPanelController* Spawn();

    void Init(int place, const std::string& rewards);
    void OnClickClaim() override;
};
