// The start-up load: the configuration tables, the record and what the time
// away changed, then the other managers in their order.

#include <functional>

#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/IAPSilentProcesser.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "restaurant/DecorationDataController.h"

namespace {

constexpr const char* kPlayerLevelKey = "CURRENT_PLAYER_LEVEL";
// Done-keys: the second board is in use; the opening tutorial is done.
constexpr const char* kSecondBoardKey = "901_10_1_3";
constexpr const char* kOpeningTutorialKey = "10000000";

// Reads a table into `table`; a table that cannot be read keeps its value.
template <class T>
void Fill(T& table, const char* key, std::string (FirebaseServiceController::*getter)()) {
    if (auto read = ReadConfigTable<T>(key, getter)) table = std::move(*read);
}

// Calls `operation` on the manager; a manager missing from the first scene
// is logged.
template <class M>
void Call(void (M::*operation)()) {
    if (M* manager = M::Instance()) {
        (manager->*operation)();
    } else {
        engine::log::Warning("a manager of the start-up load is missing from the first scene");
    }
}

}  // namespace

void DataController::OnRegistration() {
    CanDropBubble = false;
    engine::Preferences& prefs = engine::Prefs();
    for (const char* key :
         {"should_show_top_notification", "should_play_hello", "should_open_starter"}) {
        prefs.SetInt(key, 1);
    }
    engine::App().vSync = false;
    engine::App().targetFrameRate = 60;
}

void DataController::LoadData(bool loadSceneDeco) {
    PrepareGameData();
    LoadLocalData();
    if (IAPSilentProcesser* purchases = IAPSilentProcesser::Instance())
        purchases->canProcessIAP = true;
    Call(&DecorationDataController::LoadData);
    Call(&PlayerClassifyController::LoadData);
    Call(&AdsController::LoadAdsData);
    Call(&APIController::Init);
    Call(&LiveopsController::Init);
    CurrentBoard = IsDoneTutorial(kSecondBoardKey) ? 1 : 0;
    if (loadSceneDeco) {
        if (!IsDoneTutorial(kOpeningTutorialKey)) APIController::TrackingFunnel(1, "lv0_open_game");
        if (SceneController* scenes = SceneController::Instance())
            scenes->LoadScene(scene_names::kDecoration, false, true);
    }
    Call(&InMobiPPSController::Init);
}

void DataController::PrepareGameData() {
    using F = FirebaseServiceController;
    Fill(ListGameTasks, "task_data", &F::GetTaskData);
    Fill(DoubleBubbleConfig, "Double_Bubble_Config", &F::GetDoubleBubbleConfig);
    Fill(MilestonesDatas, "Milestones_Data", &F::GetMilestonesData);
    Fill(DiscoveryList, "DiscoveryList", &F::GetDiscoveryList);
    Fill(DiscoveryRewards, "DiscoveryRewards", &F::GetDiscoveryRewards);
    Fill(FreeGiftConfig, "free_gift_config", &F::GetFreeGiftConfig);
    Fill(ListTipSpawnConfig, "tip_spawn_config", &F::GetTipSpawnConfig);
    Fill(MultiplierConfig, "multiplier_config", &F::GetMultiplierConfig);
    Fill(ListInventoryPriority, "inventory_priority_config", &F::GetInventoryPriorityConfig);
    Call(&DailyTasksManager::PrepareGameData);
}

void DataController::LoadLocalData() {
    // Without a save file the record was made by the restore chain; there is
    // no time away to credit and nothing to check.
    if (ReadLocalData() != LocalRead::NoSaveFile) {
        RegenerateEnergy(ToolHelper::ConvertToUnixTimeNow());
        CheckDataValid();
    }
    // Whichever way the record came, its tasks and its day are brought up to
    // date; the day is judged by the record's own last save.
    ReSetListGameCurrentTasks();
    ReCheckGameTask();
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetInt(kPlayerLevelKey, 1) < gameData_.Level) {
        prefs.SetInt(kPlayerLevelKey, gameData_.Level);
        prefs.Save();
        // The ads may have started at the lower level: the formats the
        // record's level opens load now.
        if (AdsController* ads = AdsController::Instance()) ads->CheckLoadAds();
    }
    Call(&DailyTasksManager::SetUpListItemTaskRequiredType);
    if (ToolHelper::IsPassNextDay(gameData_.SaveTime)) {
        Call(&DailyTasksManager::ResetNewDayData);
        gameData_.ListIAPDaily.clear();
        gameData_.ListFreeGift.clear();
        gameData_.FreeType = -1;
    } else {
        Call(gameData_.ListCurrentDailyTasks.empty() ? &DailyTasksManager::ResetDailyTask
                                                     : &DailyTasksManager::CheckDailyTaskTimeOut);
        if (gameData_.ListDailyMission.empty()) DailyMissionsController::ReSetDailyMissions();
    }
    // A record saved before the second board existed gets its first items.
    if (gameData_.IIDOnBoard1.empty()) {
        gameData_.IIDOnBoard1 =
            ReadFirstBoard(&FirebaseServiceController::GetFirstBoardData1, "First_Board_Data1");
    }
    engine::log::Info("Done LoadLocalData");
    isInitData = true;
}
