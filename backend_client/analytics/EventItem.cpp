/*
 * Builds the name and text pairs of an analytics event. Numbers are turned into text once, when a
 * parameter is constructed, and AddParameter then replaces an earlier entry of the same name.
 */
#include "backend_client/analytics/EventItem.h"

#include <algorithm>
#include <charconv>

namespace ZTR {
namespace {

template <class Number>
std::string NumberText(Number value) {
    // Ample room: a 64-bit integer needs at most 20 characters and the shortest form of a double
    // about 24.
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

Parameter::Parameter(std::string name, std::string value)
    : name(std::move(name)), value(std::move(value)) {}

Parameter::Parameter(std::string name, int64_t value)
    : name(std::move(name)), value(NumberText(value)) {}

Parameter::Parameter(std::string name, double value)
    : name(std::move(name)), value(NumberText(value)) {}

void EventItem::AddParameter(Parameter parameter) {
    auto same = std::find_if(parameters.begin(), parameters.end(), [&](const auto& existing) {
        // Empty places are tested for first, since they have no name to compare.
        return existing && existing->name == parameter.name;
    });
    // Erased before the append, which may reallocate the list and invalidate the iterator. Adding
    // a to a, b, c gives b, c, a.
    if (same != parameters.end()) parameters.erase(same);
    parameters.emplace_back(std::move(parameter));
}

}  // namespace ZTR
