/*
 * Shows and hides the decorations of an item view and runs its small animations. A set slot in
 * ItemsEffect is itself the record that an overlay is shown; overlays and the clock are taken from
 * the pool on showing and given back on hiding. Tweens are spread over three nodes: idle looks
 * scale `body`, the merge hint moves `picture`, and bounces scale the view itself, so one can be
 * stopped without the others. While the clock's effect runs, ignoreChangeClock makes requests to
 * change overlays or the clock fall away; they are not queued.
 */
#include "board/EffectItemController.h"

#include <algorithm>

#include "core/ResourceHelper.h"
#include "core/SmartPool.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"

namespace {

// The value indexes both this view's slots and the registry's templates, so the enum's order has
// to match the registry's list.
int Index(ITEM_EFFECT effect) {
    return static_cast<int>(effect);
}

// Gives null without a pool or a template, and the callers then simply show nothing.
engine::GameObject* Take(const std::shared_ptr<const engine::Prefab>& templateObject,
                         engine::GameObject* parent) {
    SmartPool* pool = SmartPool::Instance();
    if (!pool || !templateObject) return nullptr;
    return pool->Spawn(templateObject, parent);
}

// Accepts null, so hiding an overlay that is not shown does no harm. Without a pool the object is
// only switched off.
void GiveBack(engine::GameObject* object) {
    if (!object) return;
    if (SmartPool* pool = SmartPool::Instance()) {
        pool->Despawn(object);
    } else {
        object->SetActive(false);
    }
}

}  // namespace

void EffectItemController::Awake() {
    // The animator has to be set before Awake runs, or entering a state will play no look.
    if (animator) {
        animator->stateEntered.Add([this](const std::string& state) { PlayLook(state); }, this);
    }
}

std::shared_ptr<const engine::Prefab> EffectItemController::GetEffect(int index) const {
    ResourceHelper* resources = ResourceHelper::Instance();
    // An index outside the registry gives null, which leaves the slot empty.
    if (!resources || index < 0 || index >= static_cast<int>(resources->ItemsEffect.size())) {
        return nullptr;
    }
    return resources->ItemsEffect[static_cast<size_t>(index)];
}

// `placed` tells an overlay without a place of its own from one that belongs at (0, 0); the former
// keeps the position it was spawned with.
engine::Vec2 EffectItemController::PlaceOf(ITEM_EFFECT effect, bool& placed) {
    placed = true;
    switch (effect) {
        case ITEM_EFFECT::goCanOpen:
            return kCanOpenPosition;
        case ITEM_EFFECT::goTask:
            return kTaskPosition;
        case ITEM_EFFECT::goMax:
            return kMaxPosition;
        case ITEM_EFFECT::goDailyTask:
            return kDailyTaskPosition;
        default:
            placed = false;
            return {};
    }
}

// The selection frame and the can-be-done mark are sent behind too, but by their own methods.
bool EffectItemController::DrawnBehind(ITEM_EFFECT effect) {
    // Glows under the picture; every other overlay lies over it.
    switch (effect) {
        case ITEM_EFFECT::effChestCanDrop:
        case ITEM_EFFECT::effCanMerge:
        case ITEM_EFFECT::effCanDrop:
        case ITEM_EFFECT::effCanDropSub:
        case ITEM_EFFECT::effItemType4:
            return true;
        default:
            return false;
    }
}

void EffectItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
    // The request is dropped, hiding included, so a caller that still needs it after the clock's
    // effect has to ask again.
    if (ignoreChangeClock) return;
    engine::Ref<engine::GameObject>& slot = ItemsEffect[static_cast<size_t>(Index(effect))];
    if (!active) {
        GiveBack(slot.Get());
        slot = nullptr;
        return;
    }
    // Showing an overlay twice reuses the one in the slot, while its place and order are set again
    // below.
    if (!slot) slot = Take(GetEffect(Index(effect)), &gameObject());
    engine::GameObject* overlay = slot.Get();
    if (!overlay) return;
    overlay->SetActive(true);
    bool placed = false;
    engine::Vec2 at = PlaceOf(effect, placed);
    if (placed) overlay->transform().localPosition = at;
    if (DrawnBehind(effect)) overlay->SetAsFirstSibling();
}

