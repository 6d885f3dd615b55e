/*
 * Fills a Pack from JSON, where the key strings must match the record's spelling, such as the
 * lower-case packLifeTime, and resolves its title through the text table.
 */
#include "monetization/shop/Pack.h"

#include "core/JsonRecord.h"
#include "engine/Engine.h"

void ReadRecord(const nlohmann::json& j, Pack& pack) {
    using json_record::Member;
    Member(j, "PackID", pack.PackID);
    Member(j, "Price", pack.Price);
    Member(j, "PackName", pack.PackName);
    Member(j, "Items", pack.Items);
    Member(j, "packLifeTime", pack.packLifeTime);
}

std::string PackTitle(const Pack& pack) {
    const std::string key = "txt_pack_" + pack.PackName;
    return engine::Texts().Has(key) ? engine::Texts().Get(key) : pack.PackName;
}
