/*
 * Converts single JSON values strictly: a value of the wrong kind or range throws FormatError and
 * is not replaced by a default.
 */
#include "core/JsonRecord.h"

#include <cmath>

namespace json_record {

void Read(const nlohmann::json& j, int& out) {
    // The range is compared on the JSON value itself, because get<int> would narrow a larger
    // number without complaint. So 3000000000 is refused.
    if (j.is_number_integer() && j >= std::numeric_limits<int>::min() &&
        j <= std::numeric_limits<int>::max()) {
        out = j.get<int>();
        return;
    }
    // A whole number written as a fraction is accepted: 5.0 gives 5, while 5.5 throws.
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(d);
            return;
        }
    }
    throw FormatError("", "expected a whole number");
}

void Read(const nlohmann::json& j, float& out) {
    double d = 0;
    Read(j, d);
    out = static_cast<float>(d);
    // A number can fit a double but not a float: 1e39 becomes infinite in the conversion and is
    // refused here.
    if (!std::isfinite(out)) throw FormatError("", "number out of range");
}

void Read(const nlohmann::json& j, double& out) {
    if (!j.is_number()) throw FormatError("", "expected a number");
    out = j.get<double>();
}

void Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) throw FormatError("", "expected true or false");
    out = j.get<bool>();
}

void Read(const nlohmann::json& j, std::string& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
    } else if (j.is_number()) {
        // A number is accepted where text is expected, so 12 is read as "12"; true, null, arrays
        // and objects throw.
        out = j.dump();
    } else {
        throw FormatError("", "expected text");
    }
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error,
                                        engine::JsonSource source) {
    return engine::ParseJsonInput(text, source, error);
}

}  // namespace json_record
