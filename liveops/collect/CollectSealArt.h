#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

// The collect board's sealed boxes and cobwebs, one look per weekly theme.
namespace collect_seal_art {

inline constexpr const char* kAtlas = "collect_seals";

// The sealed box and the cobweb of the theme whose character wears `skin`
// ("cat", "flower", "gem", "butterfly"); the cat's for any other.
std::array<std::shared_ptr<engine::Sprite>, 2> Looks(const std::string& skin);

}  // namespace collect_seal_art
