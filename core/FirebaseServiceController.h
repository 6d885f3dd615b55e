#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "engine/AsyncOperation.h"
#include "engine/Manager.h"
#include "engine/Routine.h"
#include "platform/FirebaseApp.h"
#include "platform/FirebaseDatabase.h"

// The game's face of Firebase. Its configuration half returns the JSON text
// of each tunable table: the remote value of the table's key when there is a
// usable one, else the local default text asset ("config/<id>"), or its A/B
// variant ("config/ABTest/<id>_<variant>") chosen by the A/B-test table. A
// remote value that does not parse into the table's records, or leaves their
// ranges, is logged with its key and the local default is used instead.
// Its analytics half sends the game's analytics and attribution events.
//
// Its start-up checks Firebase's dependencies and fetches the remote
// configuration, and makes the game load exactly once: about 2 s after the
// start when the configuration came within the first second, at once when
// it comes between the first second and the fifth, and 5 s after the start
// without an answer (with the values active before, or the local defaults).
class FirebaseServiceController : public engine::Manager<FirebaseServiceController> {
public:
    // Set in the scene: remote values are ignored and local defaults used.
    bool isTestMode = false;
    bool isFirebaseInited = false;  // the services Firebase needs were found
    bool isLoadedGame = false;      // the load has been started (never cleared)
    bool isStarted = false;         // the start routine has passed its first second
    bool isPreLoadGame = false;     // the configuration (or its failure) came before that
    // Game time of the last report of energy spends; the first spend reports at once.
    double timeStampLogEnergy = -1000;

    std::string GetItemData();
    std::string GetTaskData();
    std::string GetLevelData();
    std::string GetInfoMaxLevel();
    std::string GetDiscoveryList();
    std::string GetDailygameTask();
    std::string GetDiscoveryRewards();
    std::string GetMilestonesData();
    std::string GetFirstDropsData();
    std::string GetFirstBoardData();
    std::string GetFirstBoardData1();
    // True only when the remote value is exactly "1" (read even in test mode).
    bool GetEnableGiftCodeIOS();
    std::string GetDoubleBubbleConfig();
    std::string GetShopItemConfig();
    std::string GetItemType8Config();
    std::string GetFreeGiftConfig();
    std::string GetRelaxConerConfig();
    std::string GetTipSpawnConfig();
    std::string GetInventoryPriorityConfig();
    std::string GetLiveopsConfig();
    std::string GetEventCollectConfig();
    std::string GetEventAchievementConfig();
    std::string GetBoard1001Config();
    std::string GetShop1001Config();
    std::string GetMultiplierConfig();
    std::string GetLevelPriorityConfig();
    std::string GetPlayerClassifyData();

    // The local text for `id`, or its A/B variant.
    std::string GetABTest(const std::string& id);

    // --- analytics (usable without an instance) ---
    static void LogEvent(const std::string& name);
    // Sets a user property of the player ("days_played", "retent_type", ...).
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void LogErrorBoard();
    // The save text itself never leaves the device: only its length and a
    // short hash are reported.
    static void LogErrorDeserializeData(const std::string& data, const std::string& error);
    static void LogUsingBackUpData(const std::string& data);
    static void LogEarn(const std::string& name, int amount, const std::string& source);
    // A spend of "gem" also counts towards the running dice-event zone.
    static void LogSpend(const std::string& name, int amount, const std::string& source);
    // Counts one energy spend in the player's record; at most every 15 s of
    // game time the spends counted so far are reported together and the game
    // saved (without the controller, at every spend).
    static void LogSpendEnergy();
    static void LogAdsShow(const std::string& adsName);
    static void LogAdsView(const std::string& adsName);
    static void LogEventBoosterUsed(const std::string& boosterID);
    static void LogEventLevelBubble();
    static void LogEventLevelRecharge();
    static void LogEventLevelAdInter();
    static void LogEventLevelStartDay(int level, int day);
    static void LogEventLevelEndDay(int level, int day);
    // Once per task id on this device.
    static void LogEventTaskStart(const std::string& taskID);
    static void LogEventTaskEnd(const std::string& taskID);
    static void LogStartDailyMission();
    static void LogFinishDailyMission(int index);
    static void LogFinishDailyMission();
    static void LogUserGuideByStep(const std::string& step);
    static void LogSkipStory(const std::string& storyKey);
    static void TrackingEventRanking(const std::string& status);
    static void TrackingEventCollect(const std::string& status);
    static void TrackingEvenAchievement(const std::string& status);
    static void TrackingEventRush(const std::string& status);
    // A purchase completed while the last current task was played.
    static void LogEventIAPOnTask(const std::string& packID);
    // Attribution events; the fixed tokens are settings ("attribution").
    static void LogEventLevel(const std::string& eventKey);
    static void LogLevelComplete();
    static void LogTutorialComplete();
    static void LogFirstIAPAdjust();
    static void LogAdsFull5();
    static void LogAdsFull10();

