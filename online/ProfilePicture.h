#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Sprite;
}

// Profile pictures from the social graph: what may be asked for and what may
// be shown.
namespace profile_picture {

inline constexpr size_t kMostBytes = 1024 * 1024;
inline constexpr int kMostPixels = 1024;  // on either side

// A graph id as it may go into a graph path: 1 to 20 digits.
bool IsGraphId(std::string_view id);

// The picture as a sprite over its whole texture, or null when it is larger
// than kMostBytes or kMostPixels, or does not decode.
std::shared_ptr<engine::Sprite> Decode(std::string_view bytes, const std::string& name);

// The player's own picture as PNG, re-encoded from `bytes`; empty when they
// are no acceptable picture.
std::string ToPng(std::string_view bytes);

// "profile_pic.png" in the persistent data folder.
std::filesystem::path OwnPictureFile();

}  // namespace profile_picture
