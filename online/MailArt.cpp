/*
 * Paints the mail icons from distance-field shapes on 128 by 128 canvases and serves them as
 * sprites of one atlas. Register hands MakeSprite to the atlas system, and MakeSprite picks the
 * painter for a requested name from its recipe table. That table ties the name constants of the
 * header to the painters, so a new icon needs an entry there as well as a painter. Coordinates are
 * pixels with y growing downwards, and later shapes cover earlier ones.
 */
#include "online/MailArt.h"

#include <memory>
#include <string>

#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace mail_art {
namespace {

using namespace engine::painting;

const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

void PaintGift(Painter& p) {
    const Paint box =
        Paint::Vertical(Color::Bytes(0xF0, 0x5A, 0x6E), Color::Bytes(0xB8, 0x2E, 0x48), 50, 114);
    const Paint ribbon = Paint::Solid(Color::Bytes(0xFF, 0xD0, 0x4A));
    // The painting order builds the picture: the bow goes first so that the lid hides its lower
    // edge, the lid (y 40 to 64) then overlaps the body (y 54 to 114), and the ribbon comes last
    // to run over both.
    p.FillOutlined(sdf::Union(sdf::Circle({48, 34}, 14), sdf::Circle({80, 34}, 14)), ribbon, kInk);
    p.FillOutlined(sdf::RoundedBox({64, 84}, {40, 30}, 6), box, kInk);
    p.FillOutlined(sdf::RoundedBox({64, 52}, {48, 12}, 5), box, kInk);
    p.Fill(sdf::RoundedBox({64, 78}, {9, 40}, 2), ribbon);
}

void PaintInfo(Painter& p) {
    p.FillOutlined(
        sdf::Circle({64, 64}, 50),
        Paint::Vertical(Color::Bytes(0x6C, 0xB8, 0xF4), Color::Bytes(0x2C, 0x78, 0xC8), 14, 114),
        kInk);
    p.Fill(sdf::Circle({64, 38}, 9), Paint::Solid(Color::White()));
    p.Fill(sdf::RoundedBox({64, 78}, {8, 24}, 4), Paint::Solid(Color::White()));
}

void PaintLink(Painter& p) {
    const Paint steel =
        Paint::Vertical(Color::Bytes(0x9E, 0xE6, 0x7A), Color::Bytes(0x3E, 0x9C, 0x3A), 20, 108);
    // A capsule with a smaller one cut out of it leaves a ring. The two rings share x 52 to 76,
    // where the right one is painted over the left.
    Sdf left = sdf::Subtract(sdf::RoundedBox({46, 76}, {30, 17}, 17),
                             sdf::RoundedBox({46, 76}, {18, 6}, 6));
    Sdf right = sdf::Subtract(sdf::RoundedBox({82, 52}, {30, 17}, 17),
                              sdf::RoundedBox({82, 52}, {18, 6}, 6));
    p.FillOutlined(left, steel, kInk);
    p.FillOutlined(right, steel, kInk);
}

void PaintPencil(Painter& p) {
    p.FillOutlined(sdf::Segment({38, 90}, {96, 32}, 13),
                   Paint::Solid(Color::Bytes(0xFF, 0xC2, 0x3A)), kInk);
    p.FillOutlined(sdf::Segment({94, 34}, {104, 24}, 12),
                   Paint::Solid(Color::Bytes(0xF2, 0x8C, 0xA0)), kInk);
    p.FillOutlined(sdf::Polygon({{26, 102}, {30, 80}, {48, 98}}),
                   Paint::Solid(Color::Bytes(0xF6, 0xDE, 0xB4)), kInk);
    p.Fill(sdf::Circle({27, 101}, 4), Paint::Solid(kInk));
}

void PaintEnvelope(Painter& p) {
    p.FillOutlined(sdf::RoundedBox({64, 70}, {50, 34}, 8),
                   Paint::Vertical(Color::White(), Color::Bytes(0xE8, 0xDC, 0xC8), 36, 104), kInk);
    p.Fill(sdf::Union(sdf::Segment({18, 42}, {64, 76}, 3), sdf::Segment({64, 76}, {110, 42}, 3)),
           Paint::Solid(kInk));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    static const Recipes recipes = {
        {kGift, {128, 128, PaintGift}},         {kInfo, {128, 128, PaintInfo}},
        {kLink, {128, 128, PaintLink}},         {kPencil, {128, 128, PaintPencil}},
        {kEnvelope, {128, 128, PaintEnvelope}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace mail_art
