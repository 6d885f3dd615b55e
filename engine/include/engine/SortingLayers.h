#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named layers the world draws in, back to front. Everything in the world
// is in "Default", which is always there; a canvas drawn by the camera
// (Canvas::RenderMode::Camera) names its own layer, so it can draw behind or
// in front of the whole world, or among it by sorting order in "Default".
class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    // Sets the layers back to front; "Default" goes first when not named.
    static void Set(std::vector<std::string> names);
    // The layer's place back to front; Default's for a name not set.
    static int ValueOf(std::string_view name);
};

}  // namespace engine
