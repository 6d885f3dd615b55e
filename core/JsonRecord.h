#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonTextReader.h"
#include "engine/JsonInput.h"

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

// The readers of composite values, declared first so that each can read the others.
template <class E>
requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& out);
template <class R>
void Read(const nlohmann::json& j, std::shared_ptr<R>& out);
template <class T>
void Read(const nlohmann::json& j, std::optional<T>& out);
template <class T>
void Read(const nlohmann::json& j, std::vector<T>& out);
template <class T, size_t N>
void Read(const nlohmann::json& j, std::array<T, N>& out);

template <class R>
requires requires(const nlohmann::json& j, R& r) {
    ReadRecord(j, r);
}
void Read(const nlohmann::json& j, R& out) {
    if (!j.is_object()) throw FormatError("", "expected an object");
    ReadRecord(j, out);
}

// Enumerations are their integer values.
template <class E>
requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& out) {
    std::underlying_type_t<E> value{};
    Read(j, value);
    out = static_cast<E>(value);
}

// A record held by reference: a fresh one is made and read.
template <class R>
void Read(const nlohmann::json& j, std::shared_ptr<R>& out) {
    auto record = std::make_shared<R>();
    Read(j, *record);
    out = std::move(record);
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

// A fixed-length array: a list of exactly that many elements.
template <class T, size_t N>
void Read(const nlohmann::json& j, std::array<T, N>& out) {
    if (!j.is_array() || j.size() != N) {
        throw FormatError("", "expected a list of " + std::to_string(N));
    }
    std::vector<T> items;
    Read(j, items);
    std::copy(items.begin(), items.end(), out.begin());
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

// Writing records. A record type R offers `to_json(nlohmann::ordered_json&,
// const R&)` (found by argument lookup) that writes its members in their
// order; Write() adds what nlohmann leaves out: enumerations as integers,
// records held by reference, and an optional that is not set as null.
template <class T>
void Write(nlohmann::ordered_json& out, const T& value);
template <class R>
void Write(nlohmann::ordered_json& out, const std::shared_ptr<R>& value);
template <class T>
void Write(nlohmann::ordered_json& out, const std::optional<T>& value);
template <class T>
void Write(nlohmann::ordered_json& out, const std::vector<T>& values);
template <class T, size_t N>
void Write(nlohmann::ordered_json& out, const std::array<T, N>& values);

template <class T>
void Write(nlohmann::ordered_json& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else {
        out = value;
    }
}

// What a pointer or an optional holds, or null.
template <class Holder>
void WriteHeld(nlohmann::ordered_json& out, const Holder& holder) {
    if (holder) {
        Write(out, *holder);
    } else {
        out = nullptr;
    }
}

template <class R>
void Write(nlohmann::ordered_json& out, const std::shared_ptr<R>& value) {
    WriteHeld(out, value);
}

template <class T>
void Write(nlohmann::ordered_json& out, const std::optional<T>& value) {
    WriteHeld(out, value);
}

template <class T>
void Write(nlohmann::ordered_json& out, const std::vector<T>& values) {
    out = nlohmann::ordered_json::array();
    for (const T& value : values) Write(out.emplace_back(), value);
}

template <class T, size_t N>
void Write(nlohmann::ordered_json& out, const std::array<T, N>& values) {
    Write(out, std::vector<T>(values.begin(), values.end()));
}

// The same reading straight from text (JsonTextReader.h): a record type R
// offers `void ReadRecord(json_record::TextObject&, R&)` too, reading the
// same members in the same order, and Parse() takes the fast way for it.
template <class E>
requires std::is_enum_v<E>
void Read(TextReader& r, E& out);
template <class R>
void Read(TextReader& r, std::shared_ptr<R>& out);
template <class T>
void Read(TextReader& r, std::optional<T>& out);
template <class T>
void Read(TextReader& r, std::vector<T>& out);
template <class T, size_t N>
void Read(TextReader& r, std::array<T, N>& out);

template <class R>
concept ReadableFromText = requires(TextObject& object, R& record) {
    ReadRecord(object, record);
};

template <class R>
requires ReadableFromText<R>
void Read(TextReader& r, R& out) {
    r.Expect('{');
    TextObject object(r);
    ReadRecord(object, out);
    if (!object.Done()) throw TextReadDeclined{};
}

template <class E>
requires std::is_enum_v<E>
void Read(TextReader& r, E& out) {
    std::underlying_type_t<E> value{};
    Read(r, value);
    out = static_cast<E>(value);
}

template <class R>
void Read(TextReader& r, std::shared_ptr<R>& out) {
    auto record = std::make_shared<R>();
    Read(r, *record);
    out = std::move(record);
}

template <class T>
void Read(TextReader& r, std::optional<T>& out) {
    T value{};
    Read(r, value);
    out = std::move(value);
}

template <class T>
void Read(TextReader& r, std::vector<T>& out) {
    r.Expect('[');
    std::vector<T> items;
    if (!r.Take(']')) {
        do {
            Read(r, items.emplace_back());
        } while (r.Take(','));
        r.Expect(']');
    }
    out = std::move(items);
}

template <class T, size_t N>
void Read(TextReader& r, std::array<T, N>& out) {
    std::vector<T> items;
    Read(r, items);
    if (items.size() != N) throw TextReadDeclined{};
    std::copy(items.begin(), items.end(), out.begin());
}

// The member the text holds next, when it has `key`; a null keeps the default.
template <class T>
void Member(TextObject& object, const char* key, T& out) {
    if (!object.At(key)) return;
    if (!object.reader().TakeNull()) Read(object.reader(), out);
    object.Next();
}

// Whether the object holds `key` as null (the text reader moves past it).
inline bool NullMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_null();
}
inline bool NullMember(TextObject& object, const char* key) {
    if (!object.At(key) || !object.reader().TakeNull()) return false;
    object.Next();
    return true;
}

// Visitors for a record's member list, `VisitMembers(record, visit)` calling
// `visit(key, member)` for each member in order: one reads every member from
// an object (a tree's or a text's), the other writes them into one.
template <class Object>
struct MemberReader {
    Object& object;
    template <class T>
    void operator()(const char* key, T& member) const {
        Member(object, key, member);
    }
};
template <class Object>
MemberReader(Object&) -> MemberReader<Object>;

struct MemberWriter {
    // Starts `out` as an empty object.
    explicit MemberWriter(nlohmann::ordered_json& out) : object(out) {
        object = nlohmann::ordered_json::object();
    }
    nlohmann::ordered_json& object;
    template <class T>
    void operator()(const char* key, const T& member) const {
        Write(object[key], member);
    }
};

// Writing a value's compact JSON text straight into a string, with the same
// bytes as the dump of Write()'s tree (UTF-8 kept, bad UTF-8 replaced) but
// without building the tree. A record type R may offer
// `void WriteRecordText(json_record::TextWriter&, const R&)` (found by
// argument lookup) that calls WriteMembers() over its member list; any other
// value is written through its tree.
class TextWriter {
public:
    explicit TextWriter(std::string& out)
        : out_(out),
          serializer_(std::make_shared<nlohmann::detail::output_string_adapter<char>>(out), ' ',
                      nlohmann::ordered_json::error_handler_t::replace) {}

    std::string& out() { return out_; }
    // A value through nlohmann's own serializer.
    void Dump(const nlohmann::ordered_json& value) { serializer_.dump(value, false, false, 0); }
    // Text that needs no escape goes as it is.
    void String(std::string_view text) {
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        });
        if (!plain) return Dump(nlohmann::ordered_json(text));
        out_.push_back('"');
        out_.append(text);
        out_.push_back('"');
    }

