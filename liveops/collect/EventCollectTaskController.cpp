/*
 * Builds a points card and keeps it in step with the saved collect points. UpdateData reads the
 * save and the hub's threshold steps, refreshes label, bar, reward icon and claim mark, and stores
 * point and pointLevel, which the delayed callback of OnAddPoint reads later. While enabled the
 * card is subscribed to the global timer; OnTick writes the countdown and, once the end time has
 * passed, hides the card and passes the end on to the save, the board and the hub.
 */
#include "liveops/collect/EventCollectTaskController.h"

#include <algorithm>
#include <string>

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/ui/DisplayItem.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/EventCharacterArt.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/EventCollectThemeController.h"
#include "progression/NewTaskUIController.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::art::ui;

const Color kInk = Color::Bytes(0x3A, 0x24, 0x16);

}  // namespace

EventCollectTaskController* EventCollectTaskController::Create(GameObject* parent,
                                                               engine::Vec2 at) {
    GameObject* card =
        engine::CreateUiObject("CollectPoints", parent, {0.5f, 0.5f}, at, {760, 190});
    engine::AddImage(card, engine::art::kUiAtlas, ui::kPanelDark, engine::Image::Type::Sliced);
    auto* points = card->AddComponent<EventCollectTaskController>();
    card->AddComponent<engine::Button>()->onClick.Add([points] { points->OnClick(); }, points);
    LiveopsController* hub = LiveopsController::Instance();
    // The clamp keeps the theme a valid index for the skins used below; without a hub the first
    // look is taken.
    const int theme = hub ? std::clamp(hub->CollectIndex, 0, 3) : 0;
    GameObject* npc = engine::CreateUiObject("NPC", card, {0, 0.5f}, {100, 0}, {170, 170});
    points->sgNPC = event_character_art::Create(npc, event_character_art::kSkins[theme], 170);
    card->AddComponent<EventCollectThemeController>()->sgNPC = points->sgNPC;
    points->imgReward = DisplayItem::Create(card, "Reward", {300, 0}, {130, 130});
    const EventCardBar bar = AddEventCardBar(card, {-20, -20}, kBarWidth);
    // The fill is kept as its object; UpdateData looks up the RectTransform on it to set the bar's
    // length.
    points->imgProgress = &bar.fill->gameObject();
    points->txtPoint = bar.label;
    points->goProgress = bar.bar;
    points->goClaim = AddEventCardClaim(card, {-20, -20}, {300, 70});
    points->txtTime =
        AddLabel(engine::CreateUiObject("Time", card, {0.5f, 0.5f}, {-20, 50}, {400, 50}), "", 34,
                 Color::Bytes(0xFF, 0xE6, 0x8A), kInk);
    return points;
}

void EventCollectTaskController::Start() {
    UpdateData(true);
}

void EventCollectTaskController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void EventCollectTaskController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void EventCollectTaskController::UpdateData(bool isUpdateAnim) {
    LiveopsController* hub = LiveopsController::Instance();
    DataController* data = DataController::Instance();
    if (!hub || !data || !hub->IsInCollectEvent) {
        // With no collect event running, the hub's spawn and merge chances drop to zero, and the
        // card keeps what it last showed.
        if (hub) {
            hub->CollectSpawnPercent = 0;
            hub->CollectMergePercent = 0;
        }
        return;
    }
    const auto& steps = hub->EventCollectConfig.RewardThresholds;
    const LiveopsData& saved = data->LiveopsData();
    point = saved.CollectPoint;
    // CollectThreshold counts the steps already claimed and so is also the index of the next one.
    // With 5 steps, 0 to 4 are still open and 5 is completed; an empty list counts as completed
    // too.
    const bool completed = saved.CollectThreshold >= static_cast<int>(steps.size());
    // Once every prize is claimed the card shows the last prize, full.
    const auto* step =
        steps.empty()
            ? nullptr
            : &steps[std::clamp(saved.CollectThreshold, 0, static_cast<int>(steps.size()) - 1)];
    // At least 1, because the bar's ratio below divides by it.
    pointLevel = step ? std::max(step->Point, 1) : 1;
    if (txtPoint) {
        txtPoint->text = completed ? engine::Texts().Get("txt_end_collect")
                                   : std::to_string(point) + "/" + std::to_string(pointLevel);
    }
    if (auto* rect = imgProgress ? imgProgress->GetComponent<engine::RectTransform>() : nullptr) {
        // Points may run past the step: 30 of 20 gives 1.5. In that case goProgress is switched
        // off below and the claim mark stands in its place.
        FillEventCardBar(*rect, kBarWidth,
                         completed ? 1.0 : static_cast<double>(point) / pointLevel);
    }
    if (DisplayItem* reward = imgReward.Get(); reward && step) {
        reward->SetUpData(step->Icon());
    }
    const bool reached = !completed && point >= pointLevel;
    if (goClaim) goClaim->SetActive(reached);
    if (goProgress) goProgress->SetActive(!reached);
    if (engine::SkeletonAnimation* npc = sgNPC.Get(); npc && isUpdateAnim) {
        npc->SetAnimation(reached ? "happy" : "idle", true);
    }
    if (reached) {
        GamePlayController* board = GamePlayController::Instance();
        if (board && board->NewTaskUIController) board->NewTaskUIController->FocusEventCollect();
    }
}

void EventCollectTaskController::OnAddPoint() {
    // Points that arrive during the two seconds of a running cheer start no second pulse or
    // callback.
    if (isAddPoint) return;
    // False leaves the mascot alone here, since its animation is set just below.
    UpdateData(false);
    isAddPoint = true;
    PulseEventCard(transform());
    if (engine::SkeletonAnimation* npc = sgNPC.Get()) npc->SetAnimation("happy", true);
    engine::Tweens().NewSequence().AppendInterval(2).AppendCallback([this] {
        // The mascot calms down only while the step is still out of reach; with the prize ready it
        // stays happy, as UpdateData would show it.
        if (engine::SkeletonAnimation* npc = sgNPC.Get(); npc && point < pointLevel) {
            npc->SetAnimation("idle", true);
        }
        isAddPoint = false;
    });
}

void EventCollectTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventCollectBtn();
}

void EventCollectTaskController::OnTick() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) return;
    const double left = hub->LocalSecondsLeft(hub->CollectEndTime);
    // Exactly zero seconds left still counts as running, so the end is handled from the first
    // negative value on.
    if (left >= 0) {
        if (txtTime) txtTime->text = ToolHelper::GetTextTime(left);
        return;
    }
    gameObject().SetActive(false);
    if (DataController* data = DataController::Instance()) data->OnEndEventCollect(false);
    if (GamePlayController* board = GamePlayController::Instance()) board->OnEndEventCollect();
    hub->IsShowEndCollect = true;
}
