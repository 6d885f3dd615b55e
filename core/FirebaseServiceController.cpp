#include "core/FirebaseServiceController.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/JsonRecord.h"
#include "core/RemoteConfigChecks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/RemoteConfig.h"

namespace {

std::string RemoteValue(const std::string& key) {
    return platform::RemoteConfig::DefaultInstance().GetString(key);
}

// The remote value of `key` when it has one that can be used; a value that
// cannot is logged with its key.
std::optional<std::string> UsableRemote(const char* key) {
    std::string remote = RemoteValue(key);
    if (remote.empty()) return std::nullopt;
    std::string problem = CheckRemotePayload(key, remote);
    if (problem.empty()) return remote;
    engine::log::Error(engine::Cat("remote configuration \"", key, "\" rejected (", problem,
                                   "); the local default is used"));
    return std::nullopt;
}

// A variant becomes part of an asset address, so it may only be a plain name.
bool IsVariantName(const std::string& variant) {
    return !variant.empty() && std::all_of(variant.begin(), variant.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

}  // namespace

std::string FirebaseServiceController::Table(const char* key, Fallback fallback, const char* id) {
    if (!isTestMode) {
        if (auto remote = UsableRemote(key)) {
            if (std::strncmp(key, "First_Board_Data", 16) == 0) engine::log::Info(" remote: " + *remote);
            return *remote;
        }
    }
    return fallback == Fallback::ABTest ? GetABTest(id) : LocalText(id);
}

std::string FirebaseServiceController::LocalText(const std::string& id) const {
    std::string address = "config/" + id;
    if (auto text = engine::Assets().LoadText(address)) return *text;
    engine::log::Error("the local configuration text \"" + address + "\" is missing");
    return "";
}

const std::vector<KeyValue>& FirebaseServiceController::ABTestTable() {
    if (listABTest_) return *listABTest_;
    listABTest_.emplace();
    std::optional<std::string> remote;
    if (!isTestMode) remote = UsableRemote("AB_test_config");
    std::string text = remote ? *remote : LocalText("ABTest/AB_test_config");
    if (text.empty()) return *listABTest_;
    std::string error;
    if (auto table = json_record::Parse<std::vector<KeyValue>>(text, error)) {
        *listABTest_ = std::move(*table);
    } else {
        engine::log::Error("the A/B-test table cannot be read (" + error + "); no variants are used");
    }
    return *listABTest_;
}

std::string FirebaseServiceController::GetABTest(const std::string& id) {
    const auto& table = ABTestTable();
    auto entry = std::find_if(table.begin(), table.end(),
                              [&](const KeyValue& kv) { return kv.Key == id; });
    if (entry != table.end() && entry->Value != "0" && !entry->Value.empty()) {
        if (!IsVariantName(entry->Value)) {
            engine::log::Error("A/B variant '" + entry->Value + "' of \"" + id +
                               "\" is not a plain name; the default is used");
        } else if (auto text = engine::Assets().LoadText("config/ABTest/" + id + "_" + entry->Value)) {
            engine::log::Info("ABTest: " + id + "_" + entry->Value);
            return *text;
        }
    }
    return LocalText(id);
}

bool FirebaseServiceController::GetEnableGiftCodeIOS() { return RemoteValue("EnableGiftCodeIOS") == "1"; }

// clang-format off
std::string FirebaseServiceController::GetItemData() { return Table("Item_Data", Fallback::ABTest, "Item_Data"); }
std::string FirebaseServiceController::GetTaskData() { return Table("task_data", Fallback::ABTest, "task_data"); }
std::string FirebaseServiceController::GetLevelData() { return Table("Level_Data", Fallback::ABTest, "Level_Data"); }
std::string FirebaseServiceController::GetInfoMaxLevel() { return Table("Info_Max_Level", Fallback::ABTest, "Info_Max_Level"); }
std::string FirebaseServiceController::GetDiscoveryList() { return Table("DiscoveryList", Fallback::ABTest, "DiscoveryList"); }
std::string FirebaseServiceController::GetDailygameTask() { return Table("DailyTask", Fallback::ABTest, "DailyTask"); }
std::string FirebaseServiceController::GetDiscoveryRewards() { return Table("DiscoveryRewards", Fallback::ABTest, "DiscoveryRewards"); }
std::string FirebaseServiceController::GetMilestonesData() { return Table("Milestones_Data", Fallback::ABTest, "Milestones_Data"); }
std::string FirebaseServiceController::GetFirstDropsData() { return Table("First_Drops_Data", Fallback::ABTest, "First_Drops_Data"); }
std::string FirebaseServiceController::GetFirstBoardData() { return Table("First_Board_Data", Fallback::ABTest, "First_Board_Data"); }
std::string FirebaseServiceController::GetFirstBoardData1() { return Table("First_Board_Data1", Fallback::ABTest, "First_Board_Data1"); }
std::string FirebaseServiceController::GetDoubleBubbleConfig() { return Table("Double_Bubble_Config", Fallback::ABTest, "Double_Bubble_Config"); }
std::string FirebaseServiceController::GetShopItemConfig() { return Table("Shop_Item_Config", Fallback::ABTest, "Shop_Item_Config"); }
std::string FirebaseServiceController::GetItemType8Config() { return Table("Item_Type_8_Data", Fallback::ABTest, "Item_Type_8_Data"); }
std::string FirebaseServiceController::GetFreeGiftConfig() { return Table("free_gift_config", Fallback::ABTest, "free_gift_config"); }
std::string FirebaseServiceController::GetRelaxConerConfig() { return Table("relax_corner", Fallback::Asset, "relax_corner"); }
std::string FirebaseServiceController::GetTipSpawnConfig() { return Table("tip_spawn_config", Fallback::ABTest, "tip_spawn_config"); }
std::string FirebaseServiceController::GetInventoryPriorityConfig() { return Table("inventory_priority_config", Fallback::Asset, "inventory_priority_config"); }
std::string FirebaseServiceController::GetLiveopsConfig() { return Table("liveops_config", Fallback::ABTest, "Liveops/liveops_config"); }
std::string FirebaseServiceController::GetEventCollectConfig() { return Table("event_collect_merge_config", Fallback::ABTest, "event_collect_merge_config"); }
std::string FirebaseServiceController::GetEventAchievementConfig() { return Table("event_achievement_config", Fallback::ABTest, "Liveops/event_achievement_config"); }
std::string FirebaseServiceController::GetBoard1001Config() { return Table("board_1001_config", Fallback::ABTest, "Liveops/board_1001_config"); }
std::string FirebaseServiceController::GetShop1001Config() { return Table("shop_1001_config", Fallback::ABTest, "Liveops/shop_1001_config"); }
std::string FirebaseServiceController::GetMultiplierConfig() { return Table("multiplier_config", Fallback::ABTest, "multiplier_config"); }
std::string FirebaseServiceController::GetLevelPriorityConfig() { return Table("Level_Priority_Config", Fallback::Asset, "Level_Priority_Config"); }
std::string FirebaseServiceController::GetPlayerClassifyData() { return Table("Player_Classify_Data", Fallback::ABTest, "Player_Classify_Data"); }
// clang-format on
