#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading configuration records from JSON text. A record type R offers
// `void ReadRecord(const nlohmann::json&, R&)` (found by argument lookup)
// that reads its members with Member(); a member that is absent or null keeps
// the record's default, one of the wrong form is an error that names where it
// is ("[3].DropItem[0].Value: expected text").
namespace json_record {

class FormatError : public std::runtime_error {
public:
    FormatError(std::string path, const std::string& problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem),
          path_(std::move(path)),
          problem_(problem) {}

    // The same error seen from the enclosing member or element.
    FormatError Within(const std::string& outer) const {
        if (path_.empty()) return FormatError(outer, problem_);
        return FormatError(outer + (path_.front() == '[' ? "" : ".") + path_, problem_);
    }

private:
    std::string path_;
    std::string problem_;
};

// Whole numbers for ints, any number for floats, true or false for bools, and
// text for strings (a number is taken as its JSON text, as a lenient object
// reader would).
void Read(const nlohmann::json& j, int& out);
void Read(const nlohmann::json& j, float& out);
void Read(const nlohmann::json& j, double& out);
void Read(const nlohmann::json& j, bool& out);
void Read(const nlohmann::json& j, std::string& out);

template <class R>
requires requires(const nlohmann::json& j, R& r) {
    ReadRecord(j, r);
}
void Read(const nlohmann::json& j, R& out) {
    if (!j.is_object()) throw FormatError("", "expected an object");
    ReadRecord(j, out);
}

template <class T>
void Read(const nlohmann::json& j, std::optional<T>& out) {
    T value{};
    Read(j, value);
    out = std::move(value);
}

template <class T>
void Read(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) throw FormatError("", "expected a list");
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            Read(j[i], items[i]);
        } catch (const FormatError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
    out = std::move(items);
}

template <class T>
void Member(const nlohmann::json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    try {
        Read(*it, out);
    } catch (const FormatError& e) {
        throw e.Within(key);
    }
}

// Parses `text` as JSON; on failure `error` says why and where.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

// Parses `text` into a T; on failure `error` says what is wrong and where.
template <class T>
std::optional<T> Parse(std::string_view text, std::string& error) {
    auto json = ParseJson(text, error);
    if (!json) return std::nullopt;
    T value{};
    try {
        Read(*json, value);
    } catch (const FormatError& e) {
        error = e.what();
        return std::nullopt;
    }
    return value;
}

}  // namespace json_record
