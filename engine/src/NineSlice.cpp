/*
 * Turns a bordered sprite into at most nine quads, so that the corners keep their size while edges
 * and centre stretch. Four cut positions per axis are worked out twice, in local units and as
 * texture fractions, and one index names the same cut in both. Local y grows upwards but texture
 * rows grow downwards, so the vertical fractions are listed in reverse.
 */
#include "NineSlice.h"

#include <algorithm>

namespace engine {

Rect SpriteUv(const Sprite& sprite) {
    // A missing texture or a zero size counts as 1, which keeps the divisions finite.
    float w = static_cast<float>(std::max(1, sprite.texture ? sprite.texture->width() : 1));
    float h = static_cast<float>(std::max(1, sprite.texture ? sprite.texture->height() : 1));
    return {sprite.region.x / w, sprite.region.y / h, sprite.region.width / w,
            sprite.region.height / h};
}

void AddNineSlice(DrawContext& context, const Sprite& sprite, Rect local, float unitsPerPixel,
                  Color top, Color bottom) {
    const SpriteBorder& b = sprite.border;
    Rect uv = SpriteUv(sprite);
    float texW = sprite.region.width > 0 ? sprite.region.width : 1;
    float texH = sprite.region.height > 0 ? sprite.region.height : 1;

    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float lower = b.bottom * unitsPerPixel, upper = b.top * unitsPerPixel;
    // Borders wider than the rectangle shrink together.
    if (left + right > local.width && left + right > 0) {
        // Borders of 30 and 30 units in a width of 40 give k = 2/3, so each becomes 20 and nothing
        // is left for the middle column.
        float k = local.width / (left + right);
        left *= k, right *= k;
    }
    if (lower + upper > local.height && lower + upper > 0) {
        float k = local.height / (lower + upper);
        lower *= k, upper *= k;
    }
    const float xs[4] = {local.x, local.x + left, local.x + local.width - right,
                         local.x + local.width};
    const float ys[4] = {local.y, local.y + lower, local.y + local.height - upper,
                         local.y + local.height};
    // These use the unshrunk border, so a squeezed corner still shows its whole picture. A 16
    // pixel border in a 64 pixel region takes a quarter of uv.width.
    const float us[4] = {uv.x, uv.x + uv.width * b.left / texW,
                         uv.x + uv.width * (1 - b.right / texW), uv.x + uv.width};
    // Texture rows run from the top.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - b.bottom / texH),
                         uv.y + uv.height * b.top / texH, uv.y};
    Color rowColors[4];
    for (int i = 0; i < 4; ++i) {
        // t is 0 at the upper edge and 1 at the lower; a rectangle without height takes `top`
        // throughout.
        float t = local.height > 0 ? (local.y + local.height - ys[i]) / local.height : 0;
        rowColors[i] = Color::Lerp(top, bottom, std::clamp(t, 0.0f, 1.0f));
    }
    for (int row = 0; row < 3; ++row) {
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            const Vec2 corners[4] = {{xs[col], ys[row]},
                                     {xs[col + 1], ys[row]},
                                     {xs[col + 1], ys[row + 1]},
                                     {xs[col], ys[row + 1]}};
            const Vec2 uvs[4] = {{us[col], vs[row]},
                                 {us[col + 1], vs[row]},
                                 {us[col + 1], vs[row + 1]},
                                 {us[col], vs[row + 1]}};
            const Color colors[4] = {rowColors[row], rowColors[row], rowColors[row + 1],
                                     rowColors[row + 1]};
            context.Quad(sprite.texture, corners, uvs, colors);
        }
    }
}

}  // namespace engine
