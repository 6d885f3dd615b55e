#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/ranking/ZTREventTimeline.h"
#include "backend_client/session/Environment.h"
#include "core/Utils.h"
#include "engine/Manager.h"
#include "engine/Routine.h"
#include "liveops/ranking/LeaderboardData.h"

namespace engine {
struct Sprite;
}
struct Pack;

// A known avatar: a built-in number or a social-network id, and its picture.
struct IDSprite {
    std::string ID;
    std::shared_ptr<engine::Sprite> Sprite;
};

// The profile as the backend keeps it: the avatar is the Facebook id when
// the player chose the Facebook picture and has an id, else the built-in
// avatar number.
struct UpdateProfileRequest {
    std::string name;
    std::string avatar;
    std::string facebookId;

    UpdateProfileRequest(std::string name, std::string facebookId);
};

// How far a task is, as the backend's task log names it.
using ZTR::TaskQuestStatus;

// The dice-board event's backend counters.
enum class EEvent1001Tracking {
    Start = 0,
    Complete = 1,
    Point_overload = 2,
    Energy_spend = 3,
    Gem_spend = 4,
    IAP = 5,
};

// The game's facade over the backend client: the backend's configuration and
// login at start, the server clock offset, the timed ranking and rush events
// with the running leaderboard, and the backend analytics.
class APIController : public engine::Manager<APIController> {
public:
    // The live-op event a counter belongs to.
    enum class CounterEventGroup { None = 0, Ranking = 1, Achievement = 2, Rush = 3, Collect = 4 };

    using EventData = ZTR::ZTREventTimeline::EventData;
    using EventFinishedData = ZTR::ZTREventTimeline::EventFinishedData;

    // Server UTC clock minus device UTC clock, whole seconds; 0 until read.
    int64_t DiffTime = 0;
    // The running timeline event (the first of the server's list).
    std::optional<EventData> EventRunningData;
    // The most recent finished event; the end-of-event panels clear it.
    std::optional<EventFinishedData> EventFinishData;
    LeaderboardData LeaderboardRunningData;
    bool HasEventRanking = false;
    bool HasEventRush = false;
    // A leaderboard has been received in this run.
    bool IsLoadedLBData = false;
    // The running event's score type: "TR01" ranking, anything else a rush.
    std::string ScoreType;
    DateTime LBEndTime{};  // UTC, as the server sent it
    std::vector<int> LBRunningMileStones = DefaultMileStones();
    static constexpr int kBuiltInAvatars = 15;
    // The built-in avatars first ("0" to "14"), then others' pictures by id.
    std::vector<IDSprite> ListAvatar;
    std::array<std::shared_ptr<engine::Sprite>, kBuiltInAvatars> sprAvatars;
    std::shared_ptr<engine::Sprite> sprDefault;
    ZTR::Environment environment = ZTR::Environment::Production;
    // The backend placed this installation in its development environment.
    bool isTester = false;

    static std::vector<int> DefaultMileStones() { return {1, 2, 3, 10, 20}; }
    // An event's milestones text, a JSON list of places; the default list
    // when it is not one.
    static std::vector<int> ParseMileStones(const std::string& text);

    APIController();

    // The picture of a known id; a number of one or two digits names the
    // built-in avatar of its remainder by 15; anything else the default.
    std::shared_ptr<engine::Sprite> GetAvatar(const std::string& id) const;
    // The Facebook picture when the player chose it, else the built-in one.
    std::shared_ptr<engine::Sprite> GetPlayerAvatar() const;
    // The player's own Facebook picture, or the built-in avatar until loaded.
    std::shared_ptr<engine::Sprite> FBAvatar() const;
    void SetFBAvatar(std::shared_ptr<engine::Sprite> sprite) { fbAvatar = std::move(sprite); }
    bool IsLoadedFBAvatar() const { return fbAvatar != nullptr; }
    // Fetches another player's picture from the social graph into
    // ListAvatar, unless it is listed already; ids that are no graph ids of
    // three or more digits are left alone, and a picture that is too large
    // or does not decode adds nothing.
    void LoadProfilePicture(const std::string& facebookId);
    // Sends the non-empty fields of the profile as user properties.
    static void UpdateProfile(const UpdateProfileRequest& rq);
    // The two-letter code of the interface language.
    static std::string GetLang();
    // A built-in avatar for a new player, and the built-in pictures listed
    // once.
    void InitAvatars();

