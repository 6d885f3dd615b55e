/*
 * Converts a board cell from and to a linear index, text and JSON. The JSON readers and writers
 * all go through VisitMembers, so the member names and their order are kept in one place.
 */
#include "board/Point.h"

#include "core/JsonRecord.h"
#include "core/Numbers.h"
#include "engine/Log.h"

namespace {

int CoordinateOf(std::string_view part, const std::string& text) {
    if (auto value = ParseInt(part)) return *value;
    engine::log::Error("'" + engine::Excerpt(text) +
                       "' is not a cell (two whole numbers joined by '_')");
    return 0;
}

}  // namespace

// Inverse of ToArrayIndex: with 9 rows, index 23 gives X 2 and Y 5, and 5 + 9 * 2 is 23 again.
// MaxY must not be 0.
Point::Point(int index, int /*MaxX*/, int MaxY) : X(index / MaxY), Y(index % MaxY) {}

Point::Point(const std::string& text) {
    const size_t split = text.find('_');
    const std::string_view whole(text);
    // Without a '_' the split is npos and substr takes the whole text, so "3" gives X 3 and a
    // logged Y of 0.
    X = CoordinateOf(whole.substr(0, split), text);
    Y = split == std::string::npos ? CoordinateOf("", text)
                                   : CoordinateOf(whole.substr(split + 1), text);
}

std::string Point::ToString() const {
    return "Point(" + std::to_string(X) + "," + std::to_string(Y) + ")";
}

namespace {

// Record is deduced as const for writing and as mutable for reading.
template <class Record, class Visit>
void VisitMembers(Record& point, Visit&& visit) {
    visit("X", point.X);
    visit("Y", point.Y);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, Point& point) {
    VisitMembers(point, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, Point& point) {
    VisitMembers(point, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const Point& point) {
    VisitMembers(point, json_record::MemberWriter(j));
}

void WriteRecordText(json_record::TextWriter& w, const Point& point) {
    json_record::WriteMembers(w, [&](auto&& visit) { VisitMembers(point, visit); });
}