private:
    std::string& out_;
    nlohmann::detail::serializer<nlohmann::ordered_json> serializer_;
};

template <class T>
void WriteText(TextWriter& w, const T& value);
template <class R>
void WriteText(TextWriter& w, const std::shared_ptr<R>& value);
template <class T>
void WriteText(TextWriter& w, const std::optional<T>& value);
template <class T>
void WriteText(TextWriter& w, const std::vector<T>& values);

template <class T>
void WriteText(TextWriter& w, const T& value) {
    if constexpr (requires { WriteRecordText(w, value); }) {
        WriteRecordText(w, value);
    } else if constexpr (std::is_enum_v<T>) {
        w.Dump(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.String(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        w.Dump(value);
    } else {
        nlohmann::ordered_json tree;
        Write(tree, value);
        w.Dump(tree);
    }
}

template <class Holder>
void WriteHeldText(TextWriter& w, const Holder& holder) {
    if (holder) {
        WriteText(w, *holder);
    } else {
        w.out().append("null");
    }
}

template <class R>
void WriteText(TextWriter& w, const std::shared_ptr<R>& value) {
    WriteHeldText(w, value);
}

template <class T>
void WriteText(TextWriter& w, const std::optional<T>& value) {
    WriteHeldText(w, value);
}

template <class T>
void WriteText(TextWriter& w, const std::vector<T>& values) {
    w.out().push_back('[');
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) w.out().push_back(',');
        WriteText(w, values[i]);
    }
    w.out().push_back(']');
}

// An object of the members `visitMembers(visit)` hands to `visit(key, member)`,
// in that order. The keys are the record's own names, plain ASCII.
template <class VisitMembers>
void WriteMembers(TextWriter& w, VisitMembers&& visitMembers) {
    w.out().push_back('{');
    bool first = true;
    visitMembers([&](const char* key, const auto& member) {
        if (!first) w.out().push_back(',');
        first = false;
        w.out().push_back('"');
        w.out().append(key);
        w.out().append("\":");
        WriteText(w, member);
    });
    w.out().push_back('}');
}

// Parses `text` from `source` as JSON, refusing it past the source's length
// and nesting limits; on failure `error` says why and where.
std::optional<nlohmann::json> ParseJson(
    std::string_view text, std::string& error,
    engine::JsonSource source = engine::JsonSource::RemoteConfiguration);

// A record read straight from `text` (kept within the source's size limit);
// none when the text reader declines it.
template <class T>
std::optional<T> ReadFromText(std::string_view text, engine::JsonSource source) {
    if (text.size() > engine::LimitsFor(source).maxBytes) return std::nullopt;
    try {
        TextReader reader(text);
        T value{};
        Read(reader, value);
        reader.End();
        return value;
    } catch (const TextReadDeclined&) {
    } catch (const FormatError&) {  // a record's own check: the tree reader says it again
    }
    return std::nullopt;
}

// Parses `text` into a T; on failure `error` says what is wrong and where.
template <class T>
std::optional<T> Parse(std::string_view text, std::string& error,
                       engine::JsonSource source = engine::JsonSource::RemoteConfiguration) {
    if constexpr (ReadableFromText<T>) {
        if (auto value = ReadFromText<T>(text, source)) return value;
    }
    auto json = ParseJson(text, error, source);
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
