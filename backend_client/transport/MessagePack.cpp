/*
 * Converts records to and from MessagePack arrays, driven by one table of member pointers per
 * record. Schema lists the fields, and the convert and pack adaptors walk that list, calling
 * ReadField or WriteField for each entry. Serialize and Deserialize only start the library, which
 * finds the adaptors by type, also for records inside lists and optionals. The order matters in
 * this source: schemas come before the adaptors, and the adaptors before the instantiations at the
 * end.
 */
#include "backend_client/transport/MessagePack.h"

#include <msgpack.hpp>
#include <optional>
#include <tuple>

#include "backend_client/analytics/EventItem.h"
#include "backend_client/mail/MailBoxItem.h"
#include "backend_client/session/LoginInfo.h"
#include "backend_client/session/LoginResponse.h"

namespace ZTR::MessagePack {

// A record's fields in wire order. Reading a shorter array leaves the
// remaining fields at the record's defaults; entries beyond the schema are
// skipped.
template <class Record>
struct Schema;

// The position in a tuple is the field's index on the wire. Swapping or inserting entries changes
// the meaning of existing data; a field added at the end stays readable, since shorter arrays
// leave it at its default.
template <>
struct Schema<Parameter> {
    static constexpr auto fields = std::make_tuple(&Parameter::name, &Parameter::value);
};

template <>
struct Schema<EventItem> {
    static constexpr auto fields = std::make_tuple(&EventItem::eventName, &EventItem::parameters);
};

template <>
struct Schema<LoginInfo> {
    static constexpr auto fields = std::make_tuple(
        &LoginInfo::appId, &LoginInfo::deviceId, &LoginInfo::version, &LoginInfo::os,
        &LoginInfo::pkName, &LoginInfo::sdkVersion, &LoginInfo::deviceName, &LoginInfo::deviceModel,
        &LoginInfo::deviceType, &LoginInfo::operatingSystemFamily, &LoginInfo::processorType,
        &LoginInfo::processorCount, &LoginInfo::systemMemorySize, &LoginInfo::userClassify,
        &LoginInfo::loginDate, &LoginInfo::countryCode, &LoginInfo::installChannel,
        &LoginInfo::utcOffset);
};

template <>
struct Schema<LoginResponse> {
    static constexpr auto fields = std::make_tuple(
        &LoginResponse::accessToken, &LoginResponse::utcTime, &LoginResponse::userId,
        &LoginResponse::logBatchSize, &LoginResponse::delayTimeSendScore,
        &LoginResponse::delaySendTimePlay, &LoginResponse::isTest, &LoginResponse::isNew,
        &LoginResponse::allowTracking, &LoginResponse::createdAt);
};

template <>
struct Schema<MailBoxItem> {
    static constexpr auto fields = std::make_tuple(
        &MailBoxItem::id, &MailBoxItem::title, &MailBoxItem::body, &MailBoxItem::type,
        &MailBoxItem::reward, &MailBoxItem::link, &MailBoxItem::createdAt);
};

// True only for a type with a Schema specialization, because the primary template has no
// definition. It selects the two adaptors below, so a new record needs a schema but no adaptor of
// its own.
template <class T>
concept WireRecord = requires {
    Schema<T>::fields;
};

namespace {

// Texts and lists cannot be null here: nil reads as empty.
void ReadField(const msgpack::object& entry, std::string& field) {
    if (entry.is_nil()) {
        field.clear();
    } else if (entry.type == msgpack::type::STR) {
        // Only STR gets this far. The library's own conversion would also take binary data as a
        // string, which the type test rules out.
        entry.convert(field);
    } else {
        throw msgpack::type_error();
    }
}

// A template, so the element's reader is looked up where the list is read.
template <class Element>
void ReadField(const msgpack::object& entry, std::vector<Element>& field) {
    if (entry.is_nil()) {
        field.clear();
    } else {
        // Goes back into the library for each element, so a list of records reaches the record
        // adaptor again.
        entry.convert(field);
    }
}

// Reads the number behind the enum. A value without an enumerator is kept as it is, so code that
// switches on the field must expect unknown values.
template <class Field>
requires std::is_enum_v<Field>
void ReadField(const msgpack::object& entry, Field& field) {
    std::underlying_type_t<Field> value{};
    entry.convert(value);
    field = static_cast<Field>(value);
}

// Unlike texts and lists, a number or bool has no reading for nil: convert throws, as it does for
// an integer too large for the field.
template <class Field>
requires std::is_arithmetic_v<Field>
void ReadField(const msgpack::object& entry, Field& field) {
    entry.convert(field);
}

// Enums go out as their underlying number, the form the enum reader expects; lists and other
// values are left to the library's packer.
template <class Stream, class Field>
void WriteField(msgpack::packer<Stream>& out, const Field& field) {
    if constexpr (std::is_enum_v<Field>) {
        out.pack(static_cast<std::underlying_type_t<Field>>(field));
    } else {
        out.pack(field);
    }
}

}  // namespace
}  // namespace ZTR::MessagePack

