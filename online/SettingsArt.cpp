#include "online/SettingsArt.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace settings_art {
namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
namespace sdf = engine::sdf;

const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

void PaintGear(Painter& p) {
    engine::Sdf teeth = sdf::RegularPolygon({64, 64}, 50, 8, 22.5f);
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 3.14159265f / 4;
        const engine::Vec2 tip{64 + 46 * std::cos(angle), 64 + 46 * std::sin(angle)};
        teeth = sdf::Union(teeth, sdf::Segment({64, 64}, tip, 11));
    }
    p.FillOutlined(
        sdf::Subtract(teeth, sdf::Circle({64, 64}, 16)),
        Paint::Vertical(Color::Bytes(0xE8, 0xEE, 0xF6), Color::Bytes(0x8C, 0x9C, 0xB4), 10, 118),
        kInk);
}

void PaintStar(Painter& p) {
    p.FillOutlined(sdf::Star({64, 68}, 54, 24, 5, -90),
                   Paint::Vertical(Color::White(), Color::Bytes(0xD8, 0xD8, 0xD8), 12, 120), kInk);
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    if (name == kGear) return engine::PaintedSprite(name, 128, 128, PaintGear);
    if (name == kStar) return engine::PaintedSprite(name, 128, 128, PaintStar);
    return nullptr;
}

}  // namespace

void Register() {
    if (!engine::SpriteAtlases::Get(kAtlas)) engine::SpriteAtlases::Register(kAtlas, MakeSprite);
}

}  // namespace settings_art
