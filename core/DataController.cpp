// The record's life: its files, the restore chain, the tick, and the player
// quantities (level, currencies, energy, purchases, free gifts, time stamps).

#include "core/DataController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ConfigTables.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/JsonHelper.h"
#include "core/MessageManager.h"
#include "core/SaveFile.h"
#include "core/SceneController.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "progression/TopBarController.h"

namespace {

// A second copy of the level, kept in the preferences outside the save file. CheckDataValid
// compares the two to notice a record that lost progress.
constexpr const char* kPlayerLevelKey = "CURRENT_PLAYER_LEVEL";
constexpr int kCloudCopyInterval = 15;  // seconds between two cloud copies

void StorePlayerLevel(int level) {
    engine::Preferences& prefs = engine::Prefs();
    prefs.SetInt(kPlayerLevelKey, level);
    prefs.Save();
}

// Gives the shortest text that reads back as the same double, whatever the locale. Round values
// can take an exponent: 1700000000.5 gives "1700000000.5", but 1700000000 gives "1.7e+09".
std::string DecimalText(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

// Must run before any load or save, because the paths and KEY they use are set here. While
// isInitData is false, OnTick leaves the energy fields alone.
void DataController::Start() {
    isInitData = false;
    dataPath = engine::PersistentDataPath() / "data.dat";
    dataPathBackUp = engine::PersistentDataPath() / "dataBackUp.dat";
    KEY = engine::GameSettings().GetString("save", "key");
    if (GlobalTimer* clock = GlobalTimer::Instance()) {
        clock->SubcribeImmortalTimer(this);
    } else {
        engine::log::Error("DataController found no game clock: no cloud copy or unlimited energy");
    }
    // Counting from now puts the first cloud copy more than 15 seconds after this point, however
    // early a save asks for one.
    postDataTimeStamp = GlobalTimer::GameNow();
    listBubbleID.clear();
    FirstCheckOpen = true;
}

// --- the record and its files ---

IngameItemList DataController::ReadFirstBoard(std::string (FirebaseServiceController::*getter)(),
                                              const char* key) {
    // A table that does not parse gives an empty list instead of stopping the new game.
    // CheckDataValid later rejects a record whose IIDOnBoard is empty.
    std::string error;
    auto items =
        JsonHelper::ArrayFromJson<std::shared_ptr<IngameItemData>>(ConfigText(getter), error);
    if (!items) engine::log::Error(std::string("configuration \"") + key + "\": " + error);
    return items.value_or(IngameItemList{});
}

// Stores the level even when it is lower than the stored one, unlike SetLevel. Restoring a level
// 10 backup over a stored 12 must bring that down to 10, or CheckDataValid would reject the
// restored record as well.
void DataController::SetGameData(GameData data) {
    gameData_ = std::move(data);
    StorePlayerLevel(gameData_.Level);
}

void DataController::SaveData(bool postData) {
    // Only ever raises the request: a later SaveData(false) does not cancel a cloud copy still
    // waiting for OnTick.
    shouldPostData = shouldPostData || postData;
    gameData_.SaveTime = ToolHelper::ConvertToUnixTimeNow();
    if (!WriteRecordFile(dataPath, gameData_)) {
        engine::log::Error("the game could not be saved; the previous save is kept");
    }
}

bool DataController::WriteRecordFile(const std::filesystem::path& path,
                                     const GameData& data) const {
    if (path.empty()) {
        engine::log::Error("the save files are not known before DataController starts");
        return false;
    }
    return engine::WriteFileAtomic(path, SaveFile::Encode(data, KEY));
}

std::optional<GameData> DataController::ReadRecordFile(const std::filesystem::path& path,
                                                       std::string& raw, std::string& error) const {
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        error = "cannot read " + path.filename().string();
        return std::nullopt;
    }
    // Handed to the caller before decoding, so the bytes can still be logged when Decode fails. If
    // the file cannot be read, raw stays untouched.
    raw = std::move(*bytes);
    return SaveFile::Decode(raw, KEY, error);
}

void DataController::KeepAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appends to the file name, giving data.dat.corrupt in the same folder. An earlier file of
    // that name is replaced by the rename.
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) engine::log::Error("cannot keep " + path.string() + " aside: " + ec.message());
}

