/*
 * Puts the rush on screen as two rows of lanes with a countdown and either a play or a claim
 * button. Spawn builds the parts, and Init must follow to fill them from the race's rows; without
 * rows it shows the loading notice, and ILoading calls Init again once they are in. OnCheat runs
 * Init again too, so Init has to bear repeated calls. OnClickClaim grants nothing itself: it opens
 * the end panel, where the reward is claimed. Play, claim and the close button all end in OnClose.
 */
#include "liveops/rush/EventRushPanelController.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/Numbers.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/ranking/RaceUi.h"
#include "liveops/rush/EventRushEndPanelController.h"
#include "liveops/rush/EventRushLaneController.h"
#include "liveops/rush/EventRushThemeController.h"
#include "online/APIController.h"
#include "progression/MainMenuState.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr int kLanesPerRow = 5;
constexpr float kLaneStep = 165;
constexpr float kRowY[] = {20, -660};  // the rows' bottoms
constexpr float kTrackLength = 330;

// Null when no active menu object is found; OnClickPlay then just closes the panel.
MainMenuState* ShownMenu() {
    GameObject* state = engine::App().world().FindActiveObject("MainMenuState");
    return state ? state->GetComponent<MainMenuState>() : nullptr;
}

// The four theme backdrops behind the lanes: warm, meadow, sea and dusk.
void BuildThemes(GameObject* window, bool mainLook) {
    static const engine::Color kThemes[] = {
        engine::Color::Bytes(0xFF, 0xE0, 0xB0), engine::Color::Bytes(0xD0, 0xF0, 0xC0),
        engine::Color::Bytes(0xC8, 0xE4, 0xFF), engine::Color::Bytes(0xE4, 0xD0, 0xFF)};
    auto* theme = window->AddComponent<EventRushThemeController>();
    for (int index = 0; index < 4; ++index) {
        GameObject* backdrop = engine::CreateUiObject("Theme" + std::to_string(index), window,
                                                      {0.5f, 0.5f}, {0, -20}, {940, 1460});
        auto* image = engine::AddImage(backdrop, engine::art::kUiAtlas, "rounded_32",
                                       engine::Image::Type::Sliced);
        // The other look uses the same four colours, mixed 40% toward white.
        image->color = mainLook ? kThemes[index]
                                : engine::Color::Lerp(kThemes[index], engine::Color::White(), 0.4f);
        image->raycastTarget = false;
        theme->goThemes[index] = backdrop;
    }
}

}  // namespace

