#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZTR {

// One name/value pair of an analytics event. Numbers are stored as their text,
// written the same way whatever the device's language.
struct Parameter {
    std::string name;
    std::string value;

    Parameter() = default;
    Parameter(std::string name, std::string value);
    Parameter(std::string name, int value) : Parameter(std::move(name), int64_t{value}) {}
    Parameter(std::string name, int64_t value);
    // The shortest text that reads back as the same number ("0.018829", "1e+21").
    Parameter(std::string name, double value);
};

// One analytics event. A parameter list read from the wire may hold empty
// places where the sender wrote nil.
struct EventItem {
    std::string eventName;
    std::vector<std::optional<Parameter>> parameters;

    EventItem() = default;
    explicit EventItem(std::string eventName) : eventName(std::move(eventName)) {}
    EventItem(std::string eventName, std::vector<std::optional<Parameter>> parameters)
        : eventName(std::move(eventName)), parameters(std::move(parameters)) {}

    // Appends `parameter`, first removing the earlier one of the same name, so
    // a replaced parameter moves to the end.
    void AddParameter(Parameter parameter);
};

}  // namespace ZTR
