/*
 * Paints the race pictures in code and serves them by sprite name. The name functions at the end
 * turn an avatar text, tier, place or chest skin into a name; MakeSprite takes such a name apart
 * again, picks the colours and painter for it and wraps them in a PaintedSprite. Both sides must
 * agree on prefixes and number ranges. The painters work in fixed coordinates, 256 square for
 * chests and 128 square for the rest, and paint in layers, so the order of calls decides what
 * covers what.
 */
#include "liveops/ranking/RaceArt.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/Color.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace race_art {

namespace {

using namespace engine::painting;

const Color kInk = Color::Bytes(0x3A, 0x24, 0x16);
const Color kGold = Color::Bytes(0xFF, 0xD2, 0x4A);
const Color kGoldDeep = Color::Bytes(0xD8, 0x82, 0x10);
// Each face comes in three hair styles, so portrait numbers run from 0 to kAvatarFaces * 3 - 1.
// Another face would change what the numbers from 8 up show.
constexpr int kAvatarFaces = 8;

struct Face {
    Color back, skin, hair;
};
const Face kFaces[kAvatarFaces] = {
    {Color::Bytes(0x8A, 0xC8, 0xFF), Color::Bytes(0xFF, 0xD8, 0xB8),
     Color::Bytes(0x6A, 0x3A, 0x1E)},
    {Color::Bytes(0xFF, 0xB0, 0xC8), Color::Bytes(0xF0, 0xC0, 0x98),
     Color::Bytes(0x2A, 0x1A, 0x10)},
    {Color::Bytes(0xA8, 0xE8, 0x9A), Color::Bytes(0xC8, 0x90, 0x68),
     Color::Bytes(0x1A, 0x12, 0x0C)},
    {Color::Bytes(0xFF, 0xD8, 0x80), Color::Bytes(0xFF, 0xE0, 0xC8),
     Color::Bytes(0xE0, 0xA0, 0x30)},
    {Color::Bytes(0xC8, 0xB0, 0xFF), Color::Bytes(0x9A, 0x68, 0x48),
     Color::Bytes(0x20, 0x14, 0x10)},
    {Color::Bytes(0x90, 0xE8, 0xE0), Color::Bytes(0xFF, 0xD0, 0xA8),
     Color::Bytes(0xC0, 0x40, 0x20)},
    {Color::Bytes(0xFF, 0xA8, 0x80), Color::Bytes(0xE8, 0xB8, 0x90),
     Color::Bytes(0x50, 0x50, 0x58)},
    {Color::Bytes(0xD8, 0xE0, 0x98), Color::Bytes(0xF8, 0xD0, 0xB0),
     Color::Bytes(0x8A, 0x2A, 0x5A)},
};

void PaintAvatar(Painter& p, const Face& face, int style) {
    const auto frame = sdf::Circle({64, 64}, 58);
    p.FillOutlined(frame, Paint::Vertical(face.back, Color::Lerp(face.back, kInk, 0.25f), 6, 122),
                   kInk, 5, 0);
    const auto shoulders = sdf::Intersect(frame, sdf::Ellipse({64, 128}, {46, 34}));
    p.Fill(shoulders, Paint::Solid(Color::Lerp(face.hair, Color::White(), 0.35f)));
    p.FillOutlined(sdf::Circle({64, 62}, 30), Paint::Solid(face.skin), kInk, 3, 0);
    // Hair: a cap, with a fringe or buns by style.
    auto hair = sdf::Intersect(sdf::Circle({64, 58}, 33), sdf::RoundedBox({64, 34}, {40, 16}, 8));
    // Styles run from 0 to 2: 0 keeps the plain cap, 1 adds a bun at the left, 2 a bun on top.
    if (style % 2 == 1) hair = sdf::Union(hair, sdf::Circle({36, 48}, 12));
    if (style % 3 == 2) hair = sdf::Union(hair, sdf::Circle({64, 26}, 12));
    p.FillOutlined(hair, Paint::Solid(face.hair), kInk, 3, 0);
    for (float x : {53.f, 75.f}) p.Fill(sdf::Circle({x, 64}, 4), Paint::Solid(kInk));
    // Taking away the same circle moved 6 up leaves a crescent. The box also removes what lies
    // above y 68, so just the lower curve stays.
    const auto smile =
        sdf::Subtract(sdf::Circle({64, 70}, 11),
                      sdf::Union(sdf::Circle({64, 64}, 11), sdf::RoundedBox({64, 60}, {14, 8}, 0)));
    p.Fill(smile, Paint::Solid(Color::Bytes(0xC8, 0x3A, 0x3A)));
    for (float x : {46.f, 82.f})
        p.Fill(sdf::Circle({x, 74}, 5), Paint::Solid(Color(1, 0.45f, 0.45f, 0.35f)));
}

void PaintCrown(Painter& p) {
    const auto crown = sdf::Union(
        sdf::Polygon({{14, 84}, {10, 28}, {38, 52}, {64, 14}, {90, 52}, {118, 28}, {114, 84}}),
        sdf::RoundedBox({64, 88}, {52, 10}, 5));
    p.FillOutlined(crown, Paint::Vertical(Color::Bytes(0xFF, 0xF4, 0xA0), kGoldDeep, 14, 98), kInk,
                   4, 4);
    for (auto [x, y] : {std::pair{10.f, 28.f}, {64.f, 14.f}, {118.f, 28.f}})
        p.FillOutlined(sdf::Circle({x, y}, 7), Paint::Solid(kGold), kInk, 3, 0);
    p.Fill(sdf::Circle({64, 66}, 8), Paint::Solid(Color::Bytes(0xE8, 0x3A, 0x5A)));
}

// Indexed by tier - 1. The first entry copies kGold, which must stay defined higher up, since
// globals in one file are initialised in order.
const Color kTierColors[kGiftTiers] = {
    kGold, Color::Bytes(0xC8, 0xD2, 0xE0), Color::Bytes(0xE0, 0x94, 0x5A),
    Color::Bytes(0x6A, 0xB8, 0xFF), Color::Bytes(0xB8, 0x8A, 0x5A)};

void PaintGift(Painter& p, Color color) {
    const auto box = sdf::RoundedBox({64, 80}, {44, 36}, 8);
    const auto lid = sdf::RoundedBox({64, 46}, {52, 14}, 6);
    p.FillOutlined(sdf::Union(box, lid),
                   Paint::Vertical(Color::Lerp(color, Color::White(), 0.35f),
                                   Color::Lerp(color, kInk, 0.2f), 30, 118),
                   kInk, 4, 4);
    const Color ribbon = Color::Bytes(0xE8, 0x3A, 0x4A);
    p.Fill(sdf::RoundedBox({64, 80}, {9, 36}, 2), Paint::Solid(ribbon));
    p.Fill(sdf::RoundedBox({64, 46}, {9, 14}, 2), Paint::Solid(ribbon));
    for (float dx : {-1.f, 1.f}) {
        p.FillOutlined(sdf::Ellipse({64 + dx * 18, 24}, {18, 11}), Paint::Solid(ribbon), kInk, 3,
                       0);
    }
}

struct ChestLook {
    const char* skin;
    Color body;
    Color band;
};
const ChestLook kChests[] = {
    {"red", Color::Bytes(0xE8, 0x44, 0x3A), kGold},
    {"green", Color::Bytes(0x4A, 0xC0, 0x5A), kGold},
    {"blue", Color::Bytes(0x3A, 0x8A, 0xF0), kGold},
    {"purple", Color::Bytes(0x9A, 0x5A, 0xE0), kGold},
    {"wood", Color::Bytes(0xB0, 0x72, 0x3E), Color::Bytes(0x9A, 0xA0, 0xA8)},
};

// The lid is painted first and the body over its lower part: shut, the lid reaches y 152 while the
// body starts at 130. Open, the lid ends at y 92, which leaves a gap for the glow and the coins.
void PaintChest(Painter& p, const ChestLook& look, bool open) {
    const Paint body = Paint::Vertical(Color::Lerp(look.body, Color::White(), 0.25f),
                                       Color::Lerp(look.body, kInk, 0.3f), 100, 230);
    if (open) {
        p.Fill(
            sdf::Ellipse({128, 110}, {90, 40}),
            Paint::Radial(Color(1, 0.95f, 0.6f, 0.9f), Color(1, 0.9f, 0.4f, 0), {128, 110}, 0, 96));
        p.FillOutlined(sdf::RoundedBox({128, 62}, {96, 30}, 14), body, kInk, 5, 0);
    } else {
        p.FillOutlined(sdf::Union(sdf::RoundedBox({128, 108}, {100, 44}, 30),
                                  sdf::RoundedBox({128, 130}, {100, 22}, 4)),
                       body, kInk, 5, 5);
    }
    p.FillOutlined(sdf::RoundedBox({128, 186}, {100, 56}, 10), body, kInk, 5, 6);
    for (float x : {60.f, 196.f})
        p.Fill(sdf::RoundedBox({x, 186}, {10, 56}, 2), Paint::Solid(look.band));
    p.FillOutlined(sdf::RoundedBox({128, open ? 150.f : 146.f}, {20, 24}, 6),
                   Paint::Solid(look.band), kInk, 4, 0);
    // The coins come last, so they lie over the raised lid. The lowest one ends at y 128, just
    // above the body's upper edge at 130.
    if (open) {
        for (auto [x, y] : {std::pair{96.f, 112.f}, {160.f, 104.f}, {128.f, 92.f}})
            p.FillOutlined(sdf::Circle({x, y}, 16), Paint::Solid(kGold), kGoldDeep, 3, 0);
    }
}

void PaintMedal(Painter& p, int place) {
    static const Color kMedalColors[kMedals] = {
        kGold, Color::Bytes(0xD0, 0xD8, 0xE4), Color::Bytes(0xE0, 0x94, 0x5A),
        Color::Bytes(0x7A, 0xC8, 0x7A), Color::Bytes(0x8A, 0xB0, 0xF0)};
    // Not checked here: place has to be 1 to kMedals, which MakeSprite makes sure of before it
    // calls.
    const Color color = kMedalColors[place - 1];
    p.Fill(sdf::Polygon({{40, 4}, {64, 50}, {88, 4}}),
           Paint::Solid(Color::Bytes(0xE8, 0x3A, 0x4A)));
    p.FillOutlined(sdf::Circle({64, 78}, 40),
                   Paint::Vertical(Color::Lerp(color, Color::White(), 0.4f),
                                   Color::Lerp(color, kInk, 0.25f), 38, 118),
                   kInk, 4, 3);
    p.Text(std::to_string(place), 46, true, {64, 78}, Color::White(), 3, kInk);
}

void PaintRacer(Painter& p) {
    // A chef's hat over a round face: the player's marker on the lane.
    p.FillOutlined(sdf::Circle({64, 84}, 34), Paint::Solid(Color::Bytes(0xFF, 0xD8, 0xB8)), kInk, 4,
                   4);
    const auto hat =
        sdf::Union(sdf::Union(sdf::Circle({44, 34}, 20), sdf::Circle({84, 34}, 20)),
                   sdf::Union(sdf::Circle({64, 24}, 22), sdf::RoundedBox({64, 54}, {30, 12}, 4)));
    p.FillOutlined(hat, Paint::Solid(Color::White()), kInk, 4, 0);
    for (float x : {52.f, 76.f}) p.Fill(sdf::Circle({x, 84}, 4), Paint::Solid(kInk));
    p.Fill(sdf::Subtract(sdf::Circle({64, 92}, 10), sdf::Circle({64, 86}, 10)),
           Paint::Solid(Color::Bytes(0xC8, 0x3A, 0x3A)));
}

void PaintFlag(Painter& p) {
    p.FillOutlined(sdf::RoundedBox({24, 64}, {5, 58}, 3),
                   Paint::Solid(Color::Bytes(0x8A, 0x6A, 0x4A)), kInk, 3, 0);
    const auto cloth = sdf::Polygon({{30, 10}, {118, 16}, {110, 44}, {118, 72}, {30, 66}});
    p.FillOutlined(cloth, Paint::Solid(Color::White()), kInk, 4, 3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Squares with an odd row + col stay white cloth, which leaves 6 of the 12 cells to
            // paint.
            if ((row + col) % 2) continue;
            const float x = 41 + col * 21.f, y = 22 + row * 18.f;
            // Cells are 21 by 18, given as half sizes, so neighbours touch. The clip to the cloth
            // matters at the notch: the last column reaches x 114.5, while the right edge dips in
            // to x 110 at y 44.
            p.Fill(sdf::Intersect(cloth, sdf::RoundedBox({x, y}, {10.5f, 9}, 0)),
                   Paint::Solid(kInk));
        }
    }
}