    // Redeems a gift code, one at a time. The pack is granted here, whoever
    // asked and whether or not it is still open: its valid entries go to the
    // player and are saved with a cloud copy, then `onSuccess` hears the
    // granted pack; a refusal, an unreadable pack or one with nothing valid
    // reaches `onFail` with the reason. A second code while one is on its way
    // is refused at once.
    void RedeemGiftCode(const std::string& code, std::function<void(const Pack&)> onSuccess,
                        std::function<void(const std::string&)> onFail);
    bool IsRedeemingGiftCode() const { return isRedeemingGiftCode; }

    bool IsTester() const { return isTester; }

    // Starts the facade once the save record is loaded: waits for the
    // backend login, then reads the server time and loads the events.
    void Init();
    // Asks for the running and finished events: not below level 6, and
    // unless forced not within 300 s of the previous refresh.
    void GetListEventRanking(bool force);
    void GetEventsRunning();
    void GetEventsFinish();
    // Sends the saved score of the running event and takes its leaderboard.
    void GetLeaderboardAndPostScore();
    // Adds `score` to the player's points in the running ranking or rush
    // (first raised to the leaderboard's own score when that is higher) and
    // saves; with a running event and a leaderboard, moves the player's row
    // up past the rows whose points it reaches, fixes a rush finisher's
    // points by place (2000 - 20 x place from 1000 points on) and reports the
    // points.
    void PostScore(int score);
    // Clears the saved ranking state and the ranking tokens; does not save.
    void ResetEventRanking();
    // The reward text of the running event for place `top`; "" for none.
    std::string GetReward(int top) const;
    // 1 + the index of the first milestone at or past `top`, or the number of
    // milestones when none is.
    int GetRewardIndex(int top) const;

    // Backend analytics. While the player is in live-ops events, the resource
    // logs also count "earn_"/"spend_" + currency towards each event.
    static void LogResourceEarn(const std::string& currency, int amount, const std::string& source,
                                const std::string& sourceDetail);
    static void LogResourceSpend(const std::string& currency, int amount, const std::string& source,
                                 const std::string& sourceDetail);
    // Stores a new messaging token and sends it with the language as user
    // properties; the token is never logged.
    static void SetFCMToken(const std::string& token);
    static void TrackTask(const std::string& task, TaskQuestStatus status);
    static void TrackingAdsShow(const std::string& adsName);
    static void TrackingAdsClick(const std::string& adsName);
    static void TrackingAdsViewed(const std::string& adsName);
    static void TrackingFunnel(int priority, const std::string& key);
    // Once per key on this device.
    static void TrackingFunnelLoading(int priority, const std::string& key);
    static void TrackingLevel(int level);
    // A counter of the dice-board event, sent only while a zone (1 to 5) runs.
    static void CounterLogEvent1001(EEvent1001Tracking type, int value);
    // A purchase's progress: -1 started, the store's failure reason, 8 done.
    static void TrackInApp(const std::string& packId, int status);
    // A counter of one live-op event; groups outside Ranking..Collect send
    // nothing.
    static void CounterLogEvent(const ZTR::CounterItem& counter, int group);
    static void CounterLog(const ZTR::CounterItem& counter, const std::string& counterType,
                           const std::string& group);
    // A purchase counted towards each live-op event the player is in, with a
    // "convert" counter first for the player's first purchase.
    static void TrackingIAPEvent(const std::string& packName, bool isConvert);
    // "a_b_c" as one number's text: a (left out when "0"), b, then c padded
    // to three digits.
    static std::string ConvertTaskID2Number(const std::string& taskID);

protected:
    void Start() override;

private:
    engine::Routine IInit();
    void TakeServerTime(DateTime serverTime);
    void TakeRunningEvents(const std::vector<EventData>& events);
    void TakeFinishedEvents(const std::vector<EventFinishedData>& events);
    void TakeLeaderboard(const std::vector<ZTR::ZTREventTimeline::UserData>& rows);
    void SyncOwnRow();
    void OpenEventWindow();

    // Engine clock of the last event-list request.
    double eventTimeStamp = -100000;
    bool isLoadingEventsRunning = false;
    bool isLoadingEventsFinish = false;
    int loadEventsRunningRetry = 5;
    int loadEventsFinishRetry = 3;
    std::shared_ptr<engine::Sprite> fbAvatar;
    bool isRedeemingGiftCode = false;
};
