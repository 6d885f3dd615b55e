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
};

// The publisher-signal statistics, kept in the player's record.
struct InMobiPPSData {
    InMobiPPSAds Int;
    InMobiPPSAds Rew;
    InMobiPPSAds Ban;

    InMobiPPSAds& Of(PPSAdType type);
};

void ReadRecord(const nlohmann::json& j, InMobiPPSAds& ads);
void ReadRecord(const nlohmann::json& j, InMobiPPSData& data);
void to_json(nlohmann::ordered_json& j, const InMobiPPSAds& ads);
void to_json(nlohmann::ordered_json& j, const InMobiPPSData& data);
