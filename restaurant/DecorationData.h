#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One furniture piece of the catalogue: its id (id / 100 is its room; ids
// above 1000 belong to the dice event's restaurant) and the coin price of
// each skin index (0: owned from the start; index 0 is the look before
// renovation).
struct DecorationData {
    int id = 0;
    std::vector<int> skinPrices;
    std::vector<int> currencies;
};

// The furniture catalogue, in asset order.
struct DecorationCollection {
    std::vector<DecorationData> decorationsCollection;
};

void ReadRecord(const nlohmann::json& j, DecorationData& data);
void ReadRecord(const nlohmann::json& j, DecorationCollection& collection);

// The catalogue held by a text asset, or none with `error` saying what and
// where.
std::optional<DecorationCollection> ParseDecorationCollection(const std::string& text,
                                                              std::string& error);

// The parts of a furniture reference of tasks and levels ("1_112_2": room,
// furniture id, skin). `part` counts from 0; a part that is missing or not a
// whole number gives none.
std::optional<int> FurnitureRefPart(const std::string& ref, size_t part);
// How many "_"-parts the reference has (0 for an empty text).
size_t FurnitureRefParts(const std::string& ref);

// What is wrong with a catalogue and the furniture references that use it
// (each a where, such as "task 0_1_1", and its reference): an empty
// catalogue, a repeated id, a reference whose furniture id is not a whole
// number or names no row, or whose skin the row lacks. Empty when sound.
std::vector<std::string> DecorationCatalogueProblems(
    const DecorationCollection& catalogue,
    const std::vector<std::pair<std::string, std::string>>& references);
