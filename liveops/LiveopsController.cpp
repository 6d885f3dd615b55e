/*
 * Works out which weekly events are open and serves the popups and panel buttons that depend on
 * it. Init reads the configurations and then runs CheckEvent, which refreshes the time windows,
 * restarts progress saved in an earlier week and sets the IsIn... flags. The popup chain and the
 * click handlers read those flags, so they see the state of the last CheckEvent. Progress lives in
 * DataController's LiveopsData, while the server's clock offset and the running event's type come
 * from APIController.
 */
#include "liveops/LiveopsController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/JsonHelper.h"
#include "core/JsonRecord.h"
#include "core/MessageManager.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "core/ui/InternetPanelController.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "liveops/EventIntroPanelController.h"
#include "liveops/WeeklySchedule.h"
#include "liveops/collect/EventCollectPanelController.h"
#include "liveops/collect/EventCollectThemeController.h"
#include "liveops/collect/GameplayCollectController.h"
#include "liveops/dice/Event1001EndPanelController.h"
#include "liveops/ranking/LeaderboardEndPanelController.h"
#include "liveops/ranking/LeaderboardPanelController.h"
#include "liveops/ranking/RaceRewards.h"
#include "liveops/rush/EventRushPanelController.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "online/ProfilePicture.h"
#include "platform/Device.h"
#include "progression/MainMenuState.h"
#include "progression/UIController.h"

namespace {

// The saved live-ops state, or none before the player's record exists.
const LiveopsData* Saved() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

using std::chrono::days;
using std::chrono::seconds;

double Seconds(DateTime time) {
    return Utils::ConvertToUnixTime(time);
}

DateTime DeviceUtcNow() {
    if (engine::Application* app = engine::Application::Current()) return app->clock().UtcNow();
    return engine::SystemClock().UtcNow();
}

// Seconds to add to the device's UTC to get server time; without the facade the two count as
// equal.
int ServerDiffTime() {
    APIController* api = APIController::Instance();
    return api ? api->DiffTime : 0;
}

// Whether the facade reports that a ranking (or a rush) may run: it names the
// running event by its score type, "TR01" for a ranking and "RU.." for a rush.
bool HasServerEvent(bool ranking) {
    APIController* api = APIController::Instance();
    if (!api) return false;
    // rfind with position 0 tests only the start of the text, so "RU01" matches. One score type
    // cannot satisfy both tests, so ranking and rush are never open together.
    return ranking ? api->ScoreType == "TR01" : api->ScoreType.rfind("RU", 0) == 0;
}

// Reads the configuration `key` into `record`; false (logged with the key)
// when the text, remote or local default, does not make one.
template <class Record>
bool ReadConfig(const char* key, std::string (FirebaseServiceController::*getter)(),
                Record& record) {
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    const std::string text = firebase ? (firebase->*getter)() : "";
    std::string error;
    // Parses into a separate object, so a failed read leaves `record` with the values it had
    // before.
    if (auto parsed = json_record::Parse<Record>(text, error)) {
        record = std::move(*parsed);
        return true;
    }
    engine::log::Error(engine::Cat("configuration \"", key, "\" cannot be read (", error,
                                   "); its event stays closed"));
    return false;
}

}  // namespace

// Init may run before or after this: CheckEvent computes the windows itself when windowsComputed_
// is still false.
void LiveopsController::Start() {
    DayOfYear = ToolHelper::DayOfYear(ToolHelper::LocalNow());
    InitTime();
}

void LiveopsController::Init() {
    // The configurations come first because CheckEvent, at the end, may start a weekly reset that
    // fills the collect queue from them. Each result is kept as a flag that holds its event
    // closed; the switches' flag holds back all four weekly events.
    switchesUsable_ =
        ReadConfig("liveops_config", &FirebaseServiceController::GetLiveopsConfig, liveopsConfig);
    collectConfigUsable_ =
        ReadConfig("event_collect_merge_config", &FirebaseServiceController::GetEventCollectConfig,
                   EventCollectConfig);
    achievementConfigUsable_ =
        ReadConfig("event_achievement_config",
                   &FirebaseServiceController::GetEventAchievementConfig, EventAchievementConfig);
    InitAvatar();
    event1001ShopZoneConfigs = shop1001::Load();
    UpdateShopConfig();
    RestoreBoughtPiece1001();
    CheckEvent();
}

