/*
 * Shows the running ranking: a podium for places 1 to 3, a scrolling list from place 4 on, and
 * copies of the player's row for when it is out of view. Spawn builds the parts and Init fills
 * them; given null, Init starts a loading routine that calls it again with the rows. If the place
 * differs from the saved LBTop and both are in the list, IUpTop moves a copy of the row to its new
 * slot. The hub's ChangeTopIndex tells BindRow and ShowPinned how far that move has come.
 */
#include "liveops/ranking/LeaderboardPanelController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/DataController.h"
#include "core/Numbers.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "liveops/ranking/LeaderboardElementController.h"
#include "liveops/ranking/RaceArt.h"
#include "liveops/ranking/RaceUi.h"
#include "online/APIController.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{1000, 1760};
// The distance from the top of one row to the top of the next; scroll offsets in this file are
// multiples of it.
constexpr float kStep =
    LeaderboardPanelController::kRowHeight + LeaderboardPanelController::kRowSpacing;
// The last visible row needs no gap after it, so one spacing is taken off.
constexpr float kViewHeight =
    LeaderboardPanelController::kVisibleRows * kStep - LeaderboardPanelController::kRowSpacing;
constexpr float kListY = -190;
// The moving row's layer sits so that arrPosUpTop are the visible slots.
constexpr float kUpTopLayerY = -230;

LiveopsController* Hub() {
    return LiveopsController::Instance();
}

// The index is 1 from Init until the moving row arrives, 2 while it shrinks back, and 0 otherwise.
// BindRow hides the player's list row at 1; ShowPinned hides the pinned copies at 1 and at 2.
void SetChangeTopIndex(int index) {
    if (LiveopsController* hub = Hub()) hub->ChangeTopIndex = index;
}

// One podium place: portrait (crowned for the first), name, points and gift.
LeaderboardElementController* BuildPodiumPlace(GameObject* podium, int place) {
    static const float kX[] = {0, -300, 300};
    static const float kHeights[] = {130, 95, 70};
    GameObject* column = engine::CreateUiObject("Podium_" + std::to_string(place), podium,
                                                {0.5f, 0}, {kX[place - 1], 200}, {280, 400});
    GameObject* block = engine::CreateUiObject(
        "Block", column, {0.5f, 0}, {0, kHeights[place - 1] / 2}, {240, kHeights[place - 1]});
    auto* blockImage =
        engine::AddImage(block, engine::art::kUiAtlas, "rounded_24", engine::Image::Type::Sliced);
    static const engine::Color kBlocks[] = {engine::Color::Bytes(0xFF, 0xC8, 0x3A),
                                            engine::Color::Bytes(0xC8, 0xD2, 0xE0),
                                            engine::Color::Bytes(0xE0, 0x94, 0x5A)};
    blockImage->color = kBlocks[place - 1];
    blockImage->raycastTarget = false;

    GameObject* row = GameObject::Create("Place", column);
    row->AddComponent<engine::RectTransform>()->Anchor({0.5f, 0}, {0, kHeights[place - 1] + 140},
                                                       {260, 220});
    // Passing true lets Init decide by rank whether this is the player; false would light up each
    // podium place. LateUpdate moves rows of the list only, so a podium row stays at position 0.5
    // and full scale.
    auto* element = LeaderboardElementController::Build(*row, true);
    // The podium shows the portrait large over the name, without the row frame.
    row->GetComponent<engine::Image>()->color = engine::Color::Clear();
    auto place2 = [](engine::Component* part, Vec2 at, Vec2 size) {
        auto* rect = part->gameObject().GetComponent<engine::RectTransform>();
        rect->Anchor({0.5f, 0.5f}, at, size);
    };
    place2(element->imgAvatar.Get(), {0, 30}, {130, 130});
    place2(element->txtName.Get(), {0, -70}, {260, 50});
    place2(element->txtMyName.Get(), {0, -70}, {260, 50});
    place2(element->txtScore.Get(), {0, -112}, {260, 40});
    place2(element->txtMyScore.Get(), {0, -112}, {260, 40});
    for (engine::Text* text : {element->txtName.Get(), element->txtMyName.Get(),
                               element->txtScore.Get(), element->txtMyScore.Get()}) {
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->fontSize = 34;
    }
    element->goMedal->GetComponent<engine::RectTransform>()->Anchor(
        {0.5f, 0}, {0, -(kHeights[place - 1] / 2 + 30)}, {84, 84});
    element->txtRank->gameObject().SetActive(false);
    element->goBtnGift->GetComponent<engine::RectTransform>()->Anchor({1, 0.5f}, {-10, 60},
                                                                      {90, 90});
    element->goMe->GetComponent<engine::Image>()->color = engine::Color(1, 0.9f, 0.5f, 0.45f);
    if (place == 1) {
        race_ui::AddPicture(row, "Crown", race_art::kCrown, {0.5f, 0.5f}, {0, 112}, {96, 96});
    }
    return element;
}

}  // namespace

