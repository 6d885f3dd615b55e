#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/KeyValue.h"
#include "core/Utils.h"
#include "engine/Manager.h"
#include "engine/Routine.h"
#include "liveops/EventIntroPanelController.h"
#include "liveops/LiveopsConfig.h"
#include "liveops/achievement/EventAchievementConfig.h"
#include "liveops/collect/EventCollectConfig.h"
#include "liveops/dice/Event1001ShopConfig.h"
#include "online/FacebookController.h"

// The live-ops hub: the weekly windows of the collect and achievement
// events (local time) and of the rush and ranking events (UTC corrected by
// the server's clock), which events are open for the player, the intro and
// end popups, and the entry points of the event panels. Panels of events not
// built yet are recorded in ServiceCalls.
class LiveopsController : public engine::Manager<LiveopsController> {
public:
    static constexpr int RushTarget = 1000;  // points at which a rush race counts as reached
    // The lowest player level of each event.
    static constexpr int LevelUnlockCollect = 7;
    static constexpr int LevelUnlockAchievement = 7;
    static constexpr int LevelUnlockRush = 11;
    static constexpr int LevelUnlockRanking = 11;
    static constexpr int LevelUnlockEvent1001 = 8;
    static constexpr const char* DiceWhiteID = "1001_1_1";

    // This week's windows; local times for collect and achievement, UTC
    // (server time) for ranking and rush.
    DateTime LBStartTime{};
    DateTime CollectStartTime{};
    DateTime RushStartTime{};
    DateTime AchievementStartTime{};
    DateTime LBEndTime{};
    DateTime CollectEndTime{};
    DateTime AchievementEndTime{};
    DateTime RushEndTime{};
    int CollectIndex = 0;  // this week's collect theme, 0 to 3
    int CollectID = 6001;  // 6001 to 6004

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
    // The dice shop: every zone's configuration, the running zone's (none
    // when it has no configuration) and the unbought slots of its current
    // stage, item -> configured cost.
    std::vector<Event1001ShopZoneConfig> event1001ShopZoneConfigs;
    std::optional<Event1001ShopZoneConfig> Event1001ShopConfig;
    std::vector<KeyValue> ListCurrentItem1001;
    int event1001EndPoint = 0;  // points of the dice-event zone that closed last
    bool IsBackFromEvent1001 = false;
    int Event1001BackFocus = 0;
    std::string lastScene1001;  // the scene the dice event was entered from

    bool IsShowEndCollect = false;
    bool IsShowEndRush = false;
    bool IsShowEndAchievement = false;
    // The player reached the board through an intro popup's play button.
    bool IsPassiveBtnCollect = false;
    int DayOfYear = 0;  // local day of the year at the last window computation
    int ChangeTopIndex = 0;
    ::LiveopsConfig liveopsConfig;
    ::EventCollectConfig EventCollectConfig;
    ::EventAchievementConfig EventAchievementConfig;

    // Reads the configurations and evaluates the events, once the save
    // record is loaded.
    void Init();
    // Computes this week's windows and the collect theme.
    void InitTime();
    // Re-evaluates the windows, the weekly resets and which events are open.
    // Saves nothing.
    void CheckEvent();
    // Tester tool: one more day of shift for the local windows.
    void OnCheatDay();
    // A tester's day shift of the local windows, in days; 0 normally.
    int CheatDay() const { return cheatDay_; }
    void SetCheatDay(int days) { cheatDay_ = days; }
    // Seconds from the local now, with the tester's day shift, to `end` (a
    // local window's end); below 0 once it has passed.
    double LocalSecondsLeft(DateTime end) const;

    // The player's Facebook picture: the avatar choice follows the Facebook
    // login; the picture comes from "profile_pic.png", fetched first when
    // it is not there; a missing Facebook id is asked of the graph.
    void InitAvatar();
    // Loads "profile_pic.png" as the player's Facebook picture; a file that
    // is no acceptable picture is removed, so that it is fetched again.
    void LoadProfilePicture();
    // The graph's answer about the player: keeps their id.
    void OnUserDataReceived(const FacebookController::GraphAnswer& result);
    // A new collect week: progress, tutorial and collect board start again.
    void ResetEventCollect();
    // A new achievement week.
    void ResetEventAchievement();
    // The facade received a running ranking (or rush) event ending at
    // `serverEnd` (UTC, server time): its window is open from now in server
    // time to that end.
    void SetRunningEventWindow(bool ranking, DateTime serverEnd);
    // While the achievement event runs, adds progress to missions ID and ID + 1
    // (each up to its count; claimed and unconfigured missions are left
    // alone) and, on the board screen, shows the progress toast.
    void OnAddAchievementDataValue(int ID, int value);
    // The first configured mission with that id, or null.
    const EventAchievementMission* GetEventAchievementMission(int ID) const;
    // The saved progress of mission ID, or null; an empty saved list is
    // first rebuilt from the configuration.
    KeyValue* GetAchievementSave(int ID);
    // The saved list anew from the configuration, every mission at "0". The
    // thresholds already claimed stay claimed.
    void ReSetAchievement();

