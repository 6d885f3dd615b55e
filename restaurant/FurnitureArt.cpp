/*
 * Turns a furniture id and a skin number into a painted picture, used for views in the scene and
 * for the icons of the skin list. The id leads to a name, the first matching keyword in that name
 * to a Kind, and PaintPiece sends the Kind to its painter with colours worked out from skin and
 * id. The painters draw back to front on a unit square, so the order of their calls decides what
 * covers what. Level names are read once and kept, so the level config and the texts must be
 * loaded before the first kind of an ordinary piece is asked for. Register ties the icon atlases
 * and view folders to the makers and has to run before anything is looked up there by name.
 */
#include "restaurant/FurnitureArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Painter.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "restaurant/DecorationData.h"
#include "restaurant/FurnitureViews.h"

namespace furniture_art {
namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Vec2;
namespace sdf = engine::sdf;

// The colours of one look: the main material (wood, metal), the fabric or
// paint, an accent, and how worn it is (0 new, 1 shabby).
struct Palette {
    Color wood;
    Color fabric;
    Color accent;
    Color outline;
    // The painters only compare this with 0.5, so it works as a switch: above it a piece is greyed
    // and gets PaintWear, below it lamps glow and plants flower.
    float wear;
};

Palette PaletteOf(int skin) {
    switch (skin) {
        case 0:  // shabby: faded, greyed, dusty
            return {Color::Bytes(0x8E, 0x80, 0x70), Color::Bytes(0x9A, 0x94, 0x88),
                    Color::Bytes(0x7D, 0x76, 0x6A), Color::Bytes(0x4A, 0x42, 0x3A), 1};
        case 1:  // renovated: honey wood, cherry red, gold
            return {Color::Bytes(0xC9, 0x84, 0x44), Color::Bytes(0xD6, 0x3F, 0x3F),
                    Color::Bytes(0xF2, 0xC2, 0x4B), Color::Bytes(0x5A, 0x30, 0x18), 0};
        case 2:  // mint and cream
            return {Color::Bytes(0xF1, 0xE6, 0xD0), Color::Bytes(0x5C, 0xC8, 0xB0),
                    Color::Bytes(0xF7, 0x8F, 0xA7), Color::Bytes(0x2E, 0x6B, 0x5E), 0};
        // Catches every number outside 0 to 2, not just 3, so an unknown skin still gets a full
        // set of colours.
        default:  // royal navy and gold
            return {Color::Bytes(0x3B, 0x4E, 0x8C), Color::Bytes(0x7B, 0x4F, 0xC9),
                    Color::Bytes(0xFF, 0xD1, 0x4A), Color::Bytes(0x1A, 0x1F, 0x40), 0};
    }
}

// Gives the hue in degrees from 0 up to 360, and saturation and value from 0 to 1, for channels in
// 0 to 1. The cherry red 0xD6, 0x3F, 0x3F gives hue 0, saturation 151/214 = 0.71 and value 214/255
// = 0.84.
void ToHsv(Color c, float& h, float& s, float& v) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    v = hi;
    s = hi > 0 ? (hi - lo) / hi : 0;
    // Greys have no hue, and the branches below would divide by zero for them.
    if (hi == lo) {
        h = 0;
    } else if (hi == c.r) {
        // For reds with more blue than green the quotient is negative; adding 6 and wrapping
        // brings it back into the circle. A quotient of -0.5 becomes 5.5, which is 330 degrees.
        h = 60 * std::fmod((c.g - c.b) / (hi - lo) + 6, 6.0f);
    } else if (hi == c.g) {
        h = 60 * ((c.b - c.r) / (hi - lo) + 2);
    } else {
        h = 60 * ((c.r - c.g) / (hi - lo) + 4);
    }
}