void LiveopsController::InitLocalWeek(DateTime localNow) {
    CollectStartTime = weekly_schedule::WeekMonday(localNow);
    // Collect runs from Monday to Thursday 00:00 and achievements from Friday to the next Monday
    // 00:00, so Thursday belongs to neither.
    CollectEndTime = CollectStartTime + days(3);
    AchievementStartTime = CollectStartTime + days(4);
    AchievementEndTime = CollectStartTime + days(7);
    CollectIndex = weekly_schedule::CollectIndex(CollectStartTime);
    // Theme index 2, for example, gives ID 6003 and the item "6003_1_1".
    CollectID = 6001 + CollectIndex;
    CollectItem = std::to_string(CollectID) + "_1_1";
}

void LiveopsController::InitTime() {
    const DateTime localNow = ToolHelper::LocalNow();
    const DateTime serverNow = ServerUtcNow();
    InitLocalWeek(localNow);
    // The UTC week follows the server's date, so it turns at Monday 00:00 UTC
    // whatever the device's zone.
    const DateTime monday = weekly_schedule::WeekMonday(serverNow);
    // Rush runs from Tuesday to Thursday and ranking from Thursday to the next Monday.
    // SetRunningEventWindow replaces these default times once the server names a running event.
    RushStartTime = monday + days(1);
    RushEndTime = monday + days(3);
    LBStartTime = monday + days(3);
    LBEndTime = monday + days(7);
    // CheckEvent compares these two dates with the current ones to notice that a day has turned on
    // either clock.
    windowsLocalDate_ = weekly_schedule::Midnight(localNow);
    windowsServerDate_ = weekly_schedule::Midnight(serverNow);
    windowsComputed_ = true;
}

DateTime LiveopsController::ShiftedLocalNow() const {
    // A negative shift counts as none, so the tool can only move the local time forward.
    return ToolHelper::LocalNow() + days(std::max(cheatDay_, 0));
}

double LiveopsController::LocalSecondsLeft(DateTime end) const {
    // With an end at 00:00 and a shifted local time of 22:30 the evening before, this gives 5400.
    return Utils::ConvertToUnixTime(end) - Utils::ConvertToUnixTime(ShiftedLocalNow());
}

DateTime LiveopsController::ServerUtcNow() const {
    return DeviceUtcNow() + seconds(ServerDiffTime());
}

void LiveopsController::SetRunningEventWindow(bool ranking, DateTime serverEnd) {
    // Rounding down to a whole second keeps the start from lying after the present moment, so the
    // window is open as soon as it is set.
    const DateTime arrival = std::chrono::floor<seconds>(ServerUtcNow());
    (ranking ? LBStartTime : RushStartTime) = arrival;
    (ranking ? LBEndTime : RushEndTime) = serverEnd;
}

bool LiveopsController::CheckWeek(double& savedEnd, DateTime currentEnd, const char* field,
                                  void (LiveopsController::*reset)()) {
    // The saved state belongs to the week whose end it stores in wall-clock
    // seconds: only a later week starts it again, so a clock set back (a
    // correction, a trip west, the end of daylight saving) keeps it.
    const double saved = weekly_schedule::TrustedWindowEnd(savedEnd, field);
    // `savedEnd` refers to the field in the save record, so the checked value is written back
    // before the comparison.
    savedEnd = saved;
    const double current = Seconds(currentEnd);
    // With a saved end of 1000, a current end of 1700 starts the week anew and returns false, 1000
    // changes nothing and returns false, and 300 keeps the progress but returns true, which closes
    // the event until the clock catches up.
    if (current > saved) (this->*reset)();
    return current < saved;
}

