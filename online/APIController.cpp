/*
 * Links the game to its backend for login, timed events, the leaderboard, gift codes, avatars and
 * analytics. Start fetches the configuration and starts the client; Init waits for the login, then
 * asks for the server time and the event lists. A running event is stored first, since the
 * leaderboard request, the reward lookup and PostScore all read it. Answers arrive in callbacks
 * that pass them to the Take methods, which update the controller, the save record and the
 * live-ops hub. The tracking methods are static and keep no state in the controller.
 */
#include "online/APIController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "backend_client/services/ValidatorGiftCode.h"
#include "backend_client/services/ZTRTime.h"
#include "backend_client/services/ZTRUser.h"
#include "backend_client/session/Ticks.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "core/DataController.h"
#include "core/PlayerLevel.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/Pack.h"
#include "online/AccountTransactionController.h"
#include "online/AvatarArt.h"
#include "online/FacebookController.h"
#include "online/GiftCodeGrant.h"
#include "online/ProfilePicture.h"
#include "platform/Device.h"
#include "progression/MainMenuState.h"

namespace {

std::string LevelText() {
    return std::to_string(CurrentPlayerLevel());
}

// An empty text stands for the player type while the classify controller does not exist, so
// logging works before it is created.
std::string PlayerTypeText() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    return classify ? std::to_string(classify->GetPlayerType()) : "";
}

// The switch has no default, so a compiler that checks enum switches can point out a new
// enumerator without a name. A value outside the enum falls through to "Start".
const char* TrackingName(EEvent1001Tracking type) {
    switch (type) {
        case EEvent1001Tracking::Start:
            return "Start";
        case EEvent1001Tracking::Complete:
            return "Complete";
        case EEvent1001Tracking::Point_overload:
            return "Point_overload";
        case EEvent1001Tracking::Energy_spend:
            return "Energy_spend";
        case EEvent1001Tracking::Gem_spend:
            return "Gem_spend";
        case EEvent1001Tracking::IAP:
            return "IAP";
    }
    return "Start";
}

// The live-op events the player is in now, by counter group, in the order
// their counters go out.
std::vector<APIController::CounterEventGroup> RunningEventGroups() {
    using Group = APIController::CounterEventGroup;
    std::vector<Group> groups;
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) return groups;
    // Just the first entry spells out std::pair: the element type is deduced from it, and the bare
    // braces after it convert to that type. The order here is the order in which the counters are
    // sent.
    for (auto [inEvent, group] : {std::pair{hub->IsInLBEvent, Group::Ranking},
                                  {hub->IsInAchievementEvent, Group::Achievement},
                                  {hub->IsInRushEvent, Group::Rush},
                                  {hub->IsInCollectEvent, Group::Collect}}) {
        if (inEvent) groups.push_back(group);
    }
    return groups;
}

// The resource log, then one counter per live-op event the player is in.
void ResourceLog(const std::string& flow, const std::string& currency, int amount,
                 const std::string& source, const std::string& sourceDetail) {
    ServiceCalls::Record("APIController::ResourceLog", {{"level", LevelText()},
                                                        {"flow", flow},
                                                        {"currency", currency},
                                                        {"source", source},
                                                        {"sourceDetail", sourceDetail},
                                                        {"amount", amount}});
    // Outside live-op events the list is empty and the record above is all that goes out. In two
    // events at once, an amount of 50 is counted as 50 for both, not shared between them.
    for (auto group : RunningEventGroups()) {
        APIController::CounterLogEvent({flow + "_" + currency, amount}, static_cast<int>(group));
    }
}

void AdsLog(const std::string& adsName, const char* action) {
    ServiceCalls::Record("APIController::AdsLog", {{"level", LevelText()},
                                                   {"adType", "videoReward"},
                                                   {"adPlace", adsName},
                                                   {"userType", PlayerTypeText()},
                                                   {"action", action}});
}

void FunnelLog(const char* funnel, int priority, const std::string& key) {
    ServiceCalls::Record("APIController::FunnelLog",
                         {{"funnel", funnel}, {"priority", priority}, {"action", key}});
}

