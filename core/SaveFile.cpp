#include "core/SaveFile.h"

#include <cstdint>

#include "core/GameData.h"
#include "core/JsonRecord.h"
#include "core/Utils.h"
#include "engine/JsonInput.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Strict UTF-8 to UTF-16: no overlong forms, no encoded surrogates, nothing
// above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text, std::string& error) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80                   ? 1
                     : lead >= 0xC2 && lead < 0xE0 ? 2
                     : lead >= 0xE0 && lead < 0xF0 ? 3
                     : lead >= 0xF0 && lead < 0xF5 ? 4
                                                   : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        valid = valid && !(length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) &&
                !(length == 4 && (c < 0x10000 || c > 0x10FFFF));
        if (!valid) {
            error = "not UTF-8 text at byte " + std::to_string(i);
            return std::nullopt;
        }
        AppendUtf16(out, c);
        i += static_cast<size_t>(length);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// The key as UTF-16 units. Settings are JSON text, so the key is UTF-8.
std::u16string KeyUnits(std::string_view key) {
    std::string error;
    return Utf8ToUtf16(key, error).value_or(u"");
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

std::string SaveFile::ToJson(const GameData& data) {
    return nlohmann::ordered_json(data).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::string> SaveFile::Unscramble(std::string_view bytes, std::string_view key,
                                                std::string& error) {
    auto units = Utf8ToUtf16(bytes, error);
    if (!units) return std::nullopt;
    return Utf16ToUtf8(Utils::XOROperator(*units, KeyUnits(key)));
}

std::string SaveFile::Encode(const GameData& data, std::string_view key) {
    std::string error;
    // ToJson writes UTF-8 only, so the conversion cannot fail.
    const std::u16string units = Utf8ToUtf16(ToJson(data), error).value_or(u"");
    return Utf16ToUtf8(Utils::XOROperator(units, KeyUnits(key)));
}

std::optional<GameData> SaveFile::Decode(std::string_view bytes, std::string_view key,
                                         std::string& error) {
    auto json = Unscramble(bytes, key, error);
    if (!json || !WithinLimits(*json, error)) return std::nullopt;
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
