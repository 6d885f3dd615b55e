/*
 * Draws an image component as a plain quad, a nine-slice or a partly filled shape. Populate picks
 * the form from the type and the sprite and passes local geometry and texture positions to the
 * DrawContext, which maps them to the screen. Local y runs upward while texture rows run downward,
 * so the fill code flips the vertical direction. Without a sprite the same shapes are drawn with a
 * null texture and the full 0 to 1 texture range.
 */
#include "engine/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "NineSlice.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {
namespace {

// Degrees in one radian: multiplying turns radians into degrees, dividing does the reverse.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Where a ray from the rectangle's centre at `degrees` leaves it.
Vec2 EdgePoint(Rect r, float degrees) {
    float a = degrees / kDegrees;
    Vec2 d{std::cos(a), std::sin(a)};
    float inf = std::numeric_limits<float>::infinity();
    // Distance along the ray to the vertical sides, and below to the horizontal ones; the nearer
    // is where it leaves. In a 200 by 100 rectangle at 45 degrees these are about 141 and 71, so
    // the ray leaves through the top, 50 right of the centre. A ray almost parallel to a pair of
    // sides gets infinity, so the other pair decides.
    float tx = std::fabs(d.x) > 1e-6f ? (r.width / 2) / std::fabs(d.x) : inf;
    float ty = std::fabs(d.y) > 1e-6f ? (r.height / 2) / std::fabs(d.y) : inf;
    return r.center() + d * std::min(tx, ty);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 with the correction
    // below.
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

}  // namespace

Image* AddImage(GameObject* object, const std::string& atlas, const std::string& sprite,
                Image::Type type) {
    auto* image = object->AddComponent<Image>();
    image->sprite = SpriteAtlases::Find(atlas, sprite);
    image->type = type;
    return image;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    Vec2 native = sprite->size();
    // Outside a canvas, sizes are in world units: 200 pixels at 100 per unit become 2. Inside one
    // the pixel size is used unchanged.
    if (!RootCanvasOf(gameObject()) && sprite->pixelsPerUnit > 0)
        native = native / sprite->pixelsPerUnit;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        rt->SetSize(native);
    } else {
        size = native;
    }
}

void Image::Populate(DrawContext& context) const {
    Rect local = LocalRect();
    // Also keeps zero sizes away from the divisions in PopulateFilled.
    if (local.empty()) return;
    Rect uv = sprite ? SpriteUv(*sprite) : Rect{0, 0, 1, 1};
    auto texture = sprite ? sprite->texture : nullptr;
    // A sliced image with no sprite or no border falls through to the plain quad.
    if (type == Type::Sliced && sprite && !sprite->border.empty()) {
        AddNineSlice(context, *sprite, local, context.UnitsPerSpritePixel(*sprite), color, color);
    } else if (type == Type::Filled) {
        PopulateFilled(context, local, uv);
    } else {
        context.Quad(texture, local, uv, color);
    }
}

void Image::PopulateFilled(DrawContext& context, Rect local, Rect uv) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    auto texture = sprite ? sprite->texture : nullptr;
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture range are cut by the same share, so the picture is uncovered, not
        // squeezed. At 0.25 a 200 wide image shows 50, starting at 150 when filled from the right.
        float w = local.width * amount, uw = uv.width * amount;
        bool fromRight = fillOrigin == 1;
        context.Quad(texture,
                     {fromRight ? local.x + local.width - w : local.x, local.y, w, local.height},
                     {fromRight ? uv.x + uv.width - uw : uv.x, uv.y, uw, uv.height}, color);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = local.height * amount, uh = uv.height * amount;
        bool fromTop = fillOrigin == 1;
        // Texture rows run from the top, local rows from the bottom.
        context.Quad(texture,
                     {local.x, fromTop ? local.y + local.height - h : local.y, local.width, h},
                     {uv.x, fromTop ? uv.y : uv.y + uv.height - uh, uv.width, uh}, color);
        return;
    }
    // A pie from the origin's edge, sweeping clockwise or not.
    const float startAngles[4] = {-90, 0, 90, 180};
    // The origins 0 to 3 are the bottom, right, top and left edges; values outside that range are
    // clamped.
    float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    float direction = fillClockwise ? -1.0f : 1.0f;
    float sweep = 360.0f * amount;
    // The centre, the start, the corners swept over and the end.
    std::array<Vec2, 7> points;
    // Never exceeds 7, the size of both arrays: the centre, the start, up to four corners and the
    // end.
    size_t count = 0;
    points[count++] = local.center();
    points[count++] = EdgePoint(local, start);
    std::array<std::pair<float, Vec2>, 4> corners;
    size_t swept = 0;
    for (Vec2 corner : {local.min(), Vec2{local.x + local.width, local.y}, local.max(),
                        Vec2{local.x, local.y + local.height}}) {
        Vec2 d = corner - local.center();
        // Angle from the start to the corner, measured in the sweep direction. On a square filled
        // to 0.5 clockwise from the bottom, the lower left corner gives 45 and the upper left 135,
        // both within the sweep of 180; the right corners give 225 and 315 and are left out.
        float along = Wrap360((std::atan2(d.y, d.x) * kDegrees - start) * direction);
        // Strict on both sides, since a corner exactly at the start or end is already supplied by
        // EdgePoint.
        if (along > 0 && along < sweep) corners[swept++] = {along, corner};
    }
    // The corners are listed counterclockwise from the lower left, but the fan needs them in the
    // order the sweep meets them, or its triangles would overlap.
    std::sort(corners.begin(), corners.begin() + swept,
              [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < swept; ++i) points[count++] = corners[i].second;
    points[count++] = EdgePoint(local, start + direction * sweep);
    std::array<Vec2, 7> uvs;
    for (size_t i = 0; i < count; ++i) {
        float fx = (points[i].x - local.x) / local.width;
        float fy = (points[i].y - local.y) / local.height;
        uvs[i] = {uv.x + uv.width * fx, uv.y + uv.height * (1 - fy)};
    }
    // The centre comes first because Fan joins every triangle to point 0.
    context.Fan(texture, std::span(points.data(), count), std::span(uvs.data(), count), color);
}

}  // namespace engine
