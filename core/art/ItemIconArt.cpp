// Item icons: a tile coloured by the item's type, shaped by its level, with an
// emblem for its chain (the type id) and a badge with the level number.
#include "core/art/ItemIconArt.h"

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Painter.h"

namespace art {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Sdf;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
namespace sdf = engine::sdf;

// The width and height in pixels of both kinds of icon. The textures and the painters use the same
// constant, so what is painted fills its texture exactly.
constexpr int kIconSize = 160;
constexpr float kTileRadius = 58;
// Has to match the switch in TileShape: cases 0 to 6 plus the default make eight outlines, and a
// larger number would only send more levels to the default.
constexpr int kTileShapes = 8;
// The number of Emblem values from Leaf to Bars. ItemEmblem adds an index below this to Leaf, so
// those values must stay together and this count must change with them, or the cast gives a value
// with no shape.
constexpr int kGenericEmblems = 12;

// Three tones of one hue: light and base form the body gradient, while dark serves outlines,
// emblem shadows and the badge's digits.
struct Palette {
    Color light;
    Color base;
    Color dark;
};

// Derives the tones by shifting hue, saturation and value together. With the defaults, the light
// tone has saturation 0.27 at full value, and the dark one 0.85 at value 0.465. The cap matters
// for saturations above 0.75, which would otherwise pass 1 in the dark tone.
Palette FromHue(float hue, float saturation = 0.6f, float value = 0.93f) {
    return {Color::Hsv(hue - 8, saturation * 0.45f, 1.0f), Color::Hsv(hue, saturation, value),
            Color::Hsv(hue + 6, std::min(1.0f, saturation + 0.25f), value * 0.5f)};
}

// Hues by item type: chain items, generators, producers, consumables, ...
float ItemTypeHue(int itemType) {
    // Indexed by item type, 0 to 10. Later types get a computed hue instead: type 11 gives 583 %
    // 360 = 223, so a new type has a stable colour before it has an entry here.
    static const float kHues[] = {205, 205, 28, 48, 140, 300, 22, 172, 335, 8, 265};
    if (itemType >= 0 && itemType < static_cast<int>(std::size(kHues))) return kHues[itemType];
    return static_cast<float>((itemType * 53) % 360);
}

// The reward types look like what they give: their emblem always, their own
// colour when they are consumables (item type 4), as rewards are.
enum class Emblem {
    Energy,
    Coin,
    Gem,
    Hourglass,
    Unlimited,
    Slot,
    Gift,
    Swap,
    Token,
    Dice,
    Leaf,
    Drop,
    Heart,
    Star,
    Moon,
    Flower,
    Ring,
    Plus,
    Triangle,
    Mushroom,
    Cup,
    Bars,
};

// What a special type id overrides: the emblem for items of that id, and the hue only for
// consumables.
struct TypeLook {
    Emblem emblem;
    float hue;
};

// The map is built on the first call and then shared by reference, so iterators from find can be
// compared with end() of the same map.
const std::map<int, TypeLook>& SpecialTypes() {
    static const std::map<int, TypeLook> types = {
        {202, {Emblem::Energy, 95}},     {204, {Emblem::Coin, 45}},
        {206, {Emblem::Gem, 330}},       {209, {Emblem::Hourglass, 190}},
        {210, {Emblem::Unlimited, 275}}, {211, {Emblem::Slot, 25}},
        {300, {Emblem::Gift, 350}},      {901, {Emblem::Swap, 200}},
        {902, {Emblem::Swap, 200}},      {1001, {Emblem::Dice, 0}},
        {5001, {Emblem::Token, 52}},
    };
    return types;
}

constexpr int kConsumable = 4;

// Picks the special hue or shifts the item type's hue, so that chains of one type differ. The
// shift takes one of seven steps from -24 to 24 degrees. For type id 101 and item type 2, 3737 % 7
// is 6, the shift is (6 - 3) * 8 = 24 and the hue 28 + 24 = 52. Level plays no part, so a chain
// keeps its colour as it grows.
Palette ItemPalette(const ItemId& id) {
    auto& special = SpecialTypes();
    // Both conditions are needed: type id 202 as item type 1 still gets the bolt from ItemEmblem,
    // but its hue is 205 + 16 = 221 rather than 95.
    if (auto it = special.find(id.typeId); it != special.end() && id.itemType == kConsumable) {
        return FromHue(it->second.hue);
    }
    float shift = static_cast<float>((id.typeId * 37) % 7 - 3) * 8.0f;
    return FromHue(ItemTypeHue(id.itemType) + shift);
}

Emblem ItemEmblem(const ItemId& id) {
    auto& special = SpecialTypes();
    if (auto it = special.find(id.typeId); it != special.end()) return it->second.emblem;
    // The second modulo keeps the index in 0 to 11 even for a negative id, since % in C++ keeps
    // the sign of the dividend. Type id 101 gives 5, which is Flower. Ids 12 apart share an
    // emblem.
    int index = ((id.typeId % kGenericEmblems) + kGenericEmblems) % kGenericEmblems;
    return static_cast<Emblem>(static_cast<int>(Emblem::Leaf) + index);
}

// Turns points on a unit scale into pixels around `c`. With c = (80, 76) and s = 30, the point (0,
// -1) becomes (80, 46): y grows downwards, so negative y is the upper part of a shape.
std::vector<Vec2> Scaled(std::initializer_list<Vec2> unit, Vec2 c, float s) {
    std::vector<Vec2> points;
    for (Vec2 p : unit) points.push_back(c + p * s);
    return points;
}

// Expects a level of at least 1. The outlines repeat every eight levels, so level 9 is a circle
// again like level 1, and the badge tells the two apart.
Sdf TileShape(int level, Vec2 c, float r) {
    switch ((level - 1) % kTileShapes) {
        case 0:
            return sdf::Circle(c, r);
        case 1:
            return sdf::RoundedBox(c, {r * 0.9f, r * 0.9f}, r * 0.32f);
        case 2:
            // The polygon is made smaller and then grown outwards, which rounds its corners. The
            // inset and the growth are tuned per shape, so change them as a pair to keep the tiles
            // of similar size.
            return sdf::Grow(sdf::RegularPolygon(c, r - 7, 6, 30), 7);
        case 3:
            return sdf::Grow(sdf::RegularPolygon(c, r - 4, 4, 0), 9);
        case 4:
            return sdf::Grow(sdf::RegularPolygon(c, r - 6, 5, 0), 8);
        case 5:
            return sdf::Grow(sdf::RegularPolygon(c, r - 4, 8, 22.5f), 5);
        case 6:
            return sdf::Grow(
                sdf::Polygon(Scaled(
                    {{-0.86f, -0.82f}, {0.86f, -0.82f}, {0.86f, 0.1f}, {0, 0.92f}, {-0.86f, 0.1f}},
                    c, r - 6)),
                7);
        // Remainder 7, which is level 8, 16 and so on: a ten-pointed star with shallow notches.
        default:
            return sdf::Grow(sdf::Star(c, r - 3, r * 0.74f, 10), 4);
    }
}

// The emblem as a shape of about `s` pixels' half-size around `c`.
Sdf EmblemShape(Emblem emblem, Vec2 c, float s) {
    using namespace sdf;
    // Shapes are built from unions, cuts and intersections, with most sizes as fractions of `s` so
    // that they scale. Corner radii, line widths and growth are mostly fixed pixels, so they look
    // relatively heavier on a small emblem.
    switch (emblem) {
        case Emblem::Energy:
        case Emblem::Unlimited: {
            Sdf bolt = Polygon(Scaled({{0.2f, -1},
                                       {-0.62f, 0.12f},
                                       {-0.06f, 0.12f},
                                       {-0.24f, 1},
                                       {0.62f, -0.18f},
                                       {0.06f, -0.18f}},
                                      c, s));
            if (emblem == Emblem::Energy) return Grow(bolt, 2);
            // The ring lies between 0.86 and 1.05 of `s`, so it just encloses the tips of the
            // bolt.
            return Union(Grow(bolt, 2), Subtract(Circle(c, s * 1.05f), Circle(c, s * 0.86f)));
        }
        case Emblem::Coin:
            return Union(Subtract(Circle(c, s * 0.95f), Circle(c, s * 0.72f)),
                         Star(c, s * 0.55f, s * 0.24f, 5));
        case Emblem::Gem:
            return Grow(
                Polygon(Scaled(
                    {{-0.9f, -0.3f}, {-0.45f, -0.8f}, {0.45f, -0.8f}, {0.9f, -0.3f}, {0, 0.9f}}, c,
                    s)),
                2);
        case Emblem::Hourglass:
            return Union(Grow(Polygon(Scaled({{-0.6f, -0.78f},
                                              {0.6f, -0.78f},
                                              {0.1f, 0},
                                              {0.6f, 0.78f},
                                              {-0.6f, 0.78f},
                                              {-0.1f, 0}},
                                             c, s)),
                              2),
                         Union(RoundedBox(c + Vec2{0, -s * 0.9f}, {s * 0.8f, s * 0.12f}, 4),
                               RoundedBox(c + Vec2{0, s * 0.9f}, {s * 0.8f, s * 0.12f}, 4)));
        case Emblem::Slot:
            return Subtract(RoundedBox(c, {s * 0.9f, s * 0.75f}, s * 0.2f),
                            Union(Segment(c + Vec2{-s, -s * 0.2f}, c + Vec2{s, -s * 0.2f}, 3),
                                  RoundedBox(c + Vec2{0, s * 0.15f}, {s * 0.18f, s * 0.22f}, 3)));
        case Emblem::Gift:
            return Subtract(RoundedBox(c + Vec2{0, s * 0.1f}, {s * 0.85f, s * 0.75f}, s * 0.15f),
                            Union(Segment(c + Vec2{0, -s}, c + Vec2{0, s}, 4),
                                  Segment(c + Vec2{-s, -s * 0.15f}, c + Vec2{s, -s * 0.15f}, 4)));
        case Emblem::Swap:
            return Union(
                Union(Segment(c + Vec2{-s * 0.7f, -s * 0.35f}, c + Vec2{s * 0.4f, -s * 0.35f}, 5),
                      Polygon(Scaled({{0.3f, -0.75f}, {0.9f, -0.35f}, {0.3f, 0.05f}}, c, s))),
                Union(Segment(c + Vec2{s * 0.7f, s * 0.35f}, c + Vec2{-s * 0.4f, s * 0.35f}, 5),
                      Polygon(Scaled({{-0.3f, 0.75f}, {-0.9f, 0.35f}, {-0.3f, -0.05f}}, c, s))));
        case Emblem::Token:
            return Star(c, s, s * 0.45f, 5, 0);
        case Emblem::Dice:
            return Subtract(RoundedBox(c, {s * 0.8f, s * 0.8f}, s * 0.25f),
                            Union(Union(Circle(c, s * 0.16f),
                                        Circle(c + Vec2{-s * 0.4f, -s * 0.4f}, s * 0.16f)),
                                  Circle(c + Vec2{s * 0.4f, s * 0.4f}, s * 0.16f)));
        case Emblem::Leaf:
            // Two discs set 0.45 to either side overlap in an upright lens, the leaf blade; the
            // short segment below is its stalk.
            return Union(Intersect(Circle(c + Vec2{-s * 0.45f, 0}, s * 0.95f),
                                   Circle(c + Vec2{s * 0.45f, 0}, s * 0.95f)),
                         Segment(c + Vec2{0, s * 0.6f}, c + Vec2{0, s * 1.05f}, 3));
        case Emblem::Drop:
            return Union(Circle(c + Vec2{0, s * 0.3f}, s * 0.62f),
                         Polygon(Scaled({{0, -1}, {0.56f, 0.05f}, {-0.56f, 0.05f}}, c, s)));
        case Emblem::Heart:
            return Union(Union(Circle(c + Vec2{-s * 0.42f, -s * 0.25f}, s * 0.5f),
                               Circle(c + Vec2{s * 0.42f, -s * 0.25f}, s * 0.5f)),
                         Polygon(Scaled({{-0.88f, -0.05f}, {0.88f, -0.05f}, {0, 0.9f}}, c, s)));
        case Emblem::Star:
            return Grow(Star(c, s * 0.95f, s * 0.42f, 5), 2);
        case Emblem::Moon:
            // The cutting disc sits to the upper right, which leaves a crescent that is thickest
            // at the lower left.
            return Subtract(Circle(c, s * 0.9f), Circle(c + Vec2{s * 0.42f, -s * 0.3f}, s * 0.72f));
        // Five petals, 72 degrees apart, stand around a small disc. The first points straight up,
        // because sin(0) is 0 and -cos(0) is -1. The middle is cut last, since a petal added after
        // the cut could cover the hole again.
        case Emblem::Flower: {
            Sdf petals = Circle(c, s * 0.3f);
            for (int i = 0; i < 5; ++i) {
                float a = i * 2 * 3.14159265f / 5;
                petals = Union(
                    petals, Circle(c + Vec2{std::sin(a), -std::cos(a)} * (s * 0.55f), s * 0.38f));
            }
            return Subtract(petals, Circle(c, s * 0.18f));
        }
        case Emblem::Ring:
            return Subtract(Circle(c, s * 0.9f), Circle(c, s * 0.5f));
        case Emblem::Plus:
            return Union(RoundedBox(c, {s * 0.9f, s * 0.3f}, 5),
                         RoundedBox(c, {s * 0.3f, s * 0.9f}, 5));
        case Emblem::Triangle:
            return Grow(RegularPolygon(c + Vec2{0, s * 0.12f}, s * 0.85f, 3, 0), 4);
        case Emblem::Mushroom:
            // The box ends at the height of the disc's centre, so the intersection keeps only the
            // upper half as a domed cap. The stem starts higher, inside the cap, so the two join
            // without a gap.
            return Union(Intersect(Circle(c + Vec2{0, s * 0.2f}, s * 0.95f),
                                   RoundedBox(c + Vec2{0, -s * 0.4f}, {s, s * 0.6f}, 2)),
                         RoundedBox(c + Vec2{0, s * 0.45f}, {s * 0.28f, s * 0.45f}, 6));
        case Emblem::Cup:
            return Union(RoundedBox(c + Vec2{-s * 0.15f, 0}, {s * 0.6f, s * 0.75f}, s * 0.2f),
                         Subtract(Circle(c + Vec2{s * 0.5f, 0}, s * 0.42f),
                                  Circle(c + Vec2{s * 0.5f, 0}, s * 0.22f)));
        case Emblem::Bars:
            return Union(Union(RoundedBox(c + Vec2{-s * 0.6f, s * 0.3f}, {s * 0.2f, s * 0.55f}, 5),
                               RoundedBox(c + Vec2{0, 0}, {s * 0.2f, s * 0.85f}, 5)),
                         RoundedBox(c + Vec2{s * 0.6f, -s * 0.2f}, {s * 0.2f, s * 0.7f}, 5));
    }
    // Every emblem returns from the switch, so this is reached only by a value outside the
    // enumeration.
    return sdf::Circle(c, s);
}

// A shape with a soft shadow, a dark outline, a gradient body and a gloss.
void PaintGlossy(Painter& p, const Sdf& shape, const Palette& palette, Vec2 c, float r) {
    p.Shadow(shape, {0, 5}, 5, Color(0, 0, 0, 0.35f));
    // Grown by 3 pixels and painted before the body, which then covers all but a rim of that
    // width.
    p.Fill(sdf::Grow(shape, 3), Paint::Solid(palette.dark));
    p.Fill(shape, Paint::Vertical(palette.light, palette.base, c.y - r, c.y + r * 0.7f));
    // The intersection keeps the gloss inside the outline, even where a shape is narrower than the
    // ellipse. It fades to transparent near the middle of the shape.
    p.Fill(sdf::Intersect(shape, sdf::Ellipse(c + Vec2{0, -r * 0.5f}, {r * 0.8f, r * 0.42f})),
           Paint::Vertical(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0), c.y - r, c.y - r * 0.1f));
}

