#include "liveops/collect/EventCollectThemeController.h"

#include <algorithm>
#include <vector>

#include "core/ServiceCalls.h"

namespace {

std::vector<EventCollectThemeController*>& Shown() {
    static std::vector<EventCollectThemeController*> shown;
    return shown;
}

}  // namespace

void EventCollectThemeController::UpdateSkin() {
    ServiceCalls::Record("EventCollectThemeController::UpdateSkin");
}

void EventCollectThemeController::UpdateShownSkins() {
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
