#include "liveops/EventTaskCards.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "board/BoardScreenArt.h"
#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "core/art/ItemIconArt.h"
#include "engine/Application.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "liveops/achievement/AchievementBand.h"
#include "online/APIController.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/NewTaskUIController.h"

namespace {

bool LeaderboardLoaded() {
    APIController* api = APIController::Instance();
    return api && api->IsLoadedLBData;
}

// Shown cards read the record; a hub without one shows no card.
LiveopsData* Saved() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

// The icon of a reward step: its one reward's, or the chest's for several.
std::string RewardIcon(const RewardsThreshold& step) {
    return step.Rewards.size() == 1 ? "icon_" + step.Rewards.front().Key : "icon_300_1_1";
}

// The order strip the card sits in scrolls to it.
void FocusStrip(const engine::Component& card, void (NewTaskUIController::*focus)()) {
    if (auto* strip = card.gameObject().GetComponentInParent<NewTaskUIController>()) {
        (strip->*focus)();
    }
}

}  // namespace

void EventTaskCardController::UpdateData() {
    LiveopsController* hub = LiveopsController::Instance();
    const bool shown = hub && IsShown(*hub);
    gameObject().SetActive(shown);
    if (!shown) {
        if (hub) OnHidden(*hub);
        return;
    }
    OnShown(*hub);
    ServiceCalls::Record(std::string(CardName()) + "::UpdateData", Contents(*hub));
}

void RaceTaskCardController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void RaceTaskCardController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void RaceTaskCardController::OnShown(LiveopsController& hub) {
    endTime = Utils::ConvertToUnixTime(EndTime(hub));
    APIController* api = APIController::Instance();
    deltaTime = api ? api->DiffTime : 0;
    if (txtTop && api) txtTop->text = std::to_string(api->LeaderboardRunningData.top);
    if (TfIcon) {
        engine::Transform& icon = TfIcon->transform();
        engine::Tweens()
            .NewSequence()
            .Append(engine::Tweens().Scale(icon, 1.1f, 0.1))
            .Append(engine::Tweens().Scale(icon, 0.95f, 0.1))
            .Append(engine::Tweens().Scale(icon, 1.0f, 0.1));
    }
    ShowTimeLeft();
}

double RaceTaskCardController::ShowTimeLeft() {
    const double now = Utils::ConvertToUnixTime(engine::App().clock().UtcNow());
    const double left = std::trunc(endTime - now - static_cast<double>(deltaTime));
    if (left >= 0 && txtTime) txtTime->text = ToolHelper::GetTextTime(left);
    return left;
}

void RaceTaskCardController::OnTick() {
    if (ShowTimeLeft() >= 0) return;
    gameObject().SetActive(false);
    if (LiveopsController* hub = LiveopsController::Instance()) {
        hub->CheckEvent();
        OnRaceEnded(*hub);
    }
}

bool EventLeaderboardTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInLBEvent && LeaderboardLoaded();
}

DateTime EventLeaderboardTaskController::EndTime(const LiveopsController& hub) const {
    return hub.LBEndTime;
}

void EventLeaderboardTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventLBBtn();
}

void EventLeaderboardTaskController::OnRaceEnded(LiveopsController& hub) {
    if (hub.IsInLBEvent) return;
    if (DataController* data = DataController::Instance()) data->OnEndEventRanking(false);
    if (GamePlayController* board = GamePlayController::Instance()) board->OnEndEventRanking();
}

bool EventRushTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInRushEvent && !hub.IsEndRush() && LeaderboardLoaded() && Saved();
}

nlohmann::json EventRushTaskController::Contents(const LiveopsController&) const {
    constexpr int kTarget = LiveopsController::RushTarget;
    const int points = Saved()->LBPoint;
    const bool reached = points >= kTarget;
    const double progress = std::min(1.0, static_cast<double>(points) / kTarget);
    if (txtPoint) txtPoint->text = std::to_string(points) + "/" + std::to_string(kTarget);
    if (imgProgress) {
        imgProgress->sizeDelta = {static_cast<float>(248 * std::max(progress, 0.0)), 50};
        imgProgress->Apply();
    }
    if (goClaim) goClaim->SetActive(reached);
    if (goProgress) goProgress->SetActive(!reached);
    if (reached) FocusStrip(*this, &NewTaskUIController::FocusEventRush);
    return {{"points", std::to_string(points) + "/" + std::to_string(kTarget)},
            {"rank", APIController::Instance()->LeaderboardRunningData.top},
            {"progress", progress},
            {"claim", reached}};
}

