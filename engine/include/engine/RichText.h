#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A stretch of text in one style.
struct TextSpan {
    std::string text;
    bool bold = false;
    std::optional<Color> color;  // unset: the text component's colour

    bool operator==(const TextSpan&) const = default;
};

// Splits marked-up text into spans: <color=#RRGGBB> or <color=#RRGGBBAA> (or a
// few colour names) ... </color>, and <b> ... </b>, nested. Anything else
// that looks like a tag stays as text, and so does a closing tag with nothing
// open.
std::vector<TextSpan> ParseRichText(std::string_view text, bool bold = false);
// The text without its tags.
std::string StripRichText(std::string_view text);
// The characters (code points) of UTF-8 text, each as its own UTF-8 text.
std::vector<std::string> SplitCharacters(std::string_view utf8);

enum class TextAlignment { Left, Center, Right };

// A span placed on a line, in pixels from the top-left of the laid-out block.
struct PlacedSpan {
    TextSpan span;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Where the span starts in the text without its tags, counted in
    // characters (code points); a span's characters follow on from there.
    int firstCharacter = 0;
};

struct TextBlock {
    std::vector<PlacedSpan> spans;
    float width = 0;  // the widest line
    float height = 0;
    int lines = 0;
};

// Lays spans out in lines of at most `maxWidth` pixels (breaking at spaces;
// a word longer than a line stays whole), with line breaks at '\n', each line
// aligned within `maxWidth` (or within the widest line when it is unbounded).
TextBlock LayoutText(const std::vector<TextSpan>& spans, int pixelSize, float maxWidth,
                     TextAlignment alignment, float lineSpacing = 1);

}  // namespace engine
