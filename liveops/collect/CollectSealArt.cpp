/*
 * Paints a sealed box and a cobweb for each weekly theme, in code instead of from image files.
 * Looks registers MakeSprite under kAtlas and then asks for two sprites by name; MakeSprite
 * matches the name against the entries of Themes and hands PaintBox or PaintWeb the theme found.
 * Both of those draw their own shape and leave the emblem to the function stored in the theme, so
 * a new theme needs only an emblem painter and a map entry.
 */
#include "liveops/collect/CollectSealArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/Color.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace collect_seal_art {
namespace {

using namespace engine::painting;
// The coordinates in PaintBox and PaintWeb are written for this size, with 64 as the middle, so
// changing it alone would not rescale the drawings.
constexpr int kSize = 128;

// A theme's colours and the emblem on its seals, drawn around a centre at a
// scale (1 fills about 40 pixels).
struct Theme {
    Color box;
    Color ribbon;
    // Arguments are the painter, the centre, the scale and the ink; each emblem multiplies its
    // offsets and radii by the scale.
    std::function<void(Painter&, Vec2, float, Color)> emblem;
};

void PaintPaw(Painter& p, Vec2 c, float s, Color ink) {
    const Paint paint = Paint::Solid(ink);
    p.Fill(sdf::Ellipse(c + Vec2{0, 6} * s, Vec2{11, 9} * s), paint);
    // Y grows downwards, so the negative offsets put the four toes above the pad.
    for (const Vec2 toe : {Vec2{-12, -6}, Vec2{-4, -13}, Vec2{4, -13}, Vec2{12, -6}}) {
        p.Fill(sdf::Circle(c + toe * s, 4.5f * s), paint);
    }
}

void PaintFlower(Painter& p, Vec2 c, float s, Color ink) {
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart; the quarter turn taken off puts the first one straight
        // above the centre.
        const float a = i * 2 * kPi / 5 - kPi / 2;
        p.Fill(sdf::Circle(c + Vec2{std::cos(a), std::sin(a)} * (9 * s), 7 * s), Paint::Solid(ink));
    }
    // Painted last to cover the inner ends of the petals. Its yellow is fixed and ignores the ink.
    p.Fill(sdf::Circle(c, 5.5f * s), Paint::Solid(Color::Bytes(0xFF, 0xD8, 0x3A)));
}

void PaintGem(Painter& p, Vec2 c, float s, Color ink) {
    const Sdf stone =
        sdf::Polygon({c + Vec2{-15, -6} * s, c + Vec2{-8, -14} * s, c + Vec2{8, -14} * s,
                      c + Vec2{15, -6} * s, c + Vec2{0, 15} * s});
    // The gradient runs over the stone's own height, from its top at -14 to its tip at 15, so it
    // scales with the emblem.
    p.Fill(stone, Paint::Vertical(ink.Lighter(0.35f), ink, c.y - 14 * s, c.y + 15 * s));
    p.Fill(sdf::Segment(c + Vec2{-15, -6} * s, c + Vec2{15, -6} * s, 1.2f * s),
           Paint::Solid(Color(1, 1, 1, 0.7f)));
}

void PaintButterfly(Painter& p, Vec2 c, float s, Color ink) {
    // The side factor mirrors both wings about the centre line, and the body painted afterwards
    // covers the join.
    for (const float side : {-1.0f, 1.0f}) {
        p.Fill(sdf::Ellipse(c + Vec2{9 * side, -5} * s, Vec2{8, 9} * s), Paint::Solid(ink));
        p.Fill(sdf::Ellipse(c + Vec2{7 * side, 8} * s, Vec2{6, 6} * s),
               Paint::Solid(ink.Lighter(0.25f)));
    }
    p.Fill(sdf::Segment(c + Vec2{0, -11} * s, c + Vec2{0, 12} * s, 2 * s),
           Paint::Solid(Color::Bytes(0x4A, 0x30, 0x24)));
}

const std::map<std::string, Theme>& Themes() {
    // Built on the first call and kept until the program ends, which lets MakeSprite capture
    // references into it.
    static const std::map<std::string, Theme> themes = {
        {"cat", {Color::Bytes(0xF2, 0xA2, 0x5C), Color::Bytes(0xFF, 0xE8, 0xC8), PaintPaw}},
        {"flower", {Color::Bytes(0x8C, 0xD0, 0x6A), Color::Bytes(0xFF, 0x9E, 0xC8), PaintFlower}},
        {"gem", {Color::Bytes(0x6A, 0x8E, 0xE8), Color::Bytes(0xD8, 0xF0, 0xFF), PaintGem}},
        {"butterfly",
         {Color::Bytes(0xC0, 0x8A, 0xE8), Color::Bytes(0xFF, 0xE0, 0x6A), PaintButterfly}},
    };
    return themes;
}