// Gives the height at which the moving row stands for a place, following where the list can
// scroll. The first two list places and the last two have slots of their own, the others use the
// middle one. With 20 players, place 4 gives k = 0, place 12 gives 2, 19 gives 3 and 20 gives 4.
// The tests for 4 and 5 come first and win on short boards.
int LeaderboardPanelController::GetTopPos(int place, int count) {
    int k = 2;
    if (place == 4) {
        k = 0;
    } else if (place == 5) {
        k = 1;
    } else if (count == place + 1) {
        k = 3;
    } else if (place == count) {
        k = 4;
    }
    return arrPosUpTop[k];
}

// Gives the board index, counted from 0, of the row to put at the top of the view so that the
// player stands in the middle. Of 20 players, place 10 gives 7, which is place 8, two rows above;
// place 19 gives 15, so the last five places show. Place 4 gives 1, which belongs to the podium
// and which SelectCell ignores.
int LeaderboardPanelController::TopCell(int top, int count) {
    const int cell = count - 3 < top ? count - 5 : top - 3;
    return std::max(cell, 0);
}

// Despite the name this is the place itself, counted from 1, or -1 when the player is unplaced or
// beyond the rows received: place 7 of 50 gives 7, place 60 of 50 gives -1. BindRow compares it
// with a rank and ShowPinned subtracts 4 from it.
int LeaderboardPanelController::OwnRowIndex(int top, int count) {
    return top <= 0 || top > count ? -1 : top;
}

LeaderboardPanelController* LeaderboardPanelController::Spawn() {
    // Runs before the building below, which asks for race_art pictures.
    race_art::Register();
    auto& texts = engine::Texts();
    PopupParts parts = CreatePopup("LeaderboardPanel", kWindowSize, texts.Get("txt_event_ranking"));
    auto* panel = parts.root->AddComponent<LeaderboardPanelController>();
    parts.close->gameObject().SetName("RankingClose");
    parts.close->onClick.Add([panel] { panel->OnClose(); }, panel);
    GameObject* window = parts.window;

    panel->txtCountDown = race_ui::AddTimerPill(window, -112, 84);

    GameObject* contents = engine::CreateStretchedUiObject("Contents", window);
    panel->goContents.emplace_back(contents);
    GameObject* podium =
        engine::CreateUiObject("Podium", contents, {0.5f, 0.5f}, {0, 495}, {960, 390});
    for (int place : {2, 3, 1}) panel->topPlayers[place - 1] = BuildPodiumPlace(podium, place);

    GameObject* view =
        engine::CreateUiObject("List", contents, {0.5f, 0.5f}, {0, kListY}, {900, kViewHeight});
    view->AddComponent<engine::Image>()->color = engine::Color(0.35f, 0.2f, 0.1f, 0.12f);
    view->AddComponent<engine::RectMask>();
    auto* list = view->AddComponent<engine::ScrollList>();
    GameObject* content = GameObject::Create("Content", view);
    list->content = content->AddComponent<engine::RectTransform>();
    list->itemExtent = kRowHeight;
    list->spacing = kRowSpacing;
    list->snap = true;
    // Makes an empty row; bindItem fills it for an index, and again when the object is reused for
    // another one.
    list->createItem = [](GameObject* parent) {
        GameObject* row = GameObject::Create("Row", parent);
        LeaderboardElementController::Build(*row, true);
        return row;
    };
    list->bindItem = [panel](GameObject* item, int index) { panel->BindRow(item, index); };
    list->onValueChanged.Add([panel](Vec2) { panel->ShowPinned(); }, panel);
    panel->scroller = list;

    // Copies of the player's row are children of the view, not of the scrolled content, so they
    // stay put while the list moves. They start hidden; ShowPinned and Init switch them on.
    auto pinned = [&](const char* name, float y) {
        GameObject* row =
            engine::CreateUiObject(name, view, {0.5f, 0.5f}, {0, y}, {860, kRowHeight});
        auto* element = LeaderboardElementController::Build(*row, false);
        row->SetActive(false);
        return element;
    };
    // The centre of a row that lies flush with the edge of the view: half the view less half a
    // row.
    const float edge = kViewHeight / 2 - kRowHeight / 2;
    panel->playerElement1 = pinned("PinnedTop", edge);
    panel->playerElement2 = pinned("PinnedBottom", -edge);
    GameObject* layer =
        engine::CreateUiObject("UpTopLayer", view, {0.5f, 0.5f}, {0, kUpTopLayerY}, {900, 10});
    panel->playerChangeTop = pinned("MovingRow", 0);
    // The heights from GetTopPos are local to this layer, so the moving row must be its child
    // before they are applied.
    panel->playerChangeTop->gameObject().SetParent(layer);

    engine::Button* play = AddLabelledButton(contents, "RankingPlay", texts.Get("txt_play"),
                                             ui::kButtonGreen, {0, -785}, {400, 130});
    play->onClick.Add([panel] { panel->OnClickPlay(); }, panel);

    // A clear image over the whole panel. Init switches it on for the climb, so that taps do not
    // reach the buttons or the list until the move is over.
    GameObject* block = engine::CreateStretchedUiObject("Block", parts.root);
    block->AddComponent<engine::Image>()->color = engine::Color::Clear();
    block->SetActive(false);
    panel->goBlock = block;

    const race_ui::PanelBoxes boxes = race_ui::AddPanelBoxes(
        window, "Ranking", "txt_ranking_info", [panel](bool show) { panel->OnClickInfo(show); },
        [panel] { panel->OnCheat(); }, panel);
    panel->goLoading = boxes.loading;
    panel->infoPanel = boxes.info;
    panel->goCheat = boxes.cheat;
    panel->ifScore = boxes.score;
    return panel;
}

