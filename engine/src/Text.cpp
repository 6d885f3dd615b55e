#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Fonts.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 2;
constexpr int kMaxPixelSize = 400;

TextAlignment Horizontal(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return TextAlignment::Left;
        case 1:
            return TextAlignment::Center;
        default:
            return TextAlignment::Right;
    }
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}  // 0 upper .. 2 lower

}  // namespace

std::vector<TextSpan> Text::Spans() const {
    if (richText) return ParseRichText(text, bold);
    return {TextSpan{text, bold, std::nullopt}};
}

std::string Text::plainText() const {
    return richText ? StripRichText(text) : text;
}

Color Text::OwnColor(const TextSpan& span) const {
    return span.color ? span.color->WithAlpha(span.color->a * color.a) : color;
}

std::vector<TextCharacter> Text::Characters() const {
    std::vector<TextCharacter> characters;
    for (const TextSpan& span : Spans()) {
        Color own = OwnColor(span);
        for (std::string& c : SplitCharacters(span.text)) {
            bool blank = c == " " || c == "\n" || c == "\t" || c == "\r";
            characters.push_back({std::move(c), !blank, own});
        }
    }
    return characters;
}

void Text::Populate(DrawContext& context) const {
    Rect local = LocalRect();
    if (text.empty()) return;
    // Lay out in the pixels the text lands on, so it is sharp at any scale.
    float scale = context.PixelScale();
    int px =
        std::clamp(static_cast<int>(std::lround(fontSize * scale)), kMinPixelSize, kMaxPixelSize);
    if (scale <= 0 || px <= kMinPixelSize) return;
    float unitsPerPixel = fontSize / px;
    float boxWidth = local.width / unitsPerPixel;
    float maxWidth = wrap ? boxWidth : std::numeric_limits<float>::infinity();
    TextBlock block = LayoutText(Spans(), px, maxWidth, Horizontal(alignment), lineSpacing);
    float blockWidth = wrap ? boxWidth : block.width;
    float left = local.x + (local.width - blockWidth * unitsPerPixel) *
                               (Horizontal(alignment) == TextAlignment::Left     ? 0
                                : Horizontal(alignment) == TextAlignment::Center ? 0.5f
                                                                                 : 1);
    float height = block.height * unitsPerPixel;
    float top = Row(alignment) == 0   ? local.y + local.height
                : Row(alignment) == 1 ? local.y + (local.height + height) / 2
                                      : local.y + height;
    int outlinePx = static_cast<int>(std::lround(outlineWidth * scale));

    // Draws `glyphs` (a run, or one of its characters `offset` pixels in).
    auto emit = [&](const PlacedSpan& run, const std::string& glyphs, float offset, int outline,
                    Color tint) {
        if (tint.a <= 0) return;
        auto texture = Fonts::RunTexture(glyphs, px, run.span.bold, outline);
        if (!texture) return;
        float w = texture->width() * unitsPerPixel, h = texture->height() * unitsPerPixel;
        float x = left + (run.x + offset - outline) * unitsPerPixel;
        float y = top - (run.y - outline) * unitsPerPixel - h;
        context.Quad(texture, {x, y, w, h}, {0, 0, 1, 1}, tint);
    };
    // Draws every run in `tint`, or character by character where characters
    // have colours of their own (the outline follows their alpha).
    auto pass = [&](int outline, auto tint) {
        for (auto& run : block.spans) {
            Color own = OwnColor(run.span);
            if (run.firstCharacter >= static_cast<int>(characterColors.size())) {
                emit(run, run.span.text, 0, outline, tint(own, own));
                continue;
            }
            std::string before;
            int index = run.firstCharacter;
            for (const std::string& c : SplitCharacters(run.span.text)) {
                bool colored = index < static_cast<int>(characterColors.size());
                Color drawn = colored ? characterColors[index] : own;
                float offset = static_cast<float>(Fonts::Width(before, px, run.span.bold));
                if (c != " ") emit(run, c, offset, outline, tint(drawn, own));
                before += c;
                ++index;
            }
        }
    };
    if (outlinePx > 0 && outlineColor.a > 0) {
        pass(outlinePx, [&](Color drawn, Color own) {
            float share = own.a > 0 ? drawn.a / own.a : drawn.a;
            return outlineColor.WithAlpha(outlineColor.a * color.a * std::min(share, 1.0f));
        });
    }
    pass(0, [](Color drawn, Color) { return drawn; });
}

}  // namespace engine
