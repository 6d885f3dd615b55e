#include "liveops/collect/EventCollectTaskController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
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
    const int theme = hub ? std::clamp(hub->CollectIndex, 0, 3) : 0;
    GameObject* npc = engine::CreateUiObject("NPC", card, {0, 0.5f}, {100, 0}, {170, 170});
    points->sgNPC = event_character_art::Create(npc, event_character_art::kSkins[theme], 170);
    card->AddComponent<EventCollectThemeController>()->sgNPC = points->sgNPC;
    points->imgReward = DisplayItem::Create(card, "Reward", {300, 0}, {130, 130});
    GameObject* progress =
        engine::CreateUiObject("Progress", card, {0.5f, 0.5f}, {-20, -20}, {kBarWidth, 50});
    engine::AddImage(progress, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* fill = engine::CreateUiObject("Fill", progress, {0, 0.5f}, {}, {0, 50});
    fill->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    points->imgProgress = fill;
    points->txtPoint =
        AddLabel(engine::CreateStretchedUiObject("Points", progress), "", 34, Color::White(), kInk);
    points->goProgress = progress;
    GameObject* claim = engine::CreateUiObject("Claim", card, {0.5f, 0.5f}, {-20, -20}, {300, 70});
    engine::AddImage(claim, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Label", claim), engine::Texts().Get("txt_claim"), 40,
             Color::White(), kInk);
    points->goClaim = claim;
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
        if (hub) {
            hub->CollectSpawnPercent = 0;
            hub->CollectMergePercent = 0;
        }
        return;
    }
    const auto& steps = hub->EventCollectConfig.RewardThresholds;
    const LiveopsData& saved = data->LiveopsData();
    point = saved.CollectPoint;
    const bool completed = saved.CollectThreshold >= static_cast<int>(steps.size());
    // Once every prize is claimed the card shows the last prize, full.
    const auto* step =
        steps.empty()
            ? nullptr
            : &steps[std::clamp(saved.CollectThreshold, 0, static_cast<int>(steps.size()) - 1)];
    pointLevel = step ? std::max(step->Point, 1) : 1;
    if (txtPoint) {
        txtPoint->text = completed ? engine::Texts().Get("txt_end_collect")
                                   : std::to_string(point) + "/" + std::to_string(pointLevel);
    }
    const float share = completed ? 1 : std::min(static_cast<float>(point) / pointLevel, 1.0f);
    if (auto* rect = imgProgress ? imgProgress->GetComponent<engine::RectTransform>() : nullptr) {
        rect->sizeDelta = {share * kBarWidth, 50};
    }
    if (DisplayItem* reward = imgReward.Get(); reward && step) {
        reward->SetUpData(step->Rewards.size() == 1 ? "icon_" + step->Rewards.front().Key
                                                    : "icon_300_1_1");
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
    if (isAddPoint) return;
    UpdateData(false);
    isAddPoint = true;
    engine::TweenManager& tweens = engine::Tweens();
    tweens.NewSequence()
        .Append(tweens.Scale(transform(), 1.1f, 0.1))
        .Append(tweens.Scale(transform(), 0.95f, 0.1))
        .Append(tweens.Scale(transform(), 1.0f, 0.1));
    if (engine::SkeletonAnimation* npc = sgNPC.Get()) npc->SetAnimation("happy", true);
    tweens.NewSequence().AppendInterval(2).AppendCallback([this] {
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
    const double left = Utils::ConvertToUnixTime(hub->CollectEndTime) -
                        Utils::ConvertToUnixTime(ToolHelper::LocalNow() +
                                                 std::chrono::days(std::max(hub->CheatDay(), 0)));
    if (left >= 0) {
        if (txtTime) txtTime->text = ToolHelper::GetTextTime(left);
        return;
    }
    gameObject().SetActive(false);
    if (DataController* data = DataController::Instance()) data->OnEndEventCollect(false);
    if (GamePlayController* board = GamePlayController::Instance()) board->OnEndEventCollect();
    hub->IsShowEndCollect = true;
}