// A k above 1 lightens and below 1 darkens, with alpha left alone. Nothing is clamped here, so a
// bright channel can pass 1.
Color Shade(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// Painting in a unit square: (0, 0) the top-left corner, (1, 1) the bottom-right.
struct Canvas {
    Painter& p;
    // Held by reference like the painter, so the palette has to outlive the canvas; PaintPiece
    // keeps both as locals for the length of one painting.
    const Palette& pal;
    Vec2 At(float x, float y) const { return {x * p.width(), y * p.height()}; }
    // Lengths scale with the width alone, so circles stay round and strokes even. Positions from
    // At scale on each axis; the two agree because the pictures made here are square.
    float S(float v) const { return v * p.width(); }

    // Takes two opposite corners and converts them to the centre and half extents the shape wants.
    // In a 200 pixel picture x from 0.2 to 0.8 becomes centre 100 and half width 60, and the
    // default radius is 4 pixels.
    void Box(float x0, float y0, float x1, float y1, Color c, float radius = 0.02f) const {
        Vec2 center = At((x0 + x1) / 2, (y0 + y1) / 2);
        Vec2 half{S(x1 - x0) / 2, (y1 - y0) * p.height() / 2};
        auto shape = sdf::RoundedBox(center, half, S(radius));
        // The gradient runs between the box's own top and bottom, so a thin board gets the same
        // light to dark range as a tall cupboard.
        p.Fill(shape, Paint::Vertical(Shade(c, 1.08f), Shade(c, 0.86f), center.y - half.y,
                                      center.y + half.y));
        p.Stroke(shape, S(0.014f), Paint::Solid(pal.outline.WithAlpha(0.8f)));
    }
    void Disc(float x, float y, float r, Color c) const {
        auto shape = sdf::Circle(At(x, y), S(r));
        // The highlight sits a third of the radius up and to the left. The far rim is then about
        // 1.47 radii away from it, so a gradient of 1.4 radii darkens nearly all the way across.
        p.Fill(shape, Paint::Radial(Shade(c, 1.12f), Shade(c, 0.85f), At(x - r / 3, y - r / 3), 0,
                                    S(r * 1.4f)));
        p.Stroke(shape, S(0.012f), Paint::Solid(pal.outline.WithAlpha(0.8f)));
    }
    // Takes the points by value because they are turned into pixels in place.
    void Poly(std::vector<Vec2> unit, Color c) const {
        for (Vec2& v : unit) v = At(v.x, v.y);
        auto shape = sdf::Polygon(unit);
        p.Fill(shape, Paint::Solid(c));
        p.Stroke(shape, S(0.014f), Paint::Solid(pal.outline.WithAlpha(0.8f)));
    }
    // Has no outline of its own, unlike the other shapes here, which lets it serve for cracks,
    // ropes, seams and clock hands.
    void Line(float x0, float y0, float x1, float y1, float w, Color c) const {
        p.Fill(sdf::Segment(At(x0, y0), At(x1, y1), S(w)), Paint::Solid(c));
    }
    // Call this before the piece is painted, otherwise the translucent ellipse darkens its feet.
    // Pieces on a wall leave it out.
    void FloorShadow(float x0, float x1, float y) const {
        p.Fill(sdf::Ellipse(At((x0 + x1) / 2, y), {S((x1 - x0) / 2), S(0.04f)}),
               Paint::Solid(Color(0, 0, 0, 0.22f)));
    }
};

void PaintDoor(const Canvas& c) {
    const Palette& k = c.pal;
    c.Box(0.2f, 0.06f, 0.8f, 0.96f, Shade(k.wood, 0.8f), 0.2f);
    // The leaf ends at the same 0.96 as the frame behind it, so the frame shows at the sides and
    // top but not as a sill.
    c.Box(0.27f, 0.13f, 0.73f, 0.96f, k.wood, 0.16f);
    c.Box(0.34f, 0.2f, 0.66f, 0.45f, Color::Bytes(0xBF, 0xE6, 0xF5), 0.1f);
    c.Box(0.34f, 0.55f, 0.66f, 0.88f, Shade(k.wood, 0.9f));
    c.Disc(0.63f, 0.52f, 0.035f, k.accent);
}

void PaintCounter(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.06f, 0.94f, 0.92f);
    c.Box(0.08f, 0.42f, 0.92f, 0.9f, k.wood);
    for (int i = 0; i < 3; ++i) {
        // The panels start at 0.14, 0.41 and 0.68; the last one ends at 0.89, just inside the
        // counter's edge at 0.92.
        float x = 0.14f + i * 0.27f;
        c.Box(x, 0.52f, x + 0.21f, 0.84f, Shade(k.wood, 0.85f));
    }
    c.Box(0.04f, 0.36f, 0.96f, 0.45f, k.accent);
    c.Box(0.62f, 0.2f, 0.84f, 0.37f, k.fabric, 0.04f);  // a till
}

void PaintTable(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.12f, 0.88f, 0.9f);
    c.Box(0.2f, 0.5f, 0.27f, 0.9f, Shade(k.wood, 0.8f));
    c.Box(0.73f, 0.5f, 0.8f, 0.9f, Shade(k.wood, 0.8f));
    c.p.Fill(sdf::Ellipse(c.At(0.5f, 0.46f), {c.S(0.42f), c.S(0.12f)}), Paint::Solid(k.wood));
    c.p.Stroke(sdf::Ellipse(c.At(0.5f, 0.46f), {c.S(0.42f), c.S(0.12f)}), c.S(0.014f),
               Paint::Solid(k.outline.WithAlpha(0.8f)));
    // The cloth comes after the legs and the top, so it hides the legs from 0.5 down to 0.62 and
    // only the rear curve of the top stays in view.
    c.Poly({{0.14f, 0.44f}, {0.86f, 0.44f}, {0.8f, 0.62f}, {0.2f, 0.62f}}, k.fabric);
    c.Disc(0.5f, 0.36f, 0.07f, k.accent);  // a vase
}

void PaintChair(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.22f, 0.78f, 0.92f);
    c.Box(0.3f, 0.1f, 0.7f, 0.55f, k.wood, 0.12f);
    c.Box(0.36f, 0.16f, 0.64f, 0.48f, k.fabric, 0.08f);
    c.Box(0.24f, 0.55f, 0.76f, 0.66f, k.fabric);
    c.Box(0.28f, 0.66f, 0.34f, 0.92f, Shade(k.wood, 0.8f));
    c.Box(0.66f, 0.66f, 0.72f, 0.92f, Shade(k.wood, 0.8f));
}

void PaintSofa(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.05f, 0.95f, 0.9f);
    c.Box(0.1f, 0.3f, 0.9f, 0.7f, Shade(k.fabric, 0.9f), 0.1f);
    c.Box(0.05f, 0.45f, 0.2f, 0.85f, k.fabric, 0.07f);
    c.Box(0.8f, 0.45f, 0.95f, 0.85f, k.fabric, 0.07f);
    // Painted after the back and the arms to cover their lower parts; the two cushions then stand
    // exactly on its upper edge at 0.58.
    c.Box(0.2f, 0.58f, 0.8f, 0.85f, k.fabric, 0.05f);
    c.Box(0.24f, 0.38f, 0.46f, 0.58f, k.accent, 0.06f);
    c.Box(0.54f, 0.38f, 0.76f, 0.58f, k.accent, 0.06f);
}