// Fills the record from the save, else from the backup, else with a new game. NoSaveFile tells
// only that data.dat was missing; the backup may still have supplied the record.
DataController::LocalRead DataController::ReadLocalData() {
    if (!std::filesystem::exists(dataPath)) {
        ResetGameDataFromBackUp();
        return LocalRead::NoSaveFile;
    }
    engine::log::Info("LoadLocalData()");
    std::string raw;
    std::string error;
    if (auto data = ReadRecordFile(dataPath, raw, error)) {
        // Assigned directly, not through SetGameData, so the stored level keeps its value and
        // CheckDataValid can still compare it with this record.
        gameData_ = std::move(*data);
        return LocalRead::Read;
    }
    engine::log::Error("System.Exception :" + error);
    // Must come before the restore, which writes a new data.dat over the unreadable one.
    KeepAside(dataPath);
    FirebaseServiceController::LogErrorDeserializeData(raw, error);
    ResetGameDataFromBackUp();
    return LocalRead::Restored;
}

// Writes the restored record to data.dat as well, so the next start finds it there. Without a
// usable backup it falls through to ResetData.
void DataController::ResetGameDataFromBackUp() {
    if (std::filesystem::exists(dataPathBackUp)) {
        std::string raw;
        std::string error;
        if (auto data = ReadRecordFile(dataPathBackUp, raw, error)) {
            FirebaseServiceController::LogUsingBackUpData(raw);
            // Read before the record is moved away and before SaveData stamps it with the present
            // time.
            const double ownSaveTime = data->SaveTime;
            SetGameData(std::move(*data));
            SaveData(false);
            // As after the validity check: the day the restored record was
            // last saved on decides the day change.
            gameData_.SaveTime = ownSaveTime;
            return;
        }
        engine::log::Error("the backup save cannot be used (" + error + "); a new game starts");
        KeepAside(dataPathBackUp);
    }
    ResetData();
}

// Checks the loaded record and, if it passes, makes it the new backup. The tests do not stop at
// the first failure, so an empty board and a level of 0 are both reported.
void DataController::CheckDataValid() {
    bool valid = true;
    if (gameData_.IIDOnBoard.empty()) {
        FirebaseServiceController::LogErrorBoard();
        engine::log::Info("NoItemOnBoard");
        valid = false;
    }
    if (gameData_.Level == 0) {
        FirebaseServiceController::LogEvent("LevelEqual0");
        valid = false;
    }
    engine::Preferences& prefs = engine::Prefs();
    // A stored level of 12 against a record of level 10 means lost progress; an equal or higher
    // record passes. Without a stored level there is nothing to compare.
    if (prefs.HasKey(kPlayerLevelKey) && prefs.GetInt(kPlayerLevelKey) > gameData_.Level) {
        valid = false;
    }
    // Returning here keeps a rejected record from overwriting the backup that is about to be
    // restored.
    if (!valid) {
        engine::log::Info("data is invalid");
        ResetGameDataFromBackUp();
        return;
    }
    engine::log::Info("data is Valid");
    // The backup carries the time of this check; the live record keeps the
    // time of its last save, which the day-change test needs.
    const double lastSave = gameData_.SaveTime;
    gameData_.SaveTime = ToolHelper::ConvertToUnixTimeNow();
    if (!WriteRecordFile(dataPathBackUp, gameData_)) {
        engine::log::Error("the backup save could not be refreshed");
    }
    gameData_.SaveTime = lastSave;
}

