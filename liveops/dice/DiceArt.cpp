/*
 * Paints the dice event's pictures from shapes and gradients in code and finds them by name.
 * Register ties MakeSprite to the kAtlas atlas; MakeSprite picks the painter for a name and reads
 * die type, face or zone out of the name itself. Die, TileIcon, Backdrop and RewardSprite build
 * those names, so their format and MakeSprite's parsing must change together. DieFace, Shadow and
 * Tray skip the names and return textures, painted at the first request and kept in statics.
 * Painters work in pixels with y growing downwards, and what is painted later covers what came
 * before.
 */
#include "liveops/dice/DiceArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "core/art/ItemIconArt.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace dice_art {
namespace {

using namespace engine::painting;
// The outline colour shared by the pictures; PaintDieFace also mixes it into a die's own colour to
// darken the rim.
const Color kInk = Color::Bytes(0x3E, 0x24, 0x1A);

// Fills a shape and edges it in kInk; small or thin parts pass a rim below the default 4 so the
// line does not swamp them.
void Outlined(Painter& p, const Sdf& shape, const Paint& paint, float rim = 4) {
    p.FillOutlined(shape, paint, kInk, rim, 5);
}

// y0 and y1 are heights in the picture, not in the shape, so they have to follow when a shape
// moves: a box centred at y 62 with half-height 50 takes 12 and 112.
Paint Gradient(Color top, Color bottom, float y0, float y1) {
    return Paint::Vertical(top, bottom, y0, y1);
}

// A die's colours: the body runs from top to bottom, and the pips have their own.
struct DieLook {
    Color top, bottom, pip;
};

// White leaves the switch and shares the last return with any value outside the enum, so a colour
// always comes back. With no default label, a compiler that checks enum switches can point out a
// type that was added without a look.
DieLook LookOf(EEvent1001Dice type) {
    switch (type) {
        case EEvent1001Dice::Yellow:
            return {Color::Bytes(0xFF, 0xE8, 0x6E), Color::Bytes(0xF0, 0xA8, 0x1C), Color::White()};
        case EEvent1001Dice::Red:
            return {Color::Bytes(0xFF, 0x7A, 0x72), Color::Bytes(0xC8, 0x1E, 0x30), Color::White()};
        case EEvent1001Dice::Green:
            return {Color::Bytes(0x8C, 0xE8, 0x8A), Color::Bytes(0x2A, 0x9A, 0x46), Color::White()};
        case EEvent1001Dice::White:
            break;
    }
    return {Color::White(), Color::Bytes(0xCF, 0xD6, 0xE4), Color::Bytes(0x2B, 0x2F, 0x45)};
}

// The pips of `face`, on a 3 x 3 grid `spacing` apart round `centre`.
void PaintPips(Painter& p, EEvent1001Dice type, int face, Vec2 centre, float spacing, float scale) {
    // Offsets in grid steps from the centre, not pixels: with centre (64, 62) and spacing 26, the
    // step (-1, -1) lands at (38, 36).
    static const std::map<int, std::vector<Vec2>> pips = {
        {1, {{0, 0}}},
        {2, {{-1, -1}, {1, 1}}},
        {3, {{-1, -1}, {0, 0}, {1, 1}}},
        {4, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
        {5, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
        {6, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
    };
    // The white die's one is red; the other pips take the die's own pip colour.
    const Color pip = face == 1 && type == EEvent1001Dice::White ? Color::Bytes(0xE0, 0x2A, 0x3A)
                                                                 : LookOf(type).pip;
    // A single pip is drawn larger, 13 against 9.5 before scaling, since it stands alone on the
    // face.
    const float radius = (face == 1 ? 13 : 9.5f) * scale;
    // The clamp keeps at() from throwing on a face outside 1 to 6.
    for (Vec2 at : pips.at(std::clamp(face, 1, 6))) {
        Vec2 c{centre.x + at.x * spacing, centre.y + at.y * spacing};
        // A faint dark disc goes down first, a little lower, so that only its bottom edge shows
        // under the pip.
        p.Fill(sdf::Circle(c + Vec2{0, 1.5f * scale}, radius), Paint::Solid(Color(0, 0, 0, 0.25f)));
        p.Fill(sdf::Circle(c, radius), Paint::Solid(pip));
    }
}

// The flat picture of a die for icons, with a margin round the body for its outline. The
// translucent gloss goes on before the pips, which would look washed out under it.
void PaintDie(Painter& p, EEvent1001Dice type, int face) {
    const DieLook look = LookOf(type);
    Sdf body = sdf::RoundedBox({64, 62}, {50, 50}, 18);
    Outlined(p, body, Gradient(look.top, look.bottom, 12, 112), 4);
    p.Fill(sdf::RoundedBox({64, 40}, {40, 18}, 14), Paint::Solid(Color(1, 1, 1, 0.28f)));
    PaintPips(p, type, face, {64, 62}, 26, 1);
}

// One face of a solid die, edge to edge: a bevelled rim darkening to the
// edges round a softly lit face and its pips.
void PaintDieFace(Painter& p, EEvent1001Dice type, int face) {
    const DieLook look = LookOf(type);
    // The half-size of 66 is more than half the 128 pixel canvas and the corners are square, so
    // the paint reaches every edge and no transparent gap shows where two faces of the solid meet.
    p.Fill(sdf::RoundedBox({64, 64}, {66, 66}, 0),
           Paint::Solid(Color::Lerp(look.bottom, kInk, 0.35f)));
    // Each layer is smaller than the one below, 66, 62, then 54, and the uncovered borders make
    // the bevel.
    p.Fill(sdf::RoundedBox({64, 64}, {62, 62}, 22),
           Paint::Radial(look.bottom, Color::Lerp(look.bottom, kInk, 0.2f), {64, 64}, 40, 92));
    p.Fill(sdf::RoundedBox({64, 64}, {54, 54}, 18),
           Paint::Radial(look.top, Color::Lerp(look.top, look.bottom, 0.45f), {52, 50}, 10, 90));
    // Wider and larger than on the icon, as the face fills the canvas: the outer pips reach 64 +
    // 29 + 9.5 * 1.15, about 104, still inside the lit face that ends at 118.
    PaintPips(p, type, face, {64, 64}, 29, 1.15f);
}

// A soft round shadow, darkest in the middle.
void PaintShadow(Painter& p) {
    // The alpha falls to 0 at radius 31, the circle's own edge, so the shadow has no visible rim.
    p.Fill(sdf::Circle({32, 32}, 31),
           Paint::Radial(Color(0, 0, 0, 1), Color(0, 0, 0, 0), {32, 32}, 4, 31));
}

// The grey base reaches down to y 124 and the white top only to 114; the 10 pixels left uncovered
// read as the tile's thickness.
void PaintTile(Painter& p) {
    Sdf base = sdf::RoundedBox({64, 66}, {58, 58}, 20);
    p.Shadow(base, {0, 5}, 4, Color(0, 0, 0, 0.35f));
    p.Fill(base, Paint::Solid(Color::Bytes(0xC8, 0xC8, 0xC8)));
    Sdf top = sdf::RoundedBox({64, 60}, {56, 54}, 18);
    p.Fill(top, Gradient(Color::White(), Color::Bytes(0xEE, 0xEE, 0xEE), 6, 114));
    p.Stroke(sdf::RoundedBox({64, 60}, {48, 46}, 14), 3, Paint::Solid(Color(1, 1, 1, 0.8f)));
}

// The star is painted twice, first grown by 3 in brown and then at its own size, which leaves a
// brown edge round it in place of the usual ink.
void PaintPoint(Painter& p) {
    Sdf coin = sdf::Circle({64, 64}, 52);
    Outlined(p, coin,
             Paint::Radial(Color::Bytes(0xC9, 0x8C, 0xFF), Color::Bytes(0x6A, 0x2C, 0xC8), {54, 50},
                           4, 60),
             4);
    p.Stroke(sdf::Circle({64, 64}, 43), 4, Paint::Solid(Color::Bytes(0xFF, 0xD8, 0x5A)));
    Sdf star = sdf::Star({64, 66}, 30, 13, 5);
    p.Fill(sdf::Grow(star, 3), Paint::Solid(Color::Bytes(0x8A, 0x4A, 0x10)));
    p.Fill(star, Gradient(Color::Bytes(0xFF, 0xF2, 0x9A), Color::Bytes(0xFF, 0xB8, 0x24), 36, 96));
}

// The ribbon tails come first because the medal has to hide their upper ends: they start at y 70
// and the medal reaches down to 100.
void PaintLevel(Painter& p) {
    Sdf tails = sdf::Union(sdf::Polygon({{34, 70}, {54, 74}, {44, 122}, {34, 110}, {22, 118}}),
                           sdf::Polygon({{94, 70}, {74, 74}, {84, 122}, {94, 110}, {106, 118}}));
    Outlined(p, tails, Paint::Solid(Color::Bytes(0x2E, 0x8C, 0xE8)), 3);
    Sdf medal = sdf::Circle({64, 56}, 44);
    Outlined(p, medal,
             Paint::Radial(Color::Bytes(0xFF, 0xF0, 0x8A), Color::Bytes(0xF0, 0x9A, 0x10), {52, 42},
                           4, 52),
             4);
    // Pole and pennant are joined before growing, so one outline runs round both and no line
    // crosses where they meet.
    Sdf flag = sdf::Union(sdf::Segment({50, 30}, {50, 82}, 3.5f),
                          sdf::Polygon({{52, 30}, {86, 40}, {52, 54}}));
    p.Fill(sdf::Grow(flag, 3), Paint::Solid(kInk));
    p.Fill(flag, Paint::Solid(Color::Bytes(0xE8, 0x3A, 0x3A)));
}

// Painted for a canvas 200 wide. The lid uses the same centre line x 100, half-width 86 and bands
// at x 44 and 156, so both pictures line up when one is set over the other; move them together.
void PaintChestBody(Painter& p) {
    Sdf body = sdf::RoundedBox({100, 74}, {86, 52}, 14);
    Outlined(p, body,
             Gradient(Color::Bytes(0xC8, 0x7A, 0x3C), Color::Bytes(0x8A, 0x46, 0x1C), 22, 126));
    for (float x : {44.0f, 156.0f}) {
        p.Fill(sdf::RoundedBox({x, 74}, {11, 52}, 4), Paint::Solid(Color::Bytes(0xF2, 0xC2, 0x3C)));
    }
    Sdf lock = sdf::RoundedBox({100, 52}, {18, 22}, 6);
    Outlined(p, lock,
             Gradient(Color::Bytes(0xFF, 0xE4, 0x7A), Color::Bytes(0xE0, 0x9A, 0x1E), 30, 74), 3);
    p.Fill(sdf::Circle({100, 50}, 5), Paint::Solid(kInk));
}

void PaintChestLid(Painter& p) {
    Sdf lid =
        sdf::Union(sdf::RoundedBox({100, 62}, {86, 22}, 8), sdf::Ellipse({100, 52}, {86, 40}));
    // Cuts the domed shape at y 86, as the ellipse alone would bulge down to 92; the lid gets a
    // flat underside to sit on the body.
    lid = sdf::Intersect(lid, sdf::RoundedBox({100, 46}, {88, 40}, 4));
    Outlined(p, lid,
             Gradient(Color::Bytes(0xE0, 0x92, 0x4C), Color::Bytes(0xA4, 0x56, 0x24), 10, 84));
    for (float x : {44.0f, 156.0f}) {
        // The band is a plain box from y 10 to 90, and cutting it to the lid makes it follow the
        // dome. At x 44 the dome begins near y 22, so an uncut band would stick out above it.
        p.Fill(sdf::Intersect(lid, sdf::RoundedBox({x, 50}, {11, 40}, 4)),
               Paint::Solid(Color::Bytes(0xF2, 0xC2, 0x3C)));
    }
}

// The closed chest in one picture. The lid is cut at y 66 and overlaps the body, which starts at
// 56, so no gap opens between them.
void PaintChestIcon(Painter& p) {
    Sdf body = sdf::RoundedBox({64, 84}, {50, 28}, 8);
    Outlined(p, body,
             Gradient(Color::Bytes(0xC8, 0x7A, 0x3C), Color::Bytes(0x8A, 0x46, 0x1C), 56, 112));
    Sdf lid =
        sdf::Intersect(sdf::Ellipse({64, 58}, {50, 30}), sdf::RoundedBox({64, 44}, {52, 22}, 2));
    Outlined(p, lid,
             Gradient(Color::Bytes(0xE0, 0x92, 0x4C), Color::Bytes(0xA4, 0x56, 0x24), 28, 66));
    // Painted after both parts, so one band from y 32 to 112 runs over lid and body alike; the
    // lock comes last and covers the seam.
    for (float x : {30.0f, 98.0f}) {
        p.Fill(sdf::RoundedBox({x, 72}, {6, 40}, 2), Paint::Solid(Color::Bytes(0xF2, 0xC2, 0x3C)));
    }
    Outlined(p, sdf::RoundedBox({64, 68}, {11, 13}, 4),
             Paint::Solid(Color::Bytes(0xFF, 0xD6, 0x4A)), 2.5f);
}

// Shaped like a die, but with a question mark where the pips would be, since the type it gives is
// random.
void PaintSpecial(Painter& p) {
    Sdf body = sdf::RoundedBox({64, 62}, {48, 48}, 18);
    Outlined(p, body,
             Paint::Radial(Color::Bytes(0xFF, 0x9A, 0xE0), Color::Bytes(0x7A, 0x3A, 0xE8), {46, 40},
                           6, 80));
    p.Fill(sdf::RoundedBox({64, 40}, {38, 16}, 12), Paint::Solid(Color(1, 1, 1, 0.3f)));
    p.Text("?", 72, true, {64, 64}, Color::White(), 4, kInk);
}

void PaintStart(Painter& p) {
    Sdf arrow =
        sdf::Polygon({{18, 52}, {74, 52}, {74, 30}, {112, 64}, {74, 98}, {74, 76}, {18, 76}});
    Outlined(p, arrow,
             Gradient(Color::Bytes(0xFF, 0xF0, 0x7A), Color::Bytes(0xFF, 0xA8, 0x1E), 30, 98));
    // The word is centred at x 52, on the arrow's left part, rather than at the canvas centre 64,
    // because the head narrows to the right.
    p.Text("GO", 34, true, {52, 64}, Color::Bytes(0xC0, 0x3A, 0x1A));
}

// Built from the ground up on a canvas 180 high: base, body, scarf, head, hat. Each part hides the
// upper end of the one before, so the order matters.
void PaintPawn(Painter& p) {
    const Color skin = Color::Bytes(0xFF, 0xD9, 0xB8);
    Sdf base = sdf::Ellipse({64, 164}, {44, 14});
    Outlined(p, base,
             Gradient(Color::Bytes(0x5C, 0xB8, 0xFF), Color::Bytes(0x1E, 0x6E, 0xD0), 150, 178), 3);
    Sdf body = sdf::Union(sdf::RoundedBox({64, 138}, {34, 26}, 16), sdf::Circle({64, 120}, 30));
    Outlined(p, body, Gradient(Color::White(), Color::Bytes(0xD8, 0xDE, 0xEA), 92, 164));
    for (float y : {122.0f, 140.0f}) p.Fill(sdf::Circle({64, y}, 4), Paint::Solid(kInk));
    Sdf scarf = sdf::Polygon({{44, 98}, {84, 98}, {64, 116}});
    p.Fill(sdf::Grow(scarf, 2), Paint::Solid(kInk));
    p.Fill(scarf, Paint::Solid(Color::Bytes(0xE8, 0x3A, 0x3A)));
    Sdf head = sdf::Circle({64, 76}, 27);
    Outlined(p, head, Gradient(skin, Color::Bytes(0xF4, 0xB8, 0x94), 50, 104), 3.5f);
    for (float x : {54.0f, 74.0f}) p.Fill(sdf::Ellipse({x, 74}, {3.5f, 5}), Paint::Solid(kInk));
    for (float x : {46.0f, 82.0f})
        p.Fill(sdf::Circle({x, 86}, 5), Paint::Solid(Color(1, 0.45f, 0.45f, 0.5f)));
    // The smile is what is left of a circle when a slightly larger one, set 6 pixels higher, is
    // taken away: a crescent whose middle runs from y 88 to 93.
    p.Fill(sdf::Subtract(sdf::Circle({64, 84}, 9), sdf::Circle({64, 78}, 10)), Paint::Solid(kInk));
    // The three puffs and the band are merged before outlining; outlined one by one they would
    // show lines where they overlap.
    Sdf hat =
        sdf::Union(sdf::Union(sdf::Circle({46, 30}, 17), sdf::Circle({82, 30}, 17)),
                   sdf::Union(sdf::Circle({64, 22}, 20), sdf::RoundedBox({64, 44}, {24, 12}, 4)));
    Outlined(p, hat, Gradient(Color::White(), Color::Bytes(0xE2, 0xE6, 0xF0), 2, 56), 3.5f);
    p.Fill(sdf::RoundedBox({64, 52}, {26, 5}, 2), Paint::Solid(Color::Bytes(0xCF, 0xD4, 0xE2)));
}

// The colours that set one zone's backdrop apart. The three bunting colours are used in rotation
// for pennants, lanterns and confetti, through an index modulo 3.
struct ZoneLook {
    Color skyTop, skyBottom, hills, hillsNear, bunting[3];
};

// Zones count from 1 and rows from 0, hence the minus 1. The clamp keeps the index in the table:
// zone 0 gets the first look and zone 9 the fifth. A further row needs the upper limit raised both
// here and in Backdrop.
const ZoneLook& ZoneLookOf(int zone) {
    static const ZoneLook looks[] = {
        {Color::Bytes(0x7F, 0xD0, 0xFF),
         Color::Bytes(0xFF, 0xF1, 0xC8),
         Color::Bytes(0x9C, 0xD8, 0x7A),
         Color::Bytes(0x5E, 0xB8, 0x5A),
         {Color::Bytes(0xFF, 0x6B, 0x6B), Color::Bytes(0xFF, 0xD1, 0x4A),
          Color::Bytes(0x5C, 0xC8, 0xFF)}},
        {Color::Bytes(0xFF, 0xB0, 0x8A),
         Color::Bytes(0xFF, 0xE8, 0xB0),
         Color::Bytes(0xE8, 0xA8, 0x6A),
         Color::Bytes(0xC8, 0x7A, 0x4A),
         {Color::Bytes(0xFF, 0xF0, 0x6A), Color::Bytes(0xE8, 0x3A, 0x6A),
          Color::Bytes(0x7A, 0xE0, 0x9A)}},
        {Color::Bytes(0xB8, 0x8C, 0xFF),
         Color::Bytes(0xFF, 0xC8, 0xE8),
         Color::Bytes(0xA8, 0x8A, 0xD8),
         Color::Bytes(0x7A, 0x5C, 0xB8),
         {Color::Bytes(0xFF, 0xD8, 0x5A), Color::Bytes(0x5A, 0xE0, 0xD8),
          Color::Bytes(0xFF, 0x8A, 0xC8)}},
        {Color::Bytes(0x5A, 0xC8, 0xC8),
         Color::Bytes(0xD8, 0xFF, 0xE8),
         Color::Bytes(0x6A, 0xC8, 0x9A),
         Color::Bytes(0x3A, 0x9A, 0x7A),
         {Color::Bytes(0xFF, 0x8A, 0x5A), Color::Bytes(0xFF, 0xF0, 0x8A),
          Color::Bytes(0xC8, 0x6A, 0xFF)}},
        {Color::Bytes(0x2A, 0x3A, 0x8A),
         Color::Bytes(0x8A, 0x6A, 0xC8),
         Color::Bytes(0x3A, 0x4A, 0x9A),
         Color::Bytes(0x2A, 0x2E, 0x6A),
         {Color::Bytes(0xFF, 0xD8, 0x4A), Color::Bytes(0xFF, 0x6A, 0x8A),
          Color::Bytes(0x6A, 0xE8, 0xFF)}},
    };
    return looks[std::clamp(zone, 1, 5) - 1];
}

// Paints from back to front: sky, sun, far hills, near meadow, river, then the decorations.
// Centres are mostly fractions of the canvas, but sizes and the garlands' spacing are pixels that
// suit the 540 by 960 asked for in MakeSprite, so another size would shift the composition.
void PaintBackdrop(Painter& p, int zone) {
    const ZoneLook& look = ZoneLookOf(zone);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    // Boxes take half-sizes, so passing the full width and height overshoots the canvas and surely
    // covers its edges.
    p.Fill(sdf::RoundedBox({w / 2, h / 2}, {w, h}, 0), Gradient(look.skyTop, look.skyBottom, 0, h));
    // The glow fades to alpha 0 at radius 140, where its circle ends, and the solid sun is painted
    // over its middle.
    p.Fill(sdf::Circle({w * 0.78f, h * 0.2f}, 140),
           Paint::Radial(Color(1, 1, 0.85f, 0.85f), Color(1, 1, 0.85f, 0), {w * 0.78f, h * 0.2f},
                         40, 140));
    p.Fill(sdf::Circle({w * 0.78f, h * 0.2f}, 44), Paint::Solid(Color(1, 0.98f, 0.85f, 0.95f)));
    p.Fill(sdf::Union(sdf::Ellipse({w * 0.2f, h * 0.58f}, {260, 150}),
                      sdf::Ellipse({w * 0.85f, h * 0.6f}, {240, 130})),
           Paint::Solid(look.hills));
    // The box spans from 0.80 to 1.04 of the height and so fills the bottom corners that the
    // ellipse would leave open.
    p.Fill(sdf::Union(sdf::Ellipse({w * 0.5f, h * 0.8f}, {420, 200}),
                      sdf::RoundedBox({w / 2, h * 0.92f}, {w, h * 0.12f}, 0)),
           Paint::Solid(look.hillsNear));
    // A river winding across the meadow.
    p.Fill(sdf::Union(sdf::Ellipse({w * 0.3f, h * 0.9f}, {300, 26}),
                      sdf::Ellipse({w * 0.8f, h * 0.95f}, {220, 22})),
           Paint::Solid(Color(0.55f, 0.85f, 1, 0.8f)));
    // Garlands of pennants and lanterns across the top.
    for (int row = 0; row < 2; ++row) {
        // The two strings start at y 70 and 190 and drop by sag, 40 pixels, from the left edge to
        // the right.
        const float y0 = 70.0f + row * 120;
        const float sag = 40;
        p.Stroke(sdf::Segment({0, y0}, {w, y0 + sag}, 0.5f), 2, Paint::Solid(kInk));
        for (int i = 0; i < 9; ++i) {
            // The second row is moved 30 pixels, about half a step, so its pennants hang between
            // those of the first.
            const float x = 30.0f + i * 62 + row * 30;
            // Puts the pennant's top on the slanting string: for row 0 and i 4, x is 278 and y is
            // 70 + 40 * 278 / 540, about 90.6.
            const float y = y0 + sag * x / w;
            Sdf flag = sdf::Polygon({{x - 18, y}, {x + 18, y}, {x, y + 40}});
            // Adding the row makes the second string start on the next colour, so the two do not
            // repeat each other.
            p.Fill(flag, Paint::Solid(look.bunting[(i + row) % 3]));
        }
    }
    for (int i = 0; i < 5; ++i) {
        // The lanterns stand 105 apart, at y 300 and 330 by turns.
        const float x = 60.0f + i * 105, y = 300.0f + (i % 2) * 30;
        p.Fill(sdf::Circle({x, y}, 36),
               Paint::Radial(Color(1, 0.9f, 0.5f, 0.6f), Color(1, 0.9f, 0.5f, 0), {x, y}, 10, 36));
        p.Fill(sdf::Ellipse({x, y}, {15, 19}), Paint::Solid(look.bunting[i % 3]));
        p.Fill(sdf::RoundedBox({x, y - 20}, {8, 3}, 1), Paint::Solid(kInk));
    }
    // Confetti.
    for (int i = 0; i < 40; ++i) {
        // Scatters the pieces by formula instead of by random numbers, so each painting of a zone
        // looks the same. The squared i keeps x from advancing in even steps: i 4 gives 603, which
        // wraps at width 540 to 63. With the 360 added below, y stays between 360 and 840.
        const float x = std::fmod(37.0f * i * i + 11, w), y = std::fmod(53.0f * i + 97, h * 0.5f);
        p.Fill(sdf::RoundedBox({x, y + 360}, {4, 2.5f}, 1),
               Paint::Solid(look.bunting[i % 3].WithAlpha(0.7f)));
    }
}

// Points down, with its tip at the bottom centre (64, 120).
void PaintArrow(Painter& p) {
    Sdf arrow =
        sdf::Polygon({{44, 10}, {84, 10}, {84, 70}, {110, 70}, {64, 120}, {18, 70}, {44, 70}});
    Outlined(p, arrow,
             Gradient(Color::Bytes(0xFF, 0xF2, 0x7A), Color::Bytes(0xFF, 0x9A, 0x1E), 10, 120));
}

void PaintTray(Painter& p) {
    // The width serves for both directions, so the canvas must be square. The insets of 8, 34 and
    // 50 leave a wooden rim 26 pixels wide and a faint line inside the felt.
    const float w = static_cast<float>(p.width());
    Sdf frame = sdf::RoundedBox({w / 2, w / 2}, {w / 2 - 8, w / 2 - 8}, 48);
    Outlined(p, frame,
             Gradient(Color::Bytes(0xC8, 0x86, 0x4A), Color::Bytes(0x8A, 0x50, 0x26), 0, w), 5);
    Sdf felt = sdf::RoundedBox({w / 2, w / 2}, {w / 2 - 34, w / 2 - 34}, 30);
    p.Fill(felt, Paint::Radial(Color::Bytes(0x4E, 0xB8, 0x7A), Color::Bytes(0x1E, 0x70, 0x48),
                               {w / 2, w / 2}, 20, w * 0.6f));
    p.Stroke(sdf::RoundedBox({w / 2, w / 2}, {w / 2 - 50, w / 2 - 50}, 22), 3,
             Paint::Solid(Color(1, 1, 1, 0.2f)));
}

void PaintRays(Painter& p) {
    // The centre and the length of 128 belong to the 256 by 256 canvas in MakeSprite's table.
    const Vec2 c{128, 128};
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart. Sine for x and minus cosine for y put angle 0 straight up
        // and turn clockwise; 0.12 radians to each side makes a ray about 14 degrees wide, with a
        // slightly wider gap. The colour fades to nothing at the tips, which hides their straight
        // ends.
        const float a = i * 2 * kPi / 12;
        Vec2 tip1{c.x + std::sin(a - 0.12f) * 128, c.y - std::cos(a - 0.12f) * 128};
        Vec2 tip2{c.x + std::sin(a + 0.12f) * 128, c.y - std::cos(a + 0.12f) * 128};
        p.Fill(sdf::Polygon({c, tip1, tip2}),
               Paint::Radial(Color(1, 0.95f, 0.6f, 0.9f), Color(1, 0.95f, 0.6f, 0), c, 10, 128));
    }
}

void PaintShop(Painter& p) {
    Sdf stall = sdf::RoundedBox({64, 86}, {40, 28}, 6);
    Outlined(p, stall,
             Gradient(Color::Bytes(0xFF, 0xF4, 0xDC), Color::Bytes(0xF0, 0xD2, 0xA4), 58, 114));
    // The awning ends at y 58, where the stall begins, and is painted second to cover that edge.
    Sdf awning = sdf::Polygon({{14, 58}, {28, 26}, {100, 26}, {114, 58}});
    Outlined(p, awning, Paint::Solid(Color::Bytes(0xE8, 0x3A, 0x4A)));
    for (int i = 0; i < 3; ++i) {
        const float x = 36.0f + i * 28;
        // Each stripe widens from 7 to 10 pixels a side, as the awning itself widens towards the
        // bottom.
        p.Fill(sdf::Polygon({{x - 7, 26}, {x + 7, 26}, {x + 10, 58}, {x - 10, 58}}),
               Paint::Solid(Color::White()));
    }
    p.Fill(sdf::Star({64, 88}, 16, 7, 5), Paint::Solid(Color::Bytes(0xFF, 0xC8, 0x2A)));
}

void PaintInfo(Painter& p) {
    Outlined(p, sdf::Circle({64, 64}, 46),
             Gradient(Color::Bytes(0x7C, 0xC8, 0xFF), Color::Bytes(0x2F, 0x7B, 0xD8), 18, 110));
    p.Text("i", 64, true, {64, 66}, Color::White(), 3, kInk);
}

// A festival stall card: a striped awning over a cream counter board.
void PaintStall(Painter& p) {
    Outlined(p, sdf::RoundedBox({128, 180}, {116, 130}, 18),
             Gradient(Color::Bytes(0xFF, 0xF8, 0xE8), Color::Bytes(0xF2, 0xDA, 0xB0), 60, 310));
    Outlined(p, sdf::RoundedBox({128, 286}, {110, 20}, 8),
             Gradient(Color::Bytes(0xC8, 0x84, 0x4A), Color::Bytes(0x8E, 0x54, 0x2C), 266, 306));
    Sdf awning = sdf::Polygon({{8, 70}, {26, 12}, {230, 12}, {248, 70}});
    Outlined(p, awning, Paint::Solid(Color::Bytes(0xE8, 0x3A, 0x4A)));
    // Five cream stripes at x 46 to 210, painted over the red awning and spreading downwards with
    // it.
    for (int i = 0; i < 5; ++i) {
        const float x = 46.0f + i * 41;
        p.Fill(sdf::Polygon({{x - 9, 12}, {x + 9, 12}, {x + 13, 70}, {x - 13, 70}}),
               Paint::Solid(Color::Bytes(0xFF, 0xF4, 0xE4)));
    }
    // Round flaps along the awning's hem, red for even i and cream for odd. They come last, so
    // that they hang over the hem at y 70 and the board below it.
    for (int i = 0; i < 6; ++i) {
        Outlined(
            p, sdf::Circle({20.0f + i * 43, 72}, 14),
            Paint::Solid(i % 2 ? Color::Bytes(0xFF, 0xF4, 0xE4) : Color::Bytes(0xE8, 0x3A, 0x4A)),
            3);
    }
}

void PaintTick(Painter& p) {
    Outlined(p, sdf::Circle({64, 64}, 50),
             Gradient(Color::Bytes(0x8C, 0xE8, 0x6A), Color::Bytes(0x2E, 0x9A, 0x3A), 14, 114));
    // Both strokes end at (56, 84), and the union makes them one bent mark.
    p.Fill(sdf::Union(sdf::Segment({38, 66}, {56, 84}, 9), sdf::Segment({56, 84}, {92, 44}, 9)),
           Paint::Solid(Color::White()));
}

// The shackle is a full ring, a circle with a smaller one taken out. The body painted after it
// starts at y 54 and hides the lower half, so only the arch is seen.
void PaintLock(Painter& p) {
    Outlined(p, sdf::Subtract(sdf::Circle({64, 52}, 30), sdf::Circle({64, 52}, 17)),
             Paint::Solid(Color::Bytes(0xB8, 0xC0, 0xD0)));
    Outlined(p, sdf::RoundedBox({64, 84}, {40, 30}, 8),
             Gradient(Color::Bytes(0xFF, 0xD2, 0x5A), Color::Bytes(0xD8, 0x8A, 0x1C), 54, 114));
    p.Fill(sdf::Union(sdf::Circle({64, 80}, 8), sdf::Segment({64, 80}, {64, 96}, 4)),
           Paint::Solid(kInk));
}

// A bought festival piece when its own picture is not there: a lantern booth.
void PaintPiece(Painter& p) {
    Outlined(p, sdf::RoundedBox({64, 84}, {40, 30}, 6),
             Gradient(Color::Bytes(0xC8, 0x84, 0x4A), Color::Bytes(0x8E, 0x54, 0x2C), 54, 114));
    // Painted after the booth, whose top edge at y 54 disappears under the roof's hem at 58.
    Outlined(p, sdf::Polygon({{14, 58}, {64, 16}, {114, 58}}),
             Paint::Solid(Color::Bytes(0x3A, 0x8E, 0xD8)));
    for (float x : {36.0f, 64.0f, 92.0f}) {
        Outlined(p, sdf::Ellipse({x, 72}, {9, 12}), Paint::Solid(Color::Bytes(0xFF, 0xB0, 0x2A)),
                 3);
    }
}

// Reads back the enum number that Die writes into a name. Characters outside '1' to '4' are
// clamped, '0' to 1 and a letter to 4, so the cast stays within the four types.
EEvent1001Dice TypeOf(char digit) {
    return static_cast<EEvent1001Dice>(std::clamp(digit - '0', 1, 4));
}

// Handles names that carry numbers first, then the fixed ones in the table. The length is tested
// before single characters are read, so the indexes stay inside the string.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // The form is "die_", type, underscore, face: "die_2_5" has the type at index 4 and the face
    // at index 6.
    if (name.size() == 7 && name.rfind("die_", 0) == 0) {
        const EEvent1001Dice type = TypeOf(name[4]);
        const int face = std::clamp(name[6] - '0', 1, 6);
        // Type and face are captured by copy, so the painter does not depend on this call's
        // locals.
        return engine::PaintedSprite(name, 128, 128,
                                     [type, face](Painter& p) { PaintDie(p, type, face); });
    }
    if (name.size() == 10 && name.rfind("backdrop_", 0) == 0) {
        // Not clamped here, as ZoneLookOf does that when painting.
        const int zone = name[9] - '0';
        return engine::PaintedSprite(name, 540, 960,
                                     [zone](Painter& p) { PaintBackdrop(p, zone); });
    }
    // Each entry gives width, height and painter. The painters use fixed coordinates, so a size
    // changed here without its painter crops the picture or leaves it off centre.
    static const Recipes recipes = {
        {kTile, {128, 128, PaintTile}},        {kStart, {128, 128, PaintStart}},
        {kPawn, {128, 180, PaintPawn}},        {kChestBody, {200, 132, PaintChestBody}},
        {kChestLid, {200, 92, PaintChestLid}}, {"chest_icon", {128, 128, PaintChestIcon}},
        {"special", {128, 128, PaintSpecial}}, {kPoint, {128, 128, PaintPoint}},
        {kLevel, {128, 128, PaintLevel}},      {kArrow, {128, 128, PaintArrow}},
        {kTray, {512, 512, PaintTray}},        {kRays, {256, 256, PaintRays}},
        {kShopIcon, {128, 128, PaintShop}},    {kInfoIcon, {128, 128, PaintInfo}},
        {kStall, {256, 320, PaintStall}},      {kTick, {128, 128, PaintTick}},
        {kLock, {128, 128, PaintLock}},        {kPiece, {128, 128, PaintPiece}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

// The texture for one side of a solid die, painted once per type and face. The shared pointers in
// the static map keep the textures alive until the program ends.
std::shared_ptr<const engine::Texture> DieFace(EEvent1001Dice type, int face) {
    static std::map<std::pair<int, int>, std::shared_ptr<const engine::Texture>> faces;
    // Clamped before it becomes part of the key, so faces 0 and 1 share one entry instead of
    // painting the same picture twice.
    face = std::clamp(face, 1, 6);
    // A reference into the map: a new key starts with a null pointer, and the assignment below
    // fills the stored entry itself.
    auto& texture = faces[{static_cast<int>(type), face}];
    if (!texture) {
        texture = engine::PaintedSprite("die_face", 128, 128, [type, face](Painter& p) {
                      PaintDieFace(p, type, face);
                  })->texture;
    }
    return texture;
}

std::shared_ptr<const engine::Texture> Shadow() {
    // A local static is initialised at the first call, so the shadow is painted only when first
    // needed and then reused.
    static const std::shared_ptr<const engine::Texture> texture =
        engine::PaintedSprite("die_shadow", 64, 64, PaintShadow)->texture;
    return texture;
}

// Uses the same painter and size as the kTray entry in MakeSprite, but hands out the bare texture;
// a new size must be set in both places.
std::shared_ptr<const engine::Texture> Tray() {
    static const std::shared_ptr<const engine::Texture> texture =
        engine::PaintedSprite(kTray, 512, 512, PaintTray)->texture;
    return texture;
}

// The clamp also keeps the face to one digit; a longer name would miss MakeSprite's test for 7
// characters.
std::string Die(EEvent1001Dice type, int face) {
    return "die_" + std::to_string(static_cast<int>(type)) + "_" +
           std::to_string(std::clamp(face, 1, 6));
}

// Takes a cell's Type. White dice are shown by the face with five pips. A type without a picture
// gives an empty name, and the two literals must match keys in MakeSprite's table.
std::string TileIcon(int type) {
    switch (type) {
        case 1:
            return kPoint;
        case 2:
            return "chest_icon";
        case 3:
            return Die(EEvent1001Dice::White, 5);
        case 4:
            return "special";
        default:
            return "";
    }
}

// Clamping makes zones above 5 share the fifth picture's name and keeps the number to the single
// digit MakeSprite expects.
std::string Backdrop(int zone) {
    return "backdrop_" + std::to_string(std::clamp(zone, 1, 5));
}

// Names the picture this atlas has for a reward, or gives an empty string, which RewardIcon takes
// as the sign to look elsewhere. Dice rewards end in the type's digit: "1001_1_3" becomes
// "die_3_5".
std::string RewardSprite(const std::string& rewardId) {
    if (rewardId == "Point_1001") return kPoint;
    if (rewardId == "Level_1001") return kLevel;
    if (rewardId.size() == 8 && rewardId.rfind("1001_1_", 0) == 0) {
        return Die(TypeOf(rewardId.back()), 5);
    }
    return "";
}

// Tries the event's own pictures first, then the shared item icons. There three currencies have
// names of their own, such as "icon_gold" for "Coin", and any other id is looked up as the common
// prefix plus the id.
std::shared_ptr<engine::Sprite> RewardIcon(const std::string& rewardId) {
    const std::string own = RewardSprite(rewardId);
    if (!own.empty()) return engine::SpriteAtlases::Find(kAtlas, own);
    static const std::map<std::string, std::string> currencies = {
        {"Energy", "icon_Energy"}, {"Coin", "icon_gold"}, {"Gem", "icon_Gem"}};
    auto currency = currencies.find(rewardId);
    return engine::SpriteAtlases::Find(art::ItemIconAtlas(), currency != currencies.end()
                                                                 ? currency->second
                                                                 : art::kItemIconPrefix + rewardId);
}

// Passes MakeSprite itself, not finished pictures. RewardIcon looks in this same kAtlas, so call
// this before asking for icons.
void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace dice_art
