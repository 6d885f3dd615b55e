#pragma once

#include <nlohmann/json.hpp>
#include <vector>

struct DecorationData;

// The saved state of one restaurant furniture piece.
struct DecorationState {
    static constexpr int kLocked = -1;
    static constexpr int kOwned = 0;
    static constexpr int kApplied = 1;

    int id = 0;              // furniture id
    std::vector<int> skins;  // per skin index: -1 locked, 0 owned, 1 applied

    DecorationState() = default;
    DecorationState(int id, std::vector<int> skins) : id(id), skins(std::move(skins)) {}
    // The first state of a catalogue row: priced skins locked, free ones owned.
    explicit DecorationState(const DecorationData& data);

    // The applied skin index; 0 when none is applied.
    int Skin() const;
    // Applies skin `index` (also a locked one), every other applied skin
    // becoming owned. An index outside the array changes nothing.
    void Skin(int index);
    // The skin can be shown: index 1 or more, owned or applied.
    bool CanApplySkin(int index) const;
    // Index lies within the skins array.
    bool HasSkin(int index) const { return index >= 0 && index < static_cast<int>(skins.size()); }
};

// The construction rule of one entry: locked when the price is above 0.
int InitialSkinEntry(int price);

namespace json_record {
class TextObject;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, DecorationState& state);
void ReadRecord(json_record::TextObject& j, DecorationState& state);
void to_json(nlohmann::ordered_json& j, const DecorationState& state);
