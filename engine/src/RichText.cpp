/*
 * Parses a small markup for bold and colour into styled spans, and lays spans out in lines. The
 * parser hands stretches of text and tags to a builder, which keeps the styles now open and joins
 * neighbouring text of one style. The layout cuts spans into words, spaces and breaks, fills lines
 * up to the given width, joins equal styles again, and then shifts the lines for their alignment.
 * A tag that is not understood stays in the text as written.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/Fonts.h"

namespace engine {
namespace {

std::optional<Color> NamedColor(std::string_view name) {
    // The keys are views of string literals, which live as long as the program. Names match
    // exactly, so "Red" is not found.
    static const std::map<std::string_view, Color> names = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Bytes(255, 0, 0)},
        {"green", Color::Bytes(0, 128, 0)},
        {"blue", Color::Bytes(0, 0, 255)},
        {"yellow", Color::Bytes(255, 235, 4)},
        {"orange", Color::Bytes(255, 165, 0)},
        {"grey", Color::Bytes(128, 128, 128)},
    };
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::optional<Color> TagColor(std::string_view value) {
    // Quotes are optional: "red" in quotes and bare red give the same colour. The size check keeps
    // a single quote mark from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value[0] == '#') return Color::FromHex(value);
    return NamedColor(value);
}

// Bold is a depth count and colours are a stack, kept apart from each other, so the two kinds of
// tag may overlap without nesting. Closing an inner colour brings the outer one back.
class SpanBuilder {
public:
    explicit SpanBuilder(bool bold) : baseBold_(bold) {}

    void Text(std::string_view text) {
        if (text.empty()) return;
        bool bold = baseBold_ || boldDepth_ > 0;
        std::optional<Color> color;
        // The innermost open colour wins. With none open the span's colour stays unset, which
        // differs from any set colour when spans are joined.
        if (!colors_.empty()) color = colors_.back();
        if (!spans_.empty() && spans_.back().bold == bold && spans_.back().color == color) {
            spans_.back().text.append(text);
        } else {
            spans_.push_back({std::string(text), bold, color});
        }
    }
    // Returns false when the tag is not one this markup knows.
    bool Tag(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth_;
            return true;
        }
        if (tag == "/b") {
            // A closing tag with nothing open is refused, so the parser shows it as text and the
            // depth never falls below zero.
            if (boldDepth_ == 0) return false;
            --boldDepth_;
            return true;
        }
        if (tag == "/color") {
            if (colors_.empty()) return false;
            colors_.pop_back();
            return true;
        }
        // Searching backwards from position 0 can match just at the start, which makes this a
        // prefix test.
        if (tag.rfind("color=", 0) == 0) {
            auto color = TagColor(tag.substr(6));
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        return false;
    }
    std::vector<TextSpan> Take() { return std::move(spans_); }

private:
    bool baseBold_;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<TextSpan> spans_;
};

// A word, a run of spaces or a line break, and where it starts in the text.
struct Token : TextSpan {
    // Counted in characters, not bytes, over the text of the spans with breaks and spaces
    // included.
    int firstCharacter = 0;
};

int CountCharacters(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Leaving them
        // out counts "é", two bytes long, as one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

struct Line {
    std::vector<Token> tokens;
    // While lines are being filled this includes trailing spaces, even ones trimmed since; the
    // second pass replaces it with the measured width.
    float width = 0;
    bool wrapped = false;  // begun by a break at a space, not by '\n'
};

bool IsSpace(const TextSpan& token) {
    // Relies on tokens not being empty. The first character is enough, because a run of spaces
    // holds nothing else.
    return token.text[0] == ' ';
}

// Words, the spaces between them and line breaks, each with its style.
std::vector<Token> Tokens(const std::vector<TextSpan>& spans) {
    std::vector<Token> tokens;
    int character = 0;
    // Tokens do not reach across spans, so a word whose style changes midway becomes two tokens,
    // and a line may break between them.
    for (auto& span : spans) {
        size_t i = 0;
        while (i < span.text.size()) {
            char c = span.text[i];
            size_t j = i + 1;
            // A break is a token by itself, so two in a row leave an empty line between them.
            if (c == '\n') {
            } else if (c == ' ') {
                while (j < span.text.size() && span.text[j] == ' ') ++j;
            } else {
                while (j < span.text.size() && span.text[j] != ' ' && span.text[j] != '\n') ++j;
            }
            Token token;
            token.text = span.text.substr(i, j - i);
            token.bold = span.bold;
            token.color = span.color;
            token.firstCharacter = character;
            character += CountCharacters(token.text);
            tokens.push_back(std::move(token));
            i = j;
        }
    }
    return tokens;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, bool bold) {
    SpanBuilder builder(bold);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            builder.Text(text.substr(i));
            break;
        }
        builder.Text(text.substr(i, open - i));
        // The tag ends at the first '>', whatever lies between: in "1 < 2 <b>" the piece "< 2 <b>"
        // is one unknown tag and is kept as text.
        size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            builder.Text(text.substr(open));
            break;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        if (!builder.Tag(tag)) builder.Text(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return builder.Take();
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (auto& span : ParseRichText(text)) plain += span.text;
    return plain;
}

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (char c : utf8) {
        bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        // A continuation byte at the very start has no character to join, so it begins one itself.
        if (continuation && !characters.empty()) {
            characters.back() += c;
        } else {
            characters.emplace_back(1, c);
        }
    }
    return characters;
}

TextBlock LayoutText(const std::vector<TextSpan>& spans, int pixelSize, float maxWidth,
                     TextAlignment alignment, float lineSpacing) {
    auto measure = [&](const TextSpan& s) {
        return static_cast<float>(Fonts::Width(s.text, pixelSize, s.bold));
    };
    auto trimTrailingSpaces = [&](Line& line) {
        while (!line.tokens.empty() && IsSpace(line.tokens.back())) line.tokens.pop_back();
    };
    // There is at least one line from the start, so empty input still yields a block one line
    // high.
    std::vector<Line> lines(1);
    for (auto& token : Tokens(spans)) {
        if (token.text == "\n") {
            lines.emplace_back();
            continue;
        }
        float w = measure(token);
        // Just a word can cause a wrap, and just when the line already holds something. With a
        // limit of 100, a word of 60, a space of 5 and a word of 50 make 115, so the second word
        // moves down; a single word of 130 stays and sticks out.
        if (!IsSpace(token) && !lines.back().tokens.empty() && lines.back().width + w > maxWidth) {
            trimTrailingSpaces(lines.back());
            lines.emplace_back();
            lines.back().wrapped = true;
        }
        Line& line = lines.back();
        if (IsSpace(token) && line.tokens.empty() && line.wrapped) continue;
        line.tokens.push_back(token);
        line.width += w;
    }

    // Neighbouring tokens of one style draw as one run.
    std::vector<std::vector<PlacedSpan>> placed(lines.size());
    TextBlock block;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Trailing spaces must go before measuring, or right-aligned and centred lines would sit
        // too far left.
        trimTrailingSpaces(lines[i]);
        for (auto& token : lines[i].tokens) {
            auto& runs = placed[i];
            if (!runs.empty() && runs.back().span.bold == token.bold &&
                runs.back().span.color == token.color) {
                runs.back().span.text += token.text;
            } else {
                // A joined run keeps the character index of its first token.
                runs.push_back({token, 0, 0, 0, 0, token.firstCharacter});
            }
        }
        float x = 0;
        for (auto& run : placed[i]) {
            run.x = x;
            // The joined text is measured as one string, and this width, not the sum used for
            // wrapping, places the next run.
            run.width = measure(run.span);
            x += run.width;
        }
        lines[i].width = x;
        block.width = std::max(block.width, x);
    }

    block.lines = static_cast<int>(lines.size());
    // The regular weight sets the height for all lines, so bold text does not change the spacing.
    float lineHeight = static_cast<float>(Fonts::LineHeight(pixelSize, false));
    float step = lineHeight * lineSpacing;
    // Without a finite limit the widest line is the box: for widths 80 and 50, centring shifts the
    // second by 15.
    float box = std::isfinite(maxWidth) ? maxWidth : block.width;
    for (size_t i = 0; i < lines.size(); ++i) {
        float offset = alignment == TextAlignment::Left     ? 0
                       : alignment == TextAlignment::Center ? (box - lines[i].width) / 2
                                                            : box - lines[i].width;
        for (auto& run : placed[i]) {
            run.x += offset;
            run.y = step * static_cast<float>(i);
            run.height = lineHeight;
            block.spans.push_back(std::move(run));
        }
    }
    // The last line adds its plain height, not a step: three lines of height 20 at spacing 1.5
    // make 2 * 30 + 20 = 80.
    block.height = step * static_cast<float>(lines.size() - 1) + lineHeight;
    return block;
}

}  // namespace engine
