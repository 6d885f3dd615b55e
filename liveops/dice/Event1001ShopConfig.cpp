/*
 * Turns the shop's JSON configuration into zone, stage and slot records, and tells furniture
 * pieces from plain rewards by whether a slot's item reads as a positive number. Load prefers the
 * Firebase service's text and uses the bundled asset only when that service has no instance.
 */
#include "liveops/dice/Event1001ShopConfig.h"

#include "core/FirebaseServiceController.h"
#include "core/JsonRecord.h"
#include "core/Numbers.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void ReadRecord(const nlohmann::json& j, Event1001ShopStageConfig& r) {
    json_record::Member(j, "Stage", r.Stage);
    json_record::Member(j, "Items", r.Items);
    json_record::Member(j, "Value", r.Value);
}

void ReadRecord(const nlohmann::json& j, Event1001ShopZoneConfig& r) {
    json_record::Member(j, "Zone", r.Zone);
    json_record::Member(j, "Stages", r.Stages);
}

namespace shop1001 {

// "1101" gives 1101; text that doesn't parse, zero and negative numbers give 0.
int PieceOf(const std::string& item) {
    const auto value = ParseInt(item);
    return value && *value > 0 ? *value : 0;
}

std::vector<Event1001ShopZoneConfig> Load() {
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    const std::string text =
        firebase ? firebase->GetShop1001Config()
                 : engine::Assets().LoadText("config/Liveops/shop_1001_config").value_or("");
    std::string error;
    if (auto zones = json_record::Parse<std::vector<Event1001ShopZoneConfig>>(text, error)) {
        return std::move(*zones);
    }
    // A failed parse ends in an empty list, so callers must cope with no zones.
    engine::log::Error("configuration \"shop_1001_config\" cannot be read (" + error +
                       "); the dice shop has no zones");
    return {};
}

}  // namespace shop1001
