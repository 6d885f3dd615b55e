/*
 * Draws one racer of the rush as a vertical track whose filling, marker and score follow the
 * points. Build creates the parts once, at fixed offsets from the lane's bottom, and Init then
 * sets them from a racer's data; it can run again when the data changes. Both rely on the same
 * offsets, kTrackBottom and the 50 units of road shown at zero points, so a change to one needs
 * the same change in the other. Init also keeps the data, from which a later click on the gift
 * opens the reward tooltip.
 */
#include "liveops/rush/EventRushLaneController.h"

#include <algorithm>

#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "liveops/RewardTooltipController.h"
#include "liveops/ranking/RaceUi.h"
#include "liveops/rush/EventRushPanelController.h"
#include "online/APIController.h"

namespace {
using engine::GameObject;
namespace ui = engine::art::ui;
constexpr float kTrackBottom = 140;  // above the portrait and the name
}  // namespace

EventRushLaneController* EventRushLaneController::Build(GameObject& lane, float length) {
    auto* self = lane.AddComponent<EventRushLaneController>();
    self->length = length;
    const float width = kLaneWidth;
    // Placed by its middle: with a length of 330 the track is 380 high and centred at 140 + 190 =
    // 330, so it spans 140 to 520.
    GameObject* track =
        engine::CreateUiObject("Track", &lane, {0.5f, 0}, {0, kTrackBottom + (length + 50) / 2},
                               {width, self->length + 50});
    engine::AddImage(track, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* road =
        engine::CreateUiObject("Road", &lane, {0.5f, 0}, {0, kTrackBottom}, {width, 50});
    auto* roadRect = road->GetComponent<engine::RectTransform>();
    // With the pivot at the bottom edge, a new height in Init makes the road grow upward only; a
    // centred pivot would push it below the track as well.
    roadRect->pivot = {0.5f, 0};
    roadRect->Apply();
    engine::AddImage(road, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    self->tfRoad = road;
    // A child of the road, pinned to its top edge, so the number rises with the filling without
    // being moved in Init.
    self->txtScore = race_ui::AddLine(road, "Score", {0.5f, 1}, {0, -90}, {width, 40}, 30,
                                      engine::Color::White());
    self->txtScore->bold = true;
    race_ui::AddPicture(&lane, "Flag", race_art::kFlag, {0.5f, 0}, {34, kTrackBottom + length + 90},
                        {90, 90});
    GameObject* marker =
        engine::CreateUiObject("Racer", &lane, {0.5f, 0}, {0, kTrackBottom + 25}, {90, 90});
    engine::AddImage(marker, race_art::kAtlas, race_art::kRacer)->raycastTarget = false;
    self->tfEto = marker;
    // The medals share one spot, and Init shows at most one of them.
    for (int place = 1; place <= race_art::kMedals; ++place) {
        self->goMedals[place - 1] =
            &race_ui::AddPicture(&lane, "Medal" + std::to_string(place),
                                 race_art::MedalSprite(place), {0.5f, 0},
                                 {-40, kTrackBottom + length + 90}, {70, 70})
                 ->gameObject();
    }
    self->imgAvatar = race_ui::AddPicture(&lane, "Avatar", race_art::AvatarSprite(""), {0.5f, 0},
                                          {0, 88}, {90, 90});
    self->txtName = race_ui::AddLine(&lane, "Name", {0.5f, 0}, {0, 20}, {160, 40}, 28);
    GameObject* gift = engine::CreateUiObject("Gift", &lane, {0.5f, 0},
                                              {0, kTrackBottom + length + 165}, {80, 80});
    // Left able to take touches, unlike the other pictures of the lane, because the button sits on
    // it.
    engine::AddImage(gift, race_art::kAtlas, race_art::GiftSprite(1));
    auto* button = gift->AddComponent<engine::Button>();
    button->onClick.Add([self] { self->OnClickGiftBtn(); }, self);
    self->goBtnGift = gift;
    return self;
}

// Points outside 0 to RushTarget are clamped, so the filling never leaves the track. Half the
// target on a track of 330 gives 165; the float cast keeps the division from dropping the
// fraction.
float EventRushLaneController::Progress(int score) const {
    const int shown = std::clamp(score, 0, LiveopsController::RushTarget);
    return length * static_cast<float>(shown) / LiveopsController::RushTarget;
}

void EventRushLaneController::Init(const LeaderboardElementData& data, bool isMe) {
    leaderboardElementData = data;
    const int shown = std::clamp(data.score, 0, LiveopsController::RushTarget);
    txtScore->text = std::to_string(shown);
    const int place = data.rank;
    // Ranks count from 1 while goMedals counts from 0, so rank 3 shows goMedals[2]. A rank of 0 or
    // one past the medals shows neither medal nor gift.
    const bool medal = place >= 1 && place <= race_art::kMedals;
    for (int i = 0; i < race_art::kMedals; ++i)
        engine::SetActive(goMedals[i], medal && i == place - 1);
    engine::SetActive(goBtnGift, medal && data.HasReward());
    if (goBtnGift) {
        // The name carries the place and is set again on each Init, as a lane can be given another
        // racer.
        goBtnGift->SetName("RushGift_" + std::to_string(place));
        APIController* api = APIController::Instance();
        race_ui::SetPicture(goBtnGift->GetComponent<engine::Image>(),
                            race_art::GiftSprite(api ? api->GetRewardIndex(place) : 1));
    }
    const float along = Progress(data.score);
    if (auto* marker = tfEto ? tfEto->GetComponent<engine::RectTransform>() : nullptr) {
        // The marker's middle stays 25 below the road's top edge: at 165 along, the road is 215
        // high and the marker sits 190 above the track's bottom.
        marker->SetAnchoredPosition({0, kTrackBottom + 25 + along});
    }
    if (auto* road = tfRoad ? tfRoad->GetComponent<engine::RectTransform>() : nullptr) {
        road->sizeDelta = {kLaneWidth, along + 50};
        road->Apply();
    }
    // The number hangs 90 below the road's top, so a short road has no room for it: at 60 along
    // the road is 110 high and the number is 20 above its bottom.
    race_ui::ShowPart(txtScore.Get(), along >= 60);
    // The player's lane takes name and portrait from the local profile rather than from the data
    // passed in.
    txtName->text = isMe ? race_ui::PlayerName() : data.username;
    race_ui::SetPicture(imgAvatar.Get(),
                        isMe ? race_ui::PlayerAvatarSprite() : race_art::AvatarSprite(data.avatar));
}

void EventRushLaneController::OnClickGiftBtn() {
    // The reward is dereferenced below, so a racer without one has to be turned away here.
    if (!leaderboardElementData.HasReward() || !goBtnGift) return;
    // The tooltip is spawned on the whole panel rather than on the narrow lane; a lane outside a
    // rush panel opens none.
    auto* panel = gameObject().GetComponentInParent<EventRushPanelController>();
    if (!panel) return;
    race_ui::PlaySound("ui_click");
    RewardTooltipController::Spawn(&panel->gameObject())
        ->Init(*leaderboardElementData.reward, goBtnGift->transform().Position());
}