DateTime EventRushTaskController::EndTime(const LiveopsController& hub) const {
    return hub.RushEndTime;
}

void EventRushTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventRushBtn();
}

void EventRushTaskController::OnRaceEnded(LiveopsController& hub) {
    if (auto* strip = gameObject().GetComponentInParent<NewTaskUIController>()) {
        strip->OnEndEventRush();
    }
    if (!hub.IsEndRush()) hub.IsShowEndRush = true;
}

bool EventMergeCollectTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInCollectEvent;
}

void EventMergeCollectTaskController::OnHidden(LiveopsController& hub) {
    hub.CollectSpawnPercent = 0;
    hub.CollectMergePercent = 0;
}

EventMergeCollectTaskController* EventMergeCollectTaskController::Create(
    engine::GameObject* cards) {
    namespace ui = engine::art::ui;
    const engine::Color ink = engine::Color::Bytes(0x5A, 0x33, 0x12);
    engine::GameObject* root =
        engine::CreateUiObject("EventCollectTask", cards, {0.5f, 0.5f}, {}, {240, 270});
    root->SetActive(false);
    engine::AddImage(root, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced)->color =
        engine::Color::Bytes(0xFF, 0xEC, 0xB8);
    auto* card = root->AddComponent<EventMergeCollectTaskController>();
    root->AddComponent<engine::Button>()->onClick.Add([card] { card->OnClick(); }, card);
    engine::AddImage(engine::CreateUiObject("Glow", root, {0.5f, 0.5f}, {0, 30}, {200, 200}),
                     engine::art::kUiAtlas, ui::kGlow)
        ->raycastTarget = false;
    engine::Image* icon =
        engine::AddImage(engine::CreateUiObject("Icon", root, {0.5f, 0.5f}, {0, 30}, {150, 150}),
                         art::ItemIconAtlas(), "icon_QuestionMask");
    icon->raycastTarget = false;
    card->TfIcon = icon;

    engine::GameObject* badge =
        engine::CreateUiObject("Amount", root, {1, 1}, {-30, -30}, {72, 72});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->color =
        engine::Color::Bytes(0xE8, 0x3C, 0x3C);
    card->txtAmount = AddLabel(engine::CreateStretchedUiObject("Text", badge), "", 34,
                               engine::Color::White(), engine::Color::Bytes(0x7A, 0x14, 0x14));
    badge->SetActive(false);
    card->goAmount = badge;

    engine::GameObject* pill = engine::CreateUiObject("Time", root, {0.5f, 0}, {0, 40}, {210, 56});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    card->txtTime = AddLabel(engine::CreateStretchedUiObject("Text", pill), "", 32,
                             engine::Color::White(), ink);

    card->goHand = &board_screen_art::CreateHand(root, "Hand")->gameObject();
    return card;
}

nlohmann::json EventMergeCollectTaskController::Contents(const LiveopsController&) const {
    const LiveopsData* saved = Saved();
    return {{"amount", saved ? saved->GameplayCollectData.ListItemInQueue.size() : 0}};
}

void EventMergeCollectTaskController::OnShown(LiveopsController& hub) {
    if (engine::Image* icon = TfIcon.Get()) {
        icon->sprite = engine::SpriteAtlases::Find(art::ItemIconAtlas(),
                                                   ItemDoneTaskController::IconOf(hub.CollectItem));
    }
    UpdateAmount();
    ShowTimeLeft(hub);
    if (!hub.IsPassiveBtnCollect) return;
    hub.IsPassiveBtnCollect = false;
    if (!isShowCollectTut) return;
    if (engine::GameObject* hand = goHand.Get()) {
        hand->SetActive(true);
        if (auto* skeleton = hand->GetComponent<engine::SkeletonAnimation>())
            skeleton->SetAnimation("tap", true);
    }
    isPassiveTut = true;
}

void EventMergeCollectTaskController::Update() {
    if (!isPassiveTut) return;
    engine::EventSystem* input = engine::EventSystem::Current();
    if (!input || !input->pointer(0)) return;
    engine::SetActive(goHand, false);
    isPassiveTut = false;
}