void LiveopsController::FollowClockJump() {
    const engine::Clock& clock = engine::App().clock();
    const double utc = Seconds(clock.UtcNow());
    const double monotonic = clock.MonotonicSeconds();
    // The first call has nothing to compare with and only records its reading.
    if (lastClockRead_) {
        // Wall time that moved otherwise than real time is a clock set by hand.
        const double jump = (utc - lastClockRead_->first) - (monotonic - lastClockRead_->second);
        APIController* api = APIController::Instance();
        // If 10 real seconds pass while the device clock moves by 3610, the jump is 3600 and
        // DiffTime drops by 3600, so device time plus offset stays where it was. Differences under
        // a second are ignored as ordinary jitter between the two clocks.
        if (api && std::abs(jump) >= 1) api->DiffTime -= static_cast<int>(std::lround(jump));
    }
    // Stored on every call, since an old reading would make the same jump count again in the next
    // frame.
    lastClockRead_ = {utc, monotonic};
}

void LiveopsController::Update() {
    FollowClockJump();
}

void LiveopsController::CheckEvent() {
    const DateTime localNow = ToolHelper::LocalNow();
    // The windows are recomputed only when a date has changed; otherwise the times set by
    // SetRunningEventWindow or OnCheatDay stay in force.
    if (!windowsComputed_ || weekly_schedule::Midnight(localNow) != windowsLocalDate_ ||
        weekly_schedule::Midnight(ServerUtcNow()) != windowsServerDate_) {
        DayOfYear = ToolHelper::DayOfYear(localNow);
        InitTime();
    }
    const DateTime now = ShiftedLocalNow();
    DataController* data = DataController::Instance();
    // Without a player record the windows are still refreshed, but the flags keep their previous
    // values.
    if (!data) return;
    ::LiveopsData& saved = data->LiveopsData();
    // Both week checks must run before the flags below are set, because their results decide
    // whether collect and achievements may open.
    collectWeekBehind_ = CheckWeek(saved.CollectEndTime, CollectEndTime, "CollectEndTime",
                                   &LiveopsController::ResetEventCollect);
    achievementWeekBehind_ =
        CheckWeek(saved.AchievementEndTime, AchievementEndTime, "AchievementEndTime",
                  &LiveopsController::ResetEventAchievement);
    CheckEvent1001();
    saved.TimeStamp = Seconds(now);

    const int level = data->Level();
    // The level test is the same as level >= 7 here. The window includes both of its ends.
    IsInCollectEvent = switchesUsable_ && collectConfigUsable_ && liveopsConfig.Collect &&
                       level > LevelUnlockCollect - 1 && !collectWeekBehind_ &&
                       CollectStartTime <= now && now <= CollectEndTime;
    IsInAchievementEvent = switchesUsable_ && achievementConfigUsable_ &&
                           liveopsConfig.Achievement && level > LevelUnlockAchievement - 1 &&
                           !achievementWeekBehind_ && AchievementStartTime <= now &&
                           now <= AchievementEndTime;
    // Ranking and rush are judged by server time, so neither the device's zone nor the tester's
    // day shift moves them.
    const double server = Seconds(DeviceUtcNow()) + ServerDiffTime();
    auto inServerWindow = [&](DateTime start, DateTime end) {
        return Seconds(start) <= server && server <= Seconds(end);
    };
    // Being inside the window is not enough: the facade must also name an event of this kind as
    // running.
    IsInLBEvent = switchesUsable_ && liveopsConfig.Ranking && level > LevelUnlockRanking - 1 &&
                  HasServerEvent(true) && inServerWindow(LBStartTime, LBEndTime);
    IsInRushEvent = switchesUsable_ && liveopsConfig.Rush && level > LevelUnlockRush - 1 &&
                    HasServerEvent(false) && inServerWindow(RushStartTime, RushEndTime);

    // Only this week's theme drops the event item; the other factor is 0.
    const bool dropsOnMerge = CollectIndex % 2 == 0;
    // Themes 0 and 2 drop the item on merges, themes 1 and 3 on spawns. Outside the event both
    // percentages are 0, so code that uses them needs no check of its own.
    CollectMergePercent = IsInCollectEvent && dropsOnMerge ? EventCollectConfig.MergePercent : 0;
    CollectSpawnPercent = IsInCollectEvent && !dropsOnMerge ? EventCollectConfig.SpawnPercent : 0;
}

