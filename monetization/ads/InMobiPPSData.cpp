/*
 * Keeps one player's ad statistics per format, from which it derives click, completion and
 * mean-revenue figures, and reads and writes them as JSON. One visitor per struct lists its keys,
 * so readers and writers share the same names. Reading a format's record ends in a repair, because
 * counting a view indexes the rings without a bounds check.
 */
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

template <size_t N>
double Mean(const std::array<double, N>& ring) {
    double sum = 0;
    for (double value : ring) sum += value;
    return sum / static_cast<double>(N);
}

// `index` wrapped into [0, size).
int Wrap(int index, int size) {
    const int wrapped = index % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

void InMobiPPSAds::OnAdsViewed(double revenue) {
    // The old count must still be in place here: with a mean of 0.02 over 3 impressions, a revenue
    // of 0.06 gives (0.06 + 0.06) / 4 = 0.03.
    adp = (adp * i_dep + revenue) / (i_dep + 1);
    i_dep += 1;
    p5[static_cast<size_t>(p5_index)] = revenue;
    p5_index = (p5_index + 1) % static_cast<int>(p5.size());
    p10[static_cast<size_t>(p10_index)] = revenue;
    p10_index = (p10_index + 1) % static_cast<int>(p10.size());
}

double InMobiPPSAds::ctr() const {
    return i_dep > 0 ? static_cast<double>(i_click) / i_dep : 0;
}

double InMobiPPSAds::vcr() const {
    return i_show > 0 ? static_cast<double>(i_dep) / i_show : 0;
}

double InMobiPPSAds::adp10() const {
    // The ring starts out as zeros, so a mean taken before it is full would come out too low.
    return i_dep >= static_cast<int>(p10.size()) ? Mean(p10) : 0;
}

double InMobiPPSAds::adp5() const {
    return i_dep >= static_cast<int>(p5.size()) ? Mean(p5) : 0;
}

void InMobiPPSAds::Repair() {
    for (int* counter : {&i_dep, &i_click, &i_show})
        if (*counter < 0) *counter = 0;
    // For the ring of 5, a stored index of 7 becomes 2 and -1 becomes 4.
    p5_index = Wrap(p5_index, static_cast<int>(p5.size()));
    p10_index = Wrap(p10_index, static_cast<int>(p10.size()));
}

InMobiPPSAds& InMobiPPSData::Of(PPSAdType type) {
    switch (type) {
        case PPSAdType::Int:
            return Int;
        case PPSAdType::Rew:
            return Rew;
        case PPSAdType::Ban:
            break;
    }
    // A value outside the enum also lands here, so the returned reference is valid for whatever is
    // passed.
    return Ban;
}

void ReadRecord(const nlohmann::json& j, InMobiPPSAds& ads) {
    VisitAds(ads, json_record::MemberReader{j});
    ads.Repair();
}

void ReadRecord(json_record::TextObject& j, InMobiPPSAds& ads) {
    VisitAds(ads, json_record::MemberReader{j});
    ads.Repair();
}

void ReadRecord(const nlohmann::json& j, InMobiPPSData& data) {
    VisitData(data, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, InMobiPPSData& data) {
    VisitData(data, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const InMobiPPSAds& ads) {
    VisitAds(ads, json_record::MemberWriter(j));
}

void to_json(nlohmann::ordered_json& j, const InMobiPPSData& data) {
    VisitData(data, json_record::MemberWriter(j));
}
