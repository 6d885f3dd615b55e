/*
 * Turns the bytes of a picture into a sprite or a fresh PNG, both by way of one decoding step that
 * enforces the caps on file size and dimensions.
 */
#include "online/ProfilePicture.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/ImageCodec.h"
#include "engine/Sprite.h"

namespace profile_picture {

namespace {

// The pixels, read only when the headers promise a picture within the caps.
std::optional<engine::Bitmap> DecodeWithinCaps(std::string_view bytes) {
    if (bytes.size() > kMostBytes) return std::nullopt;
    // The header is read before the pixels, so a small file that declares huge dimensions is
    // refused before memory is spent on decoding it.
    const auto header = engine::ProbeImage(bytes);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > kMostPixels ||
        header->height > kMostPixels) {
        return std::nullopt;
    }
    auto bitmap = engine::DecodeImage(bytes);
    // The decoded size is checked again, since it need not agree with what the header announced.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || bitmap->width > kMostPixels ||
        bitmap->height > kMostPixels) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

bool IsGraphId(std::string_view id) {
    // An explicit range check accepts ASCII digits only and, unlike isdigit, has no trouble with
    // negative char values.
    return !id.empty() && id.size() <= 20 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::shared_ptr<engine::Sprite> Decode(std::string_view bytes, const std::string& name) {
    auto bitmap = DecodeWithinCaps(bytes);
    if (!bitmap) return nullptr;
    auto pixels = std::make_shared<const engine::Bitmap>(std::move(*bitmap));
    // The callback shares ownership of the pixels, so they live as long as the texture keeps it.
    auto texture = std::make_shared<engine::Texture>(pixels->width, pixels->height,
                                                     [pixels] { return *pixels; });
    return engine::Sprite::Whole(name, std::move(texture));
}

std::string ToPng(std::string_view bytes) {
    auto bitmap = DecodeWithinCaps(bytes);
    return bitmap ? engine::EncodePng(*bitmap) : std::string();
}

std::filesystem::path OwnPictureFile() {
    return engine::PersistentDataPath() / "profile_pic.png";
}

}  // namespace profile_picture
