#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// Pixels in memory: 4 bytes per pixel in the order R, G, B, A (straight
// alpha), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
};

// An image the renderer can draw. Its size is known at once; its pixels are
// made on first use, so generated art and text cost nothing until a back end
// that paints pixels draws them (the headless renderer never does).
class Texture {
public:
    Texture(int width, int height, std::function<Bitmap()> rasterize);

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the life of the process, so back ends can key caches on it.
    uint64_t id() const { return id_; }
    const Bitmap& Pixels() const;

private:
    int width_;
    int height_;
    uint64_t id_;
    mutable std::function<Bitmap()> rasterize_;
    mutable std::once_flag once_;
    mutable Bitmap pixels_;
};

}  // namespace engine
