#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ItemDataBase.h"
#include "board/ItemType8Config.h"
#include "core/ConfigRecords.h"
#include "core/GameData.h"
#include "core/ITimer.h"
#include "engine/Manager.h"
#include "monetization/offers/FreeGiftConfig.h"

class FirebaseServiceController;

// The owner of the player's record (GameData) and of the configuration
// tables read from remote configuration. Every subsystem reads and changes
// player data through it; most operations change the live record only and
// leave saving to the caller. Its tick performs the pending cloud copy and
// ends a period of unlimited energy.
class DataController : public engine::Manager<DataController>, public ITimer {
public:
    static constexpr int ENERGY_COOLDOWN = 120;  // seconds per regenerated energy point
    static constexpr int ENERGY_MAX = GameData::MAX_ENERGY;

    // The save file and its backup in the persistent data folder, set when
    // the manager starts.
    std::filesystem::path dataPath;
    std::filesystem::path dataPathBackUp;

    // Configuration tables. Those marked lazy are read on first use; the
    // start-up load fills the others.
    std::optional<std::vector<ItemDataBase>> ItemDataBases;  // lazy, "Item_Data"
    std::vector<GameTask> ListGameTasks;                     // "task_data"
    std::vector<GameTask> ListGameCurrentTasks;              // the records of GameData.CurrentTasks
    std::optional<std::vector<KeyValueMaxLevel>> ListInfoMaxLevel;  // lazy, "Info_Max_Level"
    std::vector<TipSpawnConfig> ListTipSpawnConfig;
    std::optional<std::vector<PlayerLevelData>> PlayerLevelDatas;  // lazy, "Level_Data"
    std::vector<MilestonesData> MilestonesDatas;
    ::DoubleBubbleConfig DoubleBubbleConfig;
    std::vector<std::string> DiscoveryList;  // item ids that have a discovery reward
    std::vector<DiscoveryReward> DiscoveryRewards;
    ::FreeGiftConfig FreeGiftConfig;
    ::MultiplierConfig MultiplierConfig;
    std::vector<std::string> ListInventoryPriority;
    std::vector<ItemType8Config> ItemType8Configs;  // read while empty, "Item_Type_8_Data"

    // Run-time state (not saved).
    bool CanDropBubble = false;
    bool shouldPostData = false;  // a cloud copy is pending
    double postDataTimeStamp = 0;
    bool IsInfinityEnergy = false;
    int x2Rewards = 1;        // factor of the next level-up's rewards
    bool isInitData = false;  // the start-up load has finished
    double itemPackTimeStamp = 0;
    double inventoryPackTimeStamp = 0;
    std::vector<std::string> listBubbleID;  // bubbles handled in this run
    bool FirstCheckOpen = true;
    int CurrentBoard = 0;  // 0: IIDOnBoard, 1: IIDOnBoard1

    // --- the start-up load ---

    // The configuration tables, the record, then the other managers in their
    // order; with `loadSceneDeco` the game goes on to the restaurant. Safe to
    // run again (the account flows reload the game).
    void LoadData(bool loadSceneDeco);
    // Reads the configuration tables the load needs; a table that cannot be
    // read keeps its value.
    void PrepareGameData();
    // Reads the record (or restores one) and brings it up to date: energy for
    // the time away, the validity check, the task lists, the day change or
    // the same day's checks, the second board's first items.
    void LoadLocalData();

    // --- the record and its files ---

    GameData& GetGameData() { return gameData_; }
    // Replaces the whole record without saving. The preference
    // "CURRENT_PLAYER_LEVEL" follows the new record's level, so a record that
    // replaced a lost one is not taken for an outdated one at the next start.
    void SetGameData(GameData data);

    // Writes the whole record to "data.dat" (the old file stays when the
    // write fails). `postData` asks for a cloud copy, which stays pending
    // until the tick sends it.
    void SaveData(bool postData);