void LiveopsController::OnCheatDay() {
    cheatDay_ += 1;
    // Moves the local windows only. The remembered dates stay as they are, so on the same day the
    // CheckEvent below keeps the shifted week instead of recomputing it from the real clock.
    InitLocalWeek(ShiftedLocalNow());
    CheckEvent();
    if (MainMenuState* menu = MainMenuState::Current()) menu->CheckEvent();
    EventCollectThemeController::UpdateShownSkins();
}

void LiveopsController::ResetEventCollect() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // An open collect board shows the lists about to be replaced: it goes first.
    if (auto* open = Tarnvale::Liveops::Collect::GameplayCollectController::instance()) {
        open->CloseNow();
    }
    ::LiveopsData& saved = data->LiveopsData();
    saved.CollectThreshold = 0;
    saved.CollectPoint = 0;
    saved.IsShowCollectTut = false;
    // Storing the new end marks this week as started: the next CheckWeek finds equal ends and does
    // not wipe the progress again.
    saved.CollectEndTime = Seconds(CollectEndTime);
    data->OnEndEventCollect(true);

    GameplayCollectData& board = saved.GameplayCollectData;
    // The starting board depends on the theme: ID 6003 loads "config/First_Board_Data_6003".
    const std::string boardKey = "First_Board_Data_" + std::to_string(CollectID);
    std::string error;
    auto first = JsonHelper::ArrayFromJson<std::shared_ptr<IngameItemData>>(
        engine::Assets().LoadText("config/" + boardKey).value_or(""), error);
    if (!first) engine::log::Error("configuration \"" + boardKey + "\": " + error);
    // A board text that cannot be read is logged and leaves the board empty, so no items of the
    // previous theme remain on it.
    board.IIDOnBoard = first.value_or(IngameItemList{});
    board.ListItemInQueue.clear();
    board.CurrentUnlockItemLevel.clear();

    // The reset runs once a week, so the queue has to be filled now even when the remote
    // configuration was unreadable. The built-in one stands in for that, while
    // collectConfigUsable_ stays false and keeps the event closed.
    if (!collectConfigUsable_) {
        std::string builtInError;
        auto builtIn = json_record::Parse<::EventCollectConfig>(
            engine::Assets().LoadText("config/event_collect_merge_config").value_or(""),
            builtInError);
        if (builtIn) EventCollectConfig = std::move(*builtIn);
    }
    for (const ::FirstInQueue& entry : EventCollectConfig.FirstInQueue) {
        // Entries for other themes are skipped; if several carry this week's ID, the items of all
        // of them are queued.
        if (entry.TypeID != CollectID) continue;
        for (const std::string& id : entry.Items) {
            auto item = std::make_shared<IngameItemData>();
            item->ID = id;
            board.AddItemInQueue(std::move(item));
        }
    }
}

void LiveopsController::ResetEventAchievement() {
    DataController* data = DataController::Instance();
    if (!data) return;
    ::LiveopsData& saved = data->LiveopsData();
    saved.AchievementPoint = 0;
    saved.AchievementThreshold = 0;
    // The empty list is what tells GetAchievementSave to build it again from the configuration.
    saved.ListAchievement.clear();
    saved.IsShowAchievementTut = false;
    saved.AchievementEndTime = Seconds(AchievementEndTime);
}

bool LiveopsController::IsEndRush() const {
    const LiveopsData* saved = Saved();
    if (!saved) return false;
    APIController* api = APIController::Instance();
    // The saved flag alone is not enough: a reward already settled under the running event's id
    // also counts as claimed.
    const bool paid =
        api && api->EventRunningData && race_rewards::IsSettled(*saved, api->EventRunningData->id);
    return saved->IsEndRush || paid;
}

