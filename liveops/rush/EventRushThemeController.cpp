/*
 * Turns on the one of four theme objects that fits the running rush and turns off the others when
 * the component starts.
 */
#include "liveops/rush/EventRushThemeController.h"

#include "core/ToolHelper.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"

int EventRushThemeController::ThemeIndex(const std::string& scoreType, DateTime rushStart) {
    static const char* const kTypes[] = {"RU01", "RU02", "RU03", "RU04"};
    for (int index = 0; index < 4; ++index) {
        if (scoreType == kTypes[index]) return index;
    }
    // Whole weeks into the year, wrapped over the four themes: day 100 gives 100 / 7 = 14, and 14
    // % 4 = theme 2.
    return (ToolHelper::DayOfYear(rushStart) / 7) % 4;
}

void EventRushThemeController::Start() {
    APIController* api = APIController::Instance();
    LiveopsController* hub = LiveopsController::Instance();
    const int shown = ThemeIndex(api ? api->ScoreType : "", hub ? hub->RushStartTime : DateTime{});
    for (int index = 0; index < 4; ++index) engine::SetActive(goThemes[index], index == shown);
}
