#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "liveops/ranking/LeaderboardElementData.h"
#include "liveops/ranking/RaceArt.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the ranking: place (a medal for the first three), portrait,
// name, points and the gift of the place's reward tier. The player's own row
// is lit and shows the player's own name and points. Rows of the list follow
// the scroll (they shrink and fade a little towards the list's edges); the
// pinned and moving copies of the own row do not and always show as the
// player's.
class LeaderboardElementController : public engine::Component {
public:
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtMyName;
    engine::Ref<engine::Text> txtMyScore;
    engine::Ref<engine::GameObject> goMe;
    engine::Ref<engine::GameObject> goBtnGift;
    engine::Ref<engine::GameObject> goMedal;
    std::array<engine::Ref<engine::GameObject>, race_art::kGiftTiers> goGifts;
    LeaderboardElementData leaderboardElementData;
    float currentPosition = 0.5f;
    bool followsScroll = false;  // a row of the list, not a pinned copy
    bool isMe = false;

    // Builds a row on `row` (a new object under the list or the panel).
    static LeaderboardElementController* Build(engine::GameObject& row, bool followsScroll);

    void Init(const LeaderboardElementData& data);
    // The row's place in the list's view, 0 at the top edge to 1 at the bottom.
    void UpdatePosition(float position);
    void OnClickGiftBtn();

protected:
    void OnEnable() override;
};
