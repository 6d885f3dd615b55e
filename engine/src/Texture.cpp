/*
 * Gives each texture a unique id and puts off drawing its bitmap until Pixels is first called,
 * once even across threads.
 */
#include "engine/Texture.h"

#include <atomic>

#include "engine/Log.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}  // namespace

Texture::Texture(int width, int height, std::function<Bitmap()> rasterize)
    : width_(width), height_(height), id_(g_nextTextureId++), rasterize_(std::move(rasterize)) {}

const Bitmap& Texture::Pixels() const {
    std::call_once(once_, [this] {
        pixels_ = rasterize_();
        // Frees whatever the function captured; it cannot be needed again, because call_once runs
        // this body to completion only once.
        rasterize_ = nullptr;
        if (pixels_.width != width_ || pixels_.height != height_) {
            log::Error(Cat("texture ", id_, " was made at ", pixels_.width, "x", pixels_.height,
                           " instead of ", width_, "x", height_));
            pixels_ = Bitmap(width_, height_);
        }
    });
    return pixels_;
}

}  // namespace engine
