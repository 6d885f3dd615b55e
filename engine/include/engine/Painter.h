#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

// Signed distance from a point to a shape's edge in pixels: negative inside.
// Shapes are built from these so that every edge is anti-aliased.
using Sdf = std::function<float(Vec2)>;

namespace sdf {
Sdf Circle(Vec2 center, float radius);
Sdf Ellipse(Vec2 center, Vec2 radii);
// A box of half-size `half` with corners rounded by `radius`.
Sdf RoundedBox(Vec2 center, Vec2 half, float radius);
// A closed polygon (any winding).
Sdf Polygon(std::vector<Vec2> points);
// `sides` corners on a circle of `radius`, the first at `rotationDegrees`
// (0 = straight up).
Sdf RegularPolygon(Vec2 center, float radius, int sides, float rotationDegrees = 0);
Sdf Star(Vec2 center, float outer, float inner, int points, float rotationDegrees = 0);
Sdf Segment(Vec2 a, Vec2 b, float halfWidth);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf from, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
// Grows the shape by `amount` pixels (shrinks it when negative), rounding it.
Sdf Grow(Sdf shape, float amount);
Sdf Translate(Sdf shape, Vec2 offset);
}  // namespace sdf

// How covered pixels are coloured: one colour, or a gradient from `from` to
// `to` between two heights (vertical) or two radii around a centre (radial).
struct Paint {
    enum class Kind { Solid, Vertical, Radial };
    Kind kind = Kind::Solid;
    Color from;
    Color to;
    float start = 0;
    float end = 1;
    Vec2 center;

    static Paint Solid(Color c) { return {Kind::Solid, c, c, 0, 1, {}}; }
    static Paint Vertical(Color top, Color bottom, float y0, float y1) {
        return {Kind::Vertical, top, bottom, y0, y1, {}};
    }
    static Paint Radial(Color inner, Color outer, Vec2 center, float r0, float r1) {
        return {Kind::Radial, inner, outer, r0, r1, center};
    }
    Color At(Vec2 p) const;
};

// A small software painter for generated art: shapes given as distance
// functions, filled, stroked or shadowed with anti-aliased edges, composited
// "over" what is already there. Coordinates are pixels, y downwards.
class Painter {
public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const Sdf& shape, const Paint& paint, float opacity = 1);
    // A band of `width` pixels centred on the shape's edge.
    void Stroke(const Sdf& shape, float width, const Paint& paint);
    // A blurred copy of the shape, offset, under what comes next.
    void Shadow(const Sdf& shape, Vec2 offset, float blur, Color color);
    // The cartoon look of generated art: the shape over a rim of `ink` `rim`
    // pixels wide, with a soft drop shadow `shadow` pixels below (none at 0).
    void FillOutlined(const Sdf& shape, const Paint& paint, Color ink, float rim = 4,
                      float shadow = 4);
    // Text centred on `center` (white glyphs tinted), with an outline ring.
    void Text(const std::string& utf8, int pixelSize, bool bold, Vec2 center, Color color,
              int outline = 0, Color outlineColor = Color::Black());

    Bitmap ToBitmap() const;

private:
    void Blend(int x, int y, Color c, float coverage);
    void BlendBitmap(const Bitmap& glyphs, int left, int top, Color tint);
    template <class CoverageFn>
    void Cover(const CoverageFn& coverage, const Paint& paint, float opacity);

    int width_;
    int height_;
    std::vector<float> pixels_;  // premultiplied RGBA
};

// A sprite over a texture of its own, `w` x `h`, that `paint` paints the
// first time it is drawn.
struct Sprite;
std::shared_ptr<Sprite> PaintedSprite(const std::string& name, int w, int h,
                                      std::function<void(Painter&)> paint);

}  // namespace engine