void PaintLamp(const Canvas& c) {
    const Palette& k = c.pal;
    // The glow goes down first so that it lies behind pole and shade. Its alpha reaches 0 at the
    // radius of the circle itself, which leaves no visible rim. A shabby lamp stays dark.
    if (k.wear < 0.5f) {
        c.p.Fill(sdf::Circle(c.At(0.5f, 0.34f), c.S(0.4f)),
                 Paint::Radial(Color(1, 0.92f, 0.6f, 0.55f), Color(1, 0.9f, 0.5f, 0),
                               c.At(0.5f, 0.34f), 0, c.S(0.4f)));
    }
    c.Line(0.5f, 0.4f, 0.5f, 0.86f, 0.02f, k.outline);
    c.Box(0.34f, 0.84f, 0.66f, 0.92f, k.wood);
    c.Poly({{0.32f, 0.16f}, {0.68f, 0.16f}, {0.8f, 0.46f}, {0.2f, 0.46f}}, k.fabric);
    c.Line(0.22f, 0.44f, 0.78f, 0.44f, 0.015f, k.accent);
}

void PaintCurtain(const Canvas& c) {
    const Palette& k = c.pal;
    c.Box(0.2f, 0.14f, 0.8f, 0.82f, Color::Bytes(0xBF, 0xE6, 0xF5), 0.02f);  // the window
    c.Line(0.5f, 0.14f, 0.5f, 0.82f, 0.012f, Color::White());
    // Each drape is drawn in at y 0.6, as if tied back. The right one mirrors the left around x
    // 0.5, so 0.26 here is 0.74 there; change both together.
    c.Poly({{0.1f, 0.1f}, {0.4f, 0.1f}, {0.26f, 0.6f}, {0.3f, 0.92f}, {0.1f, 0.92f}}, k.fabric);
    c.Poly({{0.6f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.92f}, {0.7f, 0.92f}, {0.74f, 0.6f}}, k.fabric);
    // The rod comes last to cover the upper edges of the drapes, which start at 0.1 behind its
    // span of 0.06 to 0.12.
    c.Box(0.05f, 0.06f, 0.95f, 0.12f, k.accent);
}

void PaintShelf(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.12f, 0.88f, 0.94f);
    c.Box(0.14f, 0.06f, 0.86f, 0.94f, Shade(k.wood, 0.8f));
    const Color goods[] = {k.fabric, k.accent, Shade(k.fabric, 0.7f),
                           Color::Bytes(0x6F, 0xA8, 0xDC)};
    for (int row = 0; row < 3; ++row) {
        // The boards lie at 0.3, 0.58 and 0.86, which leaves 0.24 clear between one board's
        // underside and the next one's top.
        float y = 0.3f + row * 0.28f;
        c.Box(0.16f, y, 0.84f, y + 0.04f, k.wood);
        for (int b = 0; b < 4; ++b) {
            float x = 0.2f + b * 0.15f;
            // Heights cycle through 0.12, 0.17 and 0.22, so even the tallest goods fit the 0.24
            // gap. Adding the row shifts the pattern, and with it the colours, so that equal goods
            // don't stand above each other.
            float h = 0.12f + 0.05f * ((row + b) % 3);
            c.Box(x, y - h, x + 0.11f, y, goods[(row + b) % 4], 0.01f);
        }
    }
}

void PaintPlant(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.26f, 0.74f, 0.93f);
    // Foliage takes its colour from the wear alone, not from the skin's palette, so plants stay
    // green in each renovated style.
    const Color leaf =
        k.wear > 0.5f ? Color::Bytes(0x8C, 0x8A, 0x55) : Color::Bytes(0x4C, 0xAF, 0x50);
    const std::array<Vec2, 6> leaves{{{0.5f, 0.2f},
                                      {0.32f, 0.34f},
                                      {0.68f, 0.34f},
                                      {0.38f, 0.52f},
                                      {0.62f, 0.52f},
                                      {0.5f, 0.42f}}};
    // The leaves are painted before the pot, whose rim at 0.6 hides the tips of the lowest ones,
    // which reach down to 0.62.
    for (Vec2 at : leaves) {
        auto shape = sdf::Ellipse(c.At(at.x, at.y), {c.S(0.13f), c.S(0.1f)});
        c.p.Fill(shape, Paint::Radial(Shade(leaf, 1.2f), Shade(leaf, 0.8f),
                                      c.At(at.x, at.y - 0.04f), 0, c.S(0.16f)));
    }
    if (k.wear < 0.5f) {
        c.Disc(0.36f, 0.3f, 0.04f, k.accent);
        c.Disc(0.64f, 0.46f, 0.04f, k.fabric);
    }
    c.Poly({{0.3f, 0.62f}, {0.7f, 0.62f}, {0.64f, 0.92f}, {0.36f, 0.92f}}, k.fabric);
    c.Box(0.27f, 0.6f, 0.73f, 0.67f, k.wood);
}

