/*
 * Paints the gear and the star from signed distance shapes on 128 by 128 canvases. Register ties
 * the atlas name to MakeSprite, which picks the recipe by sprite name.
 */
#include "online/SettingsArt.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace settings_art {
namespace {

using namespace engine::painting;

const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

void PaintGear(Painter& p) {
    engine::Sdf teeth = sdf::RegularPolygon({64, 64}, 50, 8, 22.5f);
    for (int i = 0; i < 8; ++i) {
        // Eight spokes, 45 degrees apart, run from the centre; for i = 2 the tip is at (64, 110).
        const float angle = float(i) * kPi / 4;
        const engine::Vec2 tip{64 + 46 * std::cos(angle), 64 + 46 * std::sin(angle)};
        teeth = sdf::Union(teeth, sdf::Segment({64, 64}, tip, 11));
    }
    p.FillOutlined(
        sdf::Subtract(teeth, sdf::Circle({64, 64}, 16)),
        Paint::Vertical(Color::Bytes(0xE8, 0xEE, 0xF6), Color::Bytes(0x8C, 0x9C, 0xB4), 10, 118),
        kInk);
}

void PaintStar(Painter& p) {
    // The centre is 4 off the middle because the star reaches 54 at its tip but only about 44 on
    // the opposite side.
    p.FillOutlined(sdf::Star({64, 68}, 54, 24, 5, -90),
                   Paint::Vertical(Color::White(), Color::Bytes(0xD8, 0xD8, 0xD8), 12, 120), kInk);
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    static const Recipes recipes = {
        {kGear, {128, 128, PaintGear}},
        {kStar, {128, 128, PaintStar}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace settings_art
