/*
 * Keeps the skin entries of one piece consistent and maps them to and from JSON. The sign of an
 * entry carries its meaning: below 0 locked, 0 owned, above 0 applied.
 */
#include "restaurant/DecorationState.h"

#include "core/JsonRecord.h"
#include "restaurant/DecorationData.h"

int InitialSkinEntry(int price) {
    return price > 0 ? DecorationState::kLocked : DecorationState::kOwned;
}

DecorationState::DecorationState(const DecorationData& data) : id(data.id) {
    skins.reserve(data.skinPrices.size());
    for (int price : data.skinPrices) skins.push_back(InitialSkinEntry(price));
}

int DecorationState::Skin() const {
    for (size_t i = 0; i < skins.size(); ++i) {
        if (skins[i] > 0) return static_cast<int>(i);
    }
    return 0;
}

// Earlier applied entries drop to owned first, while locked ones stay locked. {0, 1, -1} with
// index 2 becomes {0, 0, 1}.
void DecorationState::Skin(int index) {
    if (!HasSkin(index)) return;
    for (int& entry : skins) {
        if (entry > 0) entry = kOwned;
    }
    skins[index] = kApplied;
}

bool DecorationState::CanApplySkin(int index) const {
    return index >= 1 && HasSkin(index) && skins[index] >= kOwned;
}

namespace {

// Reading and writing share this one member list, so a new field added here is covered in both
// directions.
template <class Record, class Visit>
void VisitMembers(Record& state, Visit&& visit) {
    visit("id", state.id);
    visit("skins", state.skins);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, DecorationState& state) {
    VisitMembers(state, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, DecorationState& state) {
    VisitMembers(state, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const DecorationState& state) {
    VisitMembers(state, json_record::MemberWriter(j));
}
