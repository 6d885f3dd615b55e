/*
 * Maps the player's record to and from JSON through a single list of members. Each reader and
 * writer passes its own visitor to VisitMembers or VisitCollectible, so reading and writing cannot
 * disagree about a name. The readers take either a parsed JSON tree or a TextObject, and the
 * writers fill an ordered JSON object or a TextWriter.
 */
#include "core/GameData.h"

#include "core/JsonRecord.h"
#include "core/ToolHelper.h"

namespace {

// A new field of GameData must be added here, or it is neither saved nor loaded. The strings are
// the names in existing save files, so changing one cuts the field off from values already saved.
// Record is deduced as const when writing and non-const when reading, which lets one list serve
// both.
template <class Record, class Visit>
void VisitMembers(Record& r, Visit&& visit) {
    visit("IIDOnBoard", r.IIDOnBoard);
    visit("IIDOnBoard1", r.IIDOnBoard1);
    visit("IIDInInventory", r.IIDInInventory);
    visit("ListInitItemIDs", r.ListInitItemIDs);
    visit("ListInitItemIDs1", r.ListInitItemIDs1);
    visit("ListItemInQueue", r.ListItemInQueue);
    visit("CurrentTasks", r.CurrentTasks);
    visit("DoneTasks", r.DoneTasks);
    visit("CheckFADoneTasks", r.CheckFADoneTasks);
    visit("CurrentUnlockItemLevel", r.CurrentUnlockItemLevel);
    visit("Tutorials", r.Tutorials);
    visit("decorationStates", r.decorationStates);
    visit("collectibles", r.collectibles);
    visit("ListDiscoveryID", r.ListDiscoveryID);
    visit("ListCurrentDailyTasks", r.ListCurrentDailyTasks);
    visit("ListDailyMission", r.ListDailyMission);
    visit("ListTimeStamp", r.ListTimeStamp);
    visit("EnergyTimeStamp", r.EnergyTimeStamp);
    visit("Level", r.Level);
    visit("Day", r.Day);
    visit("InventorySlot", r.InventorySlot);
    visit("InventorySlotBought", r.InventorySlotBought);
    visit("InventorySlotBoughtNewActive", r.InventorySlotBoughtNewActive);
    visit("SaveTime", r.SaveTime);
    visit("userID", r.userID);
    visit("CurrentUnlockChest", r.CurrentUnlockChest);
    visit("PlayerTier", r.PlayerTier);
    visit("AdsSpeedUpTimeStamp", r.AdsSpeedUpTimeStamp);
    visit("user_iap_value", r.user_iap_value);
    visit("BuyEnergyByGem", r.BuyEnergyByGem);
    visit("DailyMissionMilstone", r.DailyMissionMilstone);
    visit("InfinityEnergyTimeStamp", r.InfinityEnergyTimeStamp);
    visit("InfinityEnergyDuration", r.InfinityEnergyDuration);
    visit("CurrentProgressPack", r.CurrentProgressPack);
    visit("ProgressPackTimeStamp", r.ProgressPackTimeStamp);
    visit("ListIAP", r.ListIAP);
    visit("ListIAPDaily", r.ListIAPDaily);
    visit("AdsFullCount", r.AdsFullCount);
    visit("EnergyLogCount", r.EnergyLogCount);
    visit("FreeType", r.FreeType);
    visit("ListFreeGift", r.ListFreeGift);
    visit("PlayerName", r.PlayerName);
    visit("PlayerAvatar", r.PlayerAvatar);
    visit("FacebookID", r.FacebookID);
    visit("UseFBAvatar", r.UseFBAvatar);
    visit("LiveopsData", r.LiveopsData);
    visit("InMobiPPSData", r.InMobiPPSData);
}

template <class Record, class Visit>
void VisitCollectible(Record& r, Visit&& visit) {
    visit("id", r.id);
    visit("amount", r.amount);
}

}  // namespace

// The stamp replaces the field's default of 0, so a new record does not look as if energy had been
// regenerating since 2000.
GameData::GameData() : EnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow()) {}

// Delegating to the default constructor gives a new game the same energy stamp. A delegating
// constructor cannot initialise members in its list, so the currencies are assigned in the body.
GameData::GameData(std::vector<Collectible> startingCollectibles) : GameData() {
    collectibles = std::move(startingCollectibles);
}

void ReadRecord(const nlohmann::json& j, Collectible& r) {
    VisitCollectible(r, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, Collectible& r) {
    VisitCollectible(r, json_record::MemberReader{j});
}

// The starting amounts are only read, so this type has no matching writer.
void ReadRecord(const nlohmann::json& j, Collectibles& r) {
    json_record::Member(j, "collectibles", r.collectibles);
}

void ReadRecord(const nlohmann::json& j, GameData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, GameData& r) {
    VisitMembers(r, json_record::MemberReader{j});
}

// The library finds to_json by argument type. The ordered JSON type keeps members in the order
// visited, where the plain one would sort them by name.
void to_json(nlohmann::ordered_json& j, const Collectible& r) {
    VisitCollectible(r, json_record::MemberWriter(j));
}

void to_json(nlohmann::ordered_json& j, const GameData& r) {
    VisitMembers(r, json_record::MemberWriter(j));
}

// The member list is passed as a callable, so WriteMembers can supply the visitor itself.
void WriteRecordText(json_record::TextWriter& w, const GameData& r) {
    json_record::WriteMembers(w, [&](auto&& visit) { VisitMembers(r, visit); });
}