void PaintRug(const Canvas& c) {
    const Palette& k = c.pal;
    auto outer = sdf::Ellipse(c.At(0.5f, 0.6f), {c.S(0.46f), c.S(0.26f)});
    c.p.Fill(outer, Paint::Solid(k.fabric));
    c.p.Stroke(sdf::Ellipse(c.At(0.5f, 0.6f), {c.S(0.38f), c.S(0.2f)}), c.S(0.03f),
               Paint::Solid(k.accent));
    c.p.Fill(sdf::Star(c.At(0.5f, 0.6f), c.S(0.14f), c.S(0.07f), 6), Paint::Solid(k.accent));
    // The outline reuses the outer shape and comes after the trim, so the edge stays crisp on top
    // of the fabric.
    c.p.Stroke(outer, c.S(0.014f), Paint::Solid(k.outline.WithAlpha(0.7f)));
}

void PaintAppliance(const Canvas& c) {
    const Palette& k = c.pal;
    // The casing ignores the palette's wood; only the knobs and the handle bar show the colours of
    // the skin.
    const Color metal =
        k.wear > 0.5f ? Color::Bytes(0xA8, 0xA4, 0x9C) : Color::Bytes(0xE4, 0xEA, 0xF0);
    c.FloorShadow(0.14f, 0.86f, 0.94f);
    c.Box(0.16f, 0.1f, 0.84f, 0.92f, metal, 0.06f);
    c.Box(0.22f, 0.32f, 0.78f, 0.84f, Shade(metal, 0.8f), 0.04f);
    c.Box(0.3f, 0.42f, 0.7f, 0.72f, Color::Bytes(0x40, 0x30, 0x28), 0.03f);
    // The knobs sit at x 0.32, 0.5 and 0.68 in the strip above the front panel, which begins at y
    // 0.32.
    for (int i = 0; i < 3; ++i) c.Disc(0.32f + i * 0.18f, 0.2f, 0.045f, k.fabric);
    c.Box(0.3f, 0.76f, 0.7f, 0.8f, k.accent);
}

// A clock face.
void PaintClock(const Canvas& c) {
    const Palette& k = c.pal;
    c.Disc(0.5f, 0.5f, 0.36f, k.accent);
    c.Disc(0.5f, 0.5f, 0.29f, Color::Bytes(0xFF, 0xFB, 0xF0));
    for (int i = 0; i < 12; ++i) {
        // The angle runs clockwise from twelve: sine gives x, and cosine is subtracted because y
        // grows downwards. For i = 3 it is a quarter turn, and the mark lies to the right, from x
        // 0.74 to 0.77.
        const float a = i * 3.14159f / 6;
        c.Line(0.5f + 0.24f * std::sin(a), 0.5f - 0.24f * std::cos(a), 0.5f + 0.27f * std::sin(a),
               0.5f - 0.27f * std::cos(a), 0.008f, k.outline);
    }
    // The time is fixed: the long hand points straight up, the short one to the lower right.
    c.Line(0.5f, 0.5f, 0.5f, 0.3f, 0.014f, k.outline);
    c.Line(0.5f, 0.5f, 0.64f, 0.56f, 0.012f, k.outline);
}

// An oval mirror in a frame.
void PaintMirror(const Canvas& c) {
    const Palette& k = c.pal;
    auto outer = sdf::Ellipse(c.At(0.5f, 0.5f), {c.S(0.3f), c.S(0.4f)});
    c.p.Fill(outer, Paint::Solid(k.accent));
    c.p.Stroke(outer, c.S(0.014f), Paint::Solid(k.outline.WithAlpha(0.8f)));
    // The gradient limits 0.17 and 0.83 are the glass's own top and bottom, 0.5 minus and plus
    // 0.33; move them along if the oval changes.
    c.p.Fill(sdf::Ellipse(c.At(0.5f, 0.5f), {c.S(0.24f), c.S(0.33f)}),
             Paint::Vertical(Color::Bytes(0xE6, 0xF4, 0xFA), Color::Bytes(0xA8, 0xC8, 0xD8),
                             c.S(0.17f), c.S(0.83f)));
    c.Line(0.4f, 0.34f, 0.5f, 0.24f, 0.02f, Color(1, 1, 1, 0.8f));
}

// The remainder of the id picks the picture, not the word that made the piece a Frame: 301 is a
// clock, 302 a mirror and 303 a landscape. A piece therefore looks the same kind of thing in each
// of its skins.
void PaintFrame(const Canvas& c, int id) {
    if (id % 3 == 1) return PaintClock(c);
    if (id % 3 == 2) return PaintMirror(c);
    const Palette& k = c.pal;
    c.Box(0.14f, 0.14f, 0.86f, 0.86f, k.accent, 0.04f);
    c.Box(0.2f, 0.2f, 0.8f, 0.8f, Color::Bytes(0xBF, 0xE6, 0xF5));
    c.Poly({{0.2f, 0.8f}, {0.42f, 0.46f}, {0.56f, 0.64f}, {0.66f, 0.52f}, {0.8f, 0.8f}},
           Shade(k.fabric, 0.9f));
    c.Disc(0.66f, 0.32f, 0.07f, Color::Bytes(0xFF, 0xE0, 0x66));
}

// Also the fallback look, for pieces without a known name and for names that hold no keyword.
void PaintDecor(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.26f, 0.74f, 0.93f);
    c.Box(0.3f, 0.56f, 0.7f, 0.92f, k.wood, 0.03f);
    c.Disc(0.5f, 0.38f, 0.18f, k.fabric);
    c.p.Fill(sdf::Star(c.At(0.5f, 0.38f), c.S(0.09f), c.S(0.045f), 5), Paint::Solid(k.accent));
}