// Builds a new game from the bundled amounts and the configuration tables. A source that cannot be
// read leaves its part empty and does not stop the reset.
void DataController::ResetData() {
    std::string error;
    std::vector<Collectible> starting;
    auto text = engine::Assets().LoadText("config/collectible_data");
    if (auto collectibles = json_record::Parse<Collectibles>(text.value_or(""), error)) {
        starting = std::move(collectibles->collectibles);
    } else {
        engine::log::Error("the starting amounts \"collectible_data\" cannot be read: " + error);
    }
    // Replaces the whole record, so everything filled in below has to come after it.
    SetGameData(GameData(std::move(starting)));
    gameData_.IIDOnBoard =
        ReadFirstBoard(&FirebaseServiceController::GetFirstBoardData, "First_Board_Data");
    gameData_.IIDOnBoard1 =
        ReadFirstBoard(&FirebaseServiceController::GetFirstBoardData1, "First_Board_Data1");
    gameData_.CurrentTasks.clear();
    gameData_.SaveTime = ToolHelper::ConvertToUnixTimeNow();
    // Without a row for level 1 the new game starts with no current tasks.
    if (const PlayerLevelData* first = GetPlayerLevelData(1)) {
        for (const std::string& id : first->TaskRequire) gameData_.CurrentTasks.push_back(id);
    }
    gameData_.ListInitItemIDs =
        ReadConfigTable<std::vector<InitItemIDs>>("First_Drops_Data",
                                                  &FirebaseServiceController::GetFirstDropsData)
            .value_or(std::vector<InitItemIDs>{});
    ReSetListGameCurrentTasks();
    // Added on top of the bundled amounts: 50 becomes 60, and a currency missing from the list
    // starts at 0 and ends at 10.
    SetGem(Gem() + 10);
    SetGold(Gold() + 10);
    if (DailyTasksManager* daily = DailyTasksManager::Instance()) daily->ResetDailyTask();
    DailyMissionsController::ReSetDailyMissions();
    APIController::TrackingLevel(1);
    FirebaseServiceController::LogEventLevelStartDay(1, engine::Prefs().GetInt("days_playedcount"));
    SaveData(false);
}

// Replaces the game with a prepared record, data5.dat for level 5, read with the same KEY as the
// player's save. The current game is left untouched when the file cannot be read or decoded.
void DataController::OnResetLevel(int level) {
    const std::filesystem::path path =
        engine::App().storage().readOnlyDataPath() / ("data" + std::to_string(level) + ".dat");
    engine::log::Info(path.string());
    std::string raw;
    std::string error;
    auto data = ReadRecordFile(path, raw, error);
    if (!data) {
        engine::log::Error("Failed to load file: " + error);
        return;
    }
    engine::log::Info("Use remote");
    SetGameData(std::move(*data));
    ReSetListGameCurrentTasks();
    ReCheckGameTask();
    SaveData(false);
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->ForceLoadScene("Reset", true, false);
    }
}

// Adds the energy earned since EnergyTimeStamp and returns how many units were added, 0 if none.
int DataController::RegenerateEnergy(double now) {
    const int before = Energy();
    if (before >= ENERGY_MAX) return 0;
    if (now < gameData_.EnergyTimeStamp) {
        // A clock set back: the period starts again from now, so the
        // countdown never reads past one period and nothing waits for the
        // clock to catch up with the old stamp.
        gameData_.EnergyTimeStamp = now;
        return 0;
    }
    // Only whole periods count: 2.7 cooldowns since the stamp give 2 units.
    const double periods = std::trunc((now - gameData_.EnergyTimeStamp) / ENERGY_COOLDOWN);
    if (!(periods >= 1)) return 0;  // also no finite result
    // Capped while still a double, because a very long absence could give more periods than an int
    // can hold.
    const double energy = std::min<double>(ENERGY_MAX, before + periods);
    SetEnergy(std::max(0, static_cast<int>(energy)));
    gameData_.EnergyTimeStamp = now;
    return Energy() - before;
}

