/*
 * Cleans a typed player name: the text is split into whole UTF-8 characters, unwanted ones are
 * dropped, and the rest is trimmed and cut to a length counted in characters, not bytes.
 */
#include "online/PlayerName.h"

#include <vector>

namespace {

// The UTF-8 characters of `text`, each whole; broken sequences are left out.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // Only one byte is skipped, so reading resumes at the next possible start. In E2 82 41 the
        // third byte is no continuation byte: E2 and then 82 are dropped, and 41 ("A") is kept.
        if (!whole) {
            ++i;
            continue;
        }
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool IsDropped(const std::string& character) {
    if (character.size() == 2) {  // the C1 controls, U+0080 to U+009F
        return static_cast<unsigned char>(character[0]) == 0xC2 &&
               static_cast<unsigned char>(character[1]) < 0xA0;
    }
    // Characters of three or four bytes are always kept; of the single bytes, controls and '|' go.
    if (character.size() != 1) return false;
    const auto c = static_cast<unsigned char>(character[0]);
    return c < 0x20 || c == 0x7F || c == '|';
}

}  // namespace

std::string CleanPlayerName(const std::string& text) {
    std::vector<std::string> kept;
    for (std::string& character : Characters(text)) {
        if (!IsDropped(character)) kept.push_back(std::move(character));
    }
    size_t first = 0, last = kept.size();
    while (first < last && kept[first] == " ") ++first;
    while (last > first && kept[last - 1] == " ") --last;
    // Cut after trimming, so leading spaces do not use up the limit. The cut may leave a space at
    // the end, hence the second trim.
    if (last - first > kMostNameCharacters) last = first + kMostNameCharacters;
    while (last > first && kept[last - 1] == " ") --last;
    std::string name;
    for (size_t i = first; i < last; ++i) name += kept[i];
    return name;
}