// A player name from the server that may go into the save: short, and no
// control characters.
bool IsAcceptableName(const std::string& name) {
    constexpr size_t kMaxNameBytes = 64;
    // The limit is in bytes, not characters, so a UTF-8 name with multi-byte letters reaches it
    // with fewer than 64 characters.
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    // The parameter is unsigned char on purpose: where plain char is signed, the bytes of a
    // multi-byte UTF-8 letter would be negative, fall below 0x20 and have the name refused.
    return std::none_of(name.begin(), name.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Tells both listeners that event state has changed. Either may be absent, for instance while no
// main menu is current, so callers need not check. Call it after the event fields are set, not
// before.
void CheckEvents() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->CheckEvent();
    if (MainMenuState* menu = MainMenuState::Current()) menu->CheckEvent();
}

// Sends name, Facebook id and avatar together, read from the save record. A caller that changes
// one of them must do so before this call.
void SendOwnProfile() {
    DataController* data = DataController::Instance();
    if (data)
        APIController::UpdateProfile(UpdateProfileRequest(data->PlayerName(), data->FacebookID()));
}

// A one- or two-digit whole number, as built-in avatar numbers are written.
std::optional<int> ShortNumber(const std::string& id) {
    // At most two characters get past this line, so std::stoi below cannot overflow.
    if (id.empty() || id.size() > 2) return std::nullopt;
    // A minus sign counts as one of the two characters: "-5" gives -5, "-12" is too long, and "-"
    // alone is refused on the next line because no digit follows. GetAvatar turns negative numbers
    // away itself.
    size_t start = id[0] == '-' ? 1 : 0;
    if (start == id.size() || id.find_first_not_of("0123456789", start) != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(id);
}

}  // namespace

// Without a backend host (the default settings) the client answers with its
// default configuration and keeps the login for later, sending nothing.
void APIController::Start() {
    ZTR::ZTRCoreBase* core = ZTR::ZTRCoreBase::GetInstance();
    if (!core) return;
    // The answer may come after either object is gone, so the callback holds Refs and tests them
    // before use instead of keeping raw pointers.
    engine::Ref<APIController> self(this);
    engine::Ref<ZTR::ZTRCoreBase> client(core);
    core->GetConfig([self, client](const ZTR::ConfigResponse& config) {
        if (!client) return;
        // The environment is set before Init runs. Both steps need just the client, which is why
        // they come ahead of the test of self: the client is initialised even if the controller no
        // longer exists.
        client->SetEnvironment(config.environment);
        client->Init();
        if (!self) return;
        self->environment = config.environment;
        // The flag is only ever raised here; an answer with another environment leaves it as it
        // was.
        if (config.environment == ZTR::Environment::Development) self->isTester = true;
    });
}

UpdateProfileRequest::UpdateProfileRequest(std::string name_, std::string facebookId_)
    : name(std::move(name_)), facebookId(std::move(facebookId_)) {
    DataController* data = DataController::Instance();
    // Reads the member facebookId, not the parameter, which has been moved from. Without a save
    // record the avatar stays empty, and UpdateProfile then leaves that property out.
    if (data && data->UseFBAvatar() && !facebookId.empty()) {
        avatar = facebookId;
    } else if (data) {
        avatar = data->PlayerAvatar();
    }
}

APIController::APIController() {
    for (int i = 0; i < kBuiltInAvatars; ++i) sprAvatars[i] = avatar_art::BuiltIn(i);
    sprDefault = avatar_art::Default();
}

// Needs the save record, because InitAvatars may write a first avatar into it. Avatars are listed
// before the routine starts, so built-in pictures can be found while the login is still pending.
void APIController::Init() {
    InitAvatars();
    // Both kinds of event count as possible until the server answers. An empty list then clears
    // both flags, and a running event clears the flag of the other kind.
    HasEventRanking = true;
    HasEventRush = true;
    // A time far in the past lets the first unforced refresh through: at 5 s after start the gap
    // is 100005 s, well over the 300 s limit.
    eventTimeStamp = -100000;
    StartRoutine(IInit());
}

engine::Routine APIController::IInit() {
    // The client is looked up again at each check because it may not exist yet when Init runs.
    // Without a login the routine stays here and no events are asked for.
    co_await engine::WaitUntil([] {
        ZTR::ZTRCoreBase* core = ZTR::ZTRCoreBase::GetInstance();
        return core && core->IsLoggedIn();
    });
    engine::Ref<APIController> self(this);
    ZTR::ZTRTime::GetUTCTime([self](DateTime serverTime) {
        if (self) self->TakeServerTime(serverTime);
    });
    // Does not depend on the server time having arrived. Forcing skips the 300 s limit but not the
    // level check, so a player below level 6 still loads nothing.
    GetListEventRanking(true);
}

void APIController::TakeServerTime(DateTime serverTime) {
    // Whole seconds of each side first: no time the server sends overflows.
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    const int64_t server = duration_cast<seconds>(serverTime.time_since_epoch()).count();
    const int64_t device =
        duration_cast<seconds>(engine::App().clock().UtcNow().time_since_epoch()).count();
    // Positive when the server is ahead. With the device 100 s ahead the difference is -100 and
    // DiffTime becomes 0; at exactly -600 or below it is kept, and a device that is behind is
    // corrected even by one second.
    const int64_t difference = server - device;
    // A device clock a little ahead of the server's is taken as right.
    DiffTime = (difference > -600 && difference < 0) ? 0 : difference;
}

void APIController::GetListEventRanking(bool force) {
    if (CurrentPlayerLevel() < 6) return;
    const double now = engine::Time::realtimeSinceStartup();
    // A gap of exactly 300 s is still too soon. The time is taken when the request is made, not
    // when it succeeds, so a failed load also holds back the next unforced refresh.
    if (!force && now - eventTimeStamp <= 300) return;
    eventTimeStamp = now;
    GetEventsRunning();
    GetEventsFinish();
}

void APIController::GetEventsRunning() {
    // One request at a time: a second call while one is under way is dropped, not queued.
    if (isLoadingEventsRunning || !ZTR::ZTRCoreBase::GetInstance()) return;
    isLoadingEventsRunning = true;
    DataController* data = DataController::Instance();
    // The number of finished tasks is sent as the player's rating when asking for active events.
    const double ratingPoint = data ? data->GetGameData().DoneTasks.size() : 0;
    engine::Ref<APIController> self(this);
    ZTR::ZTREventTimeline::GetActiveEventsData(
        ratingPoint,
        [self](const std::vector<EventData>& events) {
            if (self) self->TakeRunningEvents(events);
        },
        [self](int64_t status, const std::string& message) {
            if (!self) return;
            // Must be cleared before the retry below, which would otherwise return at once on its
            // own guard.
            self->isLoadingEventsRunning = false;
            engine::log::Warning(engine::Cat("Get list event running error: ", status, " ",
                                             engine::Excerpt(message)));
            if (self->loadEventsRunningRetry <= 0) return;
            // Retries follow without a pause. The count starts at 5 and is not refilled by a
            // success: a first run of failures makes six requests, after which a later refresh
            // gets a single try.
            --self->loadEventsRunningRetry;
            self->GetEventsRunning();
        });
}

void APIController::TakeRunningEvents(const std::vector<EventData>& events) {
    isLoadingEventsRunning = false;
    DataController* data = DataController::Instance();
    // No running event: the saved points, place and end time are wiped, both event flags fall, and
    // the listeners are told last so that they see the final state.
    if (events.empty()) {
        ResetEventRanking();
        HasEventRanking = HasEventRush = false;
        CheckEvents();
        return;
    }
    const EventData& event = events.front();
    // Tested before anything is stored, so an answer with an unusable end time leaves the event,
    // the saved points and the flags as they were.
    if (!ZTR::Ticks::IsPlausible(event.endTime)) {
        engine::log::Warning(
            engine::Cat("The running event's end time is out of range: ", event.endTime));
        return;
    }
    LBEndTime = ZTR::Ticks::ToTime(event.endTime);
    const double endSeconds = Utils::ConvertToUnixTime(LBEndTime);
    // A later end time than the saved one marks a new event. With 1000 saved and 2000 received,
    // the old points are cleared and 2000 is kept; the next refresh compares 2000 with 2000 and
    // leaves the points alone. The reset zeroes the saved end time, so the new one has to be
    // written after it.
    if (data && endSeconds > data->LiveopsData().LBEndTime) {
        ResetEventRanking();
        data->LiveopsData().LBEndTime = endSeconds;
    }
    ScoreType = event.scoreType;
    // Has to be stored before the leaderboard request below, which takes the event id from here,
    // and before TakeLeaderboard, which looks up rewards in it.
    EventRunningData = event;
    // An event without milestone text keeps the list already in use.
    if (!event.milestones.empty()) LBRunningMileStones = ParseMileStones(event.milestones);

    const int level = data ? data->Level() : 0;
    // Above level 10 the leaderboard is loaded without further conditions; at exactly 10 only if
    // preloading is allowed. Without a save record the level counts as 0 and the request is
    // skipped.
    if (level > 10 || (level == 10 && data->CanPreLoadRanking())) GetLeaderboardAndPostScore();
    OpenEventWindow();
    CheckEvents();
}

// Relies on ScoreType and LBEndTime, so TakeRunningEvents sets both first. The recorded start is
// the moment the answer was handled on this device, not the event's own start on the server.
void APIController::OpenEventWindow() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) return;
    const DateTime now = engine::App().clock().UtcNow();
    const nlohmann::json window{{"start", Utils::ConvertToUnixTime(now)},
                                {"end", Utils::ConvertToUnixTime(LBEndTime)}};
    // The two kinds exclude each other: the branch taken hands the end time to its own hub field
    // and lowers the flag of the other kind.
    if (ScoreType == "TR01") {
        hub->LBEndTime = LBEndTime;
        ServiceCalls::Record("LiveopsController::LBStartTime", window);
        HasEventRush = false;
    } else {
        hub->RushEndTime = LBEndTime;
        ServiceCalls::Record("LiveopsController::RushStartTime", window);
        HasEventRanking = false;
    }
}

