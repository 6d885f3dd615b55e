#pragma once

#include <functional>

#include "liveops/ranking/RaceEndPanel.h"

// The end panel of a finished ranking: the player's place and its reward,
// claimed from the backend once. A successful claim grants the reward with
// the chest, or ends the offer when the place has none; either way the
// event counts as paid and is never offered or granted again.
class LeaderboardEndPanelController : public RaceEndPanel {
public:
    // Opens the panel for the facade's finished event; `callBack` runs when
    // a claim finds nothing to grant.
    static LeaderboardEndPanelController* Spawn(std::function<void()> callBack);

    void OnClickClaim() override;
    void PostClaim(std::function<void()> onSuccess, std::function<void()> onFail);

protected:
    void Start() override;

private:
    void Grant();
};
