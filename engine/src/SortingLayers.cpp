/*
 * Maps sorting layer names to their place in one program-wide list, which Set replaces whole.
 */
#include "engine/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{std::string(SortingLayers::kDefault)};
    return layers;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) {
        names.insert(names.begin(), std::string(kDefault));
    }
    Layers() = std::move(names);
}

int SortingLayers::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // Unknown names count as the default layer; Set inserts that name when it is absent, so this
    // search finds it.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), kDefault);
    return static_cast<int>(it - layers.begin());
}

}  // namespace engine