void EffectItemController::SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float seconds) {
    // A later call does not cancel an earlier one. Hiding now while a delayed show is pending
    // therefore brings the overlay back when its time is up.
    StartRoutine(After(seconds, effect, active));
}

engine::Routine EffectItemController::After(float seconds, ITEM_EFFECT effect, bool active) {
    co_await engine::WaitForSeconds(seconds);
    SetActiveItemEff(effect, active);
}

bool EffectItemController::IsActive(ITEM_EFFECT effect) const {
    return static_cast<bool>(ItemsEffect[static_cast<size_t>(Index(effect))]);
}

void EffectItemController::HideAllEffect() {
    // During the clock's effect nothing is hidden here, since both this call and SetActiveItemEff
    // return at once.
    HideClock();
    for (ITEM_EFFECT effect :
         {ITEM_EFFECT::goTask, ITEM_EFFECT::goDailyTask, ITEM_EFFECT::goMax,
          ITEM_EFFECT::goSelected, ITEM_EFFECT::effChestCanDrop, ITEM_EFFECT::effCanMerge,
          ITEM_EFFECT::effItemType4, ITEM_EFFECT::effSpawn, ITEM_EFFECT::effCanDropSub,
          ITEM_EFFECT::effCanDrop, ITEM_EFFECT::effUseTimeSkip, ITEM_EFFECT::goTapMe,
          ITEM_EFFECT::goOpenMe}) {
        SetActiveItemEff(effect, false);
    }
}

void EffectItemController::SetActiveSelecting(bool active) {
    SetActiveItemEff(ITEM_EFFECT::goSelected, active);
    if (!active) return;
    // The last one moved to first place lies furthest back. With both shown, the children start
    // with the mark, followed by the frame.
    if (engine::GameObject* frame = ItemsEffect[Index(ITEM_EFFECT::goSelected)].Get()) {
        frame->SetAsFirstSibling();
    }
    if (engine::GameObject* mark = ItemsEffect[Index(ITEM_EFFECT::goTaskCanDone)].Get()) {
        mark->SetAsFirstSibling();
    }
}

void EffectItemController::SetActiveTaskCanDone(bool active) {
    SetActiveItemEff(ITEM_EFFECT::goTaskCanDone, active);
    // Showing the mark does not put it behind by itself, as DrawnBehind does not list it.
    if (engine::GameObject* mark = ItemsEffect[Index(ITEM_EFFECT::goTaskCanDone)].Get()) {
        mark->SetAsFirstSibling();
    }
}

void EffectItemController::SetEnableCanOpenChest(bool active, int UnlockStart) {
    if (UnlockStart == 1 || UnlockStart == 2) {
        SetActiveItemEff(ITEM_EFFECT::goOpenMe, false);
        SetActiveItemEff(ITEM_EFFECT::goCanOpen, false);
        return;
    }
    SetActiveCanOpenChest(active);
    ResourceHelper* resources = ResourceHelper::Instance();
    // A missing registry counts as the task not being done. For UnlockStart 0 and `active` true,
    // the can-open sign then shows without the open-me hint.
    SetActiveItemEff(ITEM_EFFECT::goOpenMe, active && resources && resources->IsDoneTask0_1_12);
}

void EffectItemController::SetImgEffect(const std::shared_ptr<engine::Sprite>& sprite) {
    // The overlay has to be shown first through SetActiveItemEff; with an empty slot the sprite is
    // not kept for later.
    engine::GameObject* overlay = ItemsEffect[Index(ITEM_EFFECT::goImgEffect)].Get();
    if (!overlay) return;
    // The status pictures are drawn to cover the view; the overlay's size is theirs.
    if (auto* image = overlay->GetComponent<engine::Image>()) image->sprite = sprite;
}