bool LiveopsController::IsBeforeStart(bool switchOn, DateTime start) const {
    DataController* data = DataController::Instance();
    // Level 10 and below is refused, which matches the unlock level 11 of both races.
    if (!switchesUsable_ || !switchOn || !data || data->Level() <= 10) return false;
    const double wait = Seconds(start) - Seconds(DeviceUtcNow()) - ServerDiffTime();
    // For a start on Thursday 00:00, Wednesday 06:00 leaves 64800 seconds and is true, while
    // Tuesday 23:00 leaves 90000 and is false. At the start itself the wait is 0 and the result
    // false, as the running event takes over.
    return 0 < wait && wait < 86400;
}

bool LiveopsController::IsPreLeaderboard() const {
    return IsBeforeStart(liveopsConfig.Ranking, LBStartTime);
}

bool LiveopsController::IsPreRush() const {
    return IsBeforeStart(liveopsConfig.Rush, RushStartTime);
}

bool LiveopsController::IsEndAchievement() const {
    const LiveopsData* saved = Saved();
    const auto thresholds = EventAchievementConfig.RewardThresholds.size();
    // AchievementThreshold counts the claimed rewards: with 3 thresholds configured, a saved 3 is
    // the end and 2 is not.
    return saved && saved->AchievementThreshold >= static_cast<int>(thresholds);
}

bool LiveopsController::CheckAchievementDone() const {
    const LiveopsData* saved = Saved();
    if (!saved) return false;
    const auto& missions = EventAchievementConfig.Missions;
    return std::any_of(saved->ListAchievement.begin(), saved->ListAchievement.end(),
                       [&](const KeyValue& entry) {
                           const int id = entry.GetKeyToInt();
                           const int progress = entry.GetValueToInt();
                           auto mission = std::find_if(missions.begin(), missions.end(),
                                                       [&](const auto& m) { return m.ID == id; });
                           // A progress of -1 marks a claimed mission. For a count of 10, a saved
                           // 10 is done and 9 is not; entries with no configured mission never
                           // count.
                           return id >= 1 && id <= 8 && progress != -1 &&
                                  mission != missions.end() && progress >= mission->Count;
                       });
}

void LiveopsController::ShowEndEvent1001(const std::function<void()>& callBack) {
    // The callback still runs when there is nothing to show, so whatever waits for the panel to
    // close can go on.
    if (event1001EndPoint <= 0) {
        if (callBack) callBack();
        return;
    }
    // Taking the points and setting them to 0 in one step makes the panel appear only once for
    // each closed zone.
    Event1001EndPanelController::Spawn(std::exchange(event1001EndPoint, 0), callBack);
}

bool LiveopsController::ShowFinishEvent1001() {
    const LiveopsData* saved = Saved();
    // Zone 6 is the value after the last of the five zones.
    if (!saved || saved->Event1001.Zone != 6 || event1001EndPoint <= 0) return false;
    Event1001EndPanelController::Spawn(std::exchange(event1001EndPoint, 0), nullptr);
    return true;
}

bool LiveopsController::CanShowEndLeaderboard(const std::function<void()>& callBack) {
    APIController* api = APIController::Instance();
    // Beyond answering the question, this opens the panel itself. On false nothing is shown and
    // `callBack` is not called, so the caller has to continue on its own.
    if (!api || !api->EventFinishData || api->EventFinishData->top <= 0) return false;
    const auto& finished = *api->EventFinishData;
    const std::vector<int> milestones = APIController::ParseMileStones(finished.milestones);
    // A list ending in 5 or less belongs to a rush. An empty list passes and is treated as a
    // ranking.
    if (!milestones.empty() && milestones.back() <= 5) return false;
    const LiveopsData* saved = Saved();
    if (saved && race_rewards::IsSettled(*saved, finished.id)) {
        engine::log::Info("ranking " + finished.id + " is paid already; no end panel");
        return false;
    }
    LeaderboardEndPanelController::Spawn(callBack);
    return true;
}

