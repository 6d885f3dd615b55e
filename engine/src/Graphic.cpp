#include "engine/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

// Batches a command no longer uses, kept with their buffers for the next
// command that needs one: a slot reused by a graphic that draws fewer
// batches (or nothing) would otherwise free buffers that the next frame
// allocates again. Main thread only, like the frame that draws.
constexpr size_t kMostSpareBatches = 256;

std::vector<DrawBatch>& SpareBatches() {
    static std::vector<DrawBatch> spare;
    return spare;
}

}  // namespace

DrawContext::DrawContext(DrawCommand& command, const Transform& transform,
                         const ScreenMapping& mapping, float alpha)
    : command_(command), transform_(transform), mapping_(mapping), alpha_(alpha) {}

DrawContext::~DrawContext() {
    auto& batches = command_.batches;
    auto& spare = SpareBatches();
    for (size_t i = used_; i < batches.size() && spare.size() < kMostSpareBatches; ++i) {
        batches[i].texture.reset();
        spare.push_back(std::move(batches[i]));
    }
    batches.resize(used_);
}

Vec2 DrawContext::ToScreen(Vec2 local) const {
    return mapping_.ToScreen(transform_.LocalToWorld(local));
}

float DrawContext::PixelScale() const {
    Vec2 scale = transform_.LossyScale();
    return mapping_.scale * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

float DrawContext::UnitsPerSpritePixel(const Sprite& sprite) const {
    return inCanvas() || sprite.pixelsPerUnit <= 0 ? 1.0f : 1.0f / sprite.pixelsPerUnit;
}

DrawBatch& DrawContext::BatchFor(const std::shared_ptr<const Texture>& texture) {
    auto& batches = command_.batches;
    if (used_ > 0 && batches[used_ - 1].texture == texture) return batches[used_ - 1];
    if (used_ == batches.size()) {
        auto& spare = SpareBatches();
        if (spare.empty()) {
            DrawBatch& fresh = batches.emplace_back();
            // Room for a nine-slice, the largest common drawing, so that a
            // batch does not grow quad by quad.
            fresh.vertices.reserve(36);
            fresh.indices.reserve(54);
        } else {
            batches.push_back(std::move(spare.back()));
            spare.pop_back();
        }
    }
    DrawBatch& batch = batches[used_++];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void DrawContext::Quad(const std::shared_ptr<const Texture>& texture, const Vec2 corners[4],
                       const Vec2 uvs[4], const Color colors[4]) {
    DrawBatch& batch = BatchFor(texture);
    int base = static_cast<int>(batch.vertices.size());
    for (int i = 0; i < 4; ++i) {
        batch.vertices.push_back({ToScreen(corners[i]), Tint(colors[i]), uvs[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
}

void DrawContext::Quad(const std::shared_ptr<const Texture>& texture, Rect local, Rect uv,
                       Color color) {
    const Vec2 corners[4] = {local.min(),
                             {local.x + local.width, local.y},
                             local.max(),
                             {local.x, local.y + local.height}};
    // Texture positions run from the top, local positions from the bottom.
    const Vec2 uvs[4] = {{uv.x, uv.y + uv.height}, uv.max(), {uv.x + uv.width, uv.y}, uv.min()};
    const Color colors[4] = {color, color, color, color};
    Quad(texture, corners, uvs, colors);
}

void DrawContext::Fan(const std::shared_ptr<const Texture>& texture, std::span<const Vec2> local,
                      std::span<const Vec2> uvs, Color color) {
    if (local.size() < 3) return;
    DrawBatch& batch = BatchFor(texture);
    int base = static_cast<int>(batch.vertices.size());
    Color tinted = Tint(color);
    for (size_t i = 0; i < local.size(); ++i) {
        batch.vertices.push_back({ToScreen(local[i]), tinted, uvs[i]});
    }
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) {
        batch.indices.insert(batch.indices.end(), {base, base + i, base + i + 1});
    }
}

Rect Graphic::LocalRect() const {
    return LocalRectOf(gameObject(), size);
}

}  // namespace engine
