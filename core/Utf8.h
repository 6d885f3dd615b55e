#pragma once

#include <cstddef>
#include <string_view>

// Strict UTF-8: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
namespace utf8 {

// Decodes the code point at `text[i]`; its length in bytes, or 0 when the
// bytes there are not UTF-8.
int Decode(std::string_view text, size_t i, char32_t& c);

// Writes `c` as UTF-8 at `out` (room for four bytes); returns the end.
char* Append(char* out, char32_t c);

}  // namespace utf8