// Works like GetEventsRunning, with its own loading flag and three retries, so a failure of one
// list neither blocks nor uses up the tries of the other.
void APIController::GetEventsFinish() {
    if (isLoadingEventsFinish || !ZTR::ZTRCoreBase::GetInstance()) return;
    isLoadingEventsFinish = true;
    engine::Ref<APIController> self(this);
    ZTR::ZTREventTimeline::GetFinishEvents(
        [self](const std::vector<EventFinishedData>& events) {
            if (self) self->TakeFinishedEvents(events);
        },
        [self](int64_t status, const std::string& message) {
            if (!self) return;
            self->isLoadingEventsFinish = false;
            engine::log::Warning(engine::Cat("Get list event finish error: ", status, " ",
                                             engine::Excerpt(message)));
            if (self->loadEventsFinishRetry <= 0) return;
            --self->loadEventsFinishRetry;
            self->GetEventsFinish();
        });
}

void APIController::TakeFinishedEvents(const std::vector<EventFinishedData>& events) {
    isLoadingEventsFinish = false;
    // An empty answer keeps the finished event already held, so a result the player has not yet
    // seen is not lost.
    if (events.empty()) return;
    EventFinishData = events.front();
    // Asks for the top players' pictures ahead of time. Built-in avatar numbers and pictures
    // already listed are passed over inside the call.
    for (const auto& player : EventFinishData->topPlayerDatas) LoadProfilePicture(player.avatar);
}