void LiveopsController::ShowIntro(EventPopup popup, DateTime until, bool utc,
                                  std::function<void()> then) {
    auto* panel = EventIntroPanelController::Spawn(popup, CollectIndex);
    // A UTC end is counted against server time, so the offset goes along; a local end gets 0.
    panel->Init(Seconds(until), utc, utc ? ServerDiffTime() : 0, std::move(then));
}

void LiveopsController::ShowEventEndPopups() {
    // The order here is the priority. Only the popup shown has its flag cleared, so the others
    // stay pending for the next call.
    for (auto [flag, popup] : {std::pair{&IsShowEndCollect, EventPopup::CollectEnd},
                               {&IsShowEndAchievement, EventPopup::AchievementEnd},
                               {&IsShowEndRush, EventPopup::RushEnd}}) {
        if (!*flag) continue;
        *flag = false;
        EventIntroPanelController::Spawn(popup, CollectIndex);
        return;
    }
}

void LiveopsController::ShowEventPopups(int index) {
    // Makes the close handler that resumes the chain at a given step.
    auto next = [this](int following) { return [this, following] { ShowEventPopups(following); }; };
    // Each step shows its popup and waits for its close, or moves on at once.
    switch (index) {
        // A step with nothing to show falls through to the next. With collect closed and
        // achievements open, index 0 shows the achievement intro, and closing it continues at 2.
        case 0:
            if (IsInCollectEvent)
                return ShowIntro(EventPopup::CollectIntro, CollectEndTime, false, next(1));
            [[fallthrough]];
        case 1:
            if (IsInAchievementEvent && !IsEndAchievement()) {
                return ShowIntro(EventPopup::AchievementIntro, AchievementEndTime, false, next(2));
            }
            [[fallthrough]];
        case 2:
            if (IsInLBEvent) return ShowIntro(EventPopup::LBIntro, LBEndTime, true, next(3));
            // The teaser is tried only when the ranking is not running, so this step shows one
            // popup at most.
            if (IsPreLeaderboard())
                return ShowIntro(EventPopup::LBTeaser, LBStartTime, true, next(3));
            [[fallthrough]];
        case 3: {
            // Rush is the last step, so closing its popup leads to the pending end popups instead
            // of another index.
            auto endPopups = [this] { ShowEventEndPopups(); };
            if (IsInRushEvent && !IsEndRush()) {
                return ShowIntro(EventPopup::RushIntro, RushEndTime, true, endPopups);
            }
            if (IsPreRush())
                return ShowIntro(EventPopup::RushTeaser, RushStartTime, true, endPopups);
            return;
        }
        default:
            return;
    }
}

void LiveopsController::OnClickEventLBBtn() {
    APIController* api = APIController::Instance();
    if (IsInLBEvent) {
        if (!platform::Device::IsNetworkReachable()) {
            InternetPanelController::Spawn();
            return;
        }
        LeaderboardPanelController* panel = LeaderboardPanelController::Spawn();
        // The panel gets a pointer to the facade's own leaderboard, or null while none has been
        // loaded.
        panel->Init(api && api->IsLoadedLBData ? &api->LeaderboardRunningData : nullptr);
    } else if (IsPreLeaderboard()) {
        ShowIntro(EventPopup::LBTeaser, LBStartTime, true, nullptr);
    }
}

void LiveopsController::OnClickEventRushBtn() {
    APIController* api = APIController::Instance();
    // A rush whose reward is claimed no longer opens its panel.
    if (IsInRushEvent && !IsEndRush()) {
        if (!platform::Device::IsNetworkReachable()) {
            InternetPanelController::Spawn();
            return;
        }
        const bool firstLook = api && api->ScoreType == "RU01";
        EventRushPanelController* panel = EventRushPanelController::Spawn(firstLook);
        panel->Init(api && api->IsLoadedLBData ? &api->LeaderboardRunningData : nullptr);
    } else if (IsPreRush()) {
        ShowIntro(EventPopup::RushTeaser, RushStartTime, true, nullptr);
    }
}
void LiveopsController::OnClickEventCollectBtn() {
    // Over the board screen the button opens the collect board; on it (its
    // points card) and elsewhere, the prize track.
    UIController* hub = UIController::Instance();
    // Without a UIController the player counts as being off the board screen, which leads to the
    // prize track.
    if (hub && hub->IsInGameplay &&
        !Tarnvale::Liveops::Collect::GameplayCollectController::instance()) {
        Tarnvale::Liveops::Collect::GameplayCollectController::Spawn();
        return;
    }
    EventCollectPanelController::Spawn();
}
void LiveopsController::OnClickEventCollectBtnIntro() {
    ShowIntro(EventPopup::CollectIntroPlay, CollectEndTime, false, nullptr);
}

