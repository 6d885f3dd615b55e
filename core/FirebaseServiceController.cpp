/*
 * Finds the JSON text of a tunable table each time its getter is called. The getters made by the
 * macro hand their key and id to Table, which tries the remote value first and then falls back to
 * LocalText, either directly or through GetABTest. GetABTest picks a variant from the table that
 * ABTestTable reads once and keeps. That table is the only state cached here, so remote values
 * must be active before the first variant lookup, while the other tables are checked and loaded
 * again at each call.
 */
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
    // An empty value counts as not set and is passed over without a log line, so only values that
    // are present but refused appear as errors.
    if (remote.empty()) return std::nullopt;
    // CheckRemotePayload answers with the reason for a refusal; an empty answer means the text can
    // be used.
    std::string problem = CheckRemotePayload(key, remote);
    if (problem.empty()) return remote;
    engine::log::Error(engine::Cat("remote configuration \"", key, "\" rejected (", problem,
                                   "); the local default is used"));
    return std::nullopt;
}

// A variant becomes part of an asset address, so it may only be a plain name.
bool IsVariantName(const std::string& variant) {
    // The empty name needs its own test because all_of is true for an empty range. The characters
    // are taken as unsigned char because isalnum is undefined for negative values. For example,
    // "b_2" passes, while "../b" fails at its first dot.
    return !variant.empty() && std::all_of(variant.begin(), variant.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

}  // namespace

// A usable remote value wins outright: the A/B variant is consulted only when the remote value is
// empty, refused or ignored by test mode.
std::string FirebaseServiceController::Table(const char* key, Fallback fallback, const char* id) {
    if (!isTestMode) {
        if (auto remote = UsableRemote(key)) {
            // The comparison covers the 16 characters of the prefix, so "First_Board_Data1" is
            // logged as well as "First_Board_Data".
            if (std::strncmp(key, "First_Board_Data", 16) == 0)
                engine::log::Info(" remote: " + engine::Excerpt(*remote));
            return *remote;
        }
    }
    return fallback == Fallback::ABTest ? GetABTest(id) : LocalText(id);
}

// A missing asset is logged and gives an empty text, so callers must be ready to receive "".
std::string FirebaseServiceController::LocalText(const std::string& id) const {
    std::string address = "config/" + id;
    if (auto text = engine::Assets().LoadText(address)) return *text;
    engine::log::Error("the local configuration text \"" + address + "\" is missing");
    return "";
}

const std::vector<KeyValue>& FirebaseServiceController::ABTestTable() {
    if (listABTest_) return *listABTest_;
    // The empty table is put in place before anything can fail. A missing or unreadable text
    // therefore leaves an empty table that is kept too, and later lookups neither read nor log
    // again.
    listABTest_.emplace();
    std::optional<std::string> remote;
    if (!isTestMode) remote = UsableRemote("AB_test_config");
    // The default is read with LocalText because GetABTest would call back into this method.
    std::string text = remote ? *remote : LocalText("ABTest/AB_test_config");
    // LocalText has already logged the missing asset; parsing "" would only add a second error.
    if (text.empty()) return *listABTest_;
    std::string error;
    if (auto table = json_record::Parse<std::vector<KeyValue>>(text, error)) {
        *listABTest_ = std::move(*table);
    } else {
        engine::log::Error("the A/B-test table cannot be read (" + error +
                           "); no variants are used");
    }
    return *listABTest_;
}

// The id is both the key in the A/B table and part of the asset address. With the entry
// "Item_Data" -> "b" the text comes from "config/ABTest/Item_Data_b"; without an entry it comes
// from "config/Item_Data".
std::string FirebaseServiceController::GetABTest(const std::string& id) {
    const auto& table = ABTestTable();
    auto entry =
        std::find_if(table.begin(), table.end(), [&](const KeyValue& kv) { return kv.Key == id; });
    // The values "0" and "" both mean that the player stays on the default text. If a key occurs
    // twice, the first entry decides.
    if (entry != table.end() && entry->Value != "0" && !entry->Value.empty()) {
        if (!IsVariantName(entry->Value)) {
            engine::log::Error("A/B variant '" + engine::Excerpt(entry->Value) + "' of \"" + id +
                               "\" is not a plain name; the default is used");
        } else if (auto text =
                       engine::Assets().LoadText("config/ABTest/" + id + "_" + entry->Value)) {
            engine::log::Info("ABTest: " + id + "_" + engine::Excerpt(entry->Value));
            return *text;
        }
    }
    return LocalText(id);
}

// This switch does not pass through UsableRemote, so an unset value or one such as "true" reads as
// off without a log line.
bool FirebaseServiceController::GetEnableGiftCodeIOS() {
    return RemoteValue("EnableGiftCodeIOS") == "1";
}

// One getter per remote key: the key, its fallback, and the local text's id.
#define REMOTE_TABLE_GETTER(getter, key, fallback, id) \
    std::string FirebaseServiceController::getter() {  \
        return Table(key, Fallback::fallback, id);     \
    }

// The key names the remote value and the id names the local asset, and the two may differ.
// GetShop1001Config asks for the remote "shop_1001_config", but its A/B entry and its asset use
// "Liveops/shop_1001_config", folder included. The tables marked Asset go straight to the local
// text and have no variants.
REMOTE_TABLE_GETTER(GetItemData, "Item_Data", ABTest, "Item_Data")
REMOTE_TABLE_GETTER(GetTaskData, "task_data", ABTest, "task_data")
REMOTE_TABLE_GETTER(GetLevelData, "Level_Data", ABTest, "Level_Data")
REMOTE_TABLE_GETTER(GetInfoMaxLevel, "Info_Max_Level", ABTest, "Info_Max_Level")
REMOTE_TABLE_GETTER(GetDiscoveryList, "DiscoveryList", ABTest, "DiscoveryList")
REMOTE_TABLE_GETTER(GetDailygameTask, "DailyTask", ABTest, "DailyTask")
REMOTE_TABLE_GETTER(GetDiscoveryRewards, "DiscoveryRewards", ABTest, "DiscoveryRewards")
REMOTE_TABLE_GETTER(GetMilestonesData, "Milestones_Data", ABTest, "Milestones_Data")
REMOTE_TABLE_GETTER(GetFirstDropsData, "First_Drops_Data", ABTest, "First_Drops_Data")
REMOTE_TABLE_GETTER(GetFirstBoardData, "First_Board_Data", ABTest, "First_Board_Data")
REMOTE_TABLE_GETTER(GetFirstBoardData1, "First_Board_Data1", ABTest, "First_Board_Data1")
REMOTE_TABLE_GETTER(GetDoubleBubbleConfig, "Double_Bubble_Config", ABTest, "Double_Bubble_Config")
REMOTE_TABLE_GETTER(GetShopItemConfig, "Shop_Item_Config", ABTest, "Shop_Item_Config")
REMOTE_TABLE_GETTER(GetItemType8Config, "Item_Type_8_Data", ABTest, "Item_Type_8_Data")
REMOTE_TABLE_GETTER(GetFreeGiftConfig, "free_gift_config", ABTest, "free_gift_config")
REMOTE_TABLE_GETTER(GetRelaxConerConfig, "relax_corner", Asset, "relax_corner")
REMOTE_TABLE_GETTER(GetTipSpawnConfig, "tip_spawn_config", ABTest, "tip_spawn_config")
REMOTE_TABLE_GETTER(GetInventoryPriorityConfig, "inventory_priority_config", Asset,
                    "inventory_priority_config")
REMOTE_TABLE_GETTER(GetLiveopsConfig, "liveops_config", ABTest, "Liveops/liveops_config")
REMOTE_TABLE_GETTER(GetEventCollectConfig, "event_collect_merge_config", ABTest,
                    "event_collect_merge_config")
REMOTE_TABLE_GETTER(GetEventAchievementConfig, "event_achievement_config", ABTest,
                    "Liveops/event_achievement_config")
REMOTE_TABLE_GETTER(GetBoard1001Config, "board_1001_config", ABTest, "Liveops/board_1001_config")
REMOTE_TABLE_GETTER(GetShop1001Config, "shop_1001_config", ABTest, "Liveops/shop_1001_config")
REMOTE_TABLE_GETTER(GetMultiplierConfig, "multiplier_config", ABTest, "multiplier_config")
REMOTE_TABLE_GETTER(GetLevelPriorityConfig, "Level_Priority_Config", Asset, "Level_Priority_Config")
REMOTE_TABLE_GETTER(GetPlayerClassifyData, "Player_Classify_Data", ABTest, "Player_Classify_Data")
#undef REMOTE_TABLE_GETTER