// May run more than once on a panel: with null while nothing is loaded, again from ILoading, and
// from OnCheat. Each run replaces the rows and works out the pinned row anew.
void LeaderboardPanelController::Init(const LeaderboardData* llb) {
    race_ui::HideBanner();
    if (!llb) {
        engine::SetActive(goLoading, true);
        for (auto& object : goContents) engine::SetActive(object, false);
        StartRoutine(ILoading());
        return;
    }
    const auto& users = llb->userDatas;
    const int count = static_cast<int>(users.size());
    for (int place = 1; place <= 3; ++place) {
        LeaderboardElementController* podium = topPlayers[place - 1].Get();
        if (!podium) continue;
        // With fewer than three players the empty podium places are hidden, and users[place - 1]
        // is not read for them.
        const bool filled = place <= count;
        podium->gameObject().SetActive(filled);
        if (!filled) continue;
        const LBUserData& user = users[place - 1];
        podium->Init({place, user.username, user.avatar, user.score, user.reward});
    }
    std::vector<LeaderboardElementData> rows;
    // The list leaves out the podium, so entry i of rows holds place i + 4; 100 players give 97
    // rows.
    for (int index = 3; index < count; ++index) {
        const LBUserData& user = users[index];
        rows.emplace_back(index + 1, user.username, user.avatar, user.score, user.reward);
    }

    top = llb->top;
    DataController* data = DataController::Instance();
    const int last = data ? data->LiveopsData().LBTop : 0;
    const bool pinning = top >= 4;
    // Both places must lie in the list, since the podium has no slot for the moving row. From 9 to
    // 6 it animates, and so does a fall from 6 to 9; from 3 to 6, or with no change, it does not.
    const bool animate = pinning && last >= 4 && top != last;
    engine::SetActive(goBlock, animate);
    // This and pinnedIndex_ must be set before UpdateData, because the refresh there runs BindRow,
    // which reads both to decide whether to hide the player's row.
    SetChangeTopIndex(animate ? 1 : 0);

    pinnedIndex_ = pinning ? OwnRowIndex(top, count) : -1;
    own_ = LeaderboardElementData(top, llb->username, llb->avatar, llb->score, llb->reward);
    for (auto& copy : {playerElement1, playerElement2}) {
        if (copy) copy->Init(own_);
    }
    const int topCell = TopCell(top, count);
    if (animate) {
        // The list first shows the old places; the climb refreshes it.
        UpdateData(rows);
        if (LeaderboardElementController* moving = playerChangeTop.Get()) {
            moving->Init(
                LeaderboardElementData(last, llb->username, llb->avatar, llb->score, llb->reward));
            moving->transform().localPosition = {0, static_cast<float>(GetTopPos(last, count))};
            moving->transform().localScale = {1, 1};
            moving->gameObject().SetActive(true);
        }
        topPos = GetTopPos(top, count);
        // The same rule as TopCell, applied to the old place, without its floor at 0; SelectCell
        // ignores negative indexes just as it does the podium's.
        const int from = count - 3 < last ? count - 5 : last - 3;
        SelectCell(from, 0);
        // A longer way takes longer: from place 12 to 6 among 50 players, `from` is 9 and topCell
        // is 3, giving 6 * 0.1 + 0.5 = 1.1 seconds.
        const float time = static_cast<float>(std::abs(from - topCell)) * 0.1f + 0.5f;
        StartRoutine(IUpTop(topCell, time, rows));
    } else {
        UpdateData(rows);
        SelectCell(topCell, 0);
    }
    // The contents return only after they are filled, so the loading view is not followed by empty
    // rows.
    if (goLoading && goLoading->activeSelf()) {
        goLoading->SetActive(false);
        for (auto& object : goContents) engine::SetActive(object, true);
    }
    // Later calls of Init must not start a second countdown beside the running one.
    if (!timeShown_) {
        timeShown_ = true;
        StartRoutine(DisplayTime());
    }
    APIController* api = APIController::Instance();
    engine::SetActive(goCheat, api && api->isTester);
    // Comes last because it depends on the pinned place, the scroll position and ChangeTopIndex,
    // all settled above.
    ShowPinned();
}

