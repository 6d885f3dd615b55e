#pragma once

#include <functional>
#include <string>

#include "core/Utils.h"
#include "engine/Manager.h"
#include "liveops/achievement/EventAchievementConfig.h"

// The live-ops hub: which timed events are open for the player, and the
// entry points of their panels. Until the events are built, the flags keep
// their defaults (set by tests and developer tools), and the panels and
// backend requests are recorded in ServiceCalls.
class LiveopsController : public engine::Manager<LiveopsController> {
public:
    // The lowest player level of the dice-board event.
    static constexpr int LevelUnlockEvent1001 = 8;

    // True while that event's window is open for the player.
    bool IsInCollectEvent = false;
    bool IsInAchievementEvent = false;
    bool IsInLBEvent = false;
    bool IsInRushEvent = false;
    bool IsInEvent1001 = false;

    std::string CollectItem;  // the running collect event's collectible
    float CollectSpawnPercent = 0;
    float CollectMergePercent = 0;

    int Event1001DecorationID = 0;  // a bought event-restaurant piece to place; <= 0: none
    int event1001EndPoint = 0;      // points of the dice-event zone that closed last
    bool IsBackFromEvent1001 = false;
    int Event1001BackFocus = 0;
    std::string lastScene1001;  // the scene the dice event was entered from

    DateTime CollectEndTime{};      // local
    DateTime AchievementEndTime{};  // local
    DateTime LBEndTime{};           // UTC
    DateTime RushEndTime{};         // UTC
    bool IsShowEndCollect = false;
    bool IsShowEndRush = false;
    bool IsShowEndAchievement = false;
    int CheatDay = 0;  // a tester's day shift of the live-ops date checks
    ::EventAchievementConfig EventAchievementConfig;

    // Starts the hub once the save record is loaded.
    void Init();
    // Re-evaluates the day and the weekly event windows.
    void CheckEvent();
    // While the achievement event runs, adds progress to missions ID and ID + 1.
    void OnAddAchievementDataValue(int ID, int value);

    // The day before the ranking (rush) race starts. There is no weekly
    // schedule yet, so there is no such day.
    bool IsPreLeaderboard() const { return false; }
    bool IsPreRush() const { return false; }
    bool IsEndCollect() const { return false; }
    // The player has claimed the running rush's reward.
    bool IsEndRush() const;
    // Every achievement reward threshold has been claimed.
    bool IsEndAchievement() const;
    // All five dice-event zones are done.
    bool IsEndEvent1001() const;
    // The player's level opens the dice event.
    bool IsUnlockEvent1001() const;
    // Closes the running dice-event zone and opens the next one: the closed
    // zone's points pay energy (a hundredth of them, 10 to 500) and become the
    // end panel's; the pawn, laps, points and wallet start again. Saves nothing.
    void ReSetEvent1001();
    // Some achievement mission has reached its count and is not claimed.
    bool CheckAchievementDone() const;

    // Shows the dice-event end panel for the points the last zone left,
    // whose close calls `callBack`; without points calls it at once.
    void ShowEndEvent1001(const std::function<void()>& callBack);
    // After the last zone, with points left: shows that panel and is true.
    bool ShowFinishEvent1001();

    // Opens the ranking end panel (whose close calls `callBack`) when the
    // finished ranking placed the player; no finished ranking is known yet.
    bool CanShowEndLeaderboard(const std::function<void()>& callBack);
    // Shows the first pending end popup of collect, achievements and rush.
    void ShowEventEndPopups();
    // Starts the intro popups at `index` (0 collect, 1 achievements, 2 ranking, 3 rush).
    void ShowEventPopups(int index);

    void OnClickEventLBBtn();
    void OnClickEventRushBtn();
    void OnClickEventCollectBtn();
    void OnClickEventCollectBtnIntro();
    void OnClickEventAchievementBtn();
    // Enters the dice event from the scene shown.
    void OnClickEvent1001Btn();
    // Leaves the dice event for `scene`, or for the scene it was entered
    // from when `scene` is ""; the restaurant when that is not a scene.
    void OnClickBack1001Btn(const std::string& scene);

    // The dice-event furniture piece to focus: until the dice shop exists,
    // the stored "last_buy_item1001" (1101 when none).
    int GetItem1001Focus() const;

private:
    // The dice event's part of CheckEvent: the first zone opens once the
    // player's level allows, and IsInEvent1001 follows the zone.
    void CheckEvent1001();
};
