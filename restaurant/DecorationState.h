#pragma once

#include <nlohmann/json.hpp>
#include <vector>

// The saved state of one restaurant furniture piece.
struct DecorationState {
    int id = 0;              // furniture id
    std::vector<int> skins;  // per skin index: -1 locked, 0 owned, 1 applied
};

void ReadRecord(const nlohmann::json& j, DecorationState& state);
void to_json(nlohmann::ordered_json& j, const DecorationState& state);
