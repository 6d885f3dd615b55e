/*
 * Draws the players' avatar sprites from code instead of image files. BuiltIn and Default register
 * MakeSprite for the atlas and then look a sprite up by name; MakeSprite turns such a name back
 * into a portrait, taking its colours and hat from kLooks. A portrait is painted back to front as
 * backdrop, face and hat, so later shapes cover earlier ones. The shapes share one canvas of 200
 * by 200 centred on (100, 100), where a smaller y is higher up.
 */
#include "online/AvatarArt.h"

#include <string>

#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace avatar_art {
namespace {

using namespace engine::painting;

constexpr int kSize = 200;
constexpr const char* kDefaultName = "avatar_default";
const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

struct Look {
    Color backdrop;
    Color skin;
    Color hair;
    int hat;  // 0 chef's toque, 1 cap, 2 bow, 3 none
};

// The row number is the number in the sprite's name, so moving a row changes the portrait that an
// existing avatar number shows.
const Look kLooks[kBuiltInCount] = {
    {Color::Bytes(0xFF, 0xB3, 0x47), Color::Bytes(0xF9, 0xD5, 0xB5), Color::Bytes(0x6B, 0x3A, 0x1E),
     0},
    {Color::Bytes(0x6C, 0xB8, 0xF4), Color::Bytes(0xE8, 0xB8, 0x8A), Color::Bytes(0x2B, 0x1B, 0x10),
     1},
    {Color::Bytes(0xF0, 0x7A, 0x9A), Color::Bytes(0xFB, 0xDC, 0xC4), Color::Bytes(0xE0, 0xA0, 0x40),
     2},
    {Color::Bytes(0x7E, 0xD9, 0x6C), Color::Bytes(0xC6, 0x8A, 0x5A), Color::Bytes(0x1E, 0x14, 0x0E),
     3},
    {Color::Bytes(0xB3, 0x8C, 0xF0), Color::Bytes(0xF3, 0xC9, 0xA4), Color::Bytes(0xA0, 0x3A, 0x20),
     0},
    {Color::Bytes(0x4E, 0xD0, 0xC8), Color::Bytes(0x8E, 0x5A, 0x3A), Color::Bytes(0x10, 0x0C, 0x08),
     1},
    {Color::Bytes(0xFF, 0xD9, 0x4A), Color::Bytes(0xFA, 0xE0, 0xCC), Color::Bytes(0x90, 0x90, 0x98),
     3},
    {Color::Bytes(0xF4, 0x8C, 0x5A), Color::Bytes(0xE2, 0xAE, 0x80), Color::Bytes(0x5A, 0x2E, 0x14),
     2},
    {Color::Bytes(0x8A, 0xA8, 0xF8), Color::Bytes(0xF7, 0xD0, 0xAE), Color::Bytes(0xF0, 0xD0, 0x70),
     0},
    {Color::Bytes(0xE0, 0x6C, 0xC8), Color::Bytes(0xB0, 0x74, 0x4C), Color::Bytes(0x2A, 0x18, 0x10),
     3},
    {Color::Bytes(0x9C, 0xE0, 0x5C), Color::Bytes(0xFB, 0xD8, 0xBC), Color::Bytes(0xC0, 0x50, 0x28),
     1},
    {Color::Bytes(0x5C, 0x9C, 0xE8), Color::Bytes(0xD8, 0xA0, 0x70), Color::Bytes(0x3A, 0x24, 0x16),
     2},
    {Color::Bytes(0xFF, 0x9E, 0x9E), Color::Bytes(0xF5, 0xCC, 0xA8), Color::Bytes(0x1C, 0x1C, 0x24),
     0},
    {Color::Bytes(0x70, 0xD8, 0xA8), Color::Bytes(0x9A, 0x64, 0x42), Color::Bytes(0x60, 0x40, 0x20),
     1},
    {Color::Bytes(0xD8, 0xB0, 0x60), Color::Bytes(0xFA, 0xDA, 0xC0), Color::Bytes(0x7A, 0x4A, 0x2A),
     3},
};

// The radius of 92 plus the outline of 5 reaches at most 97 of the 100 units to the canvas edge,
// so the rim is not cut off.
void PaintBackdrop(Painter& p, Color backdrop) {
    p.FillOutlined(sdf::Circle({100, 100}, 92),
                   Paint::Radial(backdrop, Color::Lerp(backdrop, kInk, 0.35f), {100, 80}, 10, 96),
                   kInk, 5, 0);
}

// The jacket's ellipse runs past the bottom of the canvas, so it is cut to a circle of 88. That
// lies inside the backdrop's 92 and leaves a coloured rim around it.
void PaintFace(Painter& p, const Look& look) {
    // Shoulders in a white chef's jacket, then the head.
    p.Fill(sdf::Intersect(sdf::Circle({100, 100}, 88), sdf::Ellipse({100, 196}, {70, 50})),
           Paint::Solid(Color::White()));
    p.FillOutlined(sdf::Circle({100, 104}, 46), Paint::Solid(look.skin), kInk, 4, 3);
    // The hair is the part of a circle that lies within a box over the forehead. The circle's
    // radius is 47 against the head's 46, so no strip of skin shows along its edge.
    p.Fill(sdf::Intersect(sdf::Circle({100, 104}, 47), sdf::RoundedBox({100, 68}, {50, 18}, 10)),
           Paint::Solid(look.hair));
    p.Fill(sdf::Circle({84, 104}, 6), Paint::Solid(kInk));
    p.Fill(sdf::Circle({116, 104}, 6), Paint::Solid(kInk));
    // The highlights sit 2 units right of and above the eyes' centres, for example (86, 102) on
    // the eye at (84, 104).
    p.Fill(sdf::Circle({86, 102}, 2), Paint::Solid(Color::White()));
    p.Fill(sdf::Circle({118, 102}, 2), Paint::Solid(Color::White()));
    p.Fill(sdf::Circle({74, 120}, 8), Paint::Solid(Color::Bytes(0xF2, 0x8C, 0x8C)), 0.5f);
    p.Fill(sdf::Circle({126, 120}, 8), Paint::Solid(Color::Bytes(0xF2, 0x8C, 0x8C)), 0.5f);
    // The mouth is a disc whose upper part is cut away by a box centred 10 units higher, which
    // leaves a smile.
    p.Fill(sdf::Subtract(sdf::Circle({100, 120}, 14), sdf::RoundedBox({100, 110}, {18, 10}, 2)),
           Paint::Solid(kInk));
}

// Comes after PaintFace because the hats overlap the hair. A number without a case of its own
// paints nothing, just like 3.
void PaintHat(Painter& p, const Look& look) {
    switch (look.hat) {
        case 0:
            p.FillOutlined(
                sdf::Union(sdf::Union(sdf::Circle({78, 42}, 20), sdf::Circle({122, 42}, 20)),
                           sdf::Union(sdf::Circle({100, 30}, 24),
                                      sdf::RoundedBox({100, 60}, {34, 10}, 4))),
                Paint::Vertical(Color::White(), Color::Bytes(0xE0, 0xE4, 0xEC), 10, 70), kInk, 3,
                2);
            break;
        case 1:
            // The dome is a circle trimmed by a box. The peak is centred at x 124 instead of 100,
            // which turns the cap to one side, and the colour is the portrait's backdrop moved a
            // fifth of the way towards the ink.
            p.FillOutlined(sdf::Union(sdf::Intersect(sdf::Circle({100, 72}, 44),
                                                     sdf::RoundedBox({100, 48}, {50, 26}, 0)),
                                      sdf::RoundedBox({124, 70}, {30, 6}, 5)),
                           Paint::Solid(Color::Lerp(look.backdrop, kInk, 0.2f)), kInk, 3, 2);
            break;
        case 2:
            p.FillOutlined(sdf::Union(sdf::Polygon({{100, 62}, {70, 46}, {70, 78}}),
                                      sdf::Polygon({{100, 62}, {130, 46}, {130, 78}})),
                           Paint::Solid(Color::Bytes(0xF0, 0x4A, 0x6A)), kInk, 3, 2);
            // The knot covers the point (100, 62) where the two triangles meet.
            p.Fill(sdf::Circle({100, 62}, 7), Paint::Solid(Color::Bytes(0xC8, 0x2A, 0x4A)));
            break;
        default:
            break;
    }
}

void PaintDefault(Painter& p) {
    PaintBackdrop(p, Color::Bytes(0xB8, 0xB4, 0xC0));
    const Paint shade = Paint::Solid(Color::Bytes(0xEE, 0xEC, 0xF2));
    // Cut to the same circle of 88 as the jacket in PaintFace, so the silhouette keeps the same
    // rim.
    p.Fill(sdf::Intersect(sdf::Circle({100, 100}, 88), sdf::Ellipse({100, 190}, {64, 52})), shade);
    p.Fill(sdf::Circle({100, 88}, 38), shade);
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // Handled first, because "default" is not a number and the digit check below would refuse it.
    if (name == kDefaultName) return engine::PaintedSprite(name, kSize, kSize, PaintDefault);
    constexpr std::string_view prefix = "avatar_";
    if (name.rfind(prefix, 0) != 0) return nullptr;
    const std::string digits = name.substr(prefix.size());
    // Checked before std::stoi, which throws on an empty text or a number too large for int. "07"
    // passes and gives 7, "15" passes but fails the range check below, and "-1" fails on its minus
    // sign.
    if (digits.empty() || digits.size() > 2 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return nullptr;
    }
    const int index = std::stoi(digits);
    if (index >= kBuiltInCount) return nullptr;
    const Look look = kLooks[index];
    // The painter captures its own copy of the look, so it does not depend on this function's
    // local variable.
    return engine::PaintedSprite(name, kSize, kSize, [look](Painter& p) {
        PaintBackdrop(p, look.backdrop);
        PaintFace(p, look);
        PaintHat(p, look);
    });
}

void EnsureRegistered() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace

std::shared_ptr<engine::Sprite> BuiltIn(int index) {
    // With fifteen portraits, 14 gives "avatar_14", while 15 and -1 give the default silhouette.
    if (index < 0 || index >= kBuiltInCount) return Default();
    // Registration has to precede Find; doing it here spares callers a set-up step.
    EnsureRegistered();
    return engine::SpriteAtlases::Find(kAtlas, "avatar_" + std::to_string(index));
}

std::shared_ptr<engine::Sprite> Default() {
    EnsureRegistered();
    return engine::SpriteAtlases::Find(kAtlas, kDefaultName);
}

}  // namespace avatar_art