// Called by the game clock after Start subscribes. It sends pending cloud copies and keeps
// IsInfinityEnergy in step with the times in the record.
void DataController::OnTick() {
    const double now = GlobalTimer::GameNow();
    // Groups saves: requests made 3, 5 and 9 seconds after the last copy become one copy, sent on
    // the first tick past 15 seconds.
    if (shouldPostData && now - postDataTimeStamp > kCloudCopyInterval) {
        shouldPostData = false;
        postDataTimeStamp = now;
        FirebaseServiceController::PostData(false);
    }
    // A stamp of -1 means no unlimited period is running.
    if (!isInitData || gameData_.InfinityEnergyTimeStamp == -1) return;
    // With a stamp of 1000 and a duration of 600, energy stays unlimited through 1600 and ends on
    // the first tick after it.
    if (now > gameData_.InfinityEnergyTimeStamp + gameData_.InfinityEnergyDuration) {
        IsInfinityEnergy = false;
        gameData_.InfinityEnergyTimeStamp = -1;
        gameData_.InfinityEnergyDuration = -1;
        if (TopBarController* topBar = TopBarController::Instance()) {
            topBar->ActiveUnlimitedEnergyUI(false);
        }
    } else {
        // The flag is not part of the record, so this also sets it again after loading a game
        // whose period is still running.
        IsInfinityEnergy = true;
    }
}

// --- level and experience ---

void DataController::SetLevel(int level) {
    gameData_.Level = level;
    gameData_.ListCurrentDailyTasks.clear();
    // Raises the stored level but does not lower it. To go back to a lower level, replace the
    // record through SetGameData, which stores whatever level it gets.
    if (engine::Prefs().GetInt(kPlayerLevelKey, 1) < level) StorePlayerLevel(level);
}

int DataController::EXP() {
    return GetCollectibleById(4000000).amount;
}

void DataController::SetEXP(int value) {
    GetCollectibleById(4000000).amount = value;
}

// Reads the table on first use and keeps it. A failed read is kept as an empty list, so it is not
// tried again on each call. The pointer leads into that list; null means no row for the level.
const PlayerLevelData* DataController::GetPlayerLevelData(int level) {
    if (!PlayerLevelDatas) {
        PlayerLevelDatas = ReadConfigTable<std::vector<PlayerLevelData>>(
                               "Level_Data", &FirebaseServiceController::GetLevelData)
                               .value_or(std::vector<PlayerLevelData>{});
    }
    auto it = std::find_if(PlayerLevelDatas->begin(), PlayerLevelDatas->end(),
                           [&](const PlayerLevelData& d) { return d.Level == level; });
    return it == PlayerLevelDatas->end() ? nullptr : &*it;
}

// Tests experience only; the level's tasks are measured by GetTaskLevelProgress. Reaching the
// exact amount is enough, and a level without a row cannot be left.
bool DataController::CanLevelUp() {
    const PlayerLevelData* data = GetPlayerLevelData(Level());
    return data && EXP() >= data->Exp;
}

// Three of four tasks done give 0.75. A level without tasks counts as complete, which also avoids
// dividing by zero.
float DataController::GetTaskLevelProgress() {
    const PlayerLevelData* data = GetPlayerLevelData(Level());
    if (!data) return 0;
    if (data->TaskRequire.empty()) return 1;
    const auto done = std::count_if(data->TaskRequire.begin(), data->TaskRequire.end(),
                                    [&](const std::string& id) { return IsDoneTask(id); });
    return static_cast<float>(done) / static_cast<float>(data->TaskRequire.size());
}

// True with at most two tasks open: five tasks with three done pass, with two done they do not. A
// level without tasks passes too.
bool DataController::CanPreLoadRanking() {
    const PlayerLevelData* data = GetPlayerLevelData(Level());
    if (!data) return false;
    const auto open = std::count_if(data->TaskRequire.begin(), data->TaskRequire.end(),
                                    [&](const std::string& id) { return !IsDoneTask(id); });
    return open < 3;
}

