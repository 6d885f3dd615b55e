#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// One character of a text without its tags, as the text draws it.
struct TextCharacter {
    std::string utf8;
    bool isVisible = false;  // draws something: not a space or a line break
    Color color;             // its own colour: the text's, or its markup's
};

// A label in DejaVu Sans, laid out in the object's rectangle: wrapped at its
// width (or on one line), aligned, with rich-text tags (<color=#RRGGBB>,
// <b>) unless `richText` is off, and an optional outline.
//
// Each character can be given a colour of its own (a letter-by-letter reveal
// writes them): `characterColors[i]` replaces the own colour of character i
// of Characters(), alpha included; characters past its end keep theirs.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;  // local units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    float outlineWidth = 0;  // local units; 0: none
    Color outlineColor = Color::Black();
    // Shrinks the font, down to `minFontSize`, until the lines and their
    // outline fit the box's width (and, wrapped onto several lines, its
    // height); a text that fits keeps `fontSize`.
    bool bestFit = false;
    float minFontSize = 16;  // local units

    std::vector<Color> characterColors;

    std::string plainText() const;
    // The characters in order, with their own colours.
    std::vector<TextCharacter> Characters() const;

    DrawKind kind() const override { return DrawKind::Text; }
    void WriteDetail(std::string& out) const override;
    void Populate(DrawContext& context) const override;

private:
    // A layout and the textures of its runs, kept while what they were made
    // from stays the same. (No member initialisers: an optional of a nested
    // type needs it constructible before the class is complete.)
    struct Shaped {
        std::string text;
        bool richText;
        bool bold;
        int pixelSize;
        float maxWidth;
        TextAlignment alignment;
        float lineSpacing;
        TextBlock block;
        // Per run, once looked up: drawn plain and with the outline.
        std::vector<std::optional<std::shared_ptr<const Texture>>> plain, outlined;
        int outlinePx;
    };

    std::vector<TextSpan> Spans() const;
    Color OwnColor(const TextSpan& span) const;
    const TextBlock& Shape(int pixelSize, float maxWidth, int outlinePx) const;
    // The pixel size the text draws at: `pixelSize`, or smaller for bestFit.
    int FittedPixelSize(int pixelSize, float scale, Rect box, int outlinePx) const;
    std::shared_ptr<const Texture> RunTexture(size_t run, int outline) const;

    mutable std::optional<Shaped> shaped_;
    // The last fitted size and what it was found for.
    struct Fit {
        std::string text;
        bool richText, bold, wrap;
        float lineSpacing, minFontSize, scale, width, height;
        int outline, from, to;
    };
    mutable std::optional<Fit> fit_;
    // plainText() of `text` with `richText`, kept while they stay the same.
    struct Plain {
        std::string text;
        bool richText;
        std::string plain;
    };
    mutable std::optional<Plain> plain_;
};

}  // namespace engine
