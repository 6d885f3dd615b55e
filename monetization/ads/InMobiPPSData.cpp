#include "monetization/ads/InMobiPPSData.h"

#include "core/JsonRecord.h"

namespace {

template <class Record, class Visit>
void VisitAds(Record& r, Visit&& visit) {
    visit("i_dep", r.i_dep);
    visit("i_click", r.i_click);
    visit("i_show", r.i_show);
    visit("p5", r.p5);
    visit("p5_index", r.p5_index);
    visit("p10", r.p10);
    visit("p10_index", r.p10_index);
    visit("adp", r.adp);
}

template <class Record, class Visit>
void VisitData(Record& r, Visit&& visit) {
    visit("Int", r.Int);
    visit("Rew", r.Rew);
    visit("Ban", r.Ban);
}

}  // namespace

InMobiPPSAds& InMobiPPSData::Of(PPSAdType type) {
    switch (type) {
        case PPSAdType::Int:
            return Int;
        case PPSAdType::Rew:
            return Rew;
        case PPSAdType::Ban:
            break;
    }
    return Ban;
}

void ReadRecord(const nlohmann::json& j, InMobiPPSAds& ads) {
    VisitAds(ads, json_record::MemberReader{j});
}

void ReadRecord(const nlohmann::json& j, InMobiPPSData& data) {
    VisitData(data, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const InMobiPPSAds& ads) {
    VisitAds(ads, json_record::MemberWriter(j));
}

void to_json(nlohmann::ordered_json& j, const InMobiPPSData& data) {
    VisitData(data, json_record::MemberWriter(j));
}