    // --- sign-in and the cloud copy ---
    // Set by the start-up once Firebase is available; missing before.
    platform::FirebaseAuth* auth = nullptr;
    platform::FirebaseDatabase* database = nullptr;

    using MessageCallback = std::function<void(const std::string& message)>;
    using SavedCallback = std::function<void(const std::string& message, bool isFirstTimeLoggedIn)>;
    // Signs in to Firebase with a Facebook access token; either callback may
    // be empty.
    void SignInWithFBToken(const std::string& token, MessageCallback ok, MessageCallback fail);
    // The cloud exchange after an interactive login: the player's node is
    // read; a whole record with more done tasks replaces the live one (which
    // is kept as "dataBeforeCloud.dat"), else the live record is uploaded.
    // `ok` hears whether the node was empty (a first login of the account).
    // A node that holds no whole record fails with "Can't read the saved
    // progress" and changes nothing.
    void SaveDataToDatabase(SavedCallback ok, MessageCallback fail);
    // Uploads the live record to the signed-in user's node when `force` is
    // set or the player is logged in. The node is read first: a readable
    // record with more done tasks, or one that is no record, is never
    // replaced, and the write lands only while the node still holds what was
    // read. A failed upload stays pending for the next tick.
    static void PostData(bool force);
    // Interactive Google login, then the cloud exchange.
    void LoginGoogle();
    // The start-up's silent Google login: Firebase only, nothing else changes.
    static void LogInGoogleSilently();
    void SignOutAuth();
    // Removes the signed-in user's node, then wipes the device and restarts;
    // a failure (or no signed-in user) shows a message and changes nothing.
    void DeleteAccount();
    // The end of the deletion once the node's removal has ended.
    void ReloadAfterDeleteAcc(const platform::FirebaseDatabase::WriteOutcome& removal);
    // True once a cloud record replaced the live one: the scenes must restart.
    bool cloudRecordReplaced = false;

protected:
    // Listens to push messaging and starts the dependency check, which
    // starts the fetch of the remote configuration.
    void OnRegistration() override;
    void Start() override;
    // Going to the background renews the one push-click report.
    void OnApplicationPause(bool paused) override;

private:
    void OnDependencies(const engine::AsyncResult<platform::DependencyStatus>& check);
    void OnFetchCompleted(const engine::AsyncOperation& task);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
    // Loads the game unless it has been, once the start routine has passed
    // its first second; before that it notes that the configuration is in.
    void LoadGate();
    void LoadGame();
    // The start routine's waits (game time): the latest moments of the load.
    engine::Routine StartUp();

    enum class Fallback { ABTest, Asset };
    std::string Table(const char* key, Fallback fallback, const char* id);
    const std::vector<KeyValue>& ABTestTable();
    std::string LocalText(const std::string& id) const;

    // The A/B-test table, read on first use and kept for the run.
    std::optional<std::vector<KeyValue>> listABTest_;
};