// A festival stall: a counter under a striped awning with bunting and a
// lantern at each pole.
void PaintStall(const Canvas& c) {
    const Palette& k = c.pal;
    c.FloorShadow(0.06f, 0.94f, 0.94f);
    // The poles are painted first so that the counter and the awning cover parts of them.
    c.Box(0.12f, 0.22f, 0.17f, 0.92f, Shade(k.wood, 0.8f));
    c.Box(0.83f, 0.22f, 0.88f, 0.92f, Shade(k.wood, 0.8f));
    c.Box(0.1f, 0.58f, 0.9f, 0.92f, k.wood);
    c.Box(0.06f, 0.54f, 0.94f, 0.62f, k.accent);
    for (int i = 0; i < 3; ++i)
        c.Disc(0.3f + i * 0.2f, 0.49f, 0.05f, Shade(k.fabric, 1.1f - 0.1f * i));
    for (int i = 0; i < 5; ++i) {
        // Five stripes of 0.176 make 0.88, so the awning spans 0.06 to 0.94 like the counter top
        // below. With an odd count both outer stripes have the fabric colour.
        const float x = 0.06f + i * 0.176f;
        c.Poly(
            {{x, 0.12f}, {x + 0.176f, 0.12f}, {x + 0.176f, 0.26f}, {x + 0.088f, 0.32f}, {x, 0.26f}},
            i % 2 ? Color::Bytes(0xFF, 0xF8, 0xEA) : k.fabric);
    }
    c.Line(0.06f, 0.36f, 0.94f, 0.36f, 0.006f, k.outline);
    const Color flags[] = {k.accent, k.fabric, Color::Bytes(0x6F, 0xA8, 0xDC)};
    for (int i = 0; i < 6; ++i) {
        // The flags hang from the string at y 0.36; the last starts at 0.79 and ends at 0.87,
        // short of the string's end.
        const float x = 0.14f + i * 0.13f;
        c.Poly({{x, 0.36f}, {x + 0.08f, 0.36f}, {x + 0.04f, 0.43f}}, flags[i % 3]);
    }
    // 0.145 and 0.855 are the middles of the two poles. Drawn after the awning, the lanterns hang
    // in front of it.
    c.Disc(0.145f, 0.2f, 0.045f, Color::Bytes(0xFF, 0x9A, 0x3C));
    c.Disc(0.855f, 0.2f, 0.045f, Color::Bytes(0xFF, 0x9A, 0x3C));
}

// An empty plot of the riverside waiting for its piece: turned earth roped
// off between stakes, and a sign with a hammer.
void PaintPlot(const Canvas& c, int id) {
    // All colours here are fixed and not taken from the palette, so plots look alike whatever
    // piece they wait for.
    const Color earth = Color::Bytes(0xB0, 0x86, 0x5A), rope = Color::Bytes(0xE8, 0xD2, 0xA0);
    const Color stake = Color::Bytes(0x8A, 0x5E, 0x38), grass = Color::Bytes(0x5E, 0xB0, 0x4C);
    auto plot = sdf::Ellipse(c.At(0.5f, 0.74f), {c.S(0.42f), c.S(0.16f)});
    c.p.Fill(plot, Paint::Radial(Shade(earth, 1.1f), Shade(earth, 0.82f), c.At(0.44f, 0.7f), 0,
                                 c.S(0.46f)));
    c.p.Stroke(plot, c.S(0.012f), Paint::Solid(Shade(earth, 0.6f)));
    for (int i = 0; i < 4; ++i) {
        const float x = 0.2f + i * 0.2f;
        // Odd furrows tilt the other way: the first runs from 0.74 down to 0.76, the second from
        // 0.77 up to 0.73.
        c.Line(x, 0.74f + (i % 2) * 0.03f, x + 0.1f, 0.76f - (i % 2) * 0.03f, 0.008f,
               Shade(earth, 0.7f));
    }
    // Listed in order around the plot, because the rope joins each stake to the next; another
    // order would make it cross the earth.
    const Vec2 stakes[] = {{0.1f, 0.7f}, {0.5f, 0.58f}, {0.9f, 0.7f}, {0.5f, 0.9f}};
    for (size_t i = 0; i < std::size(stakes); ++i) {
        // The remainder brings the last stake back to the first, which closes the rope.
        const Vec2 a = stakes[i], b = stakes[(i + 1) % std::size(stakes)];
        c.Line(a.x, a.y - 0.04f, b.x, b.y - 0.04f, 0.007f, rope);
    }
    // The stakes come after the rope so that its ends disappear behind them.
    for (Vec2 at : stakes)
        c.Box(at.x - 0.015f, at.y - 0.08f, at.x + 0.015f, at.y + 0.02f, stake, 0.005f);
    for (float x : {0.16f, 0.78f, 0.62f}) {
        c.Line(x, 0.86f, x - 0.02f, 0.8f, 0.01f, grass);
        c.Line(x, 0.86f, x + 0.03f, 0.81f, 0.01f, grass);
    }
    // The sign: a post and a board with the hammer of work to come.
    c.Box(0.47f, 0.3f, 0.53f, 0.66f, stake, 0.01f);
    c.Box(0.3f, 0.14f, 0.7f, 0.38f, Color::Bytes(0xE6, 0xC4, 0x8A), 0.04f);
    c.Line(0.4f, 0.32f, 0.55f, 0.2f, 0.02f, Color::Bytes(0xA8, 0x6A, 0x3A));
    c.Box(0.5f, 0.16f, 0.62f, 0.22f, Color::Bytes(0x8A, 0x94, 0xA0), 0.01f);
    // An even id puts this dot at x 0.36, an odd one at 0.64, the one thing that differs between
    // plots.
    c.Disc(0.36f + 0.28f * static_cast<float>(id % 2), 0.18f, 0.02f,
           Color::Bytes(0x5A, 0x3A, 0x10));
}

