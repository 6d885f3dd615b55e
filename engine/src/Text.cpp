/*
 * Lays out a text component and draws it as textured quads. Populate turns the font size into
 * whole screen pixels, shrinks it if bestFit is set, gets the block from Shape, places it in the
 * local rectangle by its anchor and draws an outline pass, then a letter pass. The plain text,
 * fitted size and shaped block are cached in members beside the inputs they came from and are
 * rebuilt when a compared input differs. RunTexture reads the block Shape stored, so Shape has to
 * come first.
 */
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
    // Anchors count along rows of three: value 5 gives 5 % 3 = 2, right, and in Row 5 / 3 = 1, the
    // middle row.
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

void Text::WriteDetail(std::string& out) const {
    // Strips the markup again only when the text or richText has changed since the last call.
    if (!plain_ || plain_->text != text || plain_->richText != richText) {
        plain_ = Plain{text, richText, plainText()};
    }
    out = plain_->plain;
}

Color Text::OwnColor(const TextSpan& span) const {
    // A span's colour replaces the component's, but the alphas multiply, so fading the component
    // fades coloured spans too: 0.5 times 0.8 gives 0.4.
    return span.color ? span.color->WithAlpha(span.color->a * color.a) : color;
}

std::vector<TextCharacter> Text::Characters() const {
    std::vector<TextCharacter> characters;
    for (const TextSpan& span : Spans()) {
        Color own = OwnColor(span);
        for (std::string& c : SplitCharacters(span.text)) {
            // Tested before the move below empties `c`. Blanks stay in the list, so positions
            // still count them.
            bool blank = c == " " || c == "\n" || c == "\t" || c == "\r";
            characters.push_back({std::move(c), !blank, own});
        }
    }
    return characters;
}

const TextBlock& Text::Shape(int pixelSize, float maxWidth, int outlinePx) const {
    const TextAlignment horizontal = Horizontal(alignment);
    if (shaped_ && shaped_->text == text && shaped_->richText == richText &&
        shaped_->bold == bold && shaped_->pixelSize == pixelSize && shaped_->maxWidth == maxWidth &&
        shaped_->alignment == horizontal && shaped_->lineSpacing == lineSpacing) {
        // The outline does not affect the layout, so a new width drops just the outlined textures
        // and keeps the block and the plain ones.
        if (shaped_->outlinePx != outlinePx) {
            shaped_->outlinePx = outlinePx;
            shaped_->outlined.assign(shaped_->block.spans.size(), std::nullopt);
        }
        return shaped_->block;
    }
    // emplace() destroys the previous block, so a reference returned by an earlier call is invalid
    // from here on.
    Shaped& shaped = shaped_.emplace();
    shaped.text = text;
    shaped.richText = richText;
    shaped.bold = bold;
    shaped.pixelSize = pixelSize;
    shaped.maxWidth = maxWidth;
    shaped.alignment = horizontal;
    shaped.lineSpacing = lineSpacing;
    shaped.block = LayoutText(Spans(), pixelSize, maxWidth, horizontal, lineSpacing);
    shaped.plain.assign(shaped.block.spans.size(), std::nullopt);
    shaped.outlined.assign(shaped.block.spans.size(), std::nullopt);
    shaped.outlinePx = outlinePx;
    return shaped.block;
}

std::shared_ptr<const Texture> Text::RunTexture(size_t run, int outline) const {
    // A slot is an optional around a pointer, so a null texture from Fonts is remembered as well
    // and not asked for again.
    auto& slot = (outline > 0 ? shaped_->outlined : shaped_->plain)[run];
    if (!slot) {
        const TextSpan& span = shaped_->block.spans[run].span;
        slot = Fonts::RunTexture(span.text, shaped_->pixelSize, span.bold, outline);
    }
    return *slot;
}

int Text::FittedPixelSize(int pixelSize, float scale, Rect box, int outlinePx) const {
    if (!bestFit) return pixelSize;
    if (fit_ && fit_->text == text && fit_->richText == richText && fit_->bold == bold &&
        fit_->wrap == wrap && fit_->lineSpacing == lineSpacing &&
        fit_->minFontSize == minFontSize && fit_->scale == scale && fit_->width == box.width &&
        fit_->height == box.height && fit_->outline == outlinePx && fit_->from == pixelSize) {
        return fit_->to;
    }
    // The outline draws round the letters: it has to fit as well.
    const float width = box.width * scale - 2 * outlinePx, height = box.height * scale;
    // pixelSize must be above kMinPixelSize, or the bounds of clamp would cross; Populate returns
    // early for smaller sizes.
    const int smallest = std::clamp(static_cast<int>(std::lround(minFontSize * scale)),
                                    kMinPixelSize + 1, pixelSize);
    int px = pixelSize;
    const std::vector<TextSpan> spans = Spans();
    while (px > smallest) {
        // Each try lays the text out anew, since another size can wrap into other lines.
        const TextBlock block =
            LayoutText(spans, px, wrap ? width : std::numeric_limits<float>::infinity(),
                       Horizontal(alignment), lineSpacing);
        float ratio = block.width > width ? width / block.width : 1;
        // Height counts from two lines on; a single line is not shrunk for being taller than the
        // box.
        if (block.lines > 1 && block.height > height)
            ratio = std::min(ratio, height / block.height);
        if (ratio >= 1) break;
        // Jumps close to the fitting size: at 30 px, a block 300 wide in a width of 200 gives a
        // ratio of 0.667 and so 20 px. The px - 1 makes each round shrink by at least one pixel,
        // so the loop ends.
        px = std::max(smallest, std::min(px - 1, static_cast<int>(px * ratio)));
    }
    fit_ = Fit{text,  richText,  bold,       wrap,      lineSpacing, minFontSize,
               scale, box.width, box.height, outlinePx, pixelSize,   px};
    return px;
}

