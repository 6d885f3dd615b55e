#pragma once

#include <nlohmann/json.hpp>

// The remote on/off switches of the weekly events ("liveops_config"); a key
// missing from the text leaves its event on.
struct LiveopsConfig {
    bool Ranking = true;
    bool Collect = true;
    bool Achievement = true;
    bool Rush = true;
};

void ReadRecord(const nlohmann::json& j, LiveopsConfig& r);