void PaintFloorTile(const Canvas& c) {
    const Palette& k = c.pal;
    // Fills the picture to its edges without rounding or outline, so that tiles laid side by side
    // show no border.
    c.p.Fill(sdf::RoundedBox(c.At(0.5f, 0.5f), {c.S(0.5f), c.S(0.5f)}, 0), Paint::Solid(k.wood));
    for (int i = 0; i < 3; ++i)
        c.Line(0, 0.33f * i + 0.02f, 1, 0.33f * i + 0.02f, 0.012f, Shade(k.wood, 0.75f));
    // The upright seams are staggered from row to row at 0.5, 0.25 and 0.75. The bottom row has no
    // line beneath it; the top line of a tile placed below closes it.
    c.Line(0.5f, 0.02f, 0.5f, 0.35f, 0.012f, Shade(k.wood, 0.75f));
    c.Line(0.25f, 0.35f, 0.25f, 0.68f, 0.012f, Shade(k.wood, 0.75f));
    c.Line(0.75f, 0.68f, 0.75f, 1, 0.012f, Shade(k.wood, 0.75f));
}

// Dust, cracks and a cobweb over a shabby look.
void PaintWear(const Canvas& c, unsigned seed) {
    const Color dust(0.55f, 0.52f, 0.48f, 0.55f);
    for (int i = 0; i < 9; ++i) {
        // A linear congruential step; unsigned overflow wraps by definition, so an id gets the
        // same specks each time. From seed 0 the first value is 12345, which gives x = 0.2 +
        // 0.345, y = 0.25 + 0.02 and the smallest radius, 0.012.
        seed = seed * 1103515245u + 12345u;
        float x = 0.2f + (seed % 600) / 1000.0f;
        float y = 0.25f + ((seed / 600) % 600) / 1000.0f;
        c.p.Fill(sdf::Circle(c.At(x, y), c.S(0.012f + (seed % 3) * 0.006f)), Paint::Solid(dust));
    }
    c.Line(0.58f, 0.5f, 0.64f, 0.6f, 0.006f, Color(0.2f, 0.18f, 0.16f, 0.7f));
    c.Line(0.64f, 0.6f, 0.6f, 0.7f, 0.006f, Color(0.2f, 0.18f, 0.16f, 0.7f));
    const Color web(1, 1, 1, 0.75f);
    for (int i = 0; i < 4; ++i) {
        // Four threads cut across the top left corner, each 0.05 further out, and the three lines
        // after the loop are the spokes that carry them.
        float t = 0.05f + i * 0.05f;
        c.Line(0.04f, 0.04f + t, 0.04f + t, 0.04f, 0.004f, web);
    }
    c.Line(0.04f, 0.04f, 0.26f, 0.26f, 0.004f, web);
    c.Line(0.04f, 0.04f, 0.3f, 0.1f, 0.004f, web);
    c.Line(0.04f, 0.04f, 0.1f, 0.3f, 0.004f, web);
}

// Renovated looks vary their fabric from piece to piece.
Palette PaletteOf(int skin, int id) {
    Palette pal = PaletteOf(skin);
    // The shabby look keeps its grey fabric; turning its hue would tint it.
    if (pal.wear > 0.5f) return pal;
    constexpr float kHues[] = {0, 28, 200, 320, 140};
    float h, s, v;
    ToHsv(pal.fabric, h, s, v);
    // Only the hue turns, so saturation and brightness stay those of the skin. With skin 1 and id
    // 102 the remainder is 2, and the red at 0 moves to 200, a blue. The unsigned cast keeps the
    // index in range for a negative id.
    pal.fabric = Color::Hsv(std::fmod(h + kHues[static_cast<unsigned>(id) % 5], 360.0f), s, v);
    return pal;
}

void PaintPiece(Painter& p, Kind kind, int skin, int id) {
    const Palette pal = PaletteOf(skin, id);
    Canvas c{p, pal};
    // Before its renovation an event piece is an empty plot whatever its kind. Returning here also
    // keeps the dust and cobweb off it.
    if (skin == 0 && RoomOf(id) == kEventRoom) return PaintPlot(c, id);
    // There is no default case, so a new Kind needs its painter added here or its picture stays
    // empty.
    switch (kind) {
        case Kind::Door:
            PaintDoor(c);
            break;
        case Kind::Counter:
            PaintCounter(c);
            break;
        case Kind::Table:
            PaintTable(c);
            break;
        case Kind::Chair:
            PaintChair(c);
            break;
        case Kind::Sofa:
            PaintSofa(c);
            break;
        case Kind::Lamp:
            PaintLamp(c);
            break;
        case Kind::Curtain:
            PaintCurtain(c);
            break;
        case Kind::Shelf:
            PaintShelf(c);
            break;
        case Kind::Plant:
            PaintPlant(c);
            break;
        case Kind::Rug:
            PaintRug(c);
            break;
        case Kind::Floor:
            PaintFloorTile(c);
            break;
        case Kind::Appliance:
            PaintAppliance(c);
            break;
        case Kind::Frame:
            PaintFrame(c, id);
            break;
        case Kind::Decor:
            PaintDecor(c);
            break;
        case Kind::Stall:
            PaintStall(c);
            break;
    }
    // Wear goes over the finished piece. Floors are left out, since a cobweb in the tile would
    // show up again in each repeat.
    if (pal.wear > 0.5f && kind != Kind::Floor) PaintWear(c, static_cast<unsigned>(id));
}