EventRushPanelController* EventRushPanelController::Spawn(bool mainLook) {
    race_art::Register();
    auto& texts = engine::Texts();
    PopupParts parts = CreatePopup(mainLook ? "EventRushPanel" : "EventRushPanel1", {1000, 1760},
                                   texts.Get("txt_event_rush"));
    auto* panel = parts.root->AddComponent<EventRushPanelController>();
    parts.close->gameObject().SetName("RushClose");
    parts.close->onClick.Add([panel] { panel->OnClose(); }, panel);
    GameObject* window = parts.window;
    BuildThemes(window, mainLook);

    panel->txtTime = race_ui::AddTimerPill(window, -150, 90);

    GameObject* group = engine::CreateStretchedUiObject("Lanes", window);
    panel->goGroup = group;
    for (int row = 0; row < 2; ++row) {
        // The label stands at the right end of its row, at y = 20 + 330 + 150 = 500 for the first
        // row and -660 + 480 = -180 for the second.
        engine::Text* target =
            race_ui::AddLine(group, "Target" + std::to_string(row), {0.5f, 0.5f},
                             {455, kRowY[row] + kTrackLength + 150}, {90, 50}, 34);
        target->bold = true;
        panel->txtTargets.emplace_back(target);
    }
    // Lane 0 is the player's and kOtherLanes more follow, hence the <=. kRowY has two entries of
    // five lanes each, so kOtherLanes must not go above 9 without another row.
    for (int lane = 0; lane <= kOtherLanes; ++lane) {
        const int row = lane / kLanesPerRow;
        const int column = lane % kLanesPerRow;
        // Centres the five columns on the window: columns 0 to 4 land at -330, -165, 0, 165 and
        // 330.
        const float x = (column - (kLanesPerRow - 1) / 2.0f) * kLaneStep;
        GameObject* object =
            engine::CreateUiObject(lane == 0 ? "MyLane" : "Lane" + std::to_string(lane), group,
                                   {0.5f, 0.5f}, {x, kRowY[row]}, {150, 700});
        auto* rect = object->GetComponent<engine::RectTransform>();
        // Makes kRowY mean the lane's bottom edge; with a centred pivot the lane would hang half
        // its height lower.
        rect->pivot = {0.5f, 0};
        rect->Apply();
        EventRushLaneController* controller = EventRushLaneController::Build(*object, kTrackLength);
        if (lane == 0) {
            panel->myLane = controller;
        } else {
            panel->otherLanes.emplace_back(controller);
        }
    }

    engine::Button* play = AddLabelledButton(window, "RushPlay", texts.Get("txt_play"),
                                             ui::kButtonGreen, {0, -780}, {420, 140});
    play->onClick.Add([panel] { panel->OnClickPlay(); }, panel);
    panel->goBtnPlay = &play->gameObject();
    engine::Button* claim = AddLabelledButton(window, "RushClaim", texts.Get("txt_claim"),
                                              ui::kButtonOrange, {0, -780}, {420, 140});
    claim->onClick.Add([panel] { panel->OnClickClaim(); }, panel);
    // Play and claim share one spot, so one of them must be hidden; Init picks which by the score.
    claim->gameObject().SetActive(false);
    panel->goBtnClaim = &claim->gameObject();

    const race_ui::PanelBoxes boxes = race_ui::AddPanelBoxes(
        window, "Rush", "txt_rush_info", [panel](bool show) { panel->OnClickInfo(show); },
        [panel] { panel->OnCheat(); }, panel);
    panel->goLoading = boxes.loading;
    panel->infoPanel = boxes.info;
    panel->goCheat = boxes.cheat;
    panel->ifScore = boxes.score;
    APIController* api = APIController::Instance();
    // AddPanelBoxes leaves the score box hidden, and only a tester's account brings it back.
    boxes.cheat->SetActive(api && api->isTester);
    return panel;
}

// The place is taken from the row's position, index + 1, and the row at llb.top is left out
// because the player has a lane of their own. It is stored before the sort, since lanes go by
// name: Zoe in place 1 and Ann in place 3 come out as Ann, Zoe, each still with the right place.
std::vector<RushUserData> EventRushPanelController::OtherRacers(const LeaderboardData& llb) {
    std::vector<RushUserData> others;
    for (size_t index = 0; index < llb.userDatas.size(); ++index) {
        const int place = static_cast<int>(index) + 1;
        if (place == llb.top) continue;
        others.push_back({place, llb.userDatas[index]});
    }
    // Stable, so racers with the same name keep their place order and do not swap lanes between
    // two calls with the same rows.
    std::stable_sort(others.begin(), others.end(),
                     [](const RushUserData& a, const RushUserData& b) {
                         return a.userData.username < b.userData.username;
                     });
    return others;
}

