/*
 * Looks up draw commands by object name; Find returns the first match, or null, as a pointer into
 * the commands vector.
 */
#include "engine/DrawList.h"

namespace engine {

const DrawCommand* DrawList::Find(std::string_view object) const {
    for (auto& c : commands) {
        if (c.object == object) return &c;
    }
    return nullptr;
}

std::vector<std::string> DrawList::Objects() const {
    std::vector<std::string> names;
    names.reserve(commands.size());
    for (auto& c : commands) names.push_back(c.object);
    return names;
}

}  // namespace engine
