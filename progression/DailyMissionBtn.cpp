/*
 * Builds the daily missions button and keeps its badge and visibility up to date. Each button
 * enters a shared list in Awake and leaves it in OnDestroy, so ShowBadges can reach every copy at
 * once, hidden ones included. Start decides whether the button stays visible, and a press opens
 * the panel.
 */
#include "progression/DailyMissionBtn.h"

#include <algorithm>
#include <vector>

#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "progression/DailyMissionPanelController.h"
#include "progression/DailyMissionsController.h"
#include "progression/MissionArt.h"
#include "restaurant/Tutorial.h"

namespace {

using engine::Color;
namespace ui = engine::art::ui;

// The list holds plain pointers that it does not own, so a button must remove itself before it
// dies. Being a local static, it is built on first use.
std::vector<DailyMissionBtn*>& Buttons() {
    static std::vector<DailyMissionBtn*> buttons;
    return buttons;
}

bool RestaurantOpen() {
    return engine::SceneManager::GetSceneByName(scene_names::kDecoration) != nullptr;
}

}  // namespace

DailyMissionBtn* DailyMissionBtn::Create(engine::GameObject* parent, engine::Vec2 position,
                                         float size, bool onTopBar) {
    mission_art::Register();
    engine::GameObject* object =
        engine::CreateUiObject("BtnDailyMission", parent, {0.5f, 0.5f}, position, {size, size});
    engine::AddImage(object, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->color = Color::Bytes(0xFF, 0xF6, 0xE4);
    // The icon and the badge image are no raycast targets, so they do not take presses meant for
    // the button.
    engine::AddImage(
        engine::CreateUiObject("Icon", object, {0.5f, 0.5f}, {0, 6}, {size * 0.72f, size * 0.72f}),
        mission_art::kAtlas, mission_art::kCalendar)
        ->raycastTarget = false;
    auto* button = object->AddComponent<DailyMissionBtn>();
    button->IsOnTopBar = onTopBar;
    engine::GameObject* badge = engine::CreateUiObject(
        "Badge", object, {1, 1}, {-size * 0.1f, -size * 0.1f}, {size * 0.34f, size * 0.34f});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Mark", badge), "!", size * 0.24f, Color::White(),
             Color::Bytes(0x7A, 0x14, 0x14));
    badge->SetActive(false);
    button->goNotification = badge;
    object->AddComponent<engine::Button>()->onClick.Add([button] { button->OnBtnClick(); }, button);
    return button;
}

void DailyMissionBtn::ShowBadges(bool active) {
    for (DailyMissionBtn* button : Buttons()) {
        if (engine::GameObject* badge = button->goNotification.Get()) badge->SetActive(active);
    }
}

void DailyMissionBtn::Awake() {
    Buttons().push_back(this);
}

void DailyMissionBtn::OnDestroy() {
    auto& buttons = Buttons();
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

// Start reads IsOnTopBar, so Create must set it before Start runs. A button that hides itself here
// skips the notification check.
void DailyMissionBtn::Start() {
    if (!DailyMissionsController::IsUnlockDailyMission() || (IsOnTopBar && RestaurantOpen())) {
        gameObject().SetActive(false);
        return;
    }
    DailyMissionsController::CheckNotification();
}

void DailyMissionBtn::OnBtnClick() {
    if (DailyMissionsController::IsUnlockDailyMission()) DailyMissionPanelController::Spawn();
}

// Start may have switched the object off while the feature was locked, so it is switched on again
// before the tutorial starts.
void DailyMissionBtn::CheckTutorial() {
    gameObject().SetActive(true);
    Tutorial::Create(pfDailyMissionTutorial, "tut_dailyMission");
}
