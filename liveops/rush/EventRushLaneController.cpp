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

namespace {
using engine::GameObject;
namespace ui = engine::art::ui;
constexpr float kTrackBottom = 120;  // above the portrait and the name
}  // namespace

EventRushLaneController* EventRushLaneController::Build(GameObject& lane) {
    auto* self = lane.AddComponent<EventRushLaneController>();
    const float width = kLaneWidth;
    GameObject* track = engine::CreateUiObject("Track", &lane, {0.5f, 0}, {0, kTrackBottom + 262},
                                               {width, self->length + 50});
    engine::AddImage(track, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* road =
        engine::CreateUiObject("Road", &lane, {0.5f, 0}, {0, kTrackBottom + 25}, {width, 50});
    auto* roadRect = road->GetComponent<engine::RectTransform>();
    roadRect->pivot = {0.5f, 0};
    roadRect->Apply();
    engine::AddImage(road, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    self->tfRoad = road;
    self->txtScore = race_ui::AddLine(road, "Score", {0.5f, 1}, {0, -30}, {width, 40}, 30,
                                      engine::Color::White());
    self->txtScore->bold = true;
    race_ui::AddPicture(&lane, "Flag", race_art::kFlag, {0.5f, 0}, {30, kTrackBottom + 560},
                        {90, 90});
    GameObject* marker =
        engine::CreateUiObject("Racer", &lane, {0.5f, 0}, {0, kTrackBottom + 50}, {110, 110});
    engine::AddImage(marker, race_art::kAtlas, race_art::kRacer)->raycastTarget = false;
    self->tfEto = marker;
    for (int place = 1; place <= race_art::kMedals; ++place) {
        self->goMedals[place - 1] = &race_ui::AddPicture(&lane, "Medal" + std::to_string(place),
                                                         race_art::MedalSprite(place), {0.5f, 0},
                                                         {-36, kTrackBottom + 560}, {80, 80})
                                         ->gameObject();
    }
    self->imgAvatar = race_ui::AddPicture(&lane, "Avatar", race_art::AvatarSprite(""), {0.5f, 0},
                                          {0, 70}, {100, 100});
    self->txtName = race_ui::AddLine(&lane, "Name", {0.5f, 0}, {0, 4}, {170, 40}, 28);
    GameObject* gift =
        engine::CreateUiObject("Gift", &lane, {0.5f, 0}, {0, kTrackBottom + 660}, {90, 90});
    engine::AddImage(gift, race_art::kAtlas, race_art::GiftSprite(1));
    auto* button = gift->AddComponent<engine::Button>();
    button->onClick.Add([self] { self->OnClickGiftBtn(); }, self);
    self->goBtnGift = gift;
    return self;
}

float EventRushLaneController::Progress(int score) const {
    const int shown = std::clamp(score, 0, LiveopsController::RushTarget);
    return length * static_cast<float>(shown) / LiveopsController::RushTarget;
}

void EventRushLaneController::Init(const LeaderboardElementData& data, bool isMe) {
    leaderboardElementData = data;
    const int shown = std::clamp(data.score, 0, LiveopsController::RushTarget);
    txtScore->text = std::to_string(shown);
    const int place = data.rank;
    const bool medal = place >= 1 && place <= race_art::kMedals;
    for (int i = 0; i < race_art::kMedals; ++i)
        engine::SetActive(goMedals[i], medal && i == place - 1);
    engine::SetActive(goBtnGift, medal && data.HasReward());
    if (goBtnGift) goBtnGift->SetName("RushGift_" + std::to_string(place));
    const float along = Progress(data.score);
    if (auto* marker = tfEto ? tfEto->GetComponent<engine::RectTransform>() : nullptr) {
        marker->SetAnchoredPosition({0, kTrackBottom + 50 + along});
    }
    if (auto* road = tfRoad ? tfRoad->GetComponent<engine::RectTransform>() : nullptr) {
        road->sizeDelta = {kLaneWidth, along + 50};
        road->Apply();
    }
    race_ui::ShowPart(txtScore.Get(), along >= 60);
    txtName->text = isMe ? race_ui::PlayerName() : data.username;
    race_ui::SetPicture(imgAvatar.Get(),
                        isMe ? race_ui::PlayerAvatarSprite() : race_art::AvatarSprite(data.avatar));
}

void EventRushLaneController::OnClickGiftBtn() {
    if (!leaderboardElementData.HasReward() || !goBtnGift) return;
    auto* panel = gameObject().GetComponentInParent<EventRushPanelController>();
    if (!panel) return;
    race_ui::PlaySound("ui_click");
    RewardTooltipController::Spawn(&panel->gameObject())
        ->Init(*leaderboardElementData.reward, goBtnGift->transform().Position());
}