// The shadow takes the palette's dark tone rather than black, so a nearly white emblem stands out
// while keeping the tile's colour.
void PaintEmblem(Painter& p, Emblem emblem, Vec2 c, float s, const Palette& palette) {
    Sdf shape = EmblemShape(emblem, c, s);
    p.Shadow(shape, {0, 3}, 2.5f, palette.dark.WithAlpha(0.55f));
    p.Fill(shape,
           Paint::Vertical(Color(1, 1, 1, 1), palette.light.Lighter(0.4f), c.y - s, c.y + s));
}

// The badge is centred at (128, 128) whatever the size of the tile, so it sits at the lower right
// on every item icon. Numbers of two or more characters use the smaller text size to fit the disc.
void PaintLevelBadge(Painter& p, int level, const Palette& palette) {
    Vec2 c{kIconSize - 32.0f, kIconSize - 32.0f};
    Sdf badge = sdf::Circle(c, 22);
    p.Shadow(badge, {0, 2}, 3, Color(0, 0, 0, 0.3f));
    p.Fill(badge,
           Paint::Vertical(Color(1, 1, 1), Color::Bytes(0xF1, 0xEA, 0xDE), c.y - 22, c.y + 22));
    p.Stroke(badge, 3.5f, Paint::Solid(palette.dark));
    std::string text = std::to_string(level);
    p.Text(text, text.size() > 1 ? 22 : 27, true, c + Vec2{0, 0.5f}, palette.dark);
}