void EffectItemController::ShowClock(float percent, bool showEffect,
                                     std::function<void()> callback) {
    // A call made during the effect is ignored as a whole, and its callback does not run.
    if (ignoreChangeClock) return;
    if (!Clock) {
        Clock = Take(pfClock, &gameObject());
        if (!Clock) return;
        // Set on each take, because a full effect leaves the clock at (0, 0) when it goes back to
        // the pool.
        Clock->transform().localPosition = kClockPosition;
        const auto& parts = Clock->children();
        ClockMask = parts.size() > 1 ? parts[1]->GetComponent<engine::Image>() : nullptr;
    }
    Clock->SetActive(true);
    percent = std::min(percent, 1.0f);
    if (!ClockMask) return;
    // Without the effect the fill is set at once: 0.25 leaves 0.75 of the clock. The callback
    // plays no part here.
    if (!showEffect) {
        ClockMask->fillAmount = 1 - percent;
        return;
    }
    // Locks the overlays and the clock until the sequence ends; both endings below have to clear
    // it. The lock also keeps HideClock from giving away the clock whose fill the tween holds by
    // bare pointer.
    ignoreChangeClock = true;
    auto& tweens = engine::Tweens();
    engine::Transform& clock = Clock->transform();
    engine::Image* fill = ClockMask.Get();
    engine::Sequence sequence = tweens.NewSequence();
    // The clock moves to the middle, overshoots to 2.8, settles at 1.8 and then fills, 0.9 s in
    // all. Either ending adds 0.2 s.
    sequence.Append(tweens.MoveLocal(clock, {0, 0}, 0.2))
        .Append(tweens.Scale(clock, 2.8f, 0.3))
        .Append(tweens.Scale(clock, 1.8f, 0.1))
        .Append(tweens.To(
            fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; },
            1 - percent, 0.3));
    // An unfinished clock returns to its corner and normal size, both at the same time. The
    // percent was capped above, so the other branch means exactly a full turn.
    if (percent < 1) {
        sequence.Append(tweens.MoveLocal(clock, kClockPosition, 0.2))
            .Join(tweens.Scale(clock, 1.0f, 0.2))
            .AppendCallback([this] { ignoreChangeClock = false; });
    } else {
        sequence.Append(tweens.Scale(clock, 0.0f, 0.2))
            .AppendCallback([this, callback = std::move(callback)] {
                // Cleared first, because HideClock does nothing while it is set. The callback
                // comes last, when the clock is gone and overlays can change again.
                ignoreChangeClock = false;
                HideClock();
                if (callback) callback();
            });
    }
    sequence.SetOwner(this);
}

void EffectItemController::HideClock() {
    if (ignoreChangeClock || !Clock) return;
    // Tweens are stopped before the clock returns to the pool, so none goes on changing an object
    // that another view may take. The scale is reset for the same reason, as a full effect ends at
    // 0.
    engine::Tweens().KillTarget(Clock.Get());
    Clock->transform().localScale = {1, 1};
    GiveBack(Clock.Get());
    Clock = nullptr;
    ClockMask = nullptr;
}

void EffectItemController::Play(const std::string& state) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(state);
}