// A skin icon: the piece on a round tile.
void PaintIcon(Painter& p, Kind kind, int skin, int id) {
    const float w = static_cast<float>(p.width());
    // Leaves a margin of 4 pixels: at 160 pixels the tile is 152 wide with corners of about 26.
    // The piece is then painted over it at full size, not shrunk to fit.
    auto tile = sdf::RoundedBox({w / 2, w / 2}, {w / 2 - 4, w / 2 - 4}, w * 0.16f);
    p.Fill(tile,
           Paint::Vertical(Color::Bytes(0xFF, 0xF8, 0xEA), Color::Bytes(0xF3, 0xDF, 0xBE), 0, w));
    PaintPiece(p, kind, skin, id);
}

// The word must be lower case, as it is searched for in a lower-cased name, and it also matches
// inside longer words. So a word has to stand before any word it contains: "cart" (Table) before
// "art" (Frame), "sandpit" (Rug) before "pit" (Appliance).
struct Keyword {
    const char* word;
    Kind kind;
};

// Checked in order: the first word found in the lower-cased name decides.
constexpr Keyword kKeywords[] = {
    {"floor", Kind::Floor},
    {"rug", Kind::Rug},
    {"path", Kind::Rug},
    {"stones", Kind::Rug},
    {"deck", Kind::Rug},
    {"pond", Kind::Rug},
    {"pool", Kind::Rug},
    {"sandpit", Kind::Rug},
    {"door", Kind::Door},
    {"gate", Kind::Door},
    {"stairs", Kind::Door},
    {"arch", Kind::Door},
    {"curtain", Kind::Curtain},
    {"blind", Kind::Curtain},
    {"screen", Kind::Curtain},
    {"window", Kind::Curtain},
    {"lamp", Kind::Lamp},
    {"light", Kind::Lamp},
    {"lantern", Kind::Lamp},
    {"chandelier", Kind::Lamp},
    {"candle", Kind::Lamp},
    {"heater", Kind::Lamp},
    {"sofa", Kind::Sofa},
    {"booth", Kind::Sofa},
    {"lounger", Kind::Sofa},
    {"hammock", Kind::Sofa},
    {"cushion", Kind::Sofa},
    {"chair", Kind::Chair},
    {"stool", Kind::Chair},
    {"seat", Kind::Chair},
    {"bench", Kind::Chair},
    {"swing", Kind::Chair},
    {"table", Kind::Table},
    {"trolley", Kind::Table},
    {"cart", Kind::Table},
    {"counter", Kind::Counter},
    {"bar", Kind::Counter},
    {"desk", Kind::Counter},
    {"station", Kind::Counter},
    {"register", Kind::Counter},
    {"stand", Kind::Counter},
    {"kiosk", Kind::Stall},
    {"stall", Kind::Stall},
    {"stage", Kind::Counter},
    {"shelf", Kind::Shelf},
    {"rack", Kind::Shelf},
    {"sideboard", Kind::Shelf},
    {"pantry", Kind::Shelf},
    {"display", Kind::Shelf},
    {"crates", Kind::Shelf},
    {"cellar", Kind::Shelf},
    {"larder", Kind::Shelf},
    {"bin", Kind::Shelf},
    {"plant", Kind::Plant},
    {"palm", Kind::Plant},
    {"tree", Kind::Plant},
    {"flower", Kind::Plant},
    {"vase", Kind::Plant},
    {"herb", Kind::Plant},
    {"garden", Kind::Plant},
    {"hedge", Kind::Plant},
    {"rose", Kind::Plant},
    {"bamboo", Kind::Plant},
    {"patch", Kind::Plant},
    {"oven", Kind::Appliance},
    {"fridge", Kind::Appliance},
    {"sink", Kind::Appliance},
    {"machine", Kind::Appliance},
    {"washer", Kind::Appliance},
    {"range", Kind::Appliance},
    {"hood", Kind::Appliance},
    {"grill", Kind::Appliance},
    {"griddle", Kind::Appliance},
    {"warmer", Kind::Appliance},
    {"fountain", Kind::Appliance},
    {"tub", Kind::Appliance},
    {"radio", Kind::Appliance},
    {"piano", Kind::Appliance},
    {"fireplace", Kind::Appliance},
    {"pit", Kind::Appliance},
    {"painting", Kind::Frame},
    {"photo", Kind::Frame},
    {"mirror", Kind::Frame},
    {"clock", Kind::Frame},
    {"sign", Kind::Frame},
    {"board", Kind::Frame},
    {"art", Kind::Frame},
    {"wall", Kind::Frame},
    {"glass", Kind::Frame},
    {"menu", Kind::Frame},
};

