#pragma once

#include <cstdint>
#include <vector>

// The MessagePack wire forms of LoginInfo, LoginResponse, EventItem, Parameter
// and MailBoxItem: each record is an array of its fields in a fixed order (see
// MessagePack.cpp), a missing record is nil, integers take their shortest form.
namespace ZTR::MessagePack {

// Defined for each record, std::vector<EventItem> (an event batch) and
// std::vector<std::optional<Parameter>>.
template <class T>
std::vector<uint8_t> Serialize(const T& value);

// Reads the value at the start of `bytes`; throws when they hold no T. Defined
// for std::optional of each record (nil gives nothing) and
// std::vector<std::optional<Parameter>>.
template <class T>
T Deserialize(const std::vector<uint8_t>& bytes);

}  // namespace ZTR::MessagePack
