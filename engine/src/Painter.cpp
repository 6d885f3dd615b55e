/*
 * Paints small pictures in software from shapes given as signed distance functions: negative
 * inside, zero on the outline, positive outside, in pixels. Shape functions return closures that
 * can be combined; a Painter samples them at each pixel centre, turns distance into coverage and
 * blends the paint into a float buffer. That buffer holds colour already multiplied by alpha until
 * ToBitmap divides it out again. Calls paint over one another, so their order decides what ends up
 * on top.
 */
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Fonts.h"
#include "engine/Sprite.h"

namespace engine {
namespace sdf {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Zero degrees points towards smaller y, the top of the picture, and angles run clockwise: 90
// degrees gives center.x + radius.
Vec2 PointOnCircle(Vec2 center, float radius, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {center.x + radius * std::sin(r), center.y - radius * std::cos(r)};
}

}  // namespace

Sdf Circle(Vec2 center, float radius) {
    return [=](Vec2 p) { return Vec2::Distance(p, center) - radius; };
}

// An approximation that is exact on the outline but understates distance along the longer axis:
// with radii 10 and 5, a point 12 to the right gives (1.2 - 1) * 5 = 1 rather than 2.
Sdf Ellipse(Vec2 center, Vec2 radii) {
    float k = std::min(radii.x, radii.y);
    return [=](Vec2 p) {
        Vec2 q = {(p.x - center.x) / radii.x, (p.y - center.y) / radii.y};
        return (q.Length() - 1) * k;
    };
}

Sdf RoundedBox(Vec2 center, Vec2 half, float radius) {
    // A larger radius would make the inner box negative, so it stops at the shorter half side.
    radius = std::min({radius, half.x, half.y});
    return [=](Vec2 p) {
        // d is measured from the box shrunk by the radius. With half sides 10 and 5 and radius 2,
        // a point 11 right of the centre has d = (3, -3), so the result is 3 + 0 - 2 = 1.
        Vec2 d = {std::fabs(p.x - center.x) - half.x + radius,
                  std::fabs(p.y - center.y) - half.y + radius};
        Vec2 outside = {std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

// Keeps the smallest squared distance to an edge and takes the root once at the end. The sign
// flips for each edge crossed by a horizontal ray from p, so an odd number of crossings means
// inside. At least one point is needed, as v[0] is read unconditionally.
Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        float d = Dot(p - v[0], p - v[0]);
        float sign = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vec2 e = v[j] - v[i];
            Vec2 w = p - v[i];
            // Clamping t keeps the nearest point on the edge itself instead of on its endless
            // line.
            float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            Vec2 b = w - e * t;
            d = std::min(d, Dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

Sdf RegularPolygon(Vec2 center, float radius, int sides, float rotationDegrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        points.push_back(PointOnCircle(center, radius, rotationDegrees + 360.0f * i / sides));
    }
    return Polygon(std::move(points));
}

Sdf Star(Vec2 center, float outer, float inner, int points, float rotationDegrees) {
    std::vector<Vec2> corners;
    // Outer and inner corners alternate, so five points make ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float radius = i % 2 == 0 ? outer : inner;
        corners.push_back(PointOnCircle(center, radius, rotationDegrees + 180.0f * i / points));
    }
    return Polygon(std::move(corners));
}

Sdf Segment(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        Vec2 pa = p - a, ba = b - a;
        float t = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return (pa - ba * t).Length() - halfWidth;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Sdf Subtract(Sdf from, Sdf cut) {
    // Negating a distance swaps inside and outside, so this keeps what lies in `from` and outside
    // `cut`.
    return [=](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Grow(Sdf shape, float amount) {
    return [=](Vec2 p) { return shape(p) - amount; };
}

Sdf Translate(Sdf shape, Vec2 offset) {
    return [=](Vec2 p) { return shape(p - offset); };
}

}  // namespace sdf

Color Paint::At(Vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return from;
        case Kind::Vertical: {
            // An empty range would divide by zero and counts as t = 0, giving `from`. With start
            // 10 and end 30, y = 15 gives t = 0.25.
            float t = end != start ? (p.y - start) / (end - start) : 0;
            return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
        }
        case Kind::Radial: {
            float d = Vec2::Distance(p, center);
            float t = end != start ? (d - start) / (end - start) : 0;
            return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
        }
    }
    return from;
}

Painter::Painter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0.0f) {}

// Source-over blending with premultiplied colour: red at half coverage on an empty pixel stores
// (0.5, 0, 0, 0.5). The position is not checked here, so callers must stay within the picture.
void Painter::Blend(int x, int y, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float keep = 1 - a;
    px[0] = c.r * a + px[0] * keep;
    px[1] = c.g * a + px[1] * keep;
    px[2] = c.b * a + px[2] * keep;
    px[3] = a + px[3] * keep;
}

template <class CoverageFn>
void Painter::Cover(const CoverageFn& coverage, const Paint& paint, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float c = coverage(p);
            if (c > 0) Blend(x, y, paint.At(p), c * opacity);
        }
    }
}

void Painter::Fill(const Sdf& shape, const Paint& paint, float opacity) {
    // Coverage falls from 1 to 0 across the one pixel around the outline, which smooths the edge:
    // a distance of 0 gives 0.5, and -0.5 or less gives 1.
    Cover([&](Vec2 p) { return std::clamp(0.5f - shape(p), 0.0f, 1.0f); }, paint, opacity);
}

void Painter::Stroke(const Sdf& shape, float width, const Paint& paint) {
    // The absolute distance makes a band centred on the outline, reaching width / 2 to either
    // side.
    Cover([&](Vec2 p) { return std::clamp(0.5f - (std::fabs(shape(p)) - width / 2), 0.0f, 1.0f); },
          paint, 1);
}

void Painter::FillOutlined(const Sdf& shape, const Paint& paint, Color ink, float rim,
                           float shadow) {
    // Painted from back to front: the shadow, then the shape grown by `rim` in ink, then the shape
    // itself, which leaves only the rim of the ink showing.
    if (shadow > 0) Shadow(shape, {0, shadow}, shadow, Color(0, 0, 0, 0.3f));
    Fill(sdf::Grow(shape, rim), Paint::Solid(ink));
    Fill(shape, paint);
}

void Painter::Shadow(const Sdf& shape, Vec2 offset, float blur, Color color) {
    blur = std::max(blur, 1.0f);
    Cover(
        [&](Vec2 p) {
            // Fades from full at `blur` inside the outline to nothing at `blur` outside, eased at
            // both ends. With blur 4, a distance of 2 gives t = 0.25 and a coverage of about 0.16.
            float t = std::clamp(0.5f - shape(p - offset) / (2 * blur), 0.0f, 1.0f);
            return t * t * (3 - 2 * t);
        },
        Paint::Solid(color), 1);
}

void Painter::BlendBitmap(const Bitmap& glyphs, int left, int top, Color tint) {
    for (int y = 0; y < glyphs.height; ++y) {
        int ty = top + y;
        // Glyph pixels beyond the picture are dropped here, because Blend would index outside the
        // buffer.
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < glyphs.width; ++x) {
            int tx = left + x;
            if (tx < 0 || tx >= width_) continue;
            // Only the glyph's alpha is used; the colour comes from `tint`.
            float alpha = glyphs.rgba[(static_cast<size_t>(y) * glyphs.width + x) * 4 + 3] / 255.0f;
            Blend(tx, ty, tint, alpha);
        }
    }
}

