#pragma once

#include <cstdint>
#include <string>

#include "core/ITimer.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class Transform;
}  // namespace engine
class LiveopsController;

// A progress bar of an event card: the fill grows from the left over the
// back, the label sits over both.
struct EventCardBar {
    engine::GameObject* bar = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::Text* label = nullptr;
};

// A bar of `width` at `at` from the centre of `parent`.
EventCardBar AddEventCardBar(engine::GameObject* parent, engine::Vec2 at, float width);
// Fills `share` (0 to 1) of the bar's `width`.
void FillEventCardBar(engine::RectTransform& fill, float width, double share);
// The green "claim" mark of an event card that has a reward waiting, hidden.
engine::GameObject* AddEventCardClaim(engine::GameObject* parent, engine::Vec2 at,
                                      engine::Vec2 size);
// The pop of an event card's icon: up to 1.1, down to 0.95, back to 1, a
// tenth of a second each; more can be appended.
engine::Sequence PulseEventCard(engine::Transform& transform);

// A live-op card of the order strip: hidden while its event is not open for
// the player.
class EventTaskCardController : public engine::Component {
public:
    // Refreshes the card.
    void UpdateData();

protected:
    virtual bool IsShown(const LiveopsController& hub) const = 0;
    virtual void OnHidden(LiveopsController&) {}
    virtual void OnShown(LiveopsController&) {}
};

// A race card (ranking or rush): the player's rank and the countdown to the
// race's end, kept by the game clock while the card shows; a tap opens the
// race. At the end the card hides and the race's end runs.
class RaceTaskCardController : public EventTaskCardController, public ITimer {
public:
    engine::Text* txtTop = nullptr;
    engine::Text* txtTime = nullptr;
    engine::GameObject* TfIcon = nullptr;
    double endTime = 0;  // seconds since 2000-01-01, server time
    int64_t deltaTime = 0;

    virtual void OnClick() = 0;
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShown(LiveopsController& hub) override;
    // The race's end time (UTC, server time).
    virtual DateTime EndTime(const LiveopsController& hub) const = 0;
    // The clock passed the end: the card is hidden already.
    virtual void OnRaceEnded(LiveopsController& hub) = 0;

private:
    // Shows the seconds left, when there are any, and returns them.
    double ShowTimeLeft();
};

// The player's rank in the ranking race, once its leaderboard is loaded; at
// the end the ranking tokens leave the inventory, the queue and the board.
class EventLeaderboardTaskController : public RaceTaskCardController {
public:
    // The card ("EventLBTask") in the order strip's row of cards, hidden.
    static EventLeaderboardTaskController* Create(engine::GameObject* cards);

    void OnClick() override;

protected:
    bool IsShown(const LiveopsController& hub) const override;
    DateTime EndTime(const LiveopsController& hub) const override;
    void OnRaceEnded(LiveopsController& hub) override;
};

// Points, rank and progress of a running rush race, once its leaderboard is
// loaded and until the player has finished it; at the target the strip
// scrolls to the card to claim. An unclaimed rush that ends shows its end
// popup.
class EventRushTaskController : public RaceTaskCardController {
public:
    static constexpr float kBarWidth = 248;

    engine::Text* txtPoint = nullptr;
    engine::RectTransform* imgProgress = nullptr;
    engine::GameObject* goClaim = nullptr;
    engine::GameObject* goProgress = nullptr;

    // The card ("EventRushTask") in the order strip's row of cards, hidden.
    static EventRushTaskController* Create(engine::GameObject* cards);

    void OnClick() override;

protected:
    bool IsShown(const LiveopsController& hub) const override;
    void OnShown(LiveopsController& hub) override;
    DateTime EndTime(const LiveopsController& hub) const override;
    void OnRaceEnded(LiveopsController& hub) override;
};

// The collect event's card: the number of event items waiting for the
// collect board and the time left; while it is hidden collect items cannot
// drop. When the window ends it hides, the main board's items are told and
// the end popup is flagged. Coming from an event's intro popup, a player who
// has seen the collect tutorial is pointed at it by a hand until the next
// touch.
class EventMergeCollectTaskController : public EventTaskCardController, public ITimer {
public:
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::GameObject> goAmount;  // the queue count badge
    engine::Ref<engine::GameObject> goHand;    // the pointing hand
    engine::Ref<engine::Image> TfIcon;         // the week's event item
    bool isAddPoint = false;                   // the pulse runs
    bool isShowCollectTut = false;             // copied when the card shows
    bool isPassiveTut = false;                 // the hand points

    // The card ("EventCollectTask") in the order strip's row of cards,
    // hidden until the collect event runs.
    static EventMergeCollectTaskController* Create(engine::GameObject* cards);

    // An event item has flown in: the card pulses and counts again.
    void OnAddPoint();
    // Shows the number of items queued on the collect board.
    void UpdateAmount();
    void OnClick();
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool IsShown(const LiveopsController& hub) const override;
    void OnHidden(LiveopsController& hub) override;
    void OnShown(LiveopsController& hub) override;
};

// Progress to the next achievement threshold until every threshold is
// claimed, with the icon of its reward and the countdown; with a reward to
// claim the strip scrolls to the card. When the window ends it hides and,
// unless every threshold was claimed, flags the end popup.
class EventAchievementTaskController : public EventTaskCardController, public ITimer {
public:
    static constexpr float kBarWidth = 248;

    engine::Ref<engine::Text> txtPoint;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::RectTransform> imgProgress;
    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::GameObject> goProgress;

    // The card ("EventAchievementTask") in the order strip's row of cards,
    // hidden.
    static EventAchievementTaskController* Create(engine::GameObject* cards);

    void OnClick();
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsShown(const LiveopsController& hub) const override;
    void OnShown(LiveopsController& hub) override;
};

// The number of white dice of the dice-board event; a tap enters the event.
class Event1001TaskController : public EventTaskCardController,
                                public IMessageHandle,
                                public ITimer {
public:
    engine::Text* txtDice = nullptr;

    // The card ("Event1001Task") in the order strip's row of cards, hidden.
    static Event1001TaskController* Create(engine::GameObject* cards);

    void OnClick();
    void Handle(const Message& message) override;
    void OnTick() override {}
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsShown(const LiveopsController& hub) const override;
    void OnShown(LiveopsController& hub) override;

private:
    void ShowDice();
};
