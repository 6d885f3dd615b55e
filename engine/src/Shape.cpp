/*
 * Draws rectangles, rounded rectangles and ellipses with a vertical gradient, and an outline for
 * the two rectangular kinds. Curved parts come from atlas sprites chosen by their radius in screen
 * pixels; a sprite that is not found leaves its part undrawn.
 */
#include "engine/Shape.h"

#include <algorithm>
#include <cmath>

#include "NineSlice.h"
#include "engine/GeneratedArt.h"

namespace engine {
namespace {

constexpr int kMaxRadiusPixels = 256;

std::shared_ptr<Sprite> UiSprite(const std::string& name) {
    return SpriteAtlases::Find(art::kUiAtlas, name);
}

}  // namespace

void Shape::WriteDetail(std::string& out) const {
    switch (shape) {
        case Kind::Rectangle:
            out = "rectangle";
            return;
        case Kind::RoundedRectangle:
            out = "rounded";
            return;
        case Kind::Ellipse:
            out = "ellipse";
            return;
    }
    out.clear();
}

void Shape::Populate(DrawContext& context) const {
    Rect local = LocalRect();
    if (local.empty()) return;
    Color bottom = gradientBottom.value_or(color);
    // The floor keeps 1 / scale finite below.
    float scale = std::max(context.PixelScale(), 1e-4f);
    if (shape == Kind::Ellipse) {
        auto disc = UiSprite("circle");
        if (!disc) return;
        AddNineSlice(context, *disc, local, 1, color, bottom);
        return;
    }
    float maxRadius = std::min(local.width, local.height) / 2;
    // Corners can take at most half the shorter side: on a 100 by 40 shape a radius of 30 becomes
    // 20, which at scale 2 picks the 40 pixel sprite.
    float radius = shape == Kind::Rectangle ? 0 : std::clamp(cornerRadius, 0.0f, maxRadius);
    int radiusPx = std::clamp(static_cast<int>(std::lround(radius * scale)), 0, kMaxRadiusPixels);
    if (radiusPx == 0) {
        // Corners run from bottom left, so the bottom colour comes first.
        const Color colors[4] = {bottom, bottom, color, color};
        const Vec2 corners[4] = {local.min(),
                                 {local.x + local.width, local.y},
                                 local.max(),
                                 {local.x, local.y + local.height}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        context.Quad(nullptr, corners, uvs, colors);
    } else if (auto mask = UiSprite("rounded_" + std::to_string(radiusPx))) {
        AddNineSlice(context, *mask, local, 1 / scale, color, bottom);
    }
    int outlinePx = static_cast<int>(std::lround(outlineWidth * scale));
    if (outlinePx > 0 && outlineColor.a > 0) {
        // A ring cannot be thicker than its radius, so square corners get an outer radius equal to
        // the outline's width.
        int ringRadius = std::max(radiusPx, outlinePx);
        if (auto ring =
                UiSprite("ring_" + std::to_string(ringRadius) + "_" + std::to_string(outlinePx))) {
            AddNineSlice(context, *ring, local, 1 / scale, outlineColor, outlineColor);
        }
    }
}

}  // namespace engine
