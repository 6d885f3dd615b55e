/*
 * Matches a button or panel to the hub's current collect theme by switching on one theme object
 * and setting the mascot's skin. Enabled instances keep themselves in a shared list, so one static
 * call can refresh them together when the theme changes.
 */
#include "liveops/collect/EventCollectThemeController.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Skeleton.h"
#include "liveops/EventCharacterArt.h"
#include "liveops/LiveopsController.h"

namespace {

std::vector<EventCollectThemeController*>& Shown() {
    static std::vector<EventCollectThemeController*> shown;
    return shown;
}

}  // namespace

void EventCollectThemeController::UpdateSkin() {
    LiveopsController* hub = LiveopsController::Instance();
    const int theme = hub ? std::clamp(hub->CollectIndex, 0, 3) : 0;
    for (size_t i = 0; i < goThemes.size(); ++i) {
        if (engine::GameObject* look = goThemes[i].Get()) {
            look->SetActive(static_cast<int>(i) == theme);
        }
    }
    if (engine::SkeletonAnimation* npc = sgNPC.Get()) {
        event_character_art::SetSkin(*npc, event_character_art::kSkins[theme]);
    }
}

void EventCollectThemeController::UpdateShownSkins() {
    // The loop walks the live list, so UpdateSkin must not enable or disable another instance:
    // that would change the list under the loop.
    for (EventCollectThemeController* button : Shown()) button->UpdateSkin();
}

void EventCollectThemeController::Start() {
    UpdateSkin();
}

void EventCollectThemeController::OnEnable() {
    Shown().push_back(this);
}

void EventCollectThemeController::OnDisable() {
    std::erase(Shown(), this);
}
