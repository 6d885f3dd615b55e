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

    auto emit = [&](const PlacedSpan& run, int outline, Color tint) {
        auto texture = Fonts::RunTexture(run.span.text, px, run.span.bold, outline);
        if (!texture) return;
        float w = texture->width() * unitsPerPixel, h = texture->height() * unitsPerPixel;
        float x = left + (run.x - outline) * unitsPerPixel;
        float y = top - (run.y - outline) * unitsPerPixel - h;
        context.Quad(texture, {x, y, w, h}, {0, 0, 1, 1}, tint);
    };
    if (outlinePx > 0 && outlineColor.a > 0) {
        for (auto& run : block.spans)
            emit(run, outlinePx, outlineColor.WithAlpha(outlineColor.a * color.a));
    }
    for (auto& run : block.spans) {
        Color tint =
            run.span.color ? run.span.color->WithAlpha(run.span.color->a * color.a) : color;
        emit(run, 0, tint);
    }
}

}  // namespace engine
