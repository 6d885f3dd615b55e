#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "backend_client/mail/MailBoxItem.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/MessagePack.h"

namespace ZTR {

// Turns an answer body into a T; may throw (ZTRSerializer catches).
template <class T>
class IResponseFormatter {
public:
    virtual ~IResponseFormatter() = default;
    virtual T Deserialize(const std::vector<uint8_t>& buffer) const = 0;
};

// The body as text ("" for an empty body).
class StringFormatter final : public IResponseFormatter<std::string> {
public:
    std::string Deserialize(const std::vector<uint8_t>& buffer) const override {
        return std::string(buffer.begin(), buffer.end());
    }
};

// Throws when `json` is a number with a fraction or exponent that a T cannot
// hold (converting it would be undefined): "1e24" as a 64-bit count.
template <class T>
void ExpectNumberInRange(const nlohmann::json& json) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!json.is_number_float()) return;
        const double value = json.get<double>();
        // 2 to the number of value bits: the first whole number past T's range.
        const double past = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lowest = std::is_signed_v<T> ? -past : 0.0;
        if (!(value >= lowest && value < past)) {
            throw std::runtime_error("the JSON number is out of the answer type's range");
        }
    }
}

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A JSON body. For a record (std::optional<Record>) members missing from the
// text keep the record's defaults, and an empty body gives nothing.
template <class T>
class JsonFormatter final : public IResponseFormatter<T> {
public:
    T Deserialize(const std::vector<uint8_t>& buffer) const override {
        if (buffer.empty()) return T{};
        const nlohmann::json json = JsonFields::ParseBody(buffer);
        if constexpr (kIsOptional<T>) {
            if (!json.is_object()) throw std::runtime_error("the JSON text is not an object");
            typename T::value_type record{};
            from_json(json, record);
            return record;
        } else {
            ExpectNumberInRange<T>(json);
            return json.template get<T>();
        }
    }
};

// A MessagePack body holding one T.
template <class T>
class MessagePackFormatter final : public IResponseFormatter<T> {
public:
    T Deserialize(const std::vector<uint8_t>& buffer) const override {
        return MessagePack::Deserialize<T>(buffer);
    }
};

namespace Formatters {

// The mail list, which travels as a JSON array: an empty body gives an empty list.
class MailBoxItemFormatter final : public IResponseFormatter<MailBoxItems> {
public:
    MailBoxItems Deserialize(const std::vector<uint8_t>& buffer) const override;
};

}  // namespace Formatters
}  // namespace ZTR
