// The interface skin: soft gradients, rounded corners, outlines and shadows.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/GeneratedArt.h"
#include "engine/Painter.h"

namespace engine::art {
namespace {

// Caps the canvas a name can ask for: MaskSprite makes it 2 * radius + 4 on a side, so 256 gives
// 516 by 516.
constexpr int kMaxMaskRadius = 256;

// One recipe drives both PaintBox, which draws it, and BorderOf, which says how much of each edge
// must not stretch. BoxSprites fills it with designated initializers, which have to follow the
// declaration order, so moving a field here breaks those lists. The defaults leave out outline,
// lip, shadow, gloss and inset shade, since PaintBox skips a part whose width, height or opacity
// is 0.
struct BoxStyle {
    Color top = Color::White();
    Color bottom = Color::White();
    Color outline = Color::Black();
    float outlineWidth = 0;
    float radius = 24;
    float margin = 8;  // room around the box for its shadow
    float shadowAlpha = 0;
    float gloss = 0;             // opacity of the highlight on the upper half
    Color lip = Color::Black();  // a darker edge below the body, for a raised look
    float lipHeight = 0;
    float insetShadow = 0;  // opacity of a shade along the inner top edge
};

// The border must cover everything that would distort if stretched: the margin, the outline and
// the whole corner, plus 2 pixels of slack. The second value also takes in the lip. For a default
// Raised box that is 10 + 38 + 3 + 2 = 53, and 63 with the lip. A new part drawn near the edge of
// PaintBox has to be counted here too.
SpriteBorder BorderOf(const BoxStyle& s) {
    float side = s.margin + s.radius + s.outlineWidth + 2;
    return {side, side + s.lipHeight, side, side};
}

// Layers go from back to front: shadow, outline, lip, body, inset shade, gloss. The outline and
// the lip are full shapes rather than rings, so it is the later layers that cut them down to a
// visible edge; change the order and they would cover the body.
Bitmap PaintBox(int w, int h, const BoxStyle& s) {
    Painter p(w, h);
    float left = s.margin, top = s.margin;
    float right = w - s.margin, bottom = h - s.margin;
    // The lip takes its height from the body, not from the canvas. With h = 150, margin 10 and
    // lipHeight 10, the body runs from 10 to 130 and the lip ends at 140.
    float bodyBottom = bottom - s.lipHeight;
    Vec2 bodyCenter{(left + right) / 2, (top + bodyBottom) / 2};
    Vec2 bodyHalf{(right - left) / 2, (bodyBottom - top) / 2};
    Sdf body = sdf::RoundedBox(bodyCenter, bodyHalf, s.radius);
    // Body and lip together. Moving the centre down by half the lip and growing the half height by
    // the same amount keeps the top edge in place: centre 70 and half 60 become 75 and 65, which
    // spans 10 to 140.
    Sdf whole = sdf::RoundedBox({bodyCenter.x, bodyCenter.y + s.lipHeight / 2},
                                {bodyHalf.x, bodyHalf.y + s.lipHeight / 2}, s.radius);
    if (s.shadowAlpha > 0) {
        // Offset and softness both scale with the margin and together use 0.95 of it, 4.5 and 5
        // for a margin of 10. Deepening the shadow therefore means widening the margin.
        p.Shadow(whole, {0, s.margin * 0.45f}, s.margin * 0.5f, Color(0, 0, 0, s.shadowAlpha));
    }
    if (s.outlineWidth > 0) p.Fill(sdf::Grow(whole, s.outlineWidth), Paint::Solid(s.outline));
    if (s.lipHeight > 0) p.Fill(whole, Paint::Solid(s.lip));
    p.Fill(body, Paint::Vertical(s.top, s.bottom, top, bodyBottom));
    if (s.insetShadow > 0) {
        // The body minus a copy of itself moved 5 pixels down leaves a thin crescent under the top
        // edge, which follows the rounded corners.
        p.Fill(sdf::Subtract(body, sdf::Translate(body, {0, 5})),
               Paint::Solid(Color(0, 0, 0, s.insetShadow)));
    }
    if (s.gloss > 0) {
        // The highlight stops just short of half way down. For a body from 10 to 130 it ends at
        // 67.6, and the band starts 5 pixels below the top, at 15.
        float glossBottom = top + (bodyBottom - top) * 0.48f;
        Sdf band = sdf::RoundedBox({bodyCenter.x, (top + 5 + glossBottom) / 2},
                                   {bodyHalf.x - 7, (glossBottom - top - 5) / 2},
                                   std::max(2.0f, s.radius - 7));
        // Clipping to the body keeps the highlight from spilling over the corners, whatever radius
        // the style asks for.
        p.Fill(sdf::Intersect(body, band),
               Paint::Vertical(Color(1, 1, 1, s.gloss), Color(1, 1, 1, s.gloss * 0.15f), top,
                               glossBottom));
    }
    return p.ToBitmap();
}

std::shared_ptr<Sprite> BoxSprite(const std::string& name, int w, int h, const BoxStyle& style) {
    // The painter lambda holds its own copy of the size and style, so it does not depend on how
    // long the caller's style lives.
    auto texture = std::make_shared<Texture>(w, h, [w, h, style] { return PaintBox(w, h, style); });
    return Sprite::Whole(name, std::move(texture), BorderOf(style));
}

// A raised, glossy box of one hue: buttons, ribbons.
BoxStyle Raised(float hue, float saturation = 0.68f) {
    BoxStyle s;
    // The hue drifts from hue - 6 at the top to hue + 6 in the outline while the brightness falls
    // from 1.0 to 0.38, which makes the shaded parts richer instead of merely darker. Nothing is
    // wrapped here: kButtonRed passes 356, so its lip asks Hsv for 360 and its outline for 362.
    s.top = Color::Hsv(hue - 6, saturation * 0.75f, 1.0f);
    s.bottom = Color::Hsv(hue, saturation, 0.86f);
    // The added saturation is capped at 1 for vivid hues. The near-grey button starts at 0.06 and
    // gets 0.21 here and 0.26 in the outline, so its edges keep a faint tint.
    s.lip = Color::Hsv(hue + 4, std::min(1.0f, saturation + 0.15f), 0.6f);
    s.outline = Color::Hsv(hue + 6, std::min(1.0f, saturation + 0.2f), 0.38f);
    s.outlineWidth = 3;
    s.radius = 38;
    s.margin = 10;
    s.shadowAlpha = 0.3f;
    s.gloss = 0.55f;
    s.lipHeight = 10;
    return s;
}

// One row of the box table. The size is that of the unstretched texture, margin included.
struct BoxSpec {
    const char* name;
    int width;
    int height;
    BoxStyle style;
};

// The table behind every plain box sprite. UiFactories turns each row into a factory under its
// name, so a new box needs only a row here. Two rows with the same name would leave just the later
// one.
std::vector<BoxSpec> BoxSprites() {
    auto raised = [](float hue, float saturation, float radius, float lip) {
        BoxStyle s = Raised(hue, saturation);
        s.radius = radius;
        s.lipHeight = lip;
        return s;
    };
    // The fill keeps the gloss and a 4 pixel lip but drops the outline and the shadow. With
    // neither to make room for, a margin of 2 is enough.
    BoxStyle barFill = raised(96, 0.7f, 18, 4);
    barFill.margin = 2;
    barFill.outlineWidth = 0;
    barFill.shadowAlpha = 0;
    // Both toggle states differ only in saturation, 0.7 against 0.05. Sharing the geometry means
    // that swapping one sprite for the other moves no edge. No lip and an inset shade make the
    // track look sunken.
    auto toggle = [&](float saturation) {
        BoxStyle s = raised(100, saturation, 32, 0);
        s.gloss = 0.3f;
        s.insetShadow = 0.25f;
        return s;
    };
    auto cell = [](Color top, Color bottom) {
        return BoxStyle{.top = top, .bottom = bottom, .radius = 16, .margin = 3, .gloss = 0.3f};
    };
    return {
        {ui::kPanel,
         176,
         176,
         {.top = Color::Bytes(0xFF, 0xFB, 0xF2),
          .bottom = Color::Bytes(0xF6, 0xE6, 0xCB),
          .outline = Color::Bytes(0xB9, 0x8D, 0x5E),
          .outlineWidth = 4,
          .radius = 44,
          .margin = 16,
          .shadowAlpha = 0.35f,
          .gloss = 0.25f}},
        {ui::kPanelDark,
         128,
         128,
         {.top = Color(0.16f, 0.22f, 0.38f, 0.82f),
          .bottom = Color(0.10f, 0.14f, 0.28f, 0.86f),
          .outline = Color(1, 1, 1, 0.35f),
          .outlineWidth = 3,
          .radius = 32,
          .margin = 10,
          .shadowAlpha = 0.25f}},
        {ui::kHeader, 140, 120, raised(14, 0.72f, 30, 8)},
        {ui::kButtonGreen, 160, 150, Raised(100)},
        {ui::kButtonBlue, 160, 150, Raised(205)},
        {ui::kButtonOrange, 160, 150, Raised(32)},
        {ui::kButtonRed, 160, 150, Raised(356)},
        {ui::kButtonGrey, 160, 150, Raised(30, 0.06f)},
        {ui::kFrame,
         112,
         112,
         {.top = Color::Bytes(0xEB, 0xDA, 0xBD),
          .bottom = Color::Bytes(0xF5, 0xEA, 0xD6),
          .outline = Color::Bytes(0xC7, 0xA7, 0x7E),
          .outlineWidth = 3,
          .radius = 26,
          .margin = 4,
          .insetShadow = 0.14f}},
        {ui::kCellLight, 72, 72,
         cell(Color::Bytes(0xFB, 0xF1, 0xDC), Color::Bytes(0xF3, 0xE3, 0xC4))},
        {ui::kCellDark, 72, 72,
         cell(Color::Bytes(0xEE, 0xDA, 0xB6), Color::Bytes(0xE4, 0xCC, 0xA2))},
        {ui::kBoard,
         176,
         176,
         {.top = Color::Bytes(0xD9, 0xA2, 0x6B),
          .bottom = Color::Bytes(0xB7, 0x7A, 0x46),
          .outline = Color::Bytes(0x7A, 0x4A, 0x25),
          .outlineWidth = 4,
          .radius = 40,
          .margin = 14,
          .shadowAlpha = 0.4f,
          .gloss = 0.2f,
          .lip = Color::Bytes(0x8E, 0x58, 0x2E),
          .lipHeight = 12}},
        {ui::kPill,
         96,
         84,
         {.top = Color(0.12f, 0.18f, 0.34f, 0.75f),
          .bottom = Color(0.08f, 0.12f, 0.26f, 0.8f),
          .outline = Color(1, 1, 1, 0.55f),
          .outlineWidth = 3,
          .radius = 34,
          .margin = 6,
          .insetShadow = 0.2f}},
        {ui::kBarBack,
         64,
         56,
         {.top = Color(0.18f, 0.14f, 0.12f, 0.7f),
          .bottom = Color(0.28f, 0.22f, 0.18f, 0.6f),
          .outline = Color(1, 1, 1, 0.7f),
          .outlineWidth = 3,
          .radius = 22,
          .margin = 4,
          .insetShadow = 0.3f}},
        {ui::kBarFill, 48, 44, barFill},
        {ui::kToggleOn, 132, 76, toggle(0.7f)},
        {ui::kToggleOff, 132, 76, toggle(0.05f)},
        {ui::kInput,
         96,
         88,
         {.top = Color::Bytes(0xF4, 0xF1, 0xEC),
          .bottom = Color(1, 1, 1),
          .outline = Color::Bytes(0xB8, 0xA9, 0x96),
          .outlineWidth = 3,
          .radius = 24,
          .margin = 4,
          .insetShadow = 0.12f}},
    };
}

void PaintBackground(Painter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    // A distance of -1 at every point counts as inside everywhere, so this fills the whole canvas
    // without needing a shape.
    p.Fill([](Vec2) { return -1.0f; },
           Paint::Vertical(Color::Bytes(0x8E, 0xD3, 0xE6), Color::Bytes(0xFF, 0xE8, 0xC8), 0, h));
    // Soft light spots.
    const Vec2 spots[] = {
        {0.2f, 0.12f}, {0.78f, 0.2f}, {0.5f, 0.45f}, {0.15f, 0.7f}, {0.85f, 0.82f}};
    // Runs in step with spots, so the two arrays must keep the same length. Positions are
    // fractions of the canvas but these radii are pixels: on a 270 by 480 canvas the first spot is
    // centred at (54, 57.6) with radius 46, and a larger canvas would not enlarge it.
    const float sizes[] = {46, 32, 60, 38, 50};
    for (size_t i = 0; i < std::size(spots); ++i) {
        Vec2 c{spots[i].x * w, spots[i].y * h};
        p.Fill(sdf::Circle(c, sizes[i]),
               Paint::Radial(Color(1, 1, 1, 0.28f), Color(1, 1, 1, 0), c, 0, sizes[i]));
    }
    // Gentle diagonal stripes.
    p.Fill(
        [w](Vec2 q) {
            // Points with equal x + y share a value, which gives 45 degree stripes, 12 units
            // painted out of every 36. Adding w only shifts the pattern: with w = 270 the first
            // stripe covers x + y from 18 to 30. The result is just a sign, not a true distance to
            // the edge.
            float band = std::fmod(q.x + q.y + w, 36.0f);
            return band < 12 ? -1.0f : 1.0f;
        },
        Paint::Solid(Color(1, 1, 1, 0.05f)));
}

// Draws on a square canvas, since only the width is read, and leaves 1 pixel free all round. A
// ring of 0 means a solid shape; that is what MaskSprite passes for "rounded_R", whose width is
// never parsed.
void PaintMask(Painter& p, float radius, float ring) {
    float s = static_cast<float>(p.width());
    Sdf box = sdf::RoundedBox({s / 2, s / 2}, {s / 2 - 1, s / 2 - 1}, radius);
    if (ring > 0) {
        // Subtracting the box shrunk by ring leaves a band of that width lying wholly inside the
        // outer edge, so a ring and a solid mask of the same radius share one outline.
        p.Fill(sdf::Subtract(box, sdf::Grow(box, -ring)), Paint::Solid(Color::White()));
    } else {
        p.Fill(box, Paint::Solid(Color::White()));
    }
}

// "rounded_R" and "ring_R_W".
std::shared_ptr<Sprite> MaskSprite(const std::string& name) {
    bool ring = name.rfind("ring_", 0) == 0;
    // Skips "ring_" (5) or "rounded_" (8). The caller must have checked the prefix, because substr
    // throws when the start lies past the end of the name.
    std::string_view rest = std::string_view(name).substr(ring ? 5 : 8);
    int radius = 0, width = 0;
    auto [next, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), radius);
    // An empty or non-numeric rest and a number too big for int both show up in ec; zero, negative
    // and oversized radii fail the range test.
    if (ec != std::errc() || radius < 1 || radius > kMaxMaskRadius) return nullptr;
    if (ring) {
        // The end test must come first, as it guards the read of *next. "ring_12_3" parses as
        // radius 12, then '_', then width 3. "ring_12" has no width and gives null, as does
        // anything trailing after the last number.
        if (next == rest.data() + rest.size() || *next != '_') return nullptr;
        auto [end, ec2] = std::from_chars(next + 1, rest.data() + rest.size(), width);
        if (ec2 != std::errc() || end != rest.data() + rest.size() || width < 1) return nullptr;
    } else if (next != rest.data() + rest.size()) {
        return nullptr;
    }
    // Two corners plus 2 pixels on each side. Radius 24 gives a 52 pixel canvas with borders of
    // 26, each holding the free pixel, the corner and one straight pixel.
    int size = 2 * radius + 4;
    float border = radius + 2.0f;
    auto texture = std::make_shared<Texture>(size, size, [size, radius, width] {
        Painter p(size, size);
        PaintMask(p, static_cast<float>(radius), static_cast<float>(width));
        return p.ToBitmap();
    });
    return Sprite::Whole(name, std::move(texture), {border, border, border, border});
}

void PaintHourglass(Painter& p) {
    const Color wood = Color::Bytes(0xB0, 0x6A, 0x32), woodDark = Color::Bytes(0x6E, 0x3B, 0x16);
    const Color sand = Color::Bytes(0xF6, 0xC3, 0x4E), sandDark = Color::Bytes(0xD9, 0x92, 0x22);
    // Two trapezoids meet at y = 80 in a neck 4 wide. Growing them by 6 rounds the corners and
    // opens the neck to about 16, leaving room for the trickle.
    Sdf glass = sdf::Grow(sdf::Union(sdf::Polygon({{30, 26}, {98, 26}, {66, 80}, {62, 80}}),
                                     sdf::Polygon({{62, 80}, {66, 80}, {98, 134}, {30, 134}})),
                          6);
    p.Shadow(glass, {0, 4}, 6, Color(0, 0, 0, 0.3f));
    p.Fill(sdf::Grow(glass, 4), Paint::Solid(Color::Bytes(0x5B, 0x7E, 0x9C)));
    p.Fill(glass, Paint::Vertical(Color::Bytes(0xEE, 0xF8, 0xFF), Color::Bytes(0xC4, 0xE2, 0xF4),
                                  20, 140));
    // Sand: what is left above, the heap below and the trickle between.
    p.Fill(sdf::Polygon({{46, 52}, {82, 52}, {64, 78}}), Paint::Vertical(sand, sandDark, 52, 78));
    p.Fill(sdf::Grow(sdf::Polygon({{36, 130}, {92, 130}, {64, 100}}), 2),
           Paint::Vertical(sand, sandDark, 100, 132));
    // Starts at the tip of the upper sand and ends inside the heap, whose peak is near y = 98, so
    // no gap shows at either end.
    p.Fill(sdf::Segment({64, 78}, {64, 104}, 1.8f), Paint::Solid(sandDark));
    p.Fill(sdf::Segment({44, 36}, {56, 56}, 3), Paint::Solid(Color(1, 1, 1, 0.75f)));
    // The caps come last to hide the ends of the glass. With its rim the glass spans y = 16 to
    // 144, and the caps cover 5 to 27 and 133 to 155.
    for (float y : {16.0f, 144.0f}) {
        Sdf cap = sdf::RoundedBox({64, y}, {52, 11}, 8);
        p.Shadow(cap, {0, 3}, 4, Color(0, 0, 0, 0.3f));
        p.Fill(sdf::Grow(cap, 3), Paint::Solid(woodDark));
        p.Fill(cap, Paint::Vertical(wood.Lighter(0.3f), wood, y - 11, y + 11));
    }
}

void PaintNoWifi(Painter& p) {
    const Vec2 c{80, 120};
    const Color arc = Color::Bytes(0x5C, 0x9E, 0xE6), edge = Color::Bytes(0x23, 0x4E, 0x86);
    // The fan the arcs are cut from: 45 degrees either side of straight up.
    Sdf fan = sdf::Polygon({c, {c.x - 130, c.y - 130}, {c.x + 130, c.y - 130}});
    Sdf signal = sdf::Circle(c, 12);
    for (float r : {38.0f, 66.0f, 94.0f}) {
        Sdf ring = sdf::Subtract(sdf::Circle(c, r + 6), sdf::Circle(c, r - 6));
        // Cutting with a fan shrunk by 3 and then growing the result by 3 rounds the arc ends
        // while keeping them about on the 45 degree lines. It also thickens each band from 12 to
        // 18: radius 38 ends up covering 29 to 47, and the next arc starts at 57.
        signal = sdf::Union(signal, sdf::Grow(sdf::Intersect(ring, sdf::Grow(fan, -3)), 3));
    }
    p.Shadow(signal, {0, 4}, 5, Color(0, 0, 0, 0.3f));
    p.Fill(sdf::Grow(signal, 3), Paint::Solid(edge));
    p.Fill(signal, Paint::Vertical(arc.Lighter(0.35f), arc, 16, 132));
    Sdf badge = sdf::Circle({126, 110}, 24);
    p.Shadow(badge, {0, 3}, 4, Color(0, 0, 0, 0.35f));
    // Painted over the arcs, this white rim separates the red badge from the blue signal behind
    // it.
    p.Fill(sdf::Grow(badge, 4), Paint::Solid(Color::White()));
    p.Fill(badge, Paint::Vertical(Color::Bytes(0xFF, 0x6B, 0x5E), Color::Bytes(0xD8, 0x25, 0x25),
                                  86, 134));
    p.Fill(sdf::Union(sdf::Segment({117, 101}, {135, 119}, 4.5f),
                      sdf::Segment({135, 101}, {117, 119}, 4.5f)),
           Paint::Solid(Color::White()));
}

using Factory = std::function<std::shared_ptr<Sprite>(const std::string&)>;

// Maps a sprite name to the function that makes it. The table is built once, on the first call,
// and shared afterwards; it stores factories, not finished sprites.
const std::map<std::string, Factory>& UiFactories() {
    static const std::map<std::string, Factory> factories = [] {
        std::map<std::string, Factory> f;
        f[ui::kBackground] = [](const std::string& n) {
            return PaintedSprite(n, 270, 480, PaintBackground);
        };
        for (const BoxSpec& box : BoxSprites()) {
            // Copies the row, because the vector returned by BoxSprites is gone once the loop ends
            // while the factory lives as long as the table.
            f[box.name] = [box](const std::string& n) {
                return BoxSprite(n, box.width, box.height, box.style);
            };
        }
        f[ui::kKnob] = [](const std::string& n) {
            return PaintedSprite(n, 72, 72, [](Painter& p) {
                // The disc sits 2 pixels above the middle of the canvas to leave room for the
                // shadow below it. The check, close and badge discs are raised in the same way.
                Sdf disc = sdf::Circle({36, 34}, 28);
                p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.35f));
                p.Fill(sdf::Grow(disc, 2), Paint::Solid(Color::Bytes(0xA8, 0x9B, 0x8C)));
                p.Fill(disc,
                       Paint::Vertical(Color(1, 1, 1), Color::Bytes(0xE9, 0xE4, 0xDC), 6, 62));
            });
        };
        f[ui::kCheck] = [](const std::string& n) {
            return PaintedSprite(n, 96, 96, [](Painter& p) {
                Sdf disc = sdf::Circle({48, 46}, 40);
                p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.3f));
                p.Fill(sdf::Grow(disc, 3), Paint::Solid(Color::Bytes(0x2E, 0x7D, 0x32)));
                p.Fill(disc, Paint::Vertical(Color::Bytes(0x9C, 0xE6, 0x6E),
                                             Color::Bytes(0x4C, 0xB0, 0x3C), 6, 86));
                // Both strokes share the point (42, 62), so their round ends merge into a clean
                // corner.
                Sdf tick = sdf::Union(sdf::Segment({28, 48}, {42, 62}, 6),
                                      sdf::Segment({42, 62}, {68, 32}, 6));
                p.Shadow(tick, {0, 2}, 2, Color(0, 0.3f, 0, 0.5f));
                p.Fill(tick, Paint::Solid(Color::White()));
            });
        };
        f[ui::kClose] = [](const std::string& n) {
            return PaintedSprite(n, 96, 96, [](Painter& p) {
                Sdf disc = sdf::Circle({48, 46}, 38);
                p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.35f));
                p.Fill(sdf::Grow(disc, 4), Paint::Solid(Color::Bytes(0x8C, 0x1C, 0x1C)));
                p.Fill(disc, Paint::Vertical(Color::Bytes(0xFF, 0x8A, 0x7A),
                                             Color::Bytes(0xE0, 0x3B, 0x32), 8, 84));
                Sdf cross = sdf::Union(sdf::Segment({34, 32}, {62, 60}, 6),
                                       sdf::Segment({62, 32}, {34, 60}, 6));
                p.Fill(cross, Paint::Solid(Color::White()));
            });
        };
        f[ui::kClock] = [](const std::string& n) {
            return PaintedSprite(n, 128, 128, [](Painter& p) {
                // Same centre, radius and canvas as the ring in kClockFrame, so the two line up
                // when laid over each other.
                p.Fill(sdf::Circle({64, 64}, 62), Paint::Solid(Color::White()));
            });
        };
        f[ui::kClockFrame] = [](const std::string& n) {
            return PaintedSprite(n, 128, 128, [](Painter& p) {
                Sdf ring = sdf::Subtract(sdf::Circle({64, 64}, 62), sdf::Circle({64, 64}, 54));
                p.Fill(ring, Paint::Solid(Color::White()));
                for (int i = 0; i < 12; ++i) {
                    float a = i * 3.14159265f / 6;
                    // y grows downwards, so i = 0 points straight up and i = 3 to the right, going
                    // clockwise in steps of 30 degrees. With their round ends the ticks reach
                    // radius 52.5, just short of the ring's inner edge at 54.
                    Vec2 dir{std::sin(a), -std::cos(a)};
                    p.Fill(sdf::Segment(Vec2{64, 64} + dir * 44, Vec2{64, 64} + dir * 50, 2.5f),
                           Paint::Solid(Color(1, 1, 1, 0.85f)));
                }
            });
        };
        f[ui::kBadge] = [](const std::string& n) {
            return PaintedSprite(n, 64, 64, [](Painter& p) {
                Sdf disc = sdf::Circle({32, 31}, 26);
                p.Shadow(disc, {0, 2}, 3, Color(0, 0, 0, 0.3f));
                p.Fill(sdf::Grow(disc, 3), Paint::Solid(Color::White()));
                p.Fill(disc, Paint::Vertical(Color::Bytes(0xFF, 0x6B, 0x5E),
                                             Color::Bytes(0xD8, 0x25, 0x25), 5, 57));
            });
        };
        f[ui::kDot] = [](const std::string& n) {
            return PaintedSprite(n, 64, 64, [](Painter& p) {
                p.Fill(sdf::Circle({32, 32}, 31),
                       Paint::Radial(Color(1, 1, 1, 1), Color(1, 1, 1, 0), {32, 32}, 4, 31));
            });
        };
        f[ui::kSparkle] = [](const std::string& n) {
            return PaintedSprite(n, 64, 64, [](Painter& p) {
                p.Fill(sdf::Circle({32, 32}, 30),
                       Paint::Radial(Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0), {32, 32}, 0, 30));
                // The star goes on after the faint halo so that it stays crisp on top of it.
                p.Fill(sdf::Star({32, 32}, 30, 6, 4), Paint::Solid(Color::White()));
            });
        };
        f[ui::kGlow] = [](const std::string& n) {
            return PaintedSprite(n, 128, 128, [](Painter& p) {
                p.Fill(sdf::Circle({64, 64}, 63),
                       Paint::Radial(Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0), {64, 64}, 10, 63));
            });
        };
        f[ui::kShadow] = [](const std::string& n) {
            return PaintedSprite(n, 128, 48, [](Painter& p) {
                // Only the blurred shadow is drawn, with no body over it and no offset. The
                // ellipse leaves 12 pixels above and below for the blur.
                p.Shadow(sdf::Ellipse({64, 24}, {50, 12}), {0, 0}, 8, Color(0, 0, 0, 0.4f));
            });
        };
        f[ui::kHourglass] = [](const std::string& n) {
            return PaintedSprite(n, 128, 160, PaintHourglass);
        };
        f[ui::kNoWifi] = [](const std::string& n) {
            return PaintedSprite(n, 160, 144, PaintNoWifi);
        };
        f["circle"] = [](const std::string& n) {
            return PaintedSprite(n, 132, 132, [](Painter& p) {
                p.Fill(sdf::Circle({66, 66}, 65), Paint::Solid(Color::White()));
            });
        };
        return f;
    }();
    return factories;
}

}  // namespace

std::shared_ptr<Sprite> MakeUiSprite(const std::string& name) {
    // Prefixes are tested before the table, so a table entry starting with "rounded_" or "ring_"
    // could never be reached. A malformed mask name and an unknown name both give null, and each
    // caller has to expect that.
    if (name.rfind("rounded_", 0) == 0 || name.rfind("ring_", 0) == 0) return MaskSprite(name);
    auto& factories = UiFactories();
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : it->second(name);
}

}  // namespace engine::art
