/*
 * Pulls JSON values from a text through one cursor, pos_, which moves forward and never back.
 * TextReader cuts out tokens, the Read() overloads turn them into C++ values, and TextObject steps
 * through an object's members on the same reader. Because the cursor is shared, a member's value
 * must be consumed before Next() looks for the comma or closing brace. Text that doesn't fit ends
 * in a thrown TextReadDeclined, which may leave the target partly filled.
 */
#include "core/JsonTextReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/Utf8.h"

namespace json_record {
namespace {

[[noreturn]] void Decline() {
    throw TextReadDeclined{};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of four hex digits at `text[i]`, or -1.
int Hex4(std::string_view text, size_t i) {
    // An escape cut short by the end of the text gives -1 too. For "00e9" the value runs 0, 0, 14,
    // 14 * 16 + 9 = 233.
    if (i + 4 > text.size()) return -1;
    int value = 0;
    for (size_t k = i; k < i + 4; ++k) {
        const char c = text[k];
        const int digit = IsDigit(c)             ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

template <class Number>
Number Parsed(std::string_view token) {
    Number value{};
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars stops quietly at the first character it can't use, so the end is checked as well
    // as the error code, which covers numbers out of range.
    if (ec != std::errc() || end != token.data() + token.size()) Decline();
    return value;
}

// A whole number's text as the tree reader keeps it: negative ones as 64-bit
// signed, others as unsigned; one past those ranges is left to the tree reader.
template <class Take>
void WholeNumber(std::string_view token, Take&& take) {
    // front() needs a token that isn't empty; Number() returns at least one digit.
    if (token.front() == '-') {
        take(Parsed<int64_t>(token));
    } else {
        take(Parsed<uint64_t>(token));
    }
}

}  // namespace

void TextReader::SkipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

void TextReader::End() {
    SkipSpace();
    if (pos_ != text_.size()) Decline();
}

void TextReader::Expect(char c) {
    if (!Take(c)) Decline();
}

bool TextReader::Take(char c) {
    SkipSpace();
    // On a mismatch only the whitespace is consumed, so a caller can try another character at the
    // same place.
    if (pos_ == text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
}

bool TextReader::TakeNull() {
    SkipSpace();
    // Near the end substr gives a shorter piece, which compares unequal. What follows the word
    // isn't checked here: "nullx" leaves "x" for the next Expect() or End() to decline.
    if (text_.substr(pos_, 4) != "null") return false;
    pos_ += 4;
    return true;
}

bool TextReader::Bool() {
    SkipSpace();
    if (text_.substr(pos_, 4) == "true") {
        pos_ += 4;
        return true;
    }
    if (text_.substr(pos_, 5) != "false") Decline();
    pos_ += 5;
    return false;
}

std::string_view TextReader::Number(bool& whole) {
    SkipSpace();
    const size_t start = pos_;
    // At least one digit is required, so "-", "1." and "1e" decline.
    auto digits = [&] {
        const size_t first = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        if (pos_ == first) Decline();
    };
    auto next = [&](char c) { return pos_ < text_.size() && text_[pos_] == c; };
    if (next('-')) ++pos_;
    // A leading zero stands alone: "012" yields the token "0", and the "12" left behind fails at
    // the next punctuation.
    if (next('0')) {
        ++pos_;
    } else {
        digits();
    }
    // Judged by spelling, not value: "-12" is whole, "1.0" and "1e3" are not.
    whole = true;
    if (next('.')) {
        ++pos_;
        digits();
        whole = false;
    }
    if (next('e') || next('E')) {
        ++pos_;
        if (next('+') || next('-')) ++pos_;
        digits();
        whole = false;
    }
    return text_.substr(start, pos_ - start);
}

bool TextReader::PlainString(std::string_view& text) {
    SkipSpace();
    if (pos_ == text_.size() || text_[pos_] != '"') Decline();
    const size_t start = ++pos_;
    while (pos_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            // A view into the source text, not a copy, so it is valid only while that text lives.
            text = text_.substr(start, pos_ - start);
            ++pos_;
            return true;
        }
        if (c == '\\') break;
        if (c < 0x20) Decline();
        if (c < 0x80) {
            ++pos_;
            continue;
        }
        char32_t code;
        const int length = utf8::Decode(text_, pos_, code);
        if (length == 0) Decline();
        pos_ += static_cast<size_t>(length);
    }
    // Reached at a backslash, where pos_ stays for String() to go on from, or at the end of the
    // text with no closing quote; both return false with the part read so far.
    text = text_.substr(start, pos_ - start);
    return false;
}

void TextReader::String(std::string& out) {
    std::string_view plain;
    const bool done = PlainString(plain);
    out.assign(plain);
    if (done) return;
    // The rest, with escapes.
    while (pos_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return;
        }
        if (c < 0x20) Decline();
        if (c != '\\') {
            const int length = c < 0x80 ? 1 : [&] {
                char32_t code;
                return utf8::Decode(text_, pos_, code);
            }();
            if (length == 0) Decline();
            out.append(text_.substr(pos_, static_cast<size_t>(length)));
            pos_ += static_cast<size_t>(length);
            continue;
        }
        // Steps over the backslash; the text may end right there.
        if (++pos_ == text_.size()) Decline();
        const char escape = text_[pos_++];
        switch (escape) {
            case '"':
            case '\\':
            case '/':
                out.push_back(escape);
                continue;
            case 'b':
                out.push_back('\b');
                continue;
            case 'f':
                out.push_back('\f');
                continue;
            case 'n':
                out.push_back('\n');
                continue;
            case 'r':
                out.push_back('\r');
                continue;
            case 't':
                out.push_back('\t');
                continue;
            case 'u':
                break;
            default:
                Decline();
        }
        const int unit = Hex4(text_, pos_);
        // A low surrogate can't come first; without its high half it names no character.
        if (unit < 0 || (unit >= 0xDC00 && unit < 0xE000)) Decline();
        pos_ += 4;
        char32_t code = static_cast<char32_t>(unit);
        if (unit >= 0xD800 && unit < 0xDC00) {
            // A high surrogate must be followed by its low one.
            if (text_.substr(pos_, 2) != "\\u") Decline();
            const int low = Hex4(text_, pos_ + 2);
            // Hex4's -1 for bad digits also falls below 0xDC00 and declines here.
            if (low < 0xDC00 || low >= 0xE000) Decline();
            pos_ += 6;
            code = 0x10000 + ((code - 0xD800) << 10) + static_cast<char32_t>(low - 0xDC00);
        }
        char bytes[4];
        out.append(bytes, static_cast<size_t>(utf8::Append(bytes, code) - bytes));
    }
    // The text ended before the closing quote.
    Decline();
}

std::string_view TextReader::Key() {
    std::string_view key;
    if (!PlainString(key)) Decline();
    Expect(':');
    return key;
}

TextObject::TextObject(TextReader& reader) : reader_(reader) {
    // The first key is read ahead so that At() can compare it at once; an empty object is done
    // from the start.
    if (reader_.Take('}')) {
        done_ = true;
    } else {
        key_ = reader_.Key();
    }
}

void TextObject::Next() {
    if (reader_.Take(',')) {
        // A key must follow the comma, so a trailing one, as in {"a":1,}, declines.
        key_ = reader_.Key();
    } else {
        reader_.Expect('}');
        done_ = true;
    }
}

void Read(TextReader& r, int& out) {
    bool whole = false;
    const std::string_view token = r.Number(whole);
    if (whole) {
        WholeNumber(token, [&](auto value) {
            // The value is a 64-bit signed or unsigned number; in_range compares it without
            // wrapping, so 3000000000 declines instead of turning negative.
            if (!std::in_range<int>(value)) Decline();
            out = static_cast<int>(value);
        });
        return;
    }
    const auto d = Parsed<double>(token);
    // Whole values in other spellings pass: "1e3" gives 1000, while "1.5" and "1e10" decline. The
    // range must be checked before the cast, which is undefined for a double outside int.
    if (std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        Decline();
    }
    out = static_cast<int>(d);
}

void Read(TextReader& r, double& out) {
    bool whole = false;
    const std::string_view token = r.Number(whole);
    if (whole) {
        // Goes through a 64-bit integer first, so 18446744073709551616 declines although a double
        // could hold it.
        WholeNumber(token, [&](auto value) { out = static_cast<double>(value); });
    } else {
        out = Parsed<double>(token);
    }
}

void Read(TextReader& r, float& out) {
    double d = 0;
    Read(r, d);
    out = static_cast<float>(d);
    // "1e39" is finite as a double but too large for a float.
    if (!std::isfinite(out)) Decline();
}

void Read(TextReader& r, bool& out) {
    out = r.Bool();
}

void Read(TextReader& r, std::string& out) {
    r.String(out);
}

}  // namespace json_record
