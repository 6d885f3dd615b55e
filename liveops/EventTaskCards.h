#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/ITimer.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class LiveopsController;

// A live-op card of the order strip: hidden while its event is not open for
// the player; when shown, what it displays is recorded until the cards are
// drawn.
class EventTaskCardController : public engine::Component {
public:
    // Refreshes the card.
    void UpdateData();

protected:
    virtual const char* CardName() const = 0;
    virtual bool IsShown(const LiveopsController& hub) const = 0;
    virtual void OnHidden(LiveopsController&) {}
    virtual void OnShown(LiveopsController&) {}
    // What the shown card displays.
    virtual nlohmann::json Contents(const LiveopsController&) const {
        return nlohmann::json::object();
    }
};

// A race card (ranking or rush): the player's rank and the countdown to the
// race's end, kept by the game clock while the card shows; a tap opens the
// race. At the end the card hides and the race's end runs.
class RaceTaskCardController : public EventTaskCardController,
                               public ITimer,
                               public engine::IPressable {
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
    void PressDown() override {}
    void PressUp(bool click) override {
        if (click) OnClick();
    }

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
    void OnClick() override;

protected:
    const char* CardName() const override { return "EventLeaderboardTaskController"; }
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
    engine::Text* txtPoint = nullptr;
    engine::RectTransform* imgProgress = nullptr;
    engine::GameObject* goClaim = nullptr;
    engine::GameObject* goProgress = nullptr;

    void OnClick() override;

protected:
    const char* CardName() const override { return "EventRushTaskController"; }
    bool IsShown(const LiveopsController& hub) const override;
    nlohmann::json Contents(const LiveopsController& hub) const override;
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
    const char* CardName() const override { return "EventMergeCollectTaskController"; }
    bool IsShown(const LiveopsController& hub) const override;
    void OnHidden(LiveopsController& hub) override;
    void OnShown(LiveopsController& hub) override;
    nlohmann::json Contents(const LiveopsController& hub) const override;

private:
    // Shows the seconds left of the week, when there are any, and returns
    // them.
    double ShowTimeLeft(const LiveopsController& hub);
};

// Progress to the next achievement threshold until every threshold is
// claimed; with a reward to claim the strip scrolls to the card. When the
// window ends it hides and, unless every threshold was claimed, flags the
// end popup.
class EventAchievementTaskController : public EventTaskCardController, public ITimer {
public:
    void OnClick();
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* CardName() const override { return "EventAchievementTaskController"; }
    bool IsShown(const LiveopsController& hub) const override;
    nlohmann::json Contents(const LiveopsController& hub) const override;
};

// The number of white dice of the dice-board event; a tap enters the event.
class Event1001TaskController : public EventTaskCardController,
                                public IMessageHandle,
                                public ITimer,
                                public engine::IPressable {
public:
    engine::Text* txtDice = nullptr;

    void OnClick();
    void Handle(const Message& message) override;
    void OnTick() override {}
    void OnAddTime(int) override {}
    bool IsNull() const override { return !IsActiveAndEnabled(); }
    void PressDown() override {}
    void PressUp(bool click) override {
        if (click) OnClick();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* CardName() const override { return "Event1001TaskController"; }
    bool IsShown(const LiveopsController& hub) const override;
    void OnShown(LiveopsController& hub) override;
    nlohmann::json Contents(const LiveopsController& hub) const override;

private:
    void ShowDice();
};