const MilestonesData* DataController::GetCurrentMilestonesData() const {
    auto it = std::find_if(MilestonesDatas.begin(), MilestonesDatas.end(),
                           [&](const MilestonesData& d) { return d.ID == gameData_.Day; });
    return it == MilestonesDatas.end() ? nullptr : &*it;
}

const DiscoveryReward* DataController::GetDiscoveryReward(int level) const {
    auto it = std::find_if(DiscoveryRewards.begin(), DiscoveryRewards.end(),
                           [&](const DiscoveryReward& r) { return r.Level == level; });
    return it == DiscoveryRewards.end() ? nullptr : &*it;
}

// --- currencies and energy ---

Collectible& DataController::GetCollectibleById(int id) {
    auto& list = gameData_.collectibles;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Collectible& c) { return c.id == id; });
    if (it != list.end()) return *it;
    return list.emplace_back(Collectible{id, 0});
}

// The rise is worked out before the amount is overwritten. During an achievement event, going from
// 100 to 130 adds 30 to value 5; spending adds nothing.
void DataController::SetGold(int value) {
    const int rise = value - Gold();
    LiveopsController* hub = LiveopsController::Instance();
    if (rise > 0 && hub && hub->IsInAchievementEvent) hub->OnAddAchievementDataValue(5, rise);
    GetCollectibleById(1000000).amount = value;
}

// Counts the opposite direction from gold: going from 50 to 20 adds 30 to value 7, and gaining
// gems adds nothing.
void DataController::SetGem(int value) {
    const int fall = Gem() - value;
    LiveopsController* hub = LiveopsController::Instance();
    if (fall > 0 && hub && hub->IsInAchievementEvent) hub->OnAddAchievementDataValue(7, fall);
    GetCollectibleById(2000000).amount = value;
}

void DataController::SetEnergy(int value) {
    Collectible& energy = GetCollectibleById(3000000);
    // Dropping from exactly full starts a regeneration period now. Spending from a lower amount
    // keeps the stamp, so the running countdown is not restarted.
    if (value < ENERGY_MAX && energy.amount == ENERGY_MAX) {
        gameData_.EnergyTimeStamp = ToolHelper::ConvertToUnixTimeNow();
    }
    energy.amount = value;
}

// Does not cap the sum at ENERGY_MAX, and a negative value spends. Nothing is saved here; that is
// left to the caller.
void DataController::AddEnergy(int value, bool updateUI) {
    SetEnergy(Energy() + value);
    if (!updateUI) return;
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->SendMessage(Message(RuvoMessageType::OnDataChange));
    }
}

// A second activation extends the running period instead of restarting it: 600 seconds plus
// another 600 give 1200 from the first stamp.
void DataController::ActiveInfinityEnergy(int duration) {
    if (gameData_.InfinityEnergyTimeStamp == -1) {
        gameData_.InfinityEnergyTimeStamp = GlobalTimer::GameNow();
        gameData_.InfinityEnergyDuration = duration;
    } else {
        gameData_.InfinityEnergyDuration += duration;
    }
    // The controller is passed as a parameter because a coroutine copies its parameters into its
    // own frame. A capture would live in this temporary lambda, which is gone before the wait
    // ends.
    StartRoutine([](DataController* self) -> engine::Routine {
        co_await engine::WaitForSeconds(1);
        self->IsInfinityEnergy = true;
    }(this));
}

// Stamp 1000 and duration 600 give 500 at time 1100. With no period running both fields hold -1
// and the result is negative, so test for more than 0.
int DataController::GetInfinityEnergyRemain() const {
    return static_cast<int>(gameData_.InfinityEnergyTimeStamp + gameData_.InfinityEnergyDuration -
                            GlobalTimer::GameNow());
}

// --- purchases ---