void APIController::ResetEventRanking() {
    DataController* data = DataController::Instance();
    if (!data) return;
    ::LiveopsData& saved = data->LiveopsData();
    // With 0 saved, the next running event with a positive end time counts as new in
    // TakeRunningEvents.
    saved.LBEndTime = 0;
    saved.LBPoint = 0;
    saved.LBTop = 0;
    saved.IsShowLBTut = saved.IsShowRushTut = saved.IsEndRush = false;
    data->OnEndEventRanking(true);
}

void APIController::GetLeaderboardAndPostScore() {
    DataController* data = DataController::Instance();
    // The server needs an event id to know which leaderboard is meant, so nothing is sent until a
    // running event with one is stored.
    if (!data || !EventRunningData || EventRunningData->id.empty()) return;
    engine::Ref<APIController> self(this);
    ZTR::ZTREventTimeline::UpdateScoreAndGetLeaderBoard(
        EventRunningData->id, data->LiveopsData().LBPoint,
        [self](const std::vector<ZTR::ZTREventTimeline::UserData>& rows) {
            if (self) self->TakeLeaderboard(rows);
        },
        [](int64_t status, const std::string& message) {
            engine::log::Warning(
                engine::Cat("Get leaderboard error: ", status, " ", engine::Excerpt(message)));
        });
}

void APIController::TakeLeaderboard(const std::vector<ZTR::ZTREventTimeline::UserData>& rows) {
    DataController* data = DataController::Instance();
    if (!data) return;
    // The rewards come from GetReward, which reads the running event; without one, each place gets
    // an empty reward text.
    LeaderboardRunningData = LeaderboardData(rows, [this](int place) { return GetReward(place); });
    LeaderboardData& board = LeaderboardRunningData;
    const int rowCount = static_cast<int>(rows.size());
    // A place of 0 means the board gave the player none. The last row is taken instead, so with 20
    // rows the player starts at 20 and PostScore can move up from there.
    if (board.top == 0) board.top = rowCount;
    for (const auto& row : rows) LoadProfilePicture(row.avatar);
    IsLoadedLBData = true;
    CheckEvents();
    // Comes before PostScore, which copies the board's name and avatar into the player's row; the
    // other way round, the row would show the outdated ones.
    SyncOwnRow();
    ::LiveopsData& saved = data->LiveopsData();
    if (saved.LBTop == 0) saved.LBTop = rowCount;
    // The saved points are ahead of the server's, for instance because an earlier report did not
    // arrive. Adding 0 changes no points but moves the row up and reports the total again.
    if (board.score < saved.LBPoint && saved.LBPoint > 0) PostScore(0);
}

