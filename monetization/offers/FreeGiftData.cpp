#include "monetization/offers/FreeGiftData.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, FreeGiftData& gift) {
    json_record::Member(j, "ID", gift.ID);
    json_record::Member(j, "Progress", gift.Progress);
    json_record::Member(j, "Quota", gift.Quota);
}

void to_json(nlohmann::ordered_json& j, const FreeGiftData& gift) {
    j = {{"ID", gift.ID}, {"Progress", gift.Progress}, {"Quota", gift.Quota}};
}