void PaintTrophy(Painter& p) {
    const auto cup =
        sdf::Union(sdf::Ellipse({64, 46}, {38, 34}), sdf::RoundedBox({64, 22}, {42, 10}, 5));
    // The holes are cut before the handles join the cup. They reach x 33 while the cup starts at x
    // 26, so cutting them afterwards would bite into the cup.
    const auto handles =
        sdf::Subtract(sdf::Union(sdf::Circle({24, 44}, 17), sdf::Circle({104, 44}, 17)),
                      sdf::Union(sdf::Circle({24, 44}, 9), sdf::Circle({104, 44}, 9)));
    const auto stem =
        sdf::Union(sdf::RoundedBox({64, 88}, {9, 14}, 3), sdf::RoundedBox({64, 110}, {32, 10}, 4));
    p.FillOutlined(sdf::Union(sdf::Union(cup, handles), stem),
                   Paint::Vertical(Color::Bytes(0xFF, 0xEC, 0x8A), kGoldDeep, 10, 120), kInk);
    p.Fill(sdf::Star({64, 46}, 16, 7, 5), Paint::Solid(Color::Bytes(0xFF, 0xFF, 0xF0)));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // Gives the number after the prefix, or -1 when the name starts differently. atoi yields 0 for
    // text without leading digits, so a bare "gift_" or "medal_" fails its range check below.
    auto suffixNumber = [&](const std::string& prefix) {
        return name.rfind(prefix, 0) == 0 ? std::atoi(name.c_str() + prefix.size()) : -1;
    };
    if (int face = suffixNumber("avatar_"); face >= 0 && face < kAvatarFaces * 3) {
        // Number 13 gives face 13 % 8 = 5 with style 13 / 8 = 1. The lambdas passed to
        // PaintedSprite capture by value, so they hold no references to this call's locals.
        return engine::PaintedSprite(name, 128, 128, [face](Painter& p) {
            PaintAvatar(p, kFaces[face % kAvatarFaces], face / kAvatarFaces);
        });
    }
    if (int tier = suffixNumber("gift_"); tier >= 1 && tier <= kGiftTiers) {
        return engine::PaintedSprite(name, 128, 128,
                                     [tier](Painter& p) { PaintGift(p, kTierColors[tier - 1]); });
    }
    if (int place = suffixNumber("medal_"); place >= 1 && place <= kMedals) {
        return engine::PaintedSprite(name, 128, 128, [place](Painter& p) { PaintMedal(p, place); });
    }
    for (const ChestLook& look : kChests) {
        for (bool open : {false, true}) {
            // Comparing with ChestSprite's own result keeps the naming scheme in one place: a new
            // row in kChests is found without a change here.
            if (name != ChestSprite(look.skin, open)) continue;
            return engine::PaintedSprite(name, 256, 256,
                                         [look, open](Painter& p) { PaintChest(p, look, open); });
        }
    }
    static const Recipes recipes = {
        {kCrown, {128, 128, PaintCrown}},
        {kRacer, {128, 128, PaintRacer}},
        {kFlag, {128, 128, PaintFlag}},
        {kTrophy, {128, 128, PaintTrophy}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

std::string AvatarSprite(const std::string& avatar) {
    // Built-in avatars are small numbers; any other text is hashed to a face.
    int face = 0;
    // The two-digit limit keeps the number small, and the test for empty text keeps stoi from
    // throwing. A longer number such as "123" is hashed like other text.
    if (!avatar.empty() && avatar.size() <= 2 &&
        std::all_of(avatar.begin(), avatar.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        face = std::stoi(avatar);
    } else {
        // 32-bit FNV-1a, whose unsigned product wraps by design. It depends on the bytes alone,
        // unlike std::hash, whose results may differ between libraries. Changing a constant would
        // give players other faces.
        uint32_t hash = 2166136261u;
        for (unsigned char c : avatar) hash = (hash ^ c) * 16777619u;
        face = static_cast<int>(hash % 1000);
    }
    // Folds the number into the range MakeSprite accepts, 0 to 23: avatar "31" becomes avatar_7.
    return "avatar_" + std::to_string(face % (kAvatarFaces * 3));
}

// Clamped, so a tier outside the range still names a gift that MakeSprite can paint: 0 gives
// gift_1 and 9 gives gift_5.
std::string GiftSprite(int tier) {
    return "gift_" + std::to_string(std::clamp(tier, 1, kGiftTiers));
}

std::string MedalSprite(int place) {
    return "medal_" + std::to_string(std::clamp(place, 1, kMedals));
}

std::string ChestSprite(const std::string& skin, bool open) {
    return "chest_" + skin + (open ? "_open" : "");
}

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace race_art
