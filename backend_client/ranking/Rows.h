#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

// Leaderboard players travel as rows of text fields separated by "|", with no
// escaping and empty fields allowed.
namespace ZTR::Rows {

// The fields of `row`, empty ones kept.
inline std::vector<std::string_view> Split(std::string_view row) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t bar = row.find('|', start);
        fields.push_back(row.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) return fields;
        start = bar + 1;
    }
}

// The field at `index`, or "" past the row's end.
inline std::string_view Field(const std::vector<std::string_view>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

// The field as a decimal number; 0 when it is none or does not fit.
template <class Number>
Number ToNumber(std::string_view field) {
    Number value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() ? value : 0;
}

}  // namespace ZTR::Rows
