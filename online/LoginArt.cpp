/*
 * Paints the account icons in code, each on a 128 by 128 canvas built from filled and outlined
 * shapes. Register ties the atlas name to MakeSprite, which looks a sprite name up in a table of
 * sizes and paint functions. Register has to run before a panel adds an image from this atlas.
 */
#include "online/LoginArt.h"

#include <memory>
#include <string>

#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace login_art {
namespace {

using namespace engine::painting;

const Color kInk = Color::Bytes(0x2A, 0x22, 0x30);

void PaintBadge(Painter& p, Color top, Color bottom, const char* letter, Color letterColor) {
    // The gradient runs from y = 10 to y = 118, exactly the height of a circle of radius 54 around
    // 64.
    p.FillOutlined(sdf::Circle({64, 64}, 54), Paint::Vertical(top, bottom, 10, 118), kInk);
    p.Text(letter, 78, true, {64, 66}, letterColor);
}

void PaintFacebook(Painter& p) {
    PaintBadge(p, Color::Bytes(0x4C, 0x7C, 0xE8), Color::Bytes(0x1E, 0x4A, 0xB4), "f",
               Color::White());
}

void PaintGoogle(Painter& p) {
    p.FillOutlined(sdf::Circle({64, 64}, 54), Paint::Solid(Color::White()), kInk);
    // The four colours around the ring.
    const Color colours[] = {Color::Bytes(0xE9, 0x43, 0x35), Color::Bytes(0xFB, 0xBC, 0x05),
                             Color::Bytes(0x34, 0xA8, 0x53), Color::Bytes(0x42, 0x85, 0xF4)};
    const engine::Vec2 corners[] = {{64, 0}, {0, 64}, {64, 128}, {128, 64}};
    // Each colour fills the part of the ring inside a triangle from the centre to two neighbouring
    // corners; for i = 3 the % 4 leads back to corner 0. The triangle's outer edge is about 45
    // from the centre, beyond the ring's radius of 40, so it does not cut into the ring.
    for (int i = 0; i < 4; ++i) {
        const auto quarter = sdf::Polygon({{64, 64}, corners[i], corners[(i + 1) % 4]});
        p.Fill(sdf::Intersect(sdf::Subtract(sdf::Circle({64, 64}, 40), sdf::Circle({64, 64}, 26)),
                              quarter),
               Paint::Solid(colours[i]));
    }
    p.Fill(sdf::RoundedBox({84, 64}, {20, 7}, 2), Paint::Solid(colours[3]));
}

void PaintApple(Painter& p) {
    p.FillOutlined(
        sdf::Circle({64, 64}, 54),
        Paint::Vertical(Color::Bytes(0x4A, 0x4A, 0x50), Color::Bytes(0x10, 0x10, 0x14), 10, 118),
        kInk);
    // Two overlapping circles make the body, and a third, centred at x = 96, takes a bite out of
    // its right side.
    const auto fruit =
        sdf::Subtract(sdf::Union(sdf::Circle({52, 72}, 22), sdf::Circle({76, 72}, 22)),
                      sdf::Circle({96, 64}, 10));
    p.Fill(fruit, Paint::Solid(Color::White()));
    p.Fill(sdf::Ellipse({72, 38}, {7, 12}), Paint::Solid(Color::White()));
}

void PaintCloud(Painter& p) {
    const auto cloud = sdf::Union(sdf::Union(sdf::Circle({48, 72}, 26), sdf::Circle({80, 64}, 32)),
                                  sdf::RoundedBox({64, 86}, {46, 16}, 14));
    p.FillOutlined(cloud, Paint::Vertical(Color::White(), Color::Bytes(0xB8, 0xDA, 0xF8), 30, 104),
                   kInk);
    // A tick: the progress is safe.
    p.Fill(sdf::Union(sdf::Segment({50, 74}, {62, 86}, 6), sdf::Segment({62, 86}, {84, 60}, 6)),
           Paint::Solid(Color::Bytes(0x3C, 0xB0, 0x4C)));
}

void PaintGem(Painter& p) {
    // Here y grows downwards: the flat top lies at 30 and the point at 112, the same limits as the
    // gradient's.
    const auto gem = sdf::Polygon({{36, 30}, {92, 30}, {114, 54}, {64, 112}, {14, 54}});
    p.FillOutlined(
        gem,
        Paint::Vertical(Color::Bytes(0xFF, 0x8A, 0xC8), Color::Bytes(0xC0, 0x16, 0x6A), 30, 112),
        kInk);
    p.Fill(sdf::Polygon({{40, 36}, {64, 36}, {52, 52}}), Paint::Solid(Color(1, 1, 1, 0.7f)));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // The table is built on the first call and kept. A new sprite needs an entry here as well as
    // its name in the header.
    static const Recipes recipes = {
        {kFacebook, {128, 128, PaintFacebook}}, {kGoogle, {128, 128, PaintGoogle}},
        {kApple, {128, 128, PaintApple}},       {kCloud, {128, 128, PaintCloud}},
        {kGem, {128, 128, PaintGem}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

void Register() {
    // Popups call Register each time they are spawned, so it has to bear repeated calls.
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace login_art
