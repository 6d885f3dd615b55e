#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// The look of a collect button or panel for the week's collect theme: one
// of its theme objects, and the mascot's skin.
class EventCollectThemeController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> goThemes;  // one per theme
    engine::Ref<engine::SkeletonAnimation> sgNPC;           // optional

    void UpdateSkin();
    // Every collect button shown takes the week's theme again.
    static void UpdateShownSkins();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
