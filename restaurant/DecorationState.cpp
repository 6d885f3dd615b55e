#include "restaurant/DecorationState.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, DecorationState& state) {
    json_record::Member(j, "id", state.id);
    json_record::Member(j, "skins", state.skins);
}

void to_json(nlohmann::ordered_json& j, const DecorationState& state) {
    j = {{"id", state.id}, {"skins", state.skins}};
}
