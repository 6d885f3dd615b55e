#include "monetization/shop/Pack.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, Pack& pack) {
    using json_record::Member;
    Member(j, "PackID", pack.PackID);
    Member(j, "Price", pack.Price);
    Member(j, "PackName", pack.PackName);
    Member(j, "Items", pack.Items);
    Member(j, "packLifeTime", pack.packLifeTime);
}
