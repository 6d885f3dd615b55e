/*
 * Reads and writes a free gift's counters through one shared member list, so both readers and the
 * writer use the same keys and a field added to VisitMembers reaches all three.
 */
#include "monetization/offers/FreeGiftData.h"

#include "core/JsonRecord.h"

namespace {

// Record is deduced as const for writing and non-const for reading.
template <class Record, class Visit>
void VisitMembers(Record& gift, Visit&& visit) {
    visit("ID", gift.ID);
    visit("Progress", gift.Progress);
    visit("Quota", gift.Quota);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, FreeGiftData& gift) {
    VisitMembers(gift, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, FreeGiftData& gift) {
    VisitMembers(gift, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const FreeGiftData& gift) {
    VisitMembers(gift, json_record::MemberWriter(j));
}