// The local name and avatar win over the leaderboard's; the server hears of
// a difference.
void APIController::SyncOwnRow() {
    // Used without a null check: the caller, TakeLeaderboard, has already returned if there is no
    // save record.
    DataController* data = DataController::Instance();
    LeaderboardData& board = LeaderboardRunningData;
    // A reference into the save record, so assigning to it below changes the saved name itself.
    std::string& name = data->PlayerName();
    if (name.empty()) {
        // The server's name is taken only when the player has none locally, and it is checked
        // first because it goes into the save. A refused name leaves the local one empty.
        if (IsAcceptableName(board.username)) {
            name = board.username;
            data->SaveData(false);
        }
    } else if (name != board.username) {
        board.username = name;
        SendOwnProfile();
    }
    const bool facebookPicture = AccountTransactionController::IsLoggedInFB() &&
                                 data->UseFBAvatar() && !data->FacebookID().empty();
    const std::string& picture = facebookPicture ? data->FacebookID() : data->PlayerAvatar();
    if (board.avatar != picture || (!facebookPicture && board.avatar == "default")) {
        board.avatar = picture;
        SendOwnProfile();
    }
}

void APIController::PostScore(int score) {
    DataController* data = DataController::Instance();
    if (!data) return;
    // A reference into the save record: each assignment to points below changes the saved value.
    int& points = data->LiveopsData().LBPoint;
    LeaderboardData& board = LeaderboardRunningData;
    LiveopsController* hub = LiveopsController::Instance();
    const bool rush = hub && hub->IsInRushEvent;
    constexpr int kRushTarget = LiveopsController::RushTarget;
    // A rush finisher's points are fixed by the finishing place: later
    // points must not lift the player past those who finished earlier.
    const int before = std::max(points, board.score);
    // With 120 saved, 150 on the board and 10 earned, the result is 160. A rush player already at
    // or past the target keeps the higher of the two totals and gains nothing.
    points = rush && before >= kRushTarget ? before : before + score;
    data->SaveData(false);
    // The points are saved before this return, so those earned without an event or a leaderboard
    // are kept and can be sent later through TakeLeaderboard.
    if (!EventRunningData || EventRunningData->id.empty() || board.userDatas.empty()) return;

    auto& rows = board.userDatas;
    const int place = board.top;
    // A player placed below the last received row has no row to move. The board stays unchanged
    // then, but the points are still reported.
    if (place >= 1 && place <= static_cast<int>(rows.size())) {
        board.score = points;
        // Climbs while the row above has no more points, so a tie passes it. With scores 90, 70,
        // 50, 40, 30, the player at place 5 and 60 points, it passes 40 and 50, stops at 70 and
        // reaches place 3.
        int reached = place;
        while (reached > 1 && rows[reached - 2].score <= points) --reached;
        // Shifts the passed rows down one place, working from the bottom so that each row is
        // copied before it is overwritten. In the example place 5 takes the 40 and place 4 the 50,
        // which frees place 3.
        for (int p = place; p > reached; --p) {
            const LBUserData& above = rows[p - 2];
            rows[p - 1].UpdateLeaderboard(above.username, above.avatar, above.score);
        }
        rows[reached - 1].UpdateLeaderboard(board.username, board.avatar, points);
        board.top = reached;
        // Rewards belong to places, not players: the shift above passes on name, avatar and score
        // but no reward, so the player takes the one of the place reached.
        board.reward = rows[reached - 1].reward;
    }
    // Runs after the move because it needs the final place: first gets 1980, third 1940. Place 60
    // would give 800, so the target is the floor; that also keeps the player recognised as a
    // finisher on the next call.
    if (rush && points >= kRushTarget) points = std::max(kRushTarget, 2000 - 20 * board.top);
    ZTR::ZTREventTimeline::UpdateScore(EventRunningData->id, points);
}

std::vector<int> APIController::ParseMileStones(const std::string& text) {
    // Parsing with exceptions turned off yields a discarded value on malformed text, which is no
    // array and so leads to the default list.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array() || list.empty()) return DefaultMileStones();
    std::vector<int> places;
    for (const nlohmann::json& place : list) {
        constexpr int64_t kLastPlace = 1000000;
        // One bad entry rejects the whole list: "[1, 5, 10]" is taken, while "[1, 2.5, 10]" gives
        // the default places.
        if (!place.is_number_integer()) return DefaultMileStones();
        const int64_t value = place.get<int64_t>();
        // The range is checked on the 64-bit value, so the narrowing to int below cannot change
        // it.
        if (value < 1 || value > kLastPlace) return DefaultMileStones();
        places.push_back(static_cast<int>(value));
    }
    return places;
}

