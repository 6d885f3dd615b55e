#pragma once

#include <array>
#include <nlohmann/json.hpp>

enum class PPSAdType { Ban = 0, Int = 1, Rew = 2 };

// What one ad format did for this player: shows asked for, impressions,
// clicks and the revenue of the latest impressions.
struct InMobiPPSAds {
    int i_dep = 0;    // impressions
    int i_click = 0;  // clicks
    int i_show = 0;   // shows the game asked for
    std::array<double, 5> p5{};
    int p5_index = 0;
    std::array<double, 10> p10{};
    int p10_index = 0;
    double adp = 0;  // running mean revenue per impression

    void OnAdsShow() { i_show += 1; }
    void OnAdsClick() { i_click += 1; }
    // An impression that earned `revenue`: the mean and both rings take it.
    void OnAdsViewed(double revenue);

    // Clicks per impression, 0 before any impression.
    double ctr() const;
    // Impressions per show asked for, 0 before any show.
    double vcr() const;
    // Mean of the last 10 (5) revenues, 0 until there have been that many.
    double adp10() const;
    double adp5() const;

    // Makes a record read from a save or cloud copy safe to count on: ring
    // indexes wrap into their rings and negative counters count as 0.
    void Repair();
};

// The publisher-signal statistics, kept in the player's record.
struct InMobiPPSData {
    InMobiPPSAds Int;
    InMobiPPSAds Rew;
    InMobiPPSAds Ban;

    InMobiPPSAds& Of(PPSAdType type);
};

namespace json_record {
class TextObject;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, InMobiPPSAds& ads);
void ReadRecord(json_record::TextObject& j, InMobiPPSAds& ads);
void ReadRecord(const nlohmann::json& j, InMobiPPSData& data);
void ReadRecord(json_record::TextObject& j, InMobiPPSData& data);
void to_json(nlohmann::ordered_json& j, const InMobiPPSAds& ads);
void to_json(nlohmann::ordered_json& j, const InMobiPPSData& data);