    // How the record came to be at start-up.
    enum class LocalRead {
        NoSaveFile,  // no save file: the restore chain made it
        Read,        // read from the save file
        Restored,    // the save file was unreadable: the restore chain made it
    };
    // The reading part of the start-up: the save file, else the restore
    // chain. An unreadable file is reported and kept aside as
    // "data.dat.corrupt".
    LocalRead ReadLocalData();
    // The backup when it can be read (and saved at once as the save file;
    // the live record keeps the backup's own save time for the day-change
    // test), else a new game.
    void ResetGameDataFromBackUp();
    // A record whose first board is empty, whose level is 0 or below the
    // highest level this device has seen is replaced from the backup;
    // otherwise it becomes the backup.
    void CheckDataValid();
    // Starts a new game and saves it.
    void ResetData();
    // Loads the preset save of `level` from the read-only data folder, saves
    // it and restarts through the scene "Reset". A preset that cannot be read
    // changes nothing.
    void OnResetLevel(int level);

    // Energy regeneration for the time since GameData.EnergyTimeStamp: one
    // point per whole ENERGY_COOLDOWN seconds up to ENERGY_MAX, the stamp moved
    // to `now` when a point was added. Energy above the most stays. A clock
    // set back adds nothing, takes nothing and moves the stamp to `now`.
    // Returns the points added.
    int RegenerateEnergy(double now);

    // --- level and experience ---

    int Level() const { return gameData_.Level; }
    // Also empties the day's orders and raises "CURRENT_PLAYER_LEVEL".
    void SetLevel(int level);
    int EXP();
    void SetEXP(int value);
    const PlayerLevelData* GetPlayerLevelData(int level);
    bool CanLevelUp();
    // The done share of the level's required tasks (1 for a level that
    // requires none, 0 without a level record).
    float GetTaskLevelProgress();
    bool CanPreLoadRanking();
    const MilestonesData* GetCurrentMilestonesData() const;
    const DiscoveryReward* GetDiscoveryReward(int level) const;

    // --- currencies ---

    // The entry with that id; a missing one is created with amount 0.
    Collectible& GetCollectibleById(int id);
    int Gold() { return GetCollectibleById(1000000).amount; }
    void SetGold(int value);
    int Gem() { return GetCollectibleById(2000000).amount; }
    void SetGem(int value);

    // --- energy and unlimited energy ---

    int Energy() { return GetCollectibleById(3000000).amount; }
    // Leaving full energy starts the regeneration interval.
    void SetEnergy(int value);
    void AddEnergy(int value, bool updateUI);
    double& InfinityEnergyTimeStamp() { return gameData_.InfinityEnergyTimeStamp; }
    int& InfinityEnergyDuration() { return gameData_.InfinityEnergyDuration; }
    // Starts a period of `duration` seconds, or lengthens the running one.
    void ActiveInfinityEnergy(int duration);
    int GetInfinityEnergyRemain() const;

    // --- tasks ---

    const GameTask* GetGameTaskData(const std::string& id) const;
    const GameTask* GetCurrentTaskData(const std::string& id) const;
    void AddGameDataCurrentTask(const std::string& id) { gameData_.CurrentTasks.push_back(id); }
    // Rebuilds ListGameCurrentTasks from GameData.CurrentTasks and reports
    // each task's start once.
    void ReSetListGameCurrentTasks();
    // Opens the level's required tasks that are neither open nor done.
    void ReCheckGameTask();
    bool IsDoneTask(const std::string& id) const;
    // The open task can be finished now: its unlock requirements hold (level
    // tasks) and the boards hold the items it asks for, one item id listed
    // several times needing the sum of its counts. Keeps CheckFADoneTasks.
    bool IsCompleteTask(const std::string& id);
    bool CheckTaskCanDone(const GameTask& task);
    void RemoveCheckFADoneTasks(const std::string& id);
    void OnFinishTask(const GameTask& task);
    bool TaskConditionContainItem(const std::string& itemID) const;

    // --- tutorial and tracking keys ---

    bool IsDoneTutorial(const std::string& key) const;
    // Records a new key and saves.
    void AddDoneTutorial(const std::string& key);
    bool IsDoneTracking(const std::string& key) const { return IsDoneTutorial("tracking_" + key); }
    void AddDoneTracking(const std::string& key) { AddDoneTutorial("tracking_" + key); }

    // --- items on the boards (both boards, the first one first) ---

