#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace engine {

enum class ImageFormat { Png, Jpeg, Gif };

// What a file's headers say, read without decoding any pixels.
struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
    // Frames of an animated GIF; 1 for the other formats.
    int frames = 1;
};

// The format and size of a PNG, JPEG or GIF file; nothing for anything else or
// a file whose headers are cut short.
std::optional<ImageHeader> ProbeImage(std::string_view bytes);

// The pixels of a PNG or JPEG file (the first frame of a GIF); nothing when
// the file cannot be decoded.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

// The bitmap as a PNG file; empty when encoding failed.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine

namespace engine {

// The frames of an animated GIF with the milliseconds each one shows.
struct Animation {
    std::vector<Bitmap> frames;
    std::vector<int> delaysMs;
};

// Every frame of a GIF file (a still image gives one frame); nothing when the
// file cannot be decoded.
std::optional<Animation> DecodeAnimation(std::string_view bytes);

}  // namespace engine
