/*
 * Builds the daily missions popup and runs it while it is open. Spawn creates the countdown, the
 * chest bar and one row per mission, and Start subscribes to the global clock and fills everything
 * in. From then on OnTick refreshes the countdown and restarts the missions at the day's end,
 * while a claim in a row or a press on a chest leads to CheckDailyMissionMileStone, which redraws
 * the bar from the saved record. OnHide ends the clock subscription before the popup closes.
 */
#include "progression/DailyMissionPanelController.h"

#include <algorithm>
#include <cmath>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "progression/DailyMissionUIItem.h"
#include "progression/DailyMissionsController.h"
#include "progression/MissionArt.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{980, 1740};
constexpr float kRowWidth = 860;
constexpr float kRowHeight = DailyMissionUIItem::kRowHeight;
constexpr float kRowSpacing = 6;
constexpr float kBarWidth = 760;

GameData* Record() {
    DataController* data = DataController::Instance();
    return data ? &data->GetGameData() : nullptr;
}

void AddChests(GameObject* window, DailyMissionPanelController& panel) {
    GameObject* bar =
        engine::CreateUiObject("Milestones", window, {0.5f, 1}, {0, -260}, {kBarWidth, 36});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced);
    engine::Image* fill =
        engine::AddImage(engine::CreateStretchedUiObject("Fill", bar, {5, 5, 5, 5}),
                         engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Filled);
    fill->fillAmount = 0;
    panel.imgBar = fill;
    for (int a = 0; a < DailyMissionPanelController::kChests; ++a) {
        // Chest a + 1 belongs to the point where the bar is (a + 1) / 5 full: x is -228 for the
        // first and 380 for the last. The objects are then drawn 40 to the left of it.
        const float x = -kBarWidth / 2 + (a + 1) * kBarWidth / DailyMissionPanelController::kChests;
        GameObject* closed = engine::CreateUiObject("Closed" + std::to_string(a + 1), bar,
                                                    {0.5f, 0.5f}, {x - 40, 8}, {110, 110});
        engine::AddImage(closed, mission_art::kAtlas, mission_art::kChest)->raycastTarget = false;
        panel.List1.emplace_back(closed);
        GameObject* opened = engine::CreateUiObject("Opened" + std::to_string(a + 1), bar,
                                                    {0.5f, 0.5f}, {x - 40, 8}, {110, 110});
        engine::AddImage(opened, mission_art::kAtlas, mission_art::kChestOpen)->raycastTarget =
            false;
        engine::AddImage(engine::CreateUiObject("Tick", opened, {1, 0}, {-16, 16}, {48, 48}),
                         engine::art::kUiAtlas, ui::kCheck)
            ->raycastTarget = false;
        opened->SetActive(false);
        panel.ListTick.emplace_back(opened);
        GameObject* claim = engine::CreateUiObject("Chest_" + std::to_string(a + 1), bar,
                                                   {0.5f, 0.5f}, {x - 40, 12}, {126, 126});
        GameObject* glow = engine::CreateUiObject("Glow", claim, {0.5f, 0.5f}, {}, {190, 190});
        engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->color =
            Color::Bytes(0xFF, 0xE6, 0x8A);
        engine::AddImage(engine::CreateStretchedUiObject("Chest", claim), mission_art::kAtlas,
                         mission_art::kChest);
        // A copy made per turn of the loop, since the handler runs long after a has moved on; ids
        // count from 1.
        const int id = a + 1;
        claim->AddComponent<engine::Button>()->onClick.Add(
            [&panel, id] { panel.OnMilestoneRewardClick(id); }, &panel);
        claim->SetActive(false);
        panel.ListCanClaim.emplace_back(claim);
    }
}

}  // namespace

DailyMissionPanelController* DailyMissionPanelController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup =
        CreatePopup("DailyMissionPanel", kWindowSize, texts.Get("txt_daily_missions"));
    auto* panel = popup.root->AddComponent<DailyMissionPanelController>();
    panel->txtTimeCOuntDown = AddBodyText(popup.window, "TimeLeft", "",
                                          {0, kWindowSize.y / 2 - 150}, {kRowWidth, 60}, 40);
    AddChests(popup.window, *panel);

    const Vec2 viewSize{kRowWidth + 20, kWindowSize.y - 560};  // ten rows
    GameObject* view =
        engine::CreateUiObject("Rows", popup.window, {0.5f, 0.5f}, {0, -220}, viewSize);
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Both anchors lie on the view's top edge and the pivot is at the top, so the content keeps
    // the view's width and grows downwards from its start.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    scroll->content = rect;
    panel->rowsContent = content;
    if (DailyMissionsController* missions = DailyMissionsController::Instance()) {
        for (const DailyMissionsData& row : missions->Datas) {
            DailyMissionUIItem* item = DailyMissionUIItem::Create(content, row.ID, kRowWidth);
            item->panel = panel;
            panel->DailyMissionUIItems.push_back(item);
        }
    }
    // Counts one spacing per row, which is one more than the gaps between rows, so a little room
    // is left below the last row.
    rect->sizeDelta = {0, panel->DailyMissionUIItems.size() * (kRowHeight + kRowSpacing)};

    GameObject* pack =
        engine::CreateUiObject("MiniPack", popup.window, {0.5f, 0}, {0, 60}, {kRowWidth, 0});
    pack->SetActive(false);
    panel->miniPack = pack;
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    return panel;
}

