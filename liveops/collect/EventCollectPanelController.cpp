/*
 * Builds the collect event's panel, pays the steps that the saved points have reached and plays
 * that payout as an animation. Start claims first: ClaimCollectThresholds moves the saved points
 * and level and grants the rewards at once, and IReward then replays the returned CollectClaim
 * from the old values. The routine's end and a press on the claim button both lead to ShowClaimed,
 * which empties pending_ so that the rewards are shown once. Bars and labels are only a view, so
 * cutting the animation short loses no reward.
 */
#include "liveops/collect/EventCollectPanelController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/GamePlayController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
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
#include "liveops/EventRewardGrant.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/RewardTooltipController.h"
#include "liveops/collect/EventCollectThemeController.h"
#include "online/APIController.h"
#include "progression/MainMenuState.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{980, 1300};
const Color kInk = Color::Bytes(0x5A, 0x34, 0x1C);

LiveopsData* Saved() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

// Returned by reference: the hub's own list, or without a hub a static empty one, so callers can
// keep the reference and simply see no steps.
const std::vector<RewardsThreshold>& Thresholds() {
    static const std::vector<RewardsThreshold> none;
    LiveopsController* hub = LiveopsController::Instance();
    return hub ? hub->EventCollectConfig.RewardThresholds : none;
}

// A step needs at least one point, so a step of 0 cannot pay forever.
int StepPoint(const RewardsThreshold& step) {
    return std::max(step.Point, 1);
}

void SetSize(GameObject* object, Vec2 size) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
}

// A tween of an object's width from where it is.
void GrowWidth(GameObject* object, float width, float height, double seconds,
               const engine::Component* owner) {
    // The tween starts from the width the object has at that time. Its owner matters: OnClickClaim
    // cancels these tweens through KillOwner.
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Tweens()
        .To(
            object, [rect] { return rect->sizeDelta.x; },
            [rect, height](float w) {
                rect->sizeDelta = {w, height};
            },
            width, seconds)
        .SetOwner(owner);
}