std::string APIController::GetReward(int top) const {
    if (!EventRunningData) return "";
    for (const auto& range : EventRunningData->rewards) {
        // Both ends belong to the range, and where ranges overlap the first one listed wins.
        if (range.fromTop <= top && top <= range.toTop) return range.reward;
    }
    return "";
}

int APIController::GetRewardIndex(int top) const {
    const auto& stones = LBRunningMileStones;
    // With the default places 1, 2, 3, 10, 20, place 7 finds 10 at index 3 and gives 4. Place 25
    // is past them all and gives 5, the same as place 20. The search stops at the first match, so
    // it counts on ascending places.
    const auto first =
        std::find_if(stones.begin(), stones.end(), [top](int m) { return m >= top; });
    return first == stones.end() ? static_cast<int>(stones.size())
                                 : static_cast<int>(first - stones.begin()) + 1;
}

void APIController::LogResourceEarn(const std::string& currency, int amount,
                                    const std::string& source, const std::string& sourceDetail) {
    ResourceLog("earn", currency, amount, source, sourceDetail);
}

void APIController::LogResourceSpend(const std::string& currency, int amount,
                                     const std::string& source, const std::string& sourceDetail) {
    ResourceLog("spend", currency, amount, source, sourceDetail);
}

void APIController::SetFCMToken(const std::string& token) {
    engine::Preferences& prefs = engine::Prefs();
    // An unchanged token sends nothing, and so the language is not sent again either; it travels
    // only with a new token.
    if (prefs.GetString("FCM_Token") == token) return;
    prefs.SetString("FCM_Token", token);
    using ZTR::PropertyPreset;
    ZTR::ZTRUser::SetUserProperties(std::vector<ZTR::Property>{{PropertyPreset::fcmToken, token},
                                                               {PropertyPreset::lang, GetLang()}});
}

void APIController::InitAvatars() {
    // Fills in an avatar only when none is set, so a player's choice survives later calls. The new
    // value is put into the save record, but no save is made here.
    if (DataController* data = DataController::Instance(); data && data->PlayerAvatar().empty()) {
        data->PlayerAvatar() = std::to_string(engine::Random::Shared().Range(0, kBuiltInAvatars));
    }
    for (int i = 0; i < kBuiltInAvatars; ++i) {
        const std::string id = std::to_string(i);
        // Makes repeated calls harmless: a number already listed is not added a second time.
        const bool listed = std::any_of(ListAvatar.begin(), ListAvatar.end(),
                                        [&](const IDSprite& known) { return known.ID == id; });
        if (!listed) ListAvatar.push_back({id, sprAvatars[i]});
    }
}

std::shared_ptr<engine::Sprite> APIController::GetAvatar(const std::string& id) const {
    if (id.empty()) return sprDefault;
    // An exact match comes first, so downloaded pictures are found by their full id.
    for (const IDSprite& known : ListAvatar) {
        if (known.ID == id) return known.Sprite;
    }
    // Numbers past the built-in range wrap round: "17" becomes 17 % 15 = 2 and shows avatar "2",
    // and "07" is read as 7. A longer id that is not listed, such as a picture still loading, gets
    // the default.
    const std::optional<int> number = ShortNumber(id);
    if (!number || *number < 0) return sprDefault;
    const std::string builtIn = std::to_string(*number % kBuiltInAvatars);
    for (const IDSprite& known : ListAvatar) {
        if (known.ID == builtIn) return known.Sprite;
    }
    return sprDefault;
}

void APIController::LoadProfilePicture(const std::string& facebookId) {
    // One or two characters name a built-in avatar, never a graph picture.
    if (facebookId.size() <= 2 || !profile_picture::IsGraphId(facebookId)) return;
    const bool listed = std::any_of(ListAvatar.begin(), ListAvatar.end(),
                                    [&](const IDSprite& known) { return known.ID == facebookId; });
    if (listed) return;
    FacebookController::GraphGet(
        this, "/" + facebookId + "/picture?type=square&width=100&height=100",
        profile_picture::kMostBytes,
        [this, facebookId](const FacebookController::GraphAnswer& answer) {
            if (!answer.error.empty()) {
                engine::log::Warning(engine::Cat("the picture of player ", facebookId,
                                                 " did not load: ", answer.error));
                return;
            }
            // Neither a failed download nor a failed decode lists the id, so a later call for the
            // same player asks again.
            auto sprite = profile_picture::Decode(answer.body, facebookId);
            if (!sprite) {
                engine::log::Warning(engine::Cat("the picture of player ", facebookId,
                                                 " is too large or no picture; not shown"));
                return;
            }
            // Added at the end, which keeps the built-in avatars at the front. From here on
            // GetAvatar finds the picture by its id.
            ListAvatar.push_back({facebookId, std::move(sprite)});
        });
}