void LiveopsController::InitAvatar() {
    DataController* data = DataController::Instance();
    APIController* api = APIController::Instance();
    if (!data) return;
    const bool facebook = AccountTransactionController::IsLoggedInFB();
    // Set before the facade is checked, so a player who has logged out loses the Facebook avatar
    // even when there is no facade.
    data->UseFBAvatar() = facebook;
    if (!facebook || !api) return;
    if (!api->IsLoadedFBAvatar()) {
        std::error_code error;
        // The error_code overload does not throw; a file system error reads as a missing file and
        // leads to a new fetch.
        if (std::filesystem::exists(profile_picture::OwnPictureFile(), error)) {
            LoadProfilePicture();
        } else {
            FacebookController::GetFacebookProfile();
            // InitAvatar can run again while a picture is still on its way; the handle keeps a
            // second wait from starting beside the first.
            if (!engine::App().routines().IsRunning(pictureWait_)) {
                pictureWait_ = StartRoutine(WaitingForProfilePicture());
            }
        }
    }
    // Asked only while no id is stored, so a known id costs no further request.
    if (data->FacebookID().empty()) {
        FacebookController::GraphGet(
            this, "/me?fields=id,name", FacebookController::kMostJsonBytes,
            [this](const FacebookController::GraphAnswer& answer) { OnUserDataReceived(answer); });
    }
}

engine::Routine LiveopsController::WaitingForProfilePicture() {
    std::error_code error;
    while (!std::filesystem::exists(profile_picture::OwnPictureFile(), error)) {
        // Suspends between checks, so the game keeps running while the download is under way.
        co_await engine::WaitForSeconds(0.1);
    }
    LoadProfilePicture();
}

void LiveopsController::LoadProfilePicture() {
    APIController* api = APIController::Instance();
    if (!api) return;
    const auto file = profile_picture::OwnPictureFile();
    const auto bytes = engine::ReadFile(file);
    // An unreadable file and one that does not decode both end as a null sprite and are handled
    // alike.
    auto sprite = bytes ? profile_picture::Decode(*bytes, "profile_pic") : nullptr;
    if (!sprite) {
        engine::log::Warning("\"profile_pic.png\" is no acceptable picture; it is removed");
        std::error_code error;
        // If the file stayed, InitAvatar would find it each time and never fetch a new one.
        std::filesystem::remove(file, error);
        return;
    }
    api->SetFBAvatar(std::move(sprite));
    // Sent after the picture is set, so that receivers already find the new one in the facade.
    MessageManager::Send(Message(RuvoMessageType::OnUpdatePlayerProfile));
}

void LiveopsController::OnUserDataReceived(const FacebookController::GraphAnswer& result) {
    // On this and the other early returns below, the stored id stays unchanged, and while it is
    // empty the next InitAvatar asks again.
    if (!result.error.empty()) {
        engine::log::Error(engine::Cat("the Facebook profile: ", result.error));
        return;
    }
    const auto object = FacebookController::ReadObject(result);
    DataController* data = DataController::Instance();
    if (!object || !data) return;
    if (!object->contains("id")) return;
    const auto id = FacebookController::ReadGraphId(*object);
    if (!id) {
        engine::log::Warning("the Facebook id is no graph id; not kept");
        return;
    }
    data->FacebookID() = *id;
    data->SaveData(false);
}