GameObject* LeftBar(GameObject* parent, const std::string& name, const char* sprite, Vec2 at,
                    Vec2 size) {
    GameObject* bar = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
    // With the pivot on the left edge, the given x is the bar's left end and a change of width
    // moves only the right end.
    bar->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(bar, engine::art::kUiAtlas, sprite, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    return bar;
}

// A press on `object` shows what a prize of several rewards holds.
void AddTooltipButton(GameObject& object, std::vector<KeyValue> rewards) {
    // The press handler keeps a Ref and tests it, so it does nothing if the object has gone by
    // then.
    engine::Ref<GameObject> at(&object);
    object.AddComponent<engine::Button>()->onClick.Add(
        [at, rewards] {
            GameObject* shown = at.Get();
            if (!shown) return;
            RewardTooltipController::Spawn(shown->parent())
                ->Init(rewards, shown->transform().Position());
        },
        &object);
}

void PlaySfx(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

}  // namespace

// Claims every step in reach in one call. Points are spent and the rest carries over: with 25
// points at level 0 and steps of 10, 10 and 20, it pays two steps and leaves 5 points at level 2.
// The result then holds fromPoint 25, fromLevel 0 and stepPoints {10, 10}, which is what IReward
// needs to replay it.
CollectClaim ClaimCollectThresholds(const std::vector<RewardsThreshold>& steps) {
    CollectClaim claim;
    LiveopsData* saved = Saved();
    if (!saved) return claim;
    // Taken before the loop, which overwrites both saved values.
    claim.fromPoint = saved->CollectPoint;
    claim.fromLevel = saved->CollectThreshold;
    const int n = static_cast<int>(steps.size());
    while (saved->CollectThreshold >= 0 && saved->CollectThreshold < n &&
           saved->CollectPoint >= StepPoint(steps[saved->CollectThreshold])) {
        // The reference is bound before the level rises, so the subtraction below still uses the
        // step being paid.
        const RewardsThreshold& step = steps[saved->CollectThreshold];
        claim.stepPoints.push_back(StepPoint(step));
        claim.rewards.insert(claim.rewards.end(), step.Rewards.begin(), step.Rewards.end());
        saved->CollectPoint -= StepPoint(step);
        saved->CollectThreshold += 1;
        // The level has already been raised, so the events count from 1: the first step logs
        // "completed_threshold_1".
        const std::string level = std::to_string(saved->CollectThreshold);
        FirebaseServiceController::TrackingEventCollect("completed_threshold_" + level);
        APIController::CounterLogEvent({"reward_" + level, 1},
                                       static_cast<int>(APIController::CounterEventGroup::Collect));
    }
    // The rewards of all claimed steps go out in a single grant.
    if (!claim.stepPoints.empty()) GrantEventRewards(claim.rewards, "collect");
    return claim;
}

EventCollectPanelController* EventCollectPanelController::Spawn() {
    auto& texts = engine::Texts();
    LiveopsController* hub = LiveopsController::Instance();
    const int theme = hub ? hub->CollectIndex : 0;
    PopupParts popup =
        CreatePopup("EventCollectPanel", kWindowSize, texts.Get("txt_event_collect"));
    popup.close->gameObject().SetName("CollectPanelClose");
    auto* panel = popup.root->AddComponent<EventCollectPanelController>();
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    GameObject* window = popup.window;

    GameObject* npc = engine::CreateUiObject("NPC", window, {0.5f, 1}, {-300, -260}, {260, 260});
    // The mask keeps the index within 0 to 3, so a theme index of 5 picks skin 1.
    panel->sgNPC = event_character_art::Create(npc, event_character_art::kSkins[theme & 3], 260);
    popup.root->AddComponent<EventCollectThemeController>()->sgNPC = panel->sgNPC;
    panel->txtTime =
        AddBodyText(window, "TimeLeft", "", {120, kWindowSize.y / 2 - 170}, {560, 60}, 40);

    // The current step: its reward, its bar and the points towards it.
    panel->imgReward = DisplayItem::Create(window, "Reward", {260, 300}, {170, 170});
    // The left end is placed so that the bar is centred on x = -60, where the points label is
    // centred too.
    LeftBar(window, "PointBack", ui::kBarBack, {-kPointWidth / 2 - 60, 120}, {kPointWidth, 50});
    panel->imgPoint = LeftBar(window, "Point", ui::kBarFill, {-kPointWidth / 2 - 60, 120}, {0, 50});
    panel->txtPoint = AddLabel(
        engine::CreateUiObject("Points", window, {0.5f, 0.5f}, {-60, 120}, {kPointWidth, 50}), "",
        38, Color::White(), kInk);

    // The track of every step, a marker per step.
    GameObject* track =
        LeftBar(window, "Track", ui::kBarBack, {-kTrackWidth / 2, -80}, {kTrackWidth, 40});
    panel->imgProgress =
        LeftBar(window, "Progress", ui::kBarFill, {-kTrackWidth / 2, -80}, {0, 40});
    panel->tfRewards = track;
    const auto& steps = Thresholds();
    // At least 1, so the spacing below never divides by zero.
    const float n = static_cast<float>(std::max<size_t>(steps.size(), 1));
    for (size_t i = 0; i < steps.size(); ++i) {
        const RewardsThreshold& step = steps[i];
        // Markers stand at the end of their step. With 4 steps the first is a quarter of the way
        // along and the last at the right end, which matches the width ShowStep gives the progress
        // bar once that many steps are claimed.
        const float x = kTrackWidth / n * static_cast<float>(i + 1) - kTrackWidth / 2;
        DisplayItem* marker =
            DisplayItem::Create(window, "Marker_" + std::to_string(i + 1), {x, -10}, {90, 90});
        marker->SetUpData(step.Icon(), std::to_string(i + 1), false);
        if (step.Rewards.size() > 1) AddTooltipButton(marker->gameObject(), step.Rewards);
    }

    engine::Button* claim = AddLabelledButton(window, "CollectClaim", texts.Get("txt_claim"),
                                              ui::kButtonGreen, {0, -330}, {320, 110});
    claim->onClick.Add([panel] { panel->OnClickClaim(); }, panel);
    panel->goClaim = &claim->gameObject();
    // Play and claim occupy the same place, so the code that shows one hides the other.
    engine::Button* play = AddLabelledButton(window, "CollectPanelPlay", texts.Get("txt_play"),
                                             ui::kButtonGreen, {0, -330}, {320, 110});
    play->onClick.Add([panel] { panel->OnClickPlay(); }, panel);
    panel->goPlay = &play->gameObject();
    panel->txtPlay = play->gameObject().GetComponentInChildren<engine::Text>();
    GameObject* fx = engine::CreateUiObject("FX", window, {0.5f, 0.5f}, {260, 300}, {300, 300});
    engine::AddImage(fx, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xE6, 0x8A, 0xC0);
    fx->GetComponent<engine::Image>()->raycastTarget = false;
    fx->SetActive(false);
    panel->goFX = fx;
    panel->AddInfoBox(window, "Collect", "txt_event_collect_intro",
                      {kWindowSize.x / 2 - 100, -330});
    return panel;
}

void EventCollectPanelController::Start() {
    EventPrizePanel::Start();
    if (goClaim) goClaim->SetActive(false);
    // The claim runs while the argument is evaluated, before the routine starts, so the rewards
    // are already granted when the first frame of the animation shows.
    StartRoutine(IReward(ClaimCollectThresholds(Thresholds())));
}

DateTime EventCollectPanelController::EndTime(const LiveopsController& hub) const {
    return hub.CollectEndTime;
}

// Sets the whole view for a given state without animation. IReward uses it for the state before
// the claim, OnClickClaim for the saved state after it.
void EventCollectPanelController::ShowStep(int point, int level) {
    const auto& steps = Thresholds();
    const int n = static_cast<int>(steps.size());
    // This check comes first because the code below indexes the list and divides by n; with no
    // steps at all, level 0 already counts as completed.
    if (level >= n) return ShowCompleted();
    const RewardsThreshold& step = steps[level];
    if (DisplayItem* reward = imgReward.Get()) {
        reward->gameObject().SetActive(true);
        reward->SetUpData(step.Icon());
    }
    if (txtPoint) txtPoint->text = std::to_string(point) + "/" + std::to_string(step.Point);
    SetSize(imgProgress.Get(), {level * kTrackWidth / n, 40});
    // 7 points towards a step of 20 fill 0.35 of the bar. The cap matters before a claim is
    // replayed, when the points can exceed the step.
    const float share = std::min(static_cast<float>(point) / StepPoint(step), 1.0f);
    SetSize(imgPoint.Get(), {share * kPointWidth, 50});
    if (goPlay) goPlay->SetActive(true);
}

void EventCollectPanelController::ShowCompleted() {
    if (imgReward) imgReward->gameObject().SetActive(false);
    SetSize(imgPoint.Get(), {0, 50});
    SetSize(imgProgress.Get(), {kTrackWidth, 40});
    if (txtPoint) txtPoint->text = "";
    if (goPlay) goPlay->SetActive(true);
    if (goClaim) goClaim->SetActive(false);
    if (goFX) goFX->SetActive(false);
    if (engine::SkeletonAnimation* npc = sgNPC.Get()) npc->SetAnimation("idle", true);
}

// Replays a claim step by step. The claim is taken by value because the routine outlives the call
// in Start and needs its own copy across the waits.
engine::Routine EventCollectPanelController::IReward(CollectClaim claim) {
    const auto& steps = Thresholds();
    const int n = static_cast<int>(steps.size());
    // Local copies run through the old states while the saved data already holds the final ones.
    int point = claim.fromPoint;
    int level = claim.fromLevel;
    ShowStep(point, level);
    // Nothing was claimed, so the view set by ShowStep is final.
    if (claim.stepPoints.empty()) {
        if (engine::SkeletonAnimation* npc = sgNPC.Get()) npc->SetAnimation("idle", true);
        co_return;
    }
    // The claim is granted and saved; the bar only plays it through.
    pending_ = claim.rewards;
    if (engine::SkeletonAnimation* npc = sgNPC.Get()) npc->SetAnimation("happy", true);
    // ShowStep drew the bar full for a reached step; it is emptied here so that the loop can fill
    // it.
    SetSize(imgPoint.Get(), {0, 50});
    if (goFX) goFX->SetActive(true);
    if (goPlay) goPlay->SetActive(false);
    if (goClaim) goClaim->SetActive(true);
    for (int stepPoint : claim.stepPoints) {
        // Each claimed step had enough points, so the capped share is 1 and the bar fills
        // completely: 25 points against a step of 10 give 2.5, cut to 1.
        GrowWidth(imgPoint.Get(),
                  std::min(static_cast<float>(point) / stepPoint, 1.0f) * kPointWidth, 50, 1, this);
        // Slightly shorter than the 1 s fill, so the reward pops just as the bar gets full.
        co_await engine::WaitForSeconds(0.95);
        if (DisplayItem* reward = imgReward.Get()) {
            engine::Tweens()
                .NewSequence()
                .Append(engine::Tweens().Scale(reward->transform(), 1.2f, 0.15))
                .Append(engine::Tweens().Scale(reward->transform(), 1.0f, 0.1));
        }
        PlaySfx("sfx_reward_item");
        // Repeats the arithmetic of ClaimCollectThresholds, so 25 points at level 0 become 15 at
        // level 1, then 5 at level 2.
        point -= stepPoint;
        level += 1;
        // After the last step there is no next entry to read a target or an icon from.
        if (level < n) {
            if (txtPoint)
                txtPoint->text = std::to_string(point) + "/" + std::to_string(steps[level].Point);
            GrowWidth(imgProgress.Get(), level * kTrackWidth / n, 40, 1, this);
            if (DisplayItem* reward = imgReward.Get()) reward->SetUpData(steps[level].Icon());
            // Together with the 0.95 s above this makes 1.2 s, so the 1 s fill has ended before
            // the bar is emptied for the next step.
            co_await engine::WaitForSeconds(0.25);
            SetSize(imgPoint.Get(), {0, 50});
        } else {
            SetSize(imgProgress.Get(), {kTrackWidth, 40});
            SetSize(imgPoint.Get(), {0, 50});
        }
    }
    ShowClaimed();
    // Shows the points left over: 5 towards a step of 20 grow the bar to a quarter.
    if (level < n) {
        GrowWidth(imgPoint.Get(),
                  std::min(static_cast<float>(point) / StepPoint(steps[level]), 1.0f) * kPointWidth,
                  50, 1, this);
    }
}

// Ends the claim display, whether the animation ran out or was cut short. It reads the saved level
// rather than the routine's, so it does not depend on how far the animation got.
void EventCollectPanelController::ShowClaimed() {
    if (goFX) goFX->SetActive(false);
    if (goClaim) goClaim->SetActive(false);
    const LiveopsData* saved = Saved();
    const bool completed =
        saved && saved->CollectThreshold >= static_cast<int>(Thresholds().size());
    if (completed) {
        ShowCompleted();
        if (txtPlay) txtPlay->text = engine::Texts().Get("txt_end_collect");
    } else if (goPlay) {
        goPlay->SetActive(true);
    }
    // The rewards popup and the updates after it run only when there are rewards still to show.
    if (pending_.empty()) return;
    // The exchange empties pending_ as it hands the rewards over, so a later call stops at the
    // check above.
    ShowEventRewards(std::exchange(pending_, {}));
    UIController* hub = UIController::Instance();
    if (hub && hub->IsInGameplay) {
        GamePlayController* board = GamePlayController::Instance();
        NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
        // In gameplay only the event's card on the task strip is refreshed; the other branch is
        // the one that calls OnEndEventCollect and saves.
        if (strip && strip->EventCollectTask) strip->EventCollectTask->UpdateData();
    } else {
        if (MainMenuState::Current()) ServiceCalls::Record("MainMenuState::CheckEventNotif");
        if (DataController* data = DataController::Instance()) {
            data->OnEndEventCollect(true);
            data->SaveData(true);
        }
    }
}

void EventCollectPanelController::OnClickClaim() {
    // The routine is stopped before its tweens are killed, so it cannot wake and start new ones.
    // Both must end before ShowStep sets the final sizes, or a running tween would overwrite them.
    StopAllRoutines();
    engine::Tweens().KillOwner(this);
    const LiveopsData* saved = Saved();
    // Jumps straight to the state the animation was heading for, which ClaimCollectThresholds has
    // already stored.
    if (saved) ShowStep(saved->CollectPoint, saved->CollectThreshold);
    ShowClaimed();
}