void LeaderboardPanelController::UpdateData(const std::vector<LeaderboardElementData>& items) {
    // BindRow reads rows_, so the new rows must be in place before the scroller is told the count
    // and refreshed.
    rows_ = items;
    if (!scroller) return;
    scroller->SetItemCount(static_cast<int>(rows_.size()));
    scroller->Refresh();
}

void LeaderboardPanelController::BindRow(GameObject* item, int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    if (auto* row = item->GetComponent<LeaderboardElementController>()) {
        row->Init(rows_[index]);
        // While the moving copy stands in for it, the player's list row is hidden, or the place
        // would show twice. The call also switches reused rows back on.
        row->gameObject().SetActive(
            !(pinnedIndex_ == rows_[index].rank && Hub() && Hub()->ChangeTopIndex == 1));
    }
}

// Takes an index into the whole board and subtracts the three podium places: index 9 is cell 6,
// which shows place 10. An index on the podium or past the end leaves the list where it is.
void LeaderboardPanelController::SelectCell(int index, float time) {
    const int cell = index - 3;
    if (!scroller || cell < 0 || cell >= static_cast<int>(rows_.size())) return;
    scroller->Refresh();
    if (time <= 0) {
        scroller->ScrollTo(cell, false);
        return;
    }
    engine::ScrollList* list = scroller.Get();
    // Scrolling still under way would move the content against the tween.
    list->StopMovement();
    const float total = static_cast<float>(rows_.size()) * kStep - kRowSpacing;
    // The target stops where the last row meets the bottom of the view. A list shorter than the
    // view would make the upper bound negative; the max keeps it at 0, as std::clamp needs ordered
    // bounds.
    const float target = std::clamp(cell * kStep, 0.0f, std::max(0.0f, total - kViewHeight));
    engine::Tweens()
        .To(
            list, [list] { return list->contentPosition().y; },
            [list](float y) {
                list->SetContentPosition({list->contentPosition().x, y});
            },
            target, time)
        .SetEase(engine::Ease::OutCubic)
        .SetOwner(this);
}

void LeaderboardPanelController::ShowPinned() {
    if (!scroller || !playerElement1 || !playerElement2) return;
    bool above = false;
    bool below = false;
    if (pinnedIndex_ >= 4) {
        // The list starts at place 4, so place 4 lies at 0 and place 10 at 6 * kStep.
        const float at = (pinnedIndex_ - 4) * kStep;
        const float scrolled = scroller->contentPosition().y;
        // A pinned copy appears once more than half of the real row has left the view on that
        // side. At exactly half neither copy shows.
        above = at < scrolled - kRowHeight / 2;
        below = at + kRowHeight > scrolled + kViewHeight + kRowHeight / 2;
    }
    const bool moving = Hub() && Hub()->ChangeTopIndex != 0;
    playerElement1->gameObject().SetActive(above && !moving);
    playerElement2->gameObject().SetActive(below && !moving);
}

