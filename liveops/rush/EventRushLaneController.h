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

// One lane of the rush: a track filled up to the racer's points (at most
// the target), the racer's marker at the top of the filling, a medal and the
// gift of the first five places, and the racer's name and portrait.
class EventRushLaneController : public engine::Component {
public:
    static constexpr float kLaneWidth = 142;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Image> imgAvatar;
    std::array<engine::Ref<engine::GameObject>, race_art::kMedals> goMedals;
    engine::Ref<engine::GameObject> tfEto;   // the racer's marker
    engine::Ref<engine::GameObject> tfRoad;  // the filled track
    float length = 474;
    engine::Ref<engine::GameObject> goBtnGift;
    LeaderboardElementData leaderboardElementData;

    // A lane on `lane` (a new object of the panel) with a track of `length`.
    static EventRushLaneController* Build(engine::GameObject& lane, float length);

    void Init(const LeaderboardElementData& data, bool isMe);
    void OnClickGiftBtn();
    // How far up the track `score` points reach.
    float Progress(int score) const;
};