void EventRushPanelController::Init(const LeaderboardData* source) {
    race_ui::HideBanner();
    // No rows yet: the lanes give way to the notice, and the countdown is not started until Init
    // runs with rows.
    if (!source) {
        engine::SetActive(goLoading, true);
        engine::SetActive(goGroup, false);
        StartRoutine(ILoading());
        return;
    }
    // A copy, because the reward may be filled in below while `source` is const.
    LeaderboardData llb = *source;
    for (auto& target : txtTargets) {
        if (target) target->text = std::to_string(LiveopsController::RushTarget);
    }
    APIController* api = APIController::Instance();
    if (llb.reward.empty() && api) {
        llb.reward = api->GetReward(llb.top);
        // Written back to the shared rows too, so later readers of the running data find the
        // reward there. When `source` is that same object, the copy above keeps `llb` apart from
        // it.
        api->LeaderboardRunningData.reward = llb.reward;
    }
    DataController* data = DataController::Instance();
    if (myLane) {
        myLane->Init(
            LeaderboardElementData(llb.top, race_ui::PlayerName(), data ? data->PlayerAvatar() : "",
                                   llb.score, llb.reward),
            true);
    }
    // Reaching the target is enough to claim, whatever the place. The two buttons are set from the
    // same test, so exactly one shows.
    const bool reached = llb.score >= LiveopsController::RushTarget;
    engine::SetActive(goBtnPlay, !reached);
    engine::SetActive(goBtnClaim, reached);
    const std::vector<RushUserData> others = OtherRacers(llb);
    // Goes by lanes, not racers: a lane without a racer is hidden, and racers beyond the last lane
    // are not drawn.
    for (size_t lane = 0; lane < otherLanes.size(); ++lane) {
        EventRushLaneController* controller = otherLanes[lane].Get();
        if (!controller) continue;
        const bool used = lane < others.size();
        controller->gameObject().SetActive(used);
        if (!used) continue;
        const RushUserData& racer = others[lane];
        controller->Init(
            LeaderboardElementData(racer.top, racer.userData.username, racer.userData.avatar,
                                   racer.userData.score, racer.userData.reward),
            false);
    }
    // The second row's finish line shows once a lane of it is used.
    for (size_t row = 0; row < txtTargets.size(); ++row) {
        // Lane 0 being the player's, four others fill the first row and the fifth opens the
        // second. For row 1 this is 5, so the label needs at least 5 others.
        const size_t firstOther = row * kLanesPerRow;  // lane 0 of the first row is the player's
        race_ui::ShowPart(txtTargets[row].Get(), row == 0 || others.size() >= firstOther);
    }
    // Undoes the loading state of an earlier call without rows; on a direct call with rows the
    // notice is already hidden.
    if (goLoading && goLoading->activeSelf()) {
        goLoading->SetActive(false);
        engine::SetActive(goGroup, true);
    }
    // Init can run many times on one panel, but a second DisplayTime would tick beside the first
    // on the same text.
    if (!timeShown_) {
        timeShown_ = true;
        StartRoutine(DisplayTime());
    }
}

engine::Routine EventRushPanelController::ILoading() {
    // The lambda holds `this`, so the routine is meant to run on this panel, as Init starts it.
    return race_ui::LoadRows(&APIController::HasEventRush,
                             [this](const LeaderboardData* rows) { Init(rows); });
}

engine::Routine EventRushPanelController::DisplayTime() {
    // The text is tested again each second, so the loop ends if it is gone after a wait.
    while (txtTime) {
        LiveopsController* hub = LiveopsController::Instance();
        if (!hub) co_return;
        const double left = race_ui::ServerSecondsLeft(hub->RushEndTime);
        // Zero is still shown. If the rush was over before the first round, nothing is written and
        // the pill keeps its ended text.
        if (left < 0) co_return;
        txtTime->text = ToolHelper::GetTextTime(left);
        co_await engine::WaitForSeconds(1);
    }
}

void EventRushPanelController::OnClickPlay() {
    // The start is handed to the menu before the close, which takes a moment because the panel
    // goes after a delay.
    if (MainMenuState* menu = ShownMenu()) menu->OnClickStartBtn();
    OnClose();
}

void EventRushPanelController::OnClose() {
    // Several buttons lead here, and without the flag a second press during the delay would start
    // a second close.
    if (closing_) return;
    closing_ = true;
    race_ui::DelayClose(*this);
}

void EventRushPanelController::OnClickClaim() {
    // The panel stays clickable while it closes, so this keeps a double press from spawning two
    // end panels.
    if (closing_) return;
    APIController* api = APIController::Instance();
    if (!api) return;
    // Place and reward are read from the controller at the click, not from the rows last drawn.
    const int top = api->LeaderboardRunningData.top;
    race_ui::PlaySound(race_ui::kSoundClaim);
    EventRushEndPanelController::Spawn()->Init(top, api->GetReward(top));
    OnClose();
}

void EventRushPanelController::OnClickInfo(bool show) {
    race_ui::PlaySound("ui_click");
    engine::SetActive(infoPanel, show);
}

void EventRushPanelController::OnCheat() {
    APIController* api = APIController::Instance();
    if (!api || !ifScore) return;
    // Text that gives no number posts nothing and leaves the lanes as they are.
    const std::optional<int> points = ParseInt(ifScore->text());
    if (!points) return;
    api->PostScore(*points);
    // Redraws from the controller's rows as they stand right after the call; this also switches
    // play and claim if the score there has reached the target.
    Init(&api->LeaderboardRunningData);
}