    // The last day before the ranking (rush) race starts, for a player
    // the race is open to.
    bool IsPreLeaderboard() const;
    bool IsPreRush() const;
    bool IsEndCollect() const { return false; }
    // The player has claimed the running rush's reward (saved, or the
    // running event is one already paid).
    bool IsEndRush() const;
    // Every achievement reward threshold has been claimed.
    bool IsEndAchievement() const;
    // All five dice-event zones are done.
    bool IsEndEvent1001() const;
    // The player's level opens the dice event.
    bool IsUnlockEvent1001() const;
    // The running zone's shop has sold every configured stage.
    bool IsShopBoughtOut1001();
    // Closes the running dice-event zone and opens the next one: the closed
    // zone's points pay energy (a hundredth of them, 10 to 500) and become the
    // end panel's; the pawn, laps, points and wallet start again. Saves nothing.
    void ReSetEvent1001();
    // Picks the dice shop's configuration of the running zone; a zone
    // without one clears it (logged), so no earlier zone's stages sell again.
    void UpdateShopConfig();
    // Rebuilds ListCurrentItem1001 from the current stage's unbought slots.
    void UpdateLisCurrentItem1001();
    // A piece bought in the dice shop whose placing was cut short (the run
    // ended first) is placed at the next visit of the restaurant.
    void RestoreBoughtPiece1001();
    // Some achievement mission has reached its count and is not claimed.
    bool CheckAchievementDone() const;

    // Shows the dice-event end panel for the points the last zone left,
    // whose close calls `callBack`; without points calls it at once.
    void ShowEndEvent1001(const std::function<void()>& callBack);
    // After the last zone, with points left: shows that panel and is true.
    bool ShowFinishEvent1001();

    // Opens the ranking end panel when the finished ranking placed the
    // player and was not paid yet; a claim with nothing to grant runs
    // `callBack`. A finished rush (last milestone 5 or less) opens nothing.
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

    // The dice-event furniture piece to focus: the first piece the current
    // stage still sells, else the stored "last_buy_item1001" (1101 when none).
    int GetItem1001Focus() const;

protected:
    void Start() override;
    void Update() override;

private:
    // The player's level and the switch open the race, and its start is
    // less than a day away in server time.
    bool IsBeforeStart(bool switchOn, DateTime start) const;
    // An intro popup counting down to `until` whose close runs `then`.
    void ShowIntro(EventPopup popup, DateTime until, bool utc, std::function<void()> then);

    // Local windows and the collect theme of the week `localNow` lies in.
    void InitLocalWeek(DateTime localNow);
    // The local now with the tester's day shift.
    DateTime ShiftedLocalNow() const;
    // Server time now: the device's UTC plus the facade's offset.
    DateTime ServerUtcNow() const;
    // A weekly reset when the saved state belongs to an earlier week; true
    // when the clock lies in a week before the saved one.
    bool CheckWeek(double& savedEnd, DateTime currentEnd, const char* field,
                   void (LiveopsController::*reset)());
    // Keeps the server time right when the device's clock is set by hand
    // during the run: the facade's offset takes the jump up.
    void FollowClockJump();
    // Loads the picture once its file is there, checking every 0.1 s.
    engine::Routine WaitingForProfilePicture();
    engine::RoutineHandle pictureWait_;
    int cheatDay_ = 0;
    std::optional<std::pair<double, double>> lastClockRead_;  // UTC and monotonic seconds
    bool collectConfigUsable_ = true;
    bool achievementConfigUsable_ = true;
    bool switchesUsable_ = true;
    bool collectWeekBehind_ = false;
    bool achievementWeekBehind_ = false;
    DateTime windowsLocalDate_{};
    DateTime windowsServerDate_{};
    bool windowsComputed_ = false;

    // The dice event's part of CheckEvent: the first zone opens once the
    // player's level allows, and IsInEvent1001 follows the zone.
    void CheckEvent1001();
};