void Painter::Text(const std::string& utf8, int pixelSize, bool bold, Vec2 center, Color color,
                   int outline, Color outlineColor) {
    Bitmap fill = Fonts::Rasterize(utf8, pixelSize, bold);
    if (fill.width == 0) return;
    int left = static_cast<int>(std::lround(center.x - fill.width / 2.0f));
    int top = static_cast<int>(std::lround(center.y - fill.height / 2.0f));
    if (outline > 0) {
        Bitmap ring = Fonts::Rasterize(utf8, pixelSize, bold, outline);
        // The ring is moved by its own margin to line up with the letters, and is painted first so
        // that they cover its inner part.
        BlendBitmap(ring, left - outline, top - outline, outlineColor);
    }
    BlendBitmap(fill, left, top, color);
}

Bitmap Painter::ToBitmap() const {
    Bitmap out(width_, height_);
    const size_t count = static_cast<size_t>(width_) * height_;
    for (size_t i = 0; i < count; ++i) {
        const float* px = &pixels_[i * 4];
        float a = px[3];
        uint8_t* o = &out.rgba[i * 4];
        if (a <= 0) continue;
        for (int k = 0; k < 3; ++k) {
            // Dividing by alpha undoes the premultiplication: a stored 0.5 with alpha 0.5 becomes
            // 255. Adding 0.5 rounds to the nearest step.
            o[k] = static_cast<uint8_t>(std::clamp(px[k] / a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        o[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // Fully transparent pixels take a neighbour's colour, so filtering at the
    // edges blends towards the shape's own colour instead of black.
    Bitmap bled = out;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint8_t* o = &bled.rgba[(static_cast<size_t>(y) * width_ + x) * 4];
            if (o[3] != 0) continue;
            const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                // Neighbours are read from `out`, not `bled`, so colour spreads by one pixel only
                // and does not depend on scan order.
                const uint8_t* n = &out.rgba[(static_cast<size_t>(ny) * width_ + nx) * 4];
                if (n[3] == 0) continue;
                // Three bytes are copied, so the pixel's alpha stays zero and it remains
                // invisible.
                std::copy(n, n + 3, o);
                break;
            }
        }
    }
    return bled;
}

std::shared_ptr<Sprite> PaintedSprite(const std::string& name, int w, int h,
                                      std::function<void(Painter&)> paint) {
    // The texture receives a function that paints a fresh picture on each call. It owns its
    // captures, so it may run after this function has returned.
    auto texture = std::make_shared<Texture>(w, h, [w, h, paint = std::move(paint)] {
        Painter p(w, h);
        paint(p);
        return p.ToBitmap();
    });
    return Sprite::Whole(name, std::move(texture));
}

}  // namespace engine