    const ItemDataBase* GetItemDataBase(const std::string& id);
    // The item may go on the board in play: its BoardConfig is that board or
    // -1 (either board). An unknown item goes anywhere.
    bool IsForCurrentBoard(const std::string& id);
    int GetItemValue(const IngameItemData& item);
    const ItemType8Config* GetType8Config(const std::string& itemID);
    const KeyValueMaxLevel* GetInfoMaxLevel(int id);
    int GetCurrentUnlockItemLevel(int ID) const;
    // Items of that id in normal status.
    int CountItem(const std::string& itemID) const;
    std::shared_ptr<IngameItemData> GetRandomIngameItemData(const std::string& itemID) const;
    IngameItemList GetAllItemsByItemID(const std::vector<std::string>& ids) const;
    void RemoveIngameItemData(const IngameItemData* item);

    // --- inventory and item queue ---

    bool CanPutItemInInventory() const;
    // Adds the item and keeps the inventory sorted by item value.
    void AddItemInventory(std::shared_ptr<IngameItemData> item);
    void RemoveItemInventory(const IngameItemData* item);
    void AddItemInQueue(std::shared_ptr<IngameItemData> item, bool autoInit);
    void RemoveItemInQueue(const IngameItemData* item);
    int CountItemInQueue() const { return static_cast<int>(gameData_.ListItemInQueue.size()); }

    // --- chests and bubbles ---

    void SetCurrentUnlockChest(const std::string& instanceID);
    void CheckCurrentUnlockChest(const std::string& instanceID);
    void CheckCanDropBubble();
    std::vector<int> GetListLinkedItemTypeID(int ItemTypeID) const;
    bool IsContainInListBubbleID(const std::string& id) const;
    void AddListBubbleID(const std::string& id) { listBubbleID.push_back(id); }
    void RemoveListBubbleID(const std::string& id);

    // --- discoveries and purchases ---

    // Shows the discovery reward of an item made for the first time.
    void CheckGetReward(const std::string& itemID, int level);
    void AddListIAP(const std::string& productID);
    void AddListIAPDaily(const std::string& productID);
    bool IsBuyIAPPack(const std::string& id) const;
    bool IsBuyIAPDailyPack(const std::string& id) const;
    int GetListIAPCount() const { return static_cast<int>(gameData_.ListIAP.size()); }

    // --- free gifts and named time stamps ---

    // The entry with that id; a missing one is created.
    FreeGiftData& GetFreeGiftData(int id);
    void SetFreeGift(int id, int progress, int quota);
    // The day's free-gift tier by money spent, else by level.
    int GetFreeGiftType() const;
    // The named stamp; a new name is stamped now and saved.
    double GetTimeStamp(const std::string& key);

    // --- profile and the records of other subsystems ---

    std::string& PlayerName() { return gameData_.PlayerName; }
    std::string& PlayerAvatar() { return gameData_.PlayerAvatar; }
    std::string& FacebookID() { return gameData_.FacebookID; }
    bool& UseFBAvatar() { return gameData_.UseFBAvatar; }
    ::LiveopsData& LiveopsData() { return gameData_.LiveopsData; }
    ::GameplayCollectData& GameplayCollectData() {
        return gameData_.LiveopsData.GameplayCollectData;
    }
    ::InMobiPPSData& InMobiPPSData() { return gameData_.InMobiPPSData; }

    // --- the end of events ---

    // Removes the ranking tokens from the inventory, the queue and, with
    // `isResetBoard`, both boards.
    void OnEndEventRanking(bool isResetBoard);
    // The same for the collect-event items.
    void OnEndEventCollect(bool isResetBoard);
    void OnEndEventCollectMerge() {}

    // --- the clock ---

    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    void OnRegistration() override;
    void Start() override;

private:
    // A first board from its configuration ("First_Board_Data", "..._Data1").
    static IngameItemList ReadFirstBoard(std::string (FirebaseServiceController::*getter)(),
                                         const char* key);
    // Reads a save file; none (with `error`) when it is missing or unreadable.
    std::optional<GameData> ReadRecordFile(const std::filesystem::path& path, std::string& raw,
                                           std::string& error) const;
    bool WriteRecordFile(const std::filesystem::path& path, const GameData& data) const;
    // Keeps an unreadable file as "<name>.corrupt".
    static void KeepAside(const std::filesystem::path& path);
    void RemoveItems(const std::vector<std::string>& ids, bool fromBoards);
    bool ConditionItemsOnBoards(const GameTask& task) const;
    engine::Routine ReCheckGameTaskRoutine();

    std::string KEY;  // the save scrambling key (a setting; never logged)
    GameData gameData_;
};
