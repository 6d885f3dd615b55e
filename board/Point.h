#pragma once

#include <nlohmann/json.hpp>
#include <string>

// A board cell: column X and row Y. The inventory marks items that are off
// the board with (999, 999).
struct Point {
    int X = 0;
    int Y = 0;

    Point() = default;
    Point(int X, int Y) : X(X), Y(Y) {}
    // From the linear index Y + MaxY * X of a board with MaxY rows.
    Point(int index, int MaxX, int MaxY);
    // From two integers joined by "_" ("3_5"); a part that is not a whole
    // number is logged and reads as 0.
    explicit Point(const std::string& text);

    bool operator==(const Point&) const = default;
    int ToArrayIndex(int MaxY) const { return Y + MaxY * X; }
    std::string ToString() const;
};

namespace json_record {
class TextObject;
class TextWriter;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, Point& point);
void ReadRecord(json_record::TextObject& j, Point& point);
void to_json(nlohmann::ordered_json& j, const Point& point);
// The record's JSON text written directly (json_record::WriteText).
void WriteRecordText(json_record::TextWriter& w, const Point& point);