void LeaderboardPanelController::LateUpdate() {
    if (!scroller) return;
    const float scrolled = scroller->contentPosition().y;
    // One row before the first visible one is included, and the end reaches past the view too, so
    // rows coming in already have their scale. Scrolled by 2.5 steps, the range starts at index 1.
    // The max and min keep it inside the list.
    const int first = std::max(0, static_cast<int>(scrolled / kStep) - 1);
    const int end = std::min(scroller->itemCount(), first + kVisibleRows + 2);
    for (int index = first; index < end; ++index) {
        GameObject* item = scroller->ItemAt(index);
        auto* row = item ? item->GetComponent<LeaderboardElementController>() : nullptr;
        if (!row) continue;
        // The row's centre measured from the top of the view; divided by the view height it runs
        // from 0 to 1 across the view.
        const float centre = index * kStep + kRowHeight / 2 - scrolled;
        row->UpdatePosition(centre / kViewHeight);
    }
}

// The rows are taken by value because the routine goes on after Init has returned and its local
// vector is gone.
engine::Routine LeaderboardPanelController::IUpTop(int topCell, float time,
                                                   std::vector<LeaderboardElementData> rows) {
    co_await engine::WaitForSeconds(0.3);
    LeaderboardElementController* moving = playerChangeTop.Get();
    if (!moving) co_return;
    engine::Transform& row = moving->transform();
    engine::Tweens().Scale(row, 1.15f, 0.3).SetOwner(this);
    // SelectCell ignores indexes below 3, so a target near the top is raised to 3, the first list
    // row. Scroll and row both take `time`, so they arrive together.
    SelectCell(topCell < 4 ? 3 : topCell, time);
    race_ui::PlaySound(race_ui::kSoundScroll);
    engine::Ref<LeaderboardPanelController> self(this);
    engine::Tweens()
        .MoveLocal(row, {0, static_cast<float>(topPos)}, time)
        .SetOwner(this)
        .OnComplete([self, rows] {
            if (!self) return;
            // At 2 the refresh below shows the player's list row again, underneath the moving
            // copy, while the pinned copies stay hidden.
            SetChangeTopIndex(2);
            self->UpdateData(rows);
            engine::Transform& moved = self->playerChangeTop->transform();
            engine::Tweens()
                .Scale(moved, 1.0f, 0.3)
                .SetDelay(0.15)
                .SetOwner(self.Get())
                .OnComplete([self] {
                    if (!self) return;
                    // Must be 0 before ShowPinned below, which otherwise keeps both copies hidden.
                    SetChangeTopIndex(0);
                    self->playerChangeTop->gameObject().SetActive(false);
                    if (DataController* data = DataController::Instance()) {
                        // The new place is saved at the end of the climb, so one cut short leaves
                        // the old place stored.
                        data->LiveopsData().LBTop = self->top;
                        data->SaveData(false);
                    }
                    engine::SetActive(self->goBlock, false);
                    self->scroller->Refresh();
                    self->ShowPinned();
                });
        });
    // The extra 0.45 seconds are the delay of 0.15 and the 0.3 of shrinking back, so the sound
    // falls on the landing.
    co_await engine::WaitForSeconds(time + 0.45);
    race_ui::PlaySound(race_ui::kSoundMoveUp);
}

engine::Routine LeaderboardPanelController::ILoading() {
    return race_ui::LoadRows(&APIController::HasEventRanking,
                             [this](const LeaderboardData* rows) { Init(rows); });
}

// Updates the time once a second and reads LBEndTime anew each round, so a changed end is picked
// up. It stops when the text or the hub is gone or the time is over, leaving the last text
// standing.
engine::Routine LeaderboardPanelController::DisplayTime() {
    while (txtCountDown) {
        LiveopsController* hub = Hub();
        if (!hub) co_return;
        const double left = race_ui::ServerSecondsLeft(hub->LBEndTime);
        if (left < 0) co_return;
        txtCountDown->text = ToolHelper::GetTextTime(left);
        co_await engine::WaitForSeconds(1);
    }
}

void LeaderboardPanelController::OnClickInfo(bool show) {
    race_ui::PlaySound("ui_click");
    engine::SetActive(infoPanel, show);
}

void LeaderboardPanelController::OnClickPlay() {
    OnClose();
}

void LeaderboardPanelController::OnClose() {
    // DelayClose does not have to finish at once, so the flag turns further calls into no-ops.
    if (closing_) return;
    closing_ = true;
    race_ui::DelayClose(*this);
}

// Init shows the button to testers only. Text that is no number is ignored; otherwise the score is
// posted and the panel is filled again from the running data as it stands right after the call.
void LeaderboardPanelController::OnCheat() {
    APIController* api = APIController::Instance();
    if (!api || !ifScore) return;
    const std::optional<int> points = ParseInt(ifScore->text());
    if (!points) return;
    api->PostScore(*points);
    Init(&api->LeaderboardRunningData);
}