void DailyMissionPanelController::Start() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    SetUpData();
    ShowCountdown(SecondsToMidnight());
}

// Covers a panel that is destroyed without OnHide; after OnHide this is a second call.
void DailyMissionPanelController::OnDestroy() {
    UnsubscribeClock();
}

void DailyMissionPanelController::UnsubscribeClock() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

// The remainder is the time already gone today: a stamp of 90000 leaves 3600, so 82800 seconds
// remain. Exactly at midnight the result is a full day, not 0.
double DailyMissionPanelController::SecondsToMidnight() {
    const double stamp = ToolHelper::ConvertToUnixTimeNow();
    return kDaySeconds - std::fmod(stamp, kDaySeconds);
}

void DailyMissionPanelController::ShowCountdown(double left) {
    if (engine::Text* text = txtTimeCOuntDown.Get()) {
        text->text =
            engine::Texts().Get("txt_daily_missions_ends") + " " + ToolHelper::GetTextTime(left);
    }
}

void DailyMissionPanelController::SetUpData() {
    for (DailyMissionUIItem* item : DailyMissionUIItems) item->SetUpData();
    CheckDailyMissionMileStone();
    // The starter pack's mini offer is not built; its holder stays hidden.
    if (engine::GameObject* pack = miniPack.Get()) pack->SetActive(false);
}

void DailyMissionPanelController::CheckDailyMissionMileStone() {
    GameData* record = Record();
    if (!record) return;
    const int claimed = DailyMissionsController::ClaimedCount();
    const int opened = record->DailyMissionMilstone;
    if (engine::Image* bar = imgBar.Get()) {
        // The 10 stands for two claims for each of the five chests and must change with them: 3
        // claims fill 0.3 of the bar, and more than 10 still fill it once.
        bar->fillAmount = std::min(1.0f, claimed / 10.0f);
    }
    // Each chest shows exactly one of its three objects. With 1 chest opened and 4 missions
    // claimed, chest 1 is ticked, chest 2 glows because 4 >= 2 * 1 + 2, and chests 3 to 5 stay
    // closed. Chests open in order, so at most one glows, however many claims there are.
    for (int a = 0; a < kChests; ++a) {
        const bool claimable = a == opened && claimed >= 2 * opened + 2;
        ListCanClaim[a]->SetActive(claimable);
        List1[a]->SetActive(!claimable && a >= opened);
        ListTick[a]->SetActive(a < opened);
    }
}

// Checks the record again instead of relying on which button was visible: with 2 chests opened
// only ID 3 passes, and it needs 6 claimed missions.
void DailyMissionPanelController::OnMilestoneRewardClick(int ID) {
    DataController* data = DataController::Instance();
    if (!data) return;
    GameData& record = data->GetGameData();
    // Only the next chest, and only once its claims are reached, whatever was pressed.
    if (ID < 1 || ID > kChests || ID != record.DailyMissionMilstone + 1 ||
        DailyMissionsController::ClaimedCount() < 2 * ID) {
        return;
    }
    if (UIController* hub = UIController::Instance()) {
        hub->SpawnReward(kChestItems[ID - 1], ListCanClaim[ID - 1]->transform().Position(),
                         "feature", "daily_mission", false);
    }
    // Raised before the refresh, which reads it to tick this chest, and before the save, so that
    // the opened chest is part of what is saved.
    record.DailyMissionMilstone += 1;
    CheckDailyMissionMileStone();
    data->SaveData(true);
    DailyMissionsController::CheckNotification();
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlaySfx("sfx_collect_experience");
    }
}

void DailyMissionPanelController::OnTick() {
    const double left = SecondsToMidnight();
    ShowCountdown(left);
    // restarted_ lets the missions restart once per day's end even if several ticks fall in the
    // last second. A tick at 0.8 s left restarts them, one at 0.3 s does nothing, and the first
    // tick after midnight, with almost a full day left, clears the flag.
    if (left > 1) {
        restarted_ = false;
        return;
    }
    if (restarted_) return;
    restarted_ = true;
    DailyMissionsController::ReSetDailyMissions();
    // The rows and chests still show the old day's progress, so they are read again after the
    // reset.
    SetUpData();
}

// Both the close button and a row's Find button come here, and hiding_ makes a repeated call do
// nothing. The clock is dropped first so that no tick refreshes a popup that is closing.
void DailyMissionPanelController::OnHide() {
    if (hiding_) return;
    hiding_ = true;
    UnsubscribeClock();
    PlayDisappearAndDestroy(gameObject());
}