void Text::Populate(DrawContext& context) const {
    Rect local = LocalRect();
    if (text.empty()) return;
    // Lay out in the pixels the text lands on, so it is sharp at any scale.
    float scale = context.PixelScale();
    int px =
        std::clamp(static_cast<int>(std::lround(fontSize * scale)), kMinPixelSize, kMaxPixelSize);
    // Text that comes out at the minimum size or below is not drawn at all.
    if (scale <= 0 || px <= kMinPixelSize) return;
    // Taken from the size before fitting and kept after it, so a smaller fitted px shows as
    // smaller letters. Its inverse is the scale after rounding: font size 20 at scale 1.52 gives
    // 30 px, hence 1.5.
    float unitsPerPixel = fontSize / px;
    int outlinePx = static_cast<int>(std::lround(outlineWidth * scale));
    px = FittedPixelSize(px, 1 / unitsPerPixel, local, outlinePx);
    float boxWidth = local.width / unitsPerPixel;
    float maxWidth = wrap ? boxWidth : std::numeric_limits<float>::infinity();
    const TextBlock& block = Shape(px, maxWidth, outlinePx);
    // With wrap the block is as wide as the box and LayoutText has aligned the lines inside it, so
    // `left` is the box's edge. Without wrap the whole block is shifted by none, half or all of
    // the spare width, which is negative if the text is wider than the box.
    float blockWidth = wrap ? boxWidth : block.width;
    float left = local.x + (local.width - blockWidth * unitsPerPixel) *
                               (Horizontal(alignment) == TextAlignment::Left     ? 0
                                : Horizontal(alignment) == TextAlignment::Center ? 0.5f
                                                                                 : 1);
    float height = block.height * unitsPerPixel;
    // y grows upwards. For the middle row, a box from 0 to 100 with text 40 high gives top = (100
    // + 40) / 2 = 70, so the text spans 30 to 70.
    float top = Row(alignment) == 0   ? local.y + local.height
                : Row(alignment) == 1 ? local.y + (local.height + height) / 2
                                      : local.y + height;

    // Draws `texture` (of a run, or of one of its characters `offset` pixels in).
    auto emit = [&](const PlacedSpan& run, const std::shared_ptr<const Texture>& texture,
                    float offset, int outline, Color tint) {
        if (!texture) return;
        float w = texture->width() * unitsPerPixel, h = texture->height() * unitsPerPixel;
        float x = left + (run.x + offset - outline) * unitsPerPixel;
        // run.y counts down from the top while the quad starts at its lower edge, hence the minus
        // h. The outline moves the quad left and up by its width, to allow for the margin round
        // the letters.
        float y = top - (run.y - outline) * unitsPerPixel - h;
        context.Quad(texture, {x, y, w, h}, {0, 0, 1, 1}, tint);
    };
    // Draws every run in `tint`, or character by character where characters
    // have colours of their own (the outline follows their alpha).
    auto pass = [&](int outline, auto tint) {
        for (size_t i = 0; i < block.spans.size(); ++i) {
            const PlacedSpan& run = block.spans[i];
            Color own = OwnColor(run.span);
            // characterColors may be shorter than the text; a run that starts beyond its end is
            // drawn whole, with one quad.
            if (run.firstCharacter >= static_cast<int>(characterColors.size())) {
                Color drawn = tint(own, own);
                if (drawn.a > 0) emit(run, RunTexture(i, outline), 0, outline, drawn);
                continue;
            }
            std::string before;
            int index = run.firstCharacter;
            for (const std::string& c : SplitCharacters(run.span.text)) {
                bool colored = index < static_cast<int>(characterColors.size());
                Color drawn = colored ? characterColors[index] : own;
                // The offset is the width of all the text before the character, measured as one
                // string.
                float offset = static_cast<float>(Fonts::Width(before, px, run.span.bold));
                Color tinted = tint(drawn, own);
                if (c != " " && tinted.a > 0) {
                    emit(run, Fonts::RunTexture(c, px, run.span.bold, outline), offset, outline,
                         tinted);
                }
                before += c;
                // Skipped spaces count too, so they take up a place in characterColors.
                ++index;
            }
        }
    };
    // The outline of all runs is drawn before any letter, so it does not cover a neighbouring
    // letter.
    if (outlinePx > 0 && outlineColor.a > 0) {
        pass(outlinePx, [&](Color drawn, Color own) {
            // The outline follows how far a character has faded from its own alpha: drawn 0.4
            // against own 0.8 gives half the outline. An own alpha of 0 would divide by zero, so
            // the drawn alpha is used as it is, and the cap keeps a more opaque character from
            // strengthening the outline.
            float share = own.a > 0 ? drawn.a / own.a : drawn.a;
            return outlineColor.WithAlpha(outlineColor.a * color.a * std::min(share, 1.0f));
        });
    }
    pass(0, [](Color drawn, Color) { return drawn; });
}

}  // namespace engine