// For "202_4_5" the palette has hue 95, the radius is 58 + 5 * 0.6 = 61, the tile is the pentagon
// of level 5 and the emblem is a bolt of half-size 30.5. The badge comes last because it overlaps
// the tile.
Bitmap PaintItemIcon(const ItemId& id) {
    Painter p(kIconSize, kIconSize);
    Palette palette = ItemPalette(id);
    Vec2 c{kIconSize / 2.0f, kIconSize / 2.0f - 4};
    // Tiles grow by 0.6 pixels a level and stop at level 10 with radius 64, which keeps high
    // levels inside the icon.
    float r = kTileRadius + std::min(id.level, 10) * 0.6f;
    // Level 0 is a valid id, and here it takes the shape of level 1. Without the clamp, (0 - 1) %
    // 8 would be -1 and fall to the default star. The badge still shows 0.
    PaintGlossy(p, TileShape(std::max(id.level, 1), c, r), palette, c, r);
    PaintEmblem(p, ItemEmblem(id), c, r * 0.5f, palette);
    PaintLevelBadge(p, id.level, palette);
    return p.ToBitmap();
}

// Expects a name that IsNamedIcon accepts: the last branch paints a gem for whatever it does not
// recognise.
Bitmap PaintNamedIcon(const std::string& name) {
    Painter p(kIconSize, kIconSize);
    Vec2 c{kIconSize / 2.0f, kIconSize / 2.0f - 2};
    float r = kTileRadius;
    if (name == "QuestionMask") {
        Palette grey{Color::Bytes(0xE8, 0xE4, 0xDF), Color::Bytes(0xB9, 0xB2, 0xAA),
                     Color::Bytes(0x6F, 0x67, 0x5F)};
        PaintGlossy(p, sdf::RoundedBox(c, {r * 0.9f, r * 0.9f}, r * 0.32f), grey, c, r);
        p.Text("?", 88, true, c + Vec2{0, 2}, Color(1, 1, 1), 3, grey.dark);
    } else if (name == "Exp") {
        Palette blue = FromHue(210, 0.7f);
        PaintGlossy(p, sdf::Grow(sdf::Star(c, r, r * 0.52f, 5), 5), blue, c, r);
        p.Text("XP", 34, true, c + Vec2{0, 6}, Color(1, 1, 1), 3, blue.dark);
    } else if (name == "Ads") {
        // A rewarded video: a screen with a play mark.
        Palette violet = FromHue(275, 0.65f);
        PaintGlossy(p, sdf::RoundedBox(c, {r * 0.95f, r * 0.7f}, r * 0.22f), violet, c, r);
        p.Fill(sdf::RegularPolygon(c + Vec2{r * 0.08f, 0}, r * 0.42f, 3, 90),
               Paint::Solid(Color(1, 1, 1)));
    } else if (name == "Reward" || name == "Shop") {
        // The catalogue's named sources: a gift (rewards) and a shop sign.
        const bool reward = name == "Reward";
        Palette palette = FromHue(reward ? 0 : 200, 0.7f);
        PaintGlossy(p, sdf::RoundedBox(c, {r * 0.85f, r * 0.8f}, r * 0.25f), palette, c, r);
        PaintEmblem(p, reward ? Emblem::Star : Emblem::Coin, c, r * 0.5f, palette);
    } else {
        // "Coin" is the reward cells' name of the coin ("icon_" + the key).
        const bool coin = name == "gold" || name == "Coin";
        Emblem emblem = coin ? Emblem::Coin : name == "Energy" ? Emblem::Energy : Emblem::Gem;
        float hue = coin ? 45 : name == "Energy" ? 95 : 330;
        Palette palette = FromHue(hue, 0.75f);
        // The coin's emblem is a ring with a hole, so a full disc serves as its body and a star is
        // painted on top. The bolt and the gem are bodies themselves, at the full tile radius.
        Sdf shape = emblem == Emblem::Coin ? sdf::Circle(c, r) : EmblemShape(emblem, c, r);
        PaintGlossy(p, shape, palette, c, r);
        if (emblem == Emblem::Coin) PaintEmblem(p, Emblem::Star, c, r * 0.55f, palette);
    }
    return p.ToBitmap();
}