void EventMergeCollectTaskController::UpdateAmount() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub || !IsShown(*hub)) return;
    const LiveopsData* saved = Saved();
    const size_t queued = saved ? saved->GameplayCollectData.ListItemInQueue.size() : 0;
    engine::SetActive(goAmount, queued > 0);
    if (engine::Text* amount = txtAmount.Get()) amount->text = std::to_string(queued);
}

void EventMergeCollectTaskController::OnAddPoint() {
    if (!isAddPoint) {
        isAddPoint = true;
        engine::TweenManager& tweens = engine::Tweens();
        engine::Transform& icon = transform();
        tweens.NewSequence()
            .Append(tweens.Scale(icon, 1.1f, 0.1))
            .Append(tweens.Scale(icon, 0.95f, 0.1))
            .Append(tweens.Scale(icon, 1.0f, 0.1))
            .AppendInterval(0.04)
            .AppendCallback([this] { isAddPoint = false; });
    }
    UpdateAmount();
}

void EventMergeCollectTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventCollectBtn();
}

double EventMergeCollectTaskController::ShowTimeLeft(const LiveopsController& hub) {
    const double left = Utils::ConvertToUnixTime(hub.CollectEndTime) -
                        Utils::ConvertToUnixTime(ToolHelper::LocalNow() +
                                                 std::chrono::days(std::max(hub.CheatDay(), 0)));
    if (engine::Text* time = txtTime.Get(); time && left >= 0)
        time->text = ToolHelper::GetTextTime(left);
    return left;
}

void EventMergeCollectTaskController::OnTick() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub || ShowTimeLeft(*hub) >= 0) return;
    gameObject().SetActive(false);
    if (GamePlayController* board = GamePlayController::Instance()) board->OnEndEventCollect();
    hub->IsShowEndCollect = true;
}

void EventMergeCollectTaskController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    const LiveopsData* saved = Saved();
    isShowCollectTut = saved && saved->IsShowCollectTut;
}

void EventMergeCollectTaskController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void EventAchievementTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventAchievementBtn();
}

void EventAchievementTaskController::OnTick() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) return;
    const double left = Utils::ConvertToUnixTime(hub->AchievementEndTime) -
                        Utils::ConvertToUnixTime(ToolHelper::LocalNow() +
                                                 std::chrono::days(std::max(hub->CheatDay(), 0)));
    if (left >= 0) return;
    gameObject().SetActive(false);
    hub->CheckEvent();
    if (!hub->IsEndAchievement()) hub->IsShowEndAchievement = true;
}

void EventAchievementTaskController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void EventAchievementTaskController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

bool EventAchievementTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInAchievementEvent && !hub.IsEndAchievement() && Saved();
}

nlohmann::json EventAchievementTaskController::Contents(const LiveopsController& hub) const {
    const auto& steps = hub.EventAchievementConfig.RewardThresholds;
    const LiveopsData& saved = *Saved();
    const int points = saved.AchievementPoint;
    const AchievementBand band = FindAchievementBand(steps, points);
    const int have = band.have;
    const int need = band.need;
    const double filled = need == 0 ? 1.0 : std::min(1.0, static_cast<double>(have) / need);
    // Shown while some step is unclaimed; a saved count below 0 is the first step.
    const RewardsThreshold& next = steps[std::max(saved.AchievementThreshold, 0)];
    const bool claim = hub.CheckAchievementDone() || points >= next.Point;
    if (claim) FocusStrip(*this, &NewTaskUIController::FocusEventAchievement);
    return {{"points", std::to_string(have) + "/" + std::to_string(need)},
            {"progress", filled},
            {"reward", RewardIcon(next)},
            {"claim", claim}};
}

bool Event1001TaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInEvent1001 && Saved();
}

nlohmann::json Event1001TaskController::Contents(const LiveopsController&) const {
    return {{"dice", Saved()->Event1001.GetDiceAmount(EEvent1001Dice::White)}};
}

void Event1001TaskController::OnShown(LiveopsController&) {
    ShowDice();
}

void Event1001TaskController::ShowDice() {
    const LiveopsData* saved = Saved();
    if (txtDice && saved) {
        txtDice->text = std::to_string(saved->Event1001.GetDiceAmount(EEvent1001Dice::White));
    }
}

void Event1001TaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEvent1001Btn();
}

void Event1001TaskController::Handle(const Message&) {
    ShowDice();
}

void Event1001TaskController::OnEnable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
    }
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void Event1001TaskController::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
    }
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}