// Runs when the animator enters a state. Breathing takes 0.9 s each way; a hop cycle lasts 1.52 s,
// of which 1.1 s is rest.
void EffectItemController::PlayLook(const std::string& state) {
    engine::GameObject* node = body.Get();
    if (!node) return;
    auto& tweens = engine::Tweens();
    // Ends the previous look, since these loop forever and would otherwise pile up. "Default"
    // matches no branch below, so it just leaves the body at rest at scale 1.
    tweens.KillTarget(node);
    engine::Transform& t = node->transform();
    t.localScale = {1, 1};
    if (state == "ItemBubble") {
        // The item breathes inside its bubble.
        tweens.Scale(t, 0.93f, 0.9)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (state == "ItemTouchIdle") {
        // A producer with drops ready hops now and then.
        tweens.NewSequence()
            .AppendInterval(1.1)
            .Append(tweens.Scale(t, engine::Vec2{1.08f, 0.92f}, 0.12))
            .Append(tweens.Scale(t, engine::Vec2{0.95f, 1.07f}, 0.12))
            .Append(tweens.Scale(t, 1.0f, 0.18))
            .SetLoops(-1)
            .SetOwner(this);
    } else if (state == "ItemMergeOn") {
        // The partner under a dragged item swells.
        tweens.Scale(t, 1.12f, 0.3)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void EffectItemController::DOSelectAnimation(bool irgnoreDOKill) {
    auto& tweens = engine::Tweens();
    engine::Transform& t = transform();
    // A quick second tap would otherwise punch from a half-finished size.
    if (!irgnoreDOKill) {
        tweens.KillTarget(&gameObject());
        t.localScale = {1, 1};
    }
    tweens.NewSequence()
        .Append(tweens.PunchScale(t, {-0.1f, -0.1f}, 0.2))
        .Append(tweens.PunchScale(t, {0.1f, 0.1f}, 0.3, 1, 1))
        .AppendCallback([this] {
            // Ends at exactly 1 even if the kill was skipped and the bounce started from another
            // size.
            transform().localScale = {1, 1};
        })
        .SetOwner(this);
}

void EffectItemController::DOSpawnAnimation() {
    auto& tweens = engine::Tweens();
    engine::Transform& t = transform();
    // Set at once, so the item is not seen at full size before the first tween step.
    t.localScale = {0, 0};
    tweens.NewSequence()
        .Append(tweens.Scale(t, 1.2f, 0.3))
        .Append(tweens.Scale(t, 1.0f, 0.15))
        .SetOwner(this);
}

void EffectItemController::DOSeeMeAnimation() {
    SeeMePulse(transform(), this);
}

void EffectItemController::SeeMePulse(engine::Transform& target, const engine::Component* owner) {
    // Takes 0.9 s and ends at 1 whatever the starting scale, without stopping tweens already
    // running on the target.
    auto& tweens = engine::Tweens();
    tweens.NewSequence()
        .Append(tweens.Scale(target, 1.4f, 0.3))
        .Append(tweens.Scale(target, 0.8f, 0.2))
        .Append(tweens.Scale(target, 1.1f, 0.2))
        .Append(tweens.Scale(target, 1.0f, 0.2))
        .SetOwner(owner);
}

void EffectItemController::DOCanMergeAnimation(engine::Vec2 direction) {
    // Compares the squared length, so anything shorter than 0.00001 counts as no direction.
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f) {
        PlayAnimationItemMergeOn();
        return;
    }
    engine::GameObject* node = picture.Get();
    if (!node) return;
    auto& tweens = engine::Tweens();
    engine::Transform& t = node->transform();
    // The direction is not normalised: (1, 0) moves the picture 18 to the right, (2, 0) moves it
    // 36. A cycle takes 1.8 s and repeats until KillNudge, which should come before a new nudge.
    tweens.NewSequence()
        .Append(tweens.MoveLocal(t, direction * kNudgeDistance, 0.3))
        .AppendInterval(0.3)
        .Append(tweens.MoveLocal(t, {0, 0}, 0.2))
        .AppendInterval(1)
        .SetLoops(-1)
        .SetOwner(this);
}

void EffectItemController::KillNudge() {
    engine::GameObject* node = picture.Get();
    if (!node) return;
    // Stopped before the reset, or the running tween would move the picture away again. The hover
    // look runs on `body` and is not ended here; PlayAnimationDefault does that.
    engine::Tweens().KillTarget(node);
    node->transform().localPosition = {0, 0};
    node->transform().localScale = {1, 1};
}