namespace {

// Counts are kept as text: a first purchase stores "1", the next turns it into "2".
void CountProduct(std::vector<KeyValue>& counts, const std::string& productID) {
    auto it = std::find_if(counts.begin(), counts.end(),
                           [&](const KeyValue& kv) { return kv.Key == productID; });
    if (it == counts.end()) {
        counts.emplace_back(productID, "1");
    } else {
        it->Value = std::to_string(it->GetValueToInt() + 1);
    }
}

bool HasProduct(const std::vector<KeyValue>& counts, const std::string& productID) {
    return std::any_of(counts.begin(), counts.end(),
                       [&](const KeyValue& kv) { return kv.Key == productID; });
}

}  // namespace

// Also counts the purchase for the day, so callers must not call AddListIAPDaily as well. The
// first-purchase event has to come before counting, while ListIAP is still empty.
void DataController::AddListIAP(const std::string& productID) {
    if (gameData_.ListIAP.empty()) FirebaseServiceController::LogFirstIAPAdjust();
    AddListIAPDaily(productID);
    CountProduct(gameData_.ListIAP, productID);
}

void DataController::AddListIAPDaily(const std::string& productID) {
    CountProduct(gameData_.ListIAPDaily, productID);
}

bool DataController::IsBuyIAPPack(const std::string& id) const {
    return HasProduct(gameData_.ListIAP, id);
}

bool DataController::IsBuyIAPDailyPack(const std::string& id) const {
    return HasProduct(gameData_.ListIAPDaily, id);
}

// --- free gifts and named time stamps ---

FreeGiftData& DataController::GetFreeGiftData(int id) {
    auto& gifts = gameData_.ListFreeGift;
    auto it =
        std::find_if(gifts.begin(), gifts.end(), [&](const FreeGiftData& g) { return g.ID == id; });
    if (it != gifts.end()) return *it;
    return gifts.emplace_back(id, 0, 0);
}

void DataController::SetFreeGift(int id, int progress, int quota) {
    FreeGiftData& gift = GetFreeGiftData(id);
    gift.Progress = progress;
    gift.Quota = quota;
}

// Numbers the gift types with level types first and paying types after them. With level thresholds
// 5, 10, 20 and spending thresholds 1, 10: level 12 without spending gives 2, level 3 gives 0,
// spending 0.5 gives 4 and spending 12 gives 6. Without spending thresholds, paying players are
// sorted by level too.
int DataController::GetFreeGiftType() const {
    const auto& levels = FreeGiftConfig.LevelThresholds;
    const auto& spends = FreeGiftConfig.IAPThresholds;
    const int L = static_cast<int>(levels.size());
    const float spent = engine::Prefs().GetFloat("total_spended");
    // The highest index whose threshold is reached, or -1.
    auto highestReached = [](const auto& thresholds, auto amount) {
        int reached = -1;
        for (int i = 0; i < static_cast<int>(thresholds.size()); ++i) {
            // Does not stop at the first match, so the last reached threshold wins; the lists are
            // meant to ascend.
            if (amount >= thresholds[i]) reached = i;
        }
        return reached;
    };
    if (spent > 0 && !spends.empty()) {
        const int i = highestReached(spends, spent);
        return i < 0 ? L + 1 : L + 2 + i;
    }
    if (L >= 1) return highestReached(levels, gameData_.Level) + 1;
    return 0;
}

// The first request for a key records the present time and saves the game at once; later requests
// return that same time. Asking therefore starts the stamp, so do not call this just to see
// whether one exists.
double DataController::GetTimeStamp(const std::string& key) {
    auto& stamps = gameData_.ListTimeStamp;
    auto it = std::find_if(stamps.begin(), stamps.end(),
                           [&](const KeyValue& kv) { return kv.Key == key; });
    if (it != stamps.end()) return it->GetValueToDouble();
    const double now = GlobalTimer::GameNow();
    stamps.emplace_back(key, DecimalText(now));
    SaveData(false);
    return now;
}