std::shared_ptr<engine::Sprite> APIController::GetPlayerAvatar() const {
    DataController* data = DataController::Instance();
    if (!data) return sprDefault;
    return data->UseFBAvatar() ? FBAvatar() : GetAvatar(data->PlayerAvatar());
}

std::shared_ptr<engine::Sprite> APIController::FBAvatar() const {
    // Until SetFBAvatar has supplied a picture, the chosen built-in avatar is shown even to a
    // player who prefers the Facebook one.
    if (fbAvatar) return fbAvatar;
    DataController* data = DataController::Instance();
    return GetAvatar(data ? data->PlayerAvatar() : "");
}

void APIController::UpdateProfile(const UpdateProfileRequest& rq) {
    using ZTR::PropertyPreset;
    std::vector<ZTR::Property> properties;
    // Empty fields are left out rather than sent as empty values, so a request with only a name
    // carries no avatar or Facebook id.
    if (!rq.name.empty()) properties.push_back({PropertyPreset::name, rq.name});
    if (!rq.avatar.empty()) properties.push_back({PropertyPreset::avatar, rq.avatar});
    if (!rq.facebookId.empty()) properties.push_back({PropertyPreset::facebookId, rq.facebookId});
    ZTR::ZTRUser::SetUserProperties(properties);
}

std::string APIController::GetLang() {
    const std::string& language = platform::Device::Info().language;
    return language.empty() ? "en" : language;
}

void APIController::RedeemGiftCode(const std::string& code,
                                   std::function<void(const Pack&)> onSuccess,
                                   std::function<void(const std::string&)> onFail) {
    // The common exit for each refusal: it logs the reason and passes it on if the caller gave a
    // handler, so onFail may be empty.
    auto fail = [onFail](const std::string& message) {
        engine::log::Error("Gift code: " + message);
        if (onFail) onFail(message);
    };
    // Refused before the flag is touched, so turning down a second code does not release the first
    // one.
    if (isRedeemingGiftCode) {
        fail("a gift code is already on its way");
        return;
    }
    if (!ZTR::ZTRCoreBase::GetInstance()) {
        fail("the server cannot be reached");
        return;
    }
    isRedeemingGiftCode = true;
    engine::Ref<APIController> self(this);
    // Shared by both answers, so the flag is released on success and failure alike. It holds a Ref
    // because the answer may outlive the controller; the gift is then still granted.
    auto finish = [self] {
        if (self) self->isRedeemingGiftCode = false;
    };
    ZTR::ValidatorGiftCode::RedeemGiftCode(
        code,
        [finish, fail, onSuccess](const std::string& gift) {
            // Released before any handler runs, so onSuccess or onFail may start another
            // redemption straight away.
            finish();
            engine::log::Info("GiftCode String: \n" + engine::Excerpt(gift));
            std::string error;
            std::optional<Pack> pack = gift_code::ParsePack(gift, error);
            if (!pack) {
                fail(error);
                return;
            }
            // A pack can be readable and still have nothing valid in it. Only the filtered pack is
            // granted and handed to onSuccess, so the caller shows what the player really
            // received.
            std::optional<Pack> grantable = gift_code::Grantable(*pack);
            if (!grantable) {
                fail("the gift holds nothing to grant");
                return;
            }
            // The order matters: the grant changes the player's data, the save stores it, and the
            // handler runs last, when the gift is already kept.
            gift_code::Grant(*grantable);
            if (DataController* data = DataController::Instance()) data->SaveData(true);
            if (onSuccess) onSuccess(*grantable);
        },
        [finish, fail](const std::string& message) {
            finish();
            fail(message);
        });
}

void APIController::TrackTask(const std::string& task, TaskQuestStatus status) {
    ServiceCalls::Record(
        "APIController::TrackTask",
        {{"level", LevelText()}, {"task", task}, {"status", std::string(ZTR::ToString(status))}});
}