// A closed box in the theme's colour, tied with its ribbon, its emblem on
// the front.
void PaintBox(Painter& p, const Theme& theme) {
    // One tone serves the outline, the crease under the lid and the emblem.
    const Color edge = theme.box.Lighter(-0.45f);
    const Sdf box = sdf::RoundedBox({64, 70}, {50, 46}, 12);
    p.Shadow(box, {0, 5}, 5, Color(0, 0, 0, 0.35f));
    // The outline is the same shape grown by 3 pixels and must be painted before the box, which
    // covers all but its rim.
    p.Fill(sdf::Grow(box, 3), Paint::Solid(edge));
    p.Fill(box, Paint::Vertical(theme.box.Lighter(0.15f), theme.box.Lighter(-0.15f), 24, 116));
    p.Fill(sdf::RoundedBox({64, 36}, {54, 14}, 8), Paint::Solid(theme.box.Lighter(0.28f)));
    // The lid spans y 22 to 50, so this line marks its lower edge.
    p.Fill(sdf::Segment({12, 50}, {116, 50}, 1.5f), Paint::Solid(edge.WithAlpha(0.6f)));
    const Paint ribbon = Paint::Solid(theme.ribbon);
    p.Fill(sdf::RoundedBox({64, 70}, {8, 46}, 2), ribbon);
    for (const float side : {-1.0f, 1.0f}) {
        p.Fill(sdf::Ellipse({64 + 13 * side, 20}, {13, 8}), ribbon);
    }
    p.Fill(sdf::Circle({64, 22}, 6), Paint::Solid(theme.ribbon.Lighter(-0.2f)));
    p.Fill(sdf::Circle({64, 86}, 20), Paint::Solid(Color(1, 1, 1, 0.85f)));
    // At 0.8 the flower reaches (9 + 7) * 0.8 = 12.8 pixels from its centre, well inside the 20
    // pixel disc.
    theme.emblem(p, {64, 86}, 0.8f, edge);
}

// White strands with the theme's emblem caught in the middle and a tint of
// its colour on the rings.
void PaintWeb(Painter& p, const Theme& theme) {
    const Vec2 c{64, 64};
    const Paint strand = Paint::Solid(Color(0.97f, 0.97f, 1, 0.85f));
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4 + 0.2f;
        // A length of 62 plus the 1.6 thickness stays within the 64 pixels from the centre to the
        // sprite's edge.
        p.Fill(sdf::Segment(c, c + Vec2{std::cos(a), std::sin(a)} * 62, 1.6f), strand);
    }
    const Paint ring = Paint::Solid(Color::Lerp(Color::White(), theme.box, 0.45f).WithAlpha(0.9f));
    for (const float radius : {20.0f, 36.0f, 52.0f}) {
        p.Stroke(sdf::RegularPolygon(c, radius, 8, 11), 2.2f, ring);
    }
    p.Fill(sdf::Circle(c, 60),
           Paint::Radial(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.25f), c, 30, 60));
    theme.emblem(p, c, 0.55f, theme.box.Lighter(-0.2f).WithAlpha(0.9f));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    for (const auto& entry : Themes()) {
        const std::string& skin = entry.first;
        const Theme& theme = entry.second;
        if (name == "box_" + skin) {
            // The painter captures the theme by reference, which stays valid because the map is
            // static.
            return engine::PaintedSprite(name, kSize, kSize,
                                         [&theme](Painter& p) { PaintBox(p, theme); });
        }
        if (name == "web_" + skin) {
            return engine::PaintedSprite(name, kSize, kSize,
                                         [&theme](Painter& p) { PaintWeb(p, theme); });
        }
    }
    // No theme matches the name.
    return nullptr;
}

}  // namespace

std::array<std::shared_ptr<engine::Sprite>, 2> Looks(const std::string& skin) {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
    // An unknown skin is replaced before the names are built, since MakeSprite would return null
    // for it.
    const std::string known = Themes().count(skin) ? skin : "cat";
    return {engine::SpriteAtlases::Find(kAtlas, "box_" + known),
            engine::SpriteAtlases::Find(kAtlas, "web_" + known)};
}

}  // namespace collect_seal_art
