/*
 * Reads the furniture catalogue from JSON text into rows and takes apart the "_"-joined references
 * by which tasks and levels name a piece and its skin. Parsing goes through the ReadRecord
 * overloads, and a text that does not fit comes back as an empty result with a message. The
 * catalogue check uses the same reference helpers as the controller, so both read a reference
 * alike.
 */
#include "restaurant/DecorationData.h"

#include <charconv>
#include <map>
#include <string_view>

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, DecorationData& data) {
    json_record::Member(j, "id", data.id);
    json_record::Member(j, "skinPrices", data.skinPrices);
    json_record::Member(j, "currencies", data.currencies);
}

void ReadRecord(const nlohmann::json& j, DecorationCollection& collection) {
    json_record::Member(j, "decorationsCollection", collection.decorationsCollection);
}

std::optional<DecorationCollection> ParseDecorationCollection(const std::string& text,
                                                              std::string& error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which has to be
    // tested before a record is read from it.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    DecorationCollection collection;
    try {
        json_record::Read(j, collection);
    } catch (const json_record::FormatError& e) {
        error = e.what();
        return std::nullopt;
    }
    return collection;
}

namespace {

// Drops `part` leading pieces, then cuts at the next "_": part 1 of "1_112_2" first leaves
// "112_2", then gives "112". The result points into the caller's text and must not outlive it.
std::string_view Part(std::string_view ref, size_t part) {
    for (size_t i = 0; i < part; ++i) {
        size_t cut = ref.find('_');
        if (cut == std::string_view::npos) return {};
        ref.remove_prefix(cut + 1);
    }
    return ref.substr(0, ref.find('_'));
}

}  // namespace

// Counts separators plus one, so "1_112_2" has 3 parts and "1_" has 2, the last of them empty.
size_t FurnitureRefParts(const std::string& ref) {
    if (ref.empty()) return 0;
    size_t parts = 1;
    for (char c : ref) parts += c == '_';
    return parts;
}

std::optional<int> FurnitureRefPart(const std::string& ref, size_t part) {
    if (part >= FurnitureRefParts(ref)) return std::nullopt;
    std::string_view text = Part(ref, part);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // is refused rather than read as 12.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::vector<std::string> DecorationCatalogueProblems(
    const DecorationCollection& catalogue,
    const std::vector<std::pair<std::string, std::string>>& references) {
    std::vector<std::string> problems;
    const auto& rows = catalogue.decorationsCollection;
    if (rows.empty()) problems.push_back("the furniture catalogue is empty");
    std::map<int, const DecorationData*> byId;
    for (const DecorationData& row : rows) {
        // emplace keeps the first row of a repeated id, so the references below are checked
        // against that one.
        if (!byId.emplace(row.id, &row).second)
            problems.push_back("furniture " + std::to_string(row.id) + " is listed twice");
    }
    for (const auto& [where, ref] : references) {
        if (ref.empty()) continue;
        const auto id = FurnitureRefPart(ref, 1);
        auto row = id ? byId.find(*id) : byId.end();
        if (FurnitureRefParts(ref) < 2 || !id || row == byId.end()) {
            problems.push_back(where + " names furniture '" + ref + "' that the catalogue lacks");
            continue;
        }
        if (FurnitureRefParts(ref) < 3) continue;
        const auto skin = FurnitureRefPart(ref, 2);
        // The skin is an index into the row's prices: with three prices 0 to 2 pass and 3 is
        // reported.
        if (!skin || *skin < 0 || *skin >= static_cast<int>(row->second->skinPrices.size()))
            problems.push_back(where + " names a skin of '" + ref + "' that the catalogue lacks");
    }
    return problems;
}
