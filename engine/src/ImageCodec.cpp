/*
 * Reads the size, format and frame count of PNG, JPEG and GIF data from the header bytes alone,
 * and converts between encoded bytes and RGBA bitmaps through SDL_image. ProbeImage tries one
 * format's parser after another and takes the first match. DecodeImage and DecodeAnimation both
 * pass their surfaces through ToBitmap, so pixels leave here tightly packed in one byte order.
 * EncodePng goes the other way, wrapping a bitmap as a surface and collecting the output in a
 * string. Bad input or an SDL failure gives an empty result, not an exception.
 */
#include "engine/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Going through uint8_t keeps bytes of 0x80 and above positive where char is signed; the caller
// must have checked that `at` is in range.
uint8_t Byte(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]);
}

// Joins `count` bytes, at most four, most significant first: 01 2C gives 1 * 256 + 44 = 300.
// Callers check the bounds.
uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

// GIF stores the low byte first, so 2C 01 is 300 here.
int LittleEndian16(std::string_view bytes, size_t at) {
    return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}

std::optional<ImageHeader> ProbePng(std::string_view bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
    // and height (4 each). The explicit length 8 leaves out the literal's closing null.
    if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view(kSignature, 8) ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    uint32_t width = BigEndian(bytes, 16, 4);
    uint32_t height = BigEndian(bytes, 20, 4);
    // Checked while still unsigned, since a value above INT32_MAX would not fit the header's int
    // fields.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return ImageHeader{ImageFormat::Png, static_cast<int>(width), static_cast<int>(height), 1};
}

// Walks the marker segments up to the first start-of-frame.
std::optional<ImageHeader> ProbeJpeg(std::string_view bytes) {
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) return std::nullopt;
    size_t at = 2;
    // Four bytes are the marker pair and the two length bytes read below.
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) return std::nullopt;
        uint8_t marker = Byte(bytes, at + 1);
        // Moving one byte lets the last 0xFF of a run act as the prefix of the real marker.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        uint32_t length = BigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the same range but are not frame headers, so their bytes must not
        // be read as a size.
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // After the marker and length comes one precision byte, then height at offset 5 and
            // width at offset 7, which ends at offset 9.
            if (at + 9 > bytes.size()) return std::nullopt;
            int height = static_cast<int>(BigEndian(bytes, at + 5, 2));
            int width = static_cast<int>(BigEndian(bytes, at + 7, 2));
            if (width == 0 || height == 0) return std::nullopt;
            return ImageHeader{ImageFormat::Jpeg, width, height, 1};
        }
        // The 2 is for the marker, which the length leaves out: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// Skips a run of data sub-blocks starting at `at`; false when cut short.
bool SkipSubBlocks(std::string_view bytes, size_t& at) {
    while (at < bytes.size()) {
        uint8_t size = Byte(bytes, at++);
        if (size == 0) return true;
        // A size larger than what is left puts `at` past the end, which ends the loop and reports
        // the cut.
        at += size;
    }
    return false;
}

// The top bit says whether a table follows, and the low three bits give its size: 0x80 means 2
// colours or 6 bytes, 0x87 means 256 colours or 768 bytes.
size_t ColorTableBytes(uint8_t flags) {
    return (flags & 0x80) ? 3u * (2u << (flags & 0x07)) : 0u;
}

// Counts the image descriptors, so the frames' size is known before decoding.
std::optional<ImageHeader> ProbeGif(std::string_view bytes) {
    if (bytes.size() < 13 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) {
        return std::nullopt;
    }
    ImageHeader header{ImageFormat::Gif, LittleEndian16(bytes, 6), LittleEndian16(bytes, 8), 0};
    if (header.width == 0 || header.height == 0) return std::nullopt;
    // Six signature bytes and a seven-byte screen descriptor make 13; the byte at 10 holds the
    // global table's flags.
    size_t at = 13 + ColorTableBytes(Byte(bytes, 10));
    while (at < bytes.size()) {
        uint8_t block = Byte(bytes, at++);
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {       // extension: label, then sub-blocks
            ++at;
            if (!SkipSubBlocks(bytes, at)) return std::nullopt;
        } else if (block == 0x2C) {  // image descriptor
            if (at + 9 > bytes.size()) return std::nullopt;
            // The descriptor's ninth byte holds the flags of the frame's own colour table, which
            // sits between the descriptor and the image data.
            at += 9 + ColorTableBytes(Byte(bytes, at + 8));
            ++at;  // LZW minimum code size
            if (!SkipSubBlocks(bytes, at)) return std::nullopt;
            ++header.frames;
        } else {
            return std::nullopt;
        }
    }
    if (header.frames == 0) return std::nullopt;
    return header;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::optional<Bitmap> ToBitmap(SDL_Surface* surface) {
    // RGBA32 names the byte order R, G, B, A on every machine.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may include padding, while the bitmap's rows
        // are exactly width * 4 bytes.
        std::memcpy(&bitmap.rgba[static_cast<size_t>(y) * rgba->w * 4], pixels + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    return bitmap;
}

// The write callback of EncodePng's sink; it returns the number of objects, not bytes, as SDL
// expects of a write.
size_t AppendToString(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<ImageHeader> ProbeImage(std::string_view bytes) {
    if (auto png = ProbePng(bytes)) return png;
    if (auto jpeg = ProbeJpeg(bytes)) return jpeg;
    return ProbeGif(bytes);
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it on failure too.
    SurfacePtr decoded(IMG_Load_RW(source, 1));
    if (!decoded) return std::nullopt;
    return ToBitmap(decoded.get());
}

std::optional<Animation> DecodeAnimation(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::unique_ptr<IMG_Animation, void (*)(IMG_Animation*)> decoded(
        IMG_LoadAnimation_RW(source, 1), IMG_FreeAnimation);
    if (!decoded || decoded->count <= 0) return std::nullopt;
    Animation animation;
    for (int i = 0; i < decoded->count; ++i) {
        auto frame = ToBitmap(decoded->frames[i]);
        // One frame that fails to convert drops the whole animation, so frames and delays keep
        // matching indexes.
        if (!frame) return std::nullopt;
        animation.frames.push_back(std::move(*frame));
        animation.delaysMs.push_back(decoded->delays[i]);
    }
    return animation;
}

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    // The surface borrows the bitmap's pixels and does not free them, so `bitmap` must outlive it.
    // The const_cast is there because SDL takes a mutable pointer; saving only reads.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!surface) return {};
    std::string out;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return {};
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &out;
    sink->write = AppendToString;
    // Size and seek report -1 and read returns 0, which makes the sink append-only.
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Frees only the SDL_RWops; the string it points to belongs to EncodePng.
    sink->close = [](SDL_RWops* context) -> int {
        SDL_FreeRW(context);
        return 0;
    };
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) return {};
    return out;
}

}  // namespace engine