namespace msgpack {
// Adaptors are found only in the library's own versioned namespace, so the specializations have to
// be placed inside it.
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
    namespace adaptor {

    template <ZTR::MessagePack::WireRecord Record>
    struct convert<Record> {
        const msgpack::object& operator()(const msgpack::object& in, Record& record) const {
            if (in.type != msgpack::type::ARRAY) throw msgpack::type_error();
            // Clears what the caller's record held before, so fields beyond a short array get
            // defaults and not old values.
            record = Record{};
            std::apply(
                [&](auto... fields) {
                    // The comma fold runs left to right, which keeps `index` in step with the
                    // schema. For a Parameter sent as a one-entry array, index 0 fills `name`, and
                    // at index 1 the size test fails, so `value` keeps its default.
                    uint32_t index = 0;
                    (
                        [&] {
                            if (index < in.via.array.size) {
                                ZTR::MessagePack::ReadField(in.via.array.ptr[index],
                                                            record.*fields);
                            }
                            ++index;
                        }(),
                        ...);
                },
                ZTR::MessagePack::Schema<Record>::fields);
            return in;
        }
    };

    template <ZTR::MessagePack::WireRecord Record>
    struct pack<Record> {
        template <class Stream>
        msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                            const Record& record) const {
            constexpr auto& fields = ZTR::MessagePack::Schema<Record>::fields;
            // The count comes from the schema and must equal the number of values written next, or
            // the reader would take following data as fields. A Parameter is announced as an array
            // of 2.
            out.pack_array(std::tuple_size_v<std::decay_t<decltype(fields)>>);
            std::apply(
                [&](auto... field) { (ZTR::MessagePack::WriteField(out, record.*field), ...); },
                fields);
            return out;
        }
    };

    }  // namespace adaptor
}
}  // namespace msgpack

namespace ZTR::MessagePack {

namespace {
// Nesting deeper than this is refused rather than read.
constexpr std::size_t kMaxDepth = 500;
}  // namespace

template <class T>
std::vector<uint8_t> Serialize(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    const auto* data = reinterpret_cast<const uint8_t*>(buffer.data());
    return std::vector<uint8_t>(data, data + buffer.size());
}

template <class T>
T Deserialize(const std::vector<uint8_t>& bytes) {
    // Every element takes at least one byte, so no count may pass the input's
    // length: a five-byte header must not ask for gigabytes up front.
    const auto most = static_cast<std::size_t>(bytes.size());
    // The five equal limits cover arrays, maps, strings, binary and extension data. With 5 input
    // bytes, a header that claims 1000 entries is refused. Empty input throws as well.
    msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()),
                                                    bytes.size(), nullptr, nullptr, limit);
    // The handle owns the memory the parsed object points into, so the T is built before the
    // handle goes.
    return handle.get().as<T>();
}

// The templates are defined in this source only, so a type used elsewhere must be listed here or
// the program does not link.
template std::vector<uint8_t> Serialize(const Parameter&);
template std::vector<uint8_t> Serialize(const EventItem&);
template std::vector<uint8_t> Serialize(const LoginInfo&);
template std::vector<uint8_t> Serialize(const LoginResponse&);
template std::vector<uint8_t> Serialize(const MailBoxItem&);
template std::vector<uint8_t> Serialize(const std::vector<EventItem>&);
template std::vector<uint8_t> Serialize(const std::vector<std::optional<Parameter>>&);

template std::optional<Parameter> Deserialize(const std::vector<uint8_t>&);
template std::optional<EventItem> Deserialize(const std::vector<uint8_t>&);
template std::optional<LoginInfo> Deserialize(const std::vector<uint8_t>&);
template std::optional<LoginResponse> Deserialize(const std::vector<uint8_t>&);
template std::optional<MailBoxItem> Deserialize(const std::vector<uint8_t>&);
template std::vector<std::optional<Parameter>> Deserialize(const std::vector<uint8_t>&);

}  // namespace ZTR::MessagePack