// Furniture id -> the name of the level that renovates it.
const std::map<int, std::string>& PieceNames() {
    // Built on the first call and kept for the whole run, even if it came out empty. The names are
    // looked up at that moment, so a later change of the texts doesn't reach them.
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> built;
        auto text = engine::Assets().LoadText("config/Level_Data");
        // With exceptions turned off, malformed text yields a discarded value. That isn't an
        // array, so a missing and a broken config both end as an empty map, and pieces then fall
        // back to Decor.
        nlohmann::json levels = text ? nlohmann::json::parse(*text, nullptr, false) : nullptr;
        if (!levels.is_array()) return built;
        for (const auto& level : levels) {
            if (!level.is_object() || !level.contains("Level") || !level.contains("FunitureID"))
                continue;
            const auto& ref = level["FunitureID"];
            if (!ref.is_string() || !level["Level"].is_number_integer()) continue;
            if (auto id = FurnitureRefPart(ref.get<std::string>(), 1)) {
                // emplace keeps the entry already there, so if several levels name the same piece,
                // the first in the file gives the name.
                built.emplace(*id, engine::Texts().Get("name_level_" +
                                                       std::to_string(level["Level"].get<int>())));
            }
        }
        return built;
    }();
    return names;
}

// Sizes of a view's picture in pixels (100 to a scene unit) and of an icon.
constexpr int kViewPixels = 200;
constexpr int kIconPixels = 160;

std::shared_ptr<engine::Sprite> MakeIcon(int room, const std::string& name) {
    const auto id = FurnitureRefPart(name, 1);
    const auto skin = FurnitureRefPart(name, 2);
    // The parts are checked before they are dereferenced. Rebuilding the name and comparing it
    // refuses other spellings of the same numbers, and the room must be that of the atlas:
    // "1_101_2" passes for room 1 and fails for room 2.
    if (FurnitureRefParts(name) != 3 || !id || !skin || name != ViewName(*id, *skin) ||
        RoomOf(*id) != room || *skin < 0)
        return nullptr;
    const Kind kind = KindOf(*id);
    return engine::PaintedSprite(name, kIconPixels, kIconPixels,
                                 [kind, skin, id](Painter& p) { PaintIcon(p, kind, *skin, *id); });
}

}  // namespace

Kind KindOfName(const std::string& name) {
    std::string lower = name;
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which plain char can hold for non-ASCII text.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const Keyword& k : kKeywords) {
        if (lower.find(k.word) != std::string::npos) return k.kind;
    }
    return Kind::Decor;
}

std::string EventPieceName(int furnitureId) {
    // Three pieces to a zone: its gate or landmark, a stall and a place to sit or light.
    static const std::map<int, std::string> names = {
        {1101, "Festival Gate"},  {1102, "Noodle Stall"},   {1103, "Lantern Post"},
        {1104, "Picnic Table"},   {1105, "Sweet Kiosk"},    {1106, "Riverside Bench"},
        {1107, "Flower Planter"}, {1108, "Tea Stall"},      {1109, "Paper Lanterns"},
        {1110, "Willow Tree"},    {1111, "Candy Stall"},    {1112, "Lazy Hammock"},
        {1113, "Rose Arch"},      {1114, "Dumpling Stall"}, {1115, "Picnic Rug"},
    };
    const auto it = names.find(furnitureId);
    return it == names.end() ? std::string() : it->second;
}

// Event pieces have their own name table and never touch the level config. 1113, "Rose Arch",
// becomes a Door, because "arch" is listed before "rose".
Kind KindOf(int furnitureId) {
    if (RoomOf(furnitureId) == kEventRoom) return KindOfName(EventPieceName(furnitureId));
    const auto& names = PieceNames();
    if (auto it = names.find(furnitureId); it != names.end()) return KindOfName(it->second);
    return Kind::Decor;
}

bool HangsOnWall(Kind kind) {
    return kind == Kind::Curtain || kind == Kind::Frame;
}

// 101 and 199 give room 1, while 1102 gives 1001. The division only serves ids up to 1000.
int RoomOf(int furnitureId) {
    return furnitureId > 1000 ? kEventRoom : furnitureId / 100;
}

// Piece 101 in skin 2 is "1_101_2". MakeIcon takes such names apart again, so a change of format
// has to be made in both.
std::string ViewName(int furnitureId, int skin) {
    return std::to_string(RoomOf(furnitureId)) + "_" + std::to_string(furnitureId) + "_" +
           std::to_string(skin);
}

std::shared_ptr<engine::Sprite> PieceSprite(int furnitureId, int skin) {
    const Kind kind = KindOf(furnitureId);
    return engine::PaintedSprite(
        ViewName(furnitureId, skin), kViewPixels, kViewPixels,
        [kind, skin, furnitureId](Painter& p) { PaintPiece(p, kind, skin, furnitureId); });
}

void Register() {
    static bool done = false;
    if (done) return;
    // Set before the registering starts, so a repeated call returns at once instead of registering
    // twice.
    done = true;
    for (int room : {1, 2, 3, 4, kEventRoom}) {
        engine::SpriteAtlases::Register(
            kIconAtlasPrefix + std::to_string(room),
            [room](const std::string& name) { return MakeIcon(room, name); });
    }
    RegisterRoomArt();
    engine::Templates::RegisterFolder(
        kViewFolder, [](const std::string& name) { return MakeViewTemplate(name, false); });
    engine::Templates::RegisterFolder(
        kEventViewFolder, [](const std::string& name) { return MakeViewTemplate(name, true); });
}

}  // namespace furniture_art
