#pragma once

#include <array>
#include <string>

#include "core/Utils.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The rush panel's theme: "RU01" to "RU04" pick theirs, any other score type
// the theme of the rush's week.
class EventRushThemeController : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, 4> goThemes;

    static int ThemeIndex(const std::string& scoreType, DateTime rushStart);

protected:
    void Start() override;
};
