/*
 * Paints three 128 by 128 sprites from simple shapes, so no image files are needed for them.
 * Register hands MakeSprite to the atlas registry, and MakeSprite looks the asked name up in a
 * table of recipes whose painters draw from back to front.
 */
#include "progression/MissionArt.h"

#include <memory>
#include <string>

#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace mission_art {
namespace {

using namespace engine::painting;

const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);
const Color kGold = Color::Bytes(0xFF, 0xD0, 0x4A);

void Outlined(Painter& p, const Sdf& shape, const Paint& paint) {
    p.FillOutlined(shape, paint, kInk);
}

void PaintCalendar(Painter& p) {
    Outlined(p, sdf::RoundedBox({64, 70}, {46, 42}, 12), Paint::Solid(Color::White()));
    p.Fill(sdf::RoundedBox({64, 40}, {46, 14}, 8), Paint::Solid(Color::Bytes(0xE8, 0x4A, 0x3C)));
    for (float x : {42.0f, 86.0f}) {
        p.Fill(sdf::RoundedBox({x, 26}, {5, 12}, 4), Paint::Solid(kInk));
    }
    // The two strokes meet at (58, 94), and the union makes them one shape, filled once.
    Sdf tick = sdf::Union(sdf::Segment({44, 80}, {58, 94}, 7), sdf::Segment({58, 94}, {86, 62}, 7));
    p.Fill(tick, Paint::Solid(Color::Bytes(0x4C, 0xB0, 0x3C)));
}

void PaintChest(Painter& p, bool open) {
    const Paint wood =
        Paint::Vertical(Color::Bytes(0xC8, 0x7A, 0x3C), Color::Bytes(0x8A, 0x4A, 0x1E), 40, 116);
    Outlined(p, sdf::RoundedBox({64, 86}, {50, 30}, 8), wood);
    // Order matters in both cases: the open lid covers part of the translucent glow, while the
    // closed chest's lock must come after the lid and body it overlaps.
    if (open) {
        p.Fill(sdf::Circle({64, 52}, 30), Paint::Solid(Color(1, 0.92f, 0.5f, 0.8f)));
        Outlined(p, sdf::RoundedBox({64, 30}, {50, 12}, 8), wood);
    } else {
        Outlined(p, sdf::RoundedBox({64, 52}, {50, 18}, 10), wood);
        Outlined(p, sdf::RoundedBox({64, 70}, {10, 12}, 3), Paint::Solid(kGold));
    }
    p.Fill(sdf::RoundedBox({64, 100}, {50, 4}, 2), Paint::Solid(kGold));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // Built on the first call and kept for later ones. The lambdas fix the open flag, since a
    // recipe's painter takes only the Painter.
    static const Recipes recipes = {
        {kCalendar, {128, 128, PaintCalendar}},
        {kChest, {128, 128, [](Painter& p) { PaintChest(p, false); }}},
        {kChestOpen, {128, 128, [](Painter& p) { PaintChest(p, true); }}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace mission_art
