#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "board/ItemEffect.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Prefab;
struct Sprite;
}  // namespace engine

// The decorations of an item view: one overlay slot per ITEM_EFFECT, each
// taken from the object pool when shown and given back when hidden, the
// recharge clock, the animator whose states give the item its idle looks,
// and the view's pop, bounce and nudge tweens.
class EffectItemController : public engine::Component {
public:
    // Where the overlays that have a place of their own sit on the view.
    static constexpr engine::Vec2 kCanOpenPosition{51.8f, 51.1f};
    static constexpr engine::Vec2 kTaskPosition{44.6f, -40.2f};
    static constexpr engine::Vec2 kMaxPosition{-39.7f, -40.2f};
    static constexpr engine::Vec2 kDailyTaskPosition{-39.7f, 43.8f};
    static constexpr engine::Vec2 kClockPosition{50, 50};
    // How far the merge-hint nudge moves the picture.
    static constexpr float kNudgeDistance = 18;

    // Unset while the slot's overlay is hidden.
    std::array<engine::Ref<engine::GameObject>, kItemEffectCount> ItemsEffect;
    engine::Ref<engine::GameObject> Clock;
    std::shared_ptr<const engine::Prefab> pfClock;
    // The clock's fill, the image of its second child.
    engine::Ref<engine::Image> ClockMask;
    // States "Default", "ItemBubble", "ItemTouchIdle", "ItemMergeOn"; entering
    // one plays its look on `body`.
    engine::Ref<engine::Animator> animator;
    // What the idle looks move (holds the picture), and the picture itself,
    // which the merge hint nudges.
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> picture;
    // While set, the clock's effect runs: overlays and the clock stay as they are.
    bool ignoreChangeClock = false;

    // The overlay template of a slot: the main board's, from the resource
    // registry.
    virtual std::shared_ptr<const engine::Prefab> GetEffect(int index) const;

    void SetActiveItemEff(ITEM_EFFECT effect, bool active);
    // The same after that many seconds of game time.
    void SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float seconds);
    bool IsActive(ITEM_EFFECT effect) const;
    // Hides the clock and every overlay but the full, recharging, can-open,
    // status and can-be-done-now ones.
    void HideAllEffect();
    // The selection frame, drawn behind the item (behind the can-be-done
    // mark too).
    void SetActiveSelecting(bool active);
    void SetActiveTaskCanDone(bool active);
    void SetActiveTaskComplete(bool active) { SetActiveItemEff(ITEM_EFFECT::goTask, active); }
    void SetActiveDailyTaskComplete(bool active) {
        SetActiveItemEff(ITEM_EFFECT::goDailyTask, active);
    }
    void SetActiveMax(bool active) { SetActiveItemEff(ITEM_EFFECT::goMax, active); }
    void SetActiveCanOpenChest(bool active) { SetActiveItemEff(ITEM_EFFECT::goCanOpen, active); }
    // A chest being opened (UnlockStart 1 or 2) shows neither hint; a locked
    // one shows that it can be opened while `active`, and the open-me hint
    // too once task "0_1_12" is done.
    void SetEnableCanOpenChest(bool active, int UnlockStart);
    // The status picture (bubble, cobweb, carton), over the whole view.
    void SetImgEffect(const std::shared_ptr<engine::Sprite>& sprite);
    bool TaskRequired() const { return IsActive(ITEM_EFFECT::goTask); }
    bool DailyGameTaskRequired() const { return IsActive(ITEM_EFFECT::goDailyTask); }

    // The recharge clock, filled to 1 - percent. With `showEffect` it first
    // grows over the item and fills there; a full turn then hides it and
    // runs `callback`.
    void ShowClock(float percent, bool showEffect = false, std::function<void()> callback = {});
    void HideClock();

    void PlayAnimationDefault() { Play("Default"); }
    void PlayAnimationItemBubble() { Play("ItemBubble"); }
    void PlayAnimationItemTouchIdle() { Play("ItemTouchIdle"); }
    void PlayAnimationItemMergeOn() { Play("ItemMergeOn"); }

    // The tap bounce; unless told to keep them, running scale tweens stop.
    void DOSelectAnimation(bool irgnoreDOKill);
    // Grows from nothing past its size and settles.
    void DOSpawnAnimation();
    // Look here: grows, shrinks, grows a little and settles.
    void DOSeeMeAnimation();
    // The look-here pulse of the board: up to 1.4, down to 0.8, 1.1, back to 1.
    static void SeeMePulse(engine::Transform& target, const engine::Component* owner);
    // The merge hint: the picture nudges towards `direction` until stopped;
    // a zero direction plays the hover look instead.
    void DOCanMergeAnimation(engine::Vec2 direction);
    // Stops the nudge and puts the picture back.
    void KillNudge();

protected:
    void Awake() override;

private:
    void Play(const std::string& state);
    void PlayLook(const std::string& state);
    engine::Routine After(float seconds, ITEM_EFFECT effect, bool active);
    static engine::Vec2 PlaceOf(ITEM_EFFECT effect, bool& placed);
    static bool DrawnBehind(ITEM_EFFECT effect);
};
