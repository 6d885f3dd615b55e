#include "core/SaveFile.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "core/GameData.h"
#include "core/JsonRecord.h"
#include "core/Utf8.h"
#include "engine/JsonInput.h"
#include "engine/Log.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes UTF-16 code units as UTF-8, one at a time: a high surrogate waits
// for its partner; a surrogate without one becomes U+FFFD. Each unit takes
// at most three bytes.
class Utf8Writer {
public:
    explicit Utf8Writer(char* out) : out_(out) {}
    char* end() const { return out_; }
    bool waiting() const { return high_ != 0; }
    // A unit below 0x80 while no surrogate waits.
    void Ascii(char unit) { *out_++ = unit; }
    void Unit(char16_t unit) {
        if (high_) {
            const char16_t high = std::exchange(high_, 0);
            if (unit >= 0xDC00 && unit < 0xE000) {
                out_ = utf8::Append(out_,
                                    0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
                return;
            }
            out_ = utf8::Append(out_, kReplacement);
        }
        if (unit >= 0xD800 && unit < 0xDC00) {
            high_ = unit;
        } else {
            out_ = utf8::Append(out_, unit >= 0xDC00 && unit < 0xE000 ? kReplacement : unit);
        }
    }
    void End() {
        if (std::exchange(high_, 0)) out_ = utf8::Append(out_, kReplacement);
    }

private:
    char* out_;
    char16_t high_ = 0;  // a high surrogate waiting for its partner
};

// XOR of UTF-8 text's UTF-16 code units with the key's (Utils::XOROperator),
// done as the units are decoded and written back as UTF-8, so the whole text
// is never held as UTF-16. False, with `error` saying where, for text that is
// not UTF-8.
bool XorUtf8(std::string_view text, std::u16string_view key, std::string& out, std::string& error) {
    if (key.empty()) engine::log::Error("XOROperator needs a key; the text is left as it is");
    const std::u16string_view units = key.empty() ? std::u16string_view(u"\0", 1) : key;
    // Every input byte makes at most one unit, and a unit at most three bytes.
    out.resize(text.size() * 3);
    Utf8Writer writer(out.data());
    size_t next = 0;  // the key unit for the next text unit
    auto scrambled = [&](char16_t u) {
        const char16_t k = units[next];
        next = next + 1 == units.size() ? 0 : next + 1;
        return static_cast<char16_t>(u ^ k);
    };
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 && units[next] < 0x80 && !writer.waiting()) {
            // Plain ASCII, the bulk of a record, stays one byte.
            writer.Ascii(static_cast<char>(scrambled(byte)));
            ++i;
            continue;
        }
        char32_t c;
        const int length = utf8::Decode(text, i, c);
        if (length == 0) {
            error = "not UTF-8 text at byte " + std::to_string(i);
            out.clear();
            return false;
        }
        if (c < 0x10000) {
            writer.Unit(scrambled(static_cast<char16_t>(c)));
        } else {
            c -= 0x10000;
            writer.Unit(scrambled(static_cast<char16_t>(0xD800 + (c >> 10))));
            writer.Unit(scrambled(static_cast<char16_t>(0xDC00 + (c & 0x3FF))));
        }
        i += static_cast<size_t>(length);
    }
    writer.End();
    out.resize(static_cast<size_t>(writer.end() - out.data()));
    return true;
}

// The key as UTF-16 units (settings are JSON text, so the key is UTF-8); none
// when it is not UTF-8.
std::u16string KeyUnits(std::string_view key) {
    std::u16string units;
    for (size_t i = 0; i < key.size();) {
        char32_t c;
        const int length = utf8::Decode(key, i, c);
        if (length == 0) return u"";
        if (c < 0x10000) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
        i += static_cast<size_t>(length);
    }
    return units;
}

// The JSON reader's errors end by quoting the text near the fault; the
// text is the player's record, so that part is left out.
std::string WithoutText(const std::string& error) {
    return error.substr(0, error.find("; last read:"));
}

// A save too long or too deep is refused before anything reads it.
bool WithinLimits(std::string_view json, std::string& error) {
    error = engine::CheckJsonLimits(json, engine::JsonSource::SaveFile);
    return error.empty();
}

}  // namespace

namespace {

void WriteJson(const GameData& data, std::string& text) {
    json_record::TextWriter writer(text);
    json_record::WriteText(writer, data);
}

}  // namespace

std::string SaveFile::ToJson(const GameData& data) {
    std::string text;
    WriteJson(data, text);
    return text;
}

std::optional<std::string> SaveFile::Unscramble(std::string_view bytes, std::string_view key,
                                                std::string& error) {
    std::string text;
    if (!XorUtf8(bytes, KeyUnits(key), text, error)) return std::nullopt;
    return text;
}

std::string SaveFile::Encode(const GameData& data, std::string_view key) {
    // The text's buffer is kept from one save to the next.
    static thread_local std::string text;
    text.clear();
    WriteJson(data, text);
    std::string bytes;
    std::string error;
    // The text is UTF-8 (bad UTF-8 in the record is replaced), so this cannot fail.
    XorUtf8(text, KeyUnits(key), bytes, error);
    return bytes;
}

std::optional<GameData> SaveFile::Decode(std::string_view bytes, std::string_view key,
                                         std::string& error) {
    auto json = Unscramble(bytes, key, error);
    if (!json) return std::nullopt;
    // Parse() holds the text to the save file's limits.
    auto record = json_record::Parse<GameData>(*json, error, engine::JsonSource::SaveFile);
    if (!record) error = WithoutText(error);
    return record;
}

std::optional<nlohmann::ordered_json> SaveFile::DecodeJson(std::string_view bytes,
                                                           std::string_view key,
                                                           std::string& error) {
    auto text = Unscramble(bytes, key, error);
    if (!text || !WithinLimits(*text, error)) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // bad syntax, or a number out of range
        error = WithoutText(e.what());
        return std::nullopt;
    }
}