void APIController::TrackingAdsShow(const std::string& adsName) {
    AdsLog(adsName, "show");
}
void APIController::TrackingAdsClick(const std::string& adsName) {
    AdsLog(adsName, "click");
}
void APIController::TrackingAdsViewed(const std::string& adsName) {
    AdsLog(adsName, "view");
}

void APIController::TrackingFunnel(int priority, const std::string& key) {
    FunnelLog("funnel", priority, key);
}

void APIController::TrackingFunnelLoading(int priority, const std::string& key) {
    engine::Preferences& prefs = engine::Prefs();
    // The funnel key doubles as the name of the stored preference, so it must not match a
    // preference used for something else. It is marked before the log goes out, so the step is
    // logged at most once.
    if (prefs.GetInt(key) != 0) return;
    prefs.SetInt(key, 1);
    FunnelLog("LOADING", priority, key);
}

void APIController::CounterLogEvent1001(EEvent1001Tracking type, int value) {
    DataController* data = DataController::Instance();
    // A missing save record counts as zone 0, which the range check below turns away.
    const int zone = data ? data->LiveopsData().Event1001.Zone : 0;
    if (zone < 1 || zone > 5) return;
    // The number and the name together form the counter: a gem spend in zone 3 is counted as
    // "2-style" text built from its enum value, giving "4.Gem_spend" in the group "zone_3".
    const std::string name = std::to_string(static_cast<int>(type)) + "." + TrackingName(type);
    ZTR::ZTRAnalytics::CounterLog({{name, value}}, "liveops_dice", "zone_" + std::to_string(zone),
                                  "", PlayerTypeText(), LevelText());
}

void APIController::TrackInApp(const std::string& packId, int status) {
    ServiceCalls::Record(
        "ZTRAnalytics::LogEvent",
        {{"name", "iap_progress"},
         {"parameters", {{"orderId", packId}, {"productName", packId}, {"status", status}}}});
}

void APIController::CounterLogEvent(const ZTR::CounterItem& counter, int group) {
    const char* text = nullptr;
    // The group arrives as a plain int. A number that matches no enumerator reaches no case, text
    // stays null and nothing is sent, just as for None.
    switch (static_cast<CounterEventGroup>(group)) {
        case CounterEventGroup::Ranking:
            text = "race_passlevel_1";
            break;
        case CounterEventGroup::Achievement:
            text = "solo_achievement_1";
            break;
        case CounterEventGroup::Rush:
            text = "rush_donetask_1";
            break;
        case CounterEventGroup::Collect:
            text = "solo_collect_1";
            break;
        case CounterEventGroup::None:
            break;
    }
    if (text) CounterLog(counter, "Event", text);
}

void APIController::CounterLog(const ZTR::CounterItem& counter, const std::string& counterType,
                               const std::string& group) {
    ZTR::ZTRAnalytics::CounterLog({counter}, counterType, group, "", PlayerTypeText(), LevelText());
}

void APIController::TrackingIAPEvent(const std::string& packName, bool isConvert) {
    // Sends nothing when the player is in no live-op event. In two events, a first purchase gives
    // four counters: "convert" and then the pack name for each.
    for (auto group : RunningEventGroups()) {
        if (isConvert) CounterLogEvent({"convert", 1}, static_cast<int>(group));
        CounterLogEvent({packName, 1}, static_cast<int>(group));
    }
}

std::string APIController::ConvertTaskID2Number(const std::string& taskID) {
    const size_t first = taskID.find('_');
    // If the first underscore is missing, npos is carried over instead of searching on from npos +
    // 1, which would wrap round to 0.
    const size_t second = first == std::string::npos ? first : taskID.find('_', first + 1);
    if (second == std::string::npos) return "";
    const std::string a = taskID.substr(0, first);
    const std::string b = taskID.substr(first + 1, second - first - 1);
    std::string c = taskID.substr(second + 1);
    // Padding keeps the last part three characters wide: "0_12_5" becomes "12005" and "3_12_45"
    // becomes "312045". An empty or longer last part is dropped, so "3_12_1234" gives "312". The
    // parts are not checked for being digits.
    if (c.size() == 1 || c.size() == 2) {
        c.insert(0, 3 - c.size(), '0');
    } else if (c.size() != 3) {
        c.clear();
    }
    return (a == "0" ? "" : a) + b + c;
}

void APIController::TrackingLevel(int level) {
    // The level is sent as text, the same form LevelText gives the other logs.
    ServiceCalls::Record("APIController::TrackingLevel",
                         {{"level", std::to_string(level)}, {"status", "start"}});
}