// Guards PaintNamedIcon. A name given a branch there must be added here too, or MakeItemIconSprite
// returns null for it.
bool IsNamedIcon(const std::string& name) {
    return name == "QuestionMask" || name == "Exp" || name == "gold" || name == "Coin" ||
           name == "Energy" || name == "Gem" || name == "Reward" || name == "Shop" || name == "Ads";
}

}  // namespace

// Accepts exactly three non-negative decimal numbers with single underscores between them. "202_4"
// fails for lack of a second underscore, "202_4_5_6" for the rest left over, and a number too
// large for int through the error code. Leading zeros pass, so "0202_4_5" equals "202_4_5".
std::optional<ItemId> ItemId::Parse(std::string_view id) {
    int parts[3];
    const char* p = id.data();
    const char* end = id.data() + id.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc() || next == p || parts[i] < 0) return std::nullopt;
        p = next;
        if (i < 2) {
            if (p == end || *p != '_') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    return ItemId{parts[0], parts[1], parts[2]};
}

const char* ItemIconAtlas() {
    // The initialiser of a static local runs once, so repeated calls register the atlas a single
    // time. The address is a string literal, so the returned pointer stays valid for the whole
    // run.
    static const char* const address = [] {
        constexpr const char* kAddress = "Icon_Item";
        engine::SpriteAtlases::Register(kAddress, MakeItemIconSprite);
        return kAddress;
    }();
    return address;
}

// The item id is tried first, then the named icons. A name shorter than the prefix already fails
// the comparison, so the substr below cannot start past the end. "icon_" alone leaves an empty
// key, which matches neither and gives null.
std::shared_ptr<Sprite> MakeItemIconSprite(const std::string& name) {
    std::string_view prefix = kItemIconPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return nullptr;
    std::string key = name.substr(prefix.size());
    std::shared_ptr<Texture> texture;
    if (auto id = ItemId::Parse(key)) {
        // The painting callbacks hold their own copies of the id or key, so they do not depend on
        // this call's locals.
        texture = std::make_shared<Texture>(kIconSize, kIconSize,
                                            [id = *id] { return PaintItemIcon(id); });
    } else if (IsNamedIcon(key)) {
        texture =
            std::make_shared<Texture>(kIconSize, kIconSize, [key] { return PaintNamedIcon(key); });
    } else {
        return nullptr;
    }
    return Sprite::Whole(name, std::move(texture));
}

}  // namespace art
