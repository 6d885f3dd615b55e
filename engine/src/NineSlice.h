#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

// The texture region of a sprite, as fractions of its texture.
Rect SpriteUv(const Sprite& sprite);

// Draws `sprite` stretched over `local` keeping its borders (sprite pixels,
// `unitsPerPixel` local units each) unstretched; the colour runs from `top`
// to `bottom` down the rectangle.
void AddNineSlice(DrawContext& context, const Sprite& sprite, Rect local, float unitsPerPixel,
                  Color top, Color bottom);

}  // namespace engine
