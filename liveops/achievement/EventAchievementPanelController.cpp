/*
 * Builds the achievement event's popup and handles its two kinds of claim. Claiming a finished
 * mission row adds event points, and the points in turn unlock a line of chests that are claimed
 * strictly in order. Spawn creates the widgets once from the configuration, and Start fills them.
 * Each claim changes the saved live-ops state first and then calls UpdateData, which redraws rows,
 * chests and bar from that state, so the saved state and not the widgets decides what can be
 * claimed.
 */
#include "liveops/achievement/EventAchievementPanelController.h"

#include <algorithm>
#include <string>

#include "board/GamePlayController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "core/ui/DisplayItem.h"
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
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "liveops/EventCharacterArt.h"
#include "liveops/EventRewardGrant.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/achievement/AchievementBand.h"
#include "online/APIController.h"
#include "progression/MainMenuState.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{1000, 1760};
constexpr float kRowWidth = 880;
constexpr float kRowHeight = 112;  // eight rows fit the list
constexpr float kRowSpacing = 4;
constexpr float kBarViewWidth = 640;
constexpr float kTrackY = 110;  // the bar above the chests
const Color kInk = Color::Bytes(0x5A, 0x34, 0x1C);
const Color kGrey = Color(0.45f, 0.45f, 0.45f, 1);

// Points at the live record, so writes through it change the player's state. A non-null result
// also proves that DataController::Instance() exists, which the claim code relies on when it
// saves.
LiveopsData* Saved() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

// The static empty list gives the function something lasting to refer to when there is no hub, so
// callers need only test for emptiness.
const std::vector<RewardsThreshold>& Thresholds() {
    static const std::vector<RewardsThreshold> none;
    LiveopsController* hub = LiveopsController::Instance();
    return hub ? hub->EventAchievementConfig.RewardThresholds : none;
}

bool InBoardScene() {
    UIController* hub = UIController::Instance();
    return hub && hub->IsInGameplay;
}

// On the board the task card is refreshed; elsewhere it is the main menu's event notification, if
// the menu is there.
void RefreshCardOrMenu() {
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    if (InBoardScene()) {
        if (strip && strip->EventAchievementTask) strip->EventAchievementTask->UpdateData();
    } else if (MainMenuState* menu = MainMenuState::Current()) {
        menu->CheckEventNotif();
    }
}

void PlaySfx(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void SetWidth(engine::GameObject* object, float width, float height) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->sizeDelta = {width, height};
}

// A bar with a fill that grows from the left by its fill amount.
engine::Image* AddFilledBar(GameObject* parent, Vec2 position, Vec2 size) {
    GameObject* back = engine::CreateUiObject("Bar", parent, {0.5f, 0.5f}, position, size);
    engine::AddImage(back, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // The insets of 5 leave the back visible as a rim. The returned image is the fill, whose
    // fillAmount runs from 0 to 1.
    engine::Image* fill =
        engine::AddImage(engine::CreateStretchedUiObject("Fill", back, {5, 5, 5, 5}),
                         engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Filled);
    fill->raycastTarget = false;
    fill->fillAmount = 0;
    return fill;
}

// The progress bar, claim button and claimed tick all sit at the same spot on the right of the
// row. SetUpData must therefore show just one of them at a time.
EventAchievementElementController* CreateRow(GameObject* content, int id,
                                             EventAchievementPanelController* panel) {
    GameObject* row = engine::CreateUiObject("Mission_" + std::to_string(id), content, {0.5f, 1},
                                             {}, {kRowWidth, kRowHeight});
    engine::AddImage(row, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    auto* element = row->AddComponent<EventAchievementElementController>();
    element->ID = id;
    element->panel = panel;
    // Icons go by pairs of IDs: mission 5 or 6 gets the coin, and 7 and above the gem.
    DisplayItem::Create(row, "Icon", {-kRowWidth / 2 + 70, 0}, {92, 92})
        ->SetUpData(id <= 2   ? "icon_Energy"
                    : id <= 4 ? "icon_209_4_4"
                    : id <= 6 ? "icon_Coin"
                              : "icon_Gem");
    element->txtName = AddBodyText(row, "Name", "", {-40, 22}, {460, 50}, 32);
    GameObject* progress =
        engine::CreateUiObject("Progress", row, {0.5f, 0.5f}, {250, 0}, {260, 100});
    element->imgProgress = AddFilledBar(progress, {0, -18}, {240, 36});
    element->txtCount = AddBodyText(progress, "Count", "", {0, 24}, {240, 44}, 30);
    element->goProgress = progress;
    element->txtReward =
        AddLabel(engine::CreateUiObject("Reward", row, {0.5f, 0.5f}, {-40, -26}, {460, 44}), "", 32,
                 Color::Bytes(0xFF, 0xC8, 0x3A), kInk);
    engine::Button* claim =
        AddLabelledButton(row, "AchievementClaim_" + std::to_string(id),
                          engine::Texts().Get("txt_claim"), ui::kButtonGreen, {250, 0}, {220, 88});
    claim->onClick.Add([element] { element->OnBtnClaimClick(); }, element);
    element->goClaim = &claim->gameObject();
    GameObject* tick = engine::CreateUiObject("Claimed", row, {0.5f, 0.5f}, {250, 0}, {84, 84});
    engine::AddImage(tick, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
    element->goClaimed = tick;
    return element;
}

// The position is measured from the middle of the parent's left edge, so x is the distance along
// the strip.
EventAchievementRewardController* CreateChest(GameObject* parent, const std::string& name,
                                              Vec2 position,
                                              EventAchievementPanelController* panel) {
    GameObject* chest = engine::CreateUiObject(name, parent, {0, 0.5f}, position, {150, 200});
    auto* reward = chest->AddComponent<EventAchievementRewardController>();
    reward->panel = panel;
    // One frame holds the prize's icon and, at its foot, how many it gives;
    // the points it needs show under the frame.
    GameObject* frame = engine::CreateUiObject("Frame", chest, {0.5f, 0.5f}, {0, 2}, {140, 180});
    engine::AddImage(frame, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    reward->displayItem = DisplayItem::Create(chest, "Icon", {0, 24}, {120, 120});
    // The frame made above already serves as the background.
    reward->displayItem->backGround->SetEnabled(false);
    reward->txtAmount =
        AddLabel(engine::CreateUiObject("Amount", chest, {0.5f, 0.5f}, {0, -60}, {120, 40}), "", 32,
                 Color::White(), kInk);
    reward->txtThreshold =
        AddLabel(engine::CreateUiObject("Threshold", chest, {0.5f, 0.5f}, {0, -112}, {140, 44}), "",
                 32, Color::Bytes(0xFF, 0xE6, 0x8A), kInk);
    GameObject* tick = engine::CreateUiObject("Tick", chest, {0.5f, 0.5f}, {40, 0}, {64, 64});
    engine::AddImage(tick, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
    reward->goTick = tick;
    // The claim button covers the whole chest and is created last, so it lies over the icon and
    // labels and takes the tap. It stays hidden until CheckReward finds the chest claimable.
    GameObject* claim =
        engine::CreateUiObject("AchievementChest", chest, {0.5f, 0.5f}, {0, 2}, {170, 200});
    engine::AddImage(claim, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xE6, 0x8A, 0xA0);
    claim->AddComponent<engine::Button>()->onClick.Add([reward] { reward->OnClick(); }, reward);
    claim->SetActive(false);
    reward->goClaim = claim;
    return reward;
}

}  // namespace

// --- mission rows ---

void EventAchievementElementController::SetUpData() {
    // Reads the row's state afresh from the hub. The saved value is the progress so far, or -1
    // once claimed, and that alone picks between tick, claim button and progress bar.
    LiveopsController* hub = LiveopsController::Instance();
    const EventAchievementMission* mission = hub ? hub->GetEventAchievementMission(ID) : nullptr;
    const KeyValue* saved = hub ? hub->GetAchievementSave(ID) : nullptr;
    // A row without a configured mission or a saved entry is hidden, and it can come back on a
    // later refresh.
    gameObject().SetActive(mission && saved);
    if (!mission || !saved) return;
    data = *mission;
    const int v = saved->GetValueToInt();
    const bool claimed = v == -1;
    // Keeps the divisions below from dividing by zero when the configured Count is 0.
    const int count = std::max(data.Count, 1);
    if (goClaimed) goClaimed->SetActive(claimed);
    if (goClaim) goClaim->SetActive(!claimed && v >= data.Count);
    if (goProgress) goProgress->SetActive(!claimed && v < data.Count);
    if (txtReward) txtReward->text = "+" + std::to_string(data.Reward);
    if (txtName) {
        txtName->text =
            engine::Texts().Format("txt_Event_Achievement_Name_" + std::to_string(ID), data.Count);
    }
    if (claimed) {
        if (txtCount)
            txtCount->text = std::to_string(data.Count) + "/" + std::to_string(data.Count);
        Score = kClaimedScore;
        return;
    }
    if (txtCount) txtCount->text = std::to_string(v) + "/" + std::to_string(data.Count);
    const float share = std::clamp(static_cast<float>(v) / count, 0.0f, 1.0f);
    if (engine::Image* bar = imgProgress.Get()) bar->fillAmount = share;
    // UpdateData puts lower scores first, so rows nearer completion rise. With a Reward of 20, 25
    // of 50 scores 20 - 50 = -30, a full row scores -80 and an untouched one 20.
    Score = data.Reward - static_cast<int>(static_cast<double>(v) / count * 100);
}

// The saved progress is tested again here because a visible button proves nothing: OnCheat can
// show it early. A second tap finds "-1" and returns.
void EventAchievementElementController::OnBtnClaimClick() {
    LiveopsController* hub = LiveopsController::Instance();
    LiveopsData* saved = Saved();
    KeyValue* entry = hub ? hub->GetAchievementSave(ID) : nullptr;
    const EventAchievementMission* mission = hub ? hub->GetEventAchievementMission(ID) : nullptr;
    if (!entry || !mission || !saved || entry->Value == "-1" ||
        entry->GetValueToInt() < mission->Count) {
        return;
    }
    // The points and the claimed mark change together before SaveData, so a save cannot hold one
    // without the other.
    saved->AchievementPoint += mission->Reward;
    entry->Value = "-1";
    SetUpData();
    DataController::Instance()->SaveData(true);
    PlaySfx("sfx_collect_experience");
    // The new points may unlock a chest, and the claimed row gets a new place in the list, so the
    // whole panel is redrawn.
    if (panel) panel->UpdateData();
    FirebaseServiceController::TrackingEvenAchievement("completed_mission_" + std::to_string(ID));
    if (MainMenuState* menu = MainMenuState::Current()) menu->CheckEventNotif();
}

void EventAchievementElementController::OnCheat() {
    const KeyValue* saved = LiveopsController::Instance()
                                ? LiveopsController::Instance()->GetAchievementSave(ID)
                                : nullptr;
    // Only the button's visibility changes, not the saved progress; the next SetUpData sets it by
    // progress again.
    if (saved && saved->Value != "-1" && goClaim) goClaim->SetActive(true);
}

// --- threshold chests ---

void EventAchievementRewardController::SetUpData(int chestIndex, const std::string& iconName,
                                                 const std::string& threshold,
                                                 const std::string& amount) {
    // The index must be the chest's place in the threshold list, since CheckReward compares it
    // with the saved count of claimed chests.
    index = chestIndex;
    if (DisplayItem* icon = displayItem.Get()) icon->SetUpData(iconName);
    if (txtThreshold) txtThreshold->text = threshold;
    if (txtAmount) txtAmount->text = amount;
}

// The saved AchievementThreshold counts claimed chests, so it is also the index of the next one.
// With 2 claimed, chests 0 and 1 show ticks, chest 2 is in full colour and claimable once the
// points suffice, and later ones are grey.
void EventAchievementRewardController::CheckReward() {
    const LiveopsData* saved = Saved();
    const auto& steps = Thresholds();
    // The chests are made once in Spawn, so the index is checked against the present list before
    // it is used.
    if (!saved || index >= static_cast<int>(steps.size())) return;
    const int claimed = saved->AchievementThreshold;
    const bool next = index == claimed;
    if (txtAmount) txtAmount->gameObject().SetActive(index >= claimed);
    if (goTick) goTick->SetActive(index < claimed);
    if (goClaim) goClaim->SetActive(next && saved->AchievementPoint >= steps[index].Point);
    DisplayItem* icon = displayItem.Get();
    if (engine::Image* image = icon ? icon->image.Get() : nullptr) {
        image->color = next ? Color::White() : kGrey;
    }
}

// No index is passed on: the panel claims the next threshold, and CheckReward shows the button on
// that chest alone.
void EventAchievementRewardController::OnClick() {
    if (panel) panel->OnClaimThreshold();
}

// --- the panel ---

EventAchievementPanelController* EventAchievementPanelController::Spawn() {
    // Lays out all widgets and wires their handlers, leaving progress and points blank until
    // Start. Chests and rows are created from the configuration as it is now; later refreshes only
    // update them.
    auto& texts = engine::Texts();
    PopupParts popup =
        CreatePopup("EventAchievementPanel", kWindowSize, texts.Get("txt_event_achievement"));
    popup.close->gameObject().SetName("AchievementClose");
    auto* panel = popup.root->AddComponent<EventAchievementPanelController>();
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    GameObject* window = popup.window;

    GameObject* npc = engine::CreateUiObject("NPC", window, {0.5f, 1}, {-330, -230}, {220, 220});
    panel->sgNPC = event_character_art::Create(npc, "cat", 220);
    panel->txtTime =
        AddBodyText(window, "TimeLeft", "", {120, kWindowSize.y / 2 - 190}, {560, 60}, 40);
    panel->txtPoint =
        AddLabel(engine::CreateUiObject("Points", window, {0.5f, 1}, {120, -300}, {560, 70}), "",
                 48, Color::Bytes(0xFF, 0xC8, 0x3A), kInk);

    // The bar: a fixed head showing the points, then a strip of chests that
    // scrolls so the next chest stays in view.
    GameObject* view =
        engine::CreateUiObject("Thresholds", window, {0.5f, 1}, {0, -540}, {kBarViewWidth, 320});
    // The transparent image gives the view a surface for drags that start between the chests,
    // while the mask cuts off what lies outside.
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    GameObject* head = engine::CreateUiObject("Point", view, {0, 0.5f}, {0, kTrackY}, {0, 50});
    // With the pivot on the left edge, a change of width moves only the right end. The head, track
    // and progress bars all depend on this.
    head->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(head, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    panel->goImgPoint = head;
    GameObject* strip = engine::CreateUiObject("Rewards", view, {0, 0.5f}, {}, {kBarWidth, 320});
    strip->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    GameObject* track =
        engine::CreateUiObject("Track", strip, {0, 0.5f}, {0, kTrackY}, {kBarWidth, 50});
    track->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(track, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* progress =
        engine::CreateUiObject("Progress", strip, {0, 0.5f}, {0, kTrackY}, {0, 50});
    progress->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(progress, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    panel->goImgProgress = progress;
    panel->tfRewards = strip;
    // A drag brings in the chests beyond the view.
    auto* chests = view->AddComponent<engine::ScrollView>();
    chests->horizontal = true;
    chests->vertical = false;
    chests->content = strip->GetComponent<engine::RectTransform>();
    // Arrow visibility follows the drag through this listener, while UpdateData calls the same
    // method itself after moving the strip.
    chests->onValueChanged.Add(
        [panel, chests](Vec2) { panel->OnScrollValueChange(chests->normalizedPosition().x, 0); },
        panel);
    panel->chestsScroll = chests;
    // The last chest stays right of the strip whatever the strip shows.
    GameObject* lastHolder = engine::CreateUiObject("LastReward", window, {0.5f, 1},
                                                    {kBarViewWidth / 2 + 85, -540}, {150, 320});
    const auto& steps = Thresholds();
    const int n = static_cast<int>(steps.size());
    // Chests are spaced evenly: of five, the first stands at 1/5 of kChestRowWidth and the fourth
    // at 4/5. The fifth goes into the holder outside the scrolling strip, at 75, the middle of its
    // 150 width. A single threshold uses the holder alone, and an empty list skips the loop, so
    // the division by n never sees zero.
    for (int i = 0; i < n; ++i) {
        EventAchievementRewardController* chest =
            i < n - 1 ? CreateChest(strip, "Chest_" + std::to_string(i + 1),
                                    {kChestRowWidth / n * (i + 1), -19}, panel)
                      : CreateChest(lastHolder, "LastChest", {75, -19}, panel);
        const RewardsThreshold& step = steps[i];
        // Only the first reward's count is shown, even when the step holds several and has the
        // chest icon.
        chest->SetUpData(i, step.Icon(), std::to_string(step.Point),
                         step.Rewards.empty() ? "" : "x" + step.Rewards.front().Value);
        panel->rewardThresholds.push_back(chest);
    }
    // The left arrow has to be added first, because OnScrollValueChange finds the arrows by index.
    // They get no click handler here and only hint that there is more to scroll to.
    for (auto [name, x] : {std::pair{"ArrowLeft", -kBarViewWidth / 2 - 50},
                           std::pair{"ArrowRight", kBarViewWidth / 2 - 30}}) {
        GameObject* arrow = engine::CreateUiObject(name, window, {0.5f, 1}, {x, -520}, {60, 90});
        AddLabel(arrow, x < 0 ? "<" : ">", 70, Color::White(), kInk);
        panel->goArrows.emplace_back(arrow);
    }

    // The list is 900 by 940 units. Eight rows need 8 * (112 + 4) = 928, so they fit without
    // scrolling.
    const Vec2 rowsSize{kRowWidth + 20, kWindowSize.y - 820};
    GameObject* rows = engine::CreateUiObject("Rows", window, {0.5f, 0.5f}, {0, -305}, rowsSize);
    rows->AddComponent<engine::Image>()->color = Color::Clear();
    rows->AddComponent<engine::RectMask>();
    auto* scroll = rows->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", rows);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchored across the parent's top edge, the content takes its full width and grows downwards.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    scroll->content = rect;
    panel->rowsContent = content;
    if (LiveopsController* hub = LiveopsController::Instance()) {
        // Rows are created in configuration order; UpdateData arranges them by score.
        for (const EventAchievementMission& mission : hub->EventAchievementConfig.Missions) {
            panel->EventAchievementElements.push_back(CreateRow(content, mission.ID, panel));
        }
    }
    // A width of 0 means no difference from the parent, given the anchors. The height counts every
    // row made, including those SetUpData hides.
    rect->sizeDelta = {0, panel->EventAchievementElements.size() * (kRowHeight + kRowSpacing)};

    panel->AddInfoBox(window, "Achievement", "txt_event_achievement_intro",
                      {kWindowSize.x / 2 - 90, kWindowSize.y / 2 - 190});
    engine::Button* cheat =
        AddLabelledButton(window, "AchievementCheat", "Cheat", ui::kButtonOrange,
                          {-330, -kWindowSize.y / 2 + 70}, {220, 90});
    cheat->onClick.Add([panel] { panel->OnCheat(); }, panel);
    panel->goCheat = &cheat->gameObject();
    AddLabelledButton(window, "AchievementPlay", texts.Get("txt_play"), ui::kButtonGreen,
                      {0, -kWindowSize.y / 2 + 70}, {300, 100})
        ->onClick.Add([panel] { panel->OnClickPlay(); }, panel);
    return panel;
}

void EventAchievementPanelController::Start() {
    APIController* api = APIController::Instance();
    // Shown to testers only; without an APIController it stays hidden.
    if (goCheat) goCheat->SetActive(api && api->isTester);
    UpdateData();
    EventPrizePanel::Start();
    LiveopsController* hub = LiveopsController::Instance();
    LiveopsData* saved = Saved();
    if (hub && saved && hub->IsInAchievementEvent && !saved->IsShowAchievementTut) {
        // The first visit opens the event's explanation.
        saved->IsShowAchievementTut = true;
        OnClickInfo(true);
        DataController::Instance()->SaveData(true);
    }
}

DateTime EventAchievementPanelController::EndTime(const LiveopsController& hub) const {
    return hub.AchievementEndTime;
}

// Redraws everything from the saved state, so it can be called after any change. Rows must be set
// up before the sort, because that is where their scores are worked out.
void EventAchievementPanelController::UpdateData() {
    LiveopsController* hub = LiveopsController::Instance();
    LiveopsData* saved = Saved();
    const auto& steps = Thresholds();
    // The code below takes the last step and divides by their number, so an empty list has to stop
    // here.
    if (!hub || !saved || steps.empty()) return;
    for (EventAchievementElementController* row : EventAchievementElements) row->SetUpData();
    // A copy is sorted, which leaves EventAchievementElements in configuration order. The stable
    // sort then keeps that order among equal scores at each refresh.
    std::vector<EventAchievementElementController*> order = EventAchievementElements;
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->Score < b->Score; });
    // Moving each row to the end in turn leaves the siblings in sorted order, the lowest score on
    // top.
    for (EventAchievementElementController* row : order) row->gameObject().SetAsLastSibling();
    for (EventAchievementRewardController* chest : rewardThresholds) chest->CheckReward();

    const int n = static_cast<int>(steps.size());
    const int p = saved->AchievementPoint;
    const float a = kBarWidth / n;
    const AchievementBand band = FindAchievementBand(steps, p);
    if (p < steps.back().Point) {
        // Each band takes an equal share `a` of the bar, however many points it spans. With steps
        // 100, 250, 500 and 300 points, band 2 is filled by 50 / 250, so the width is 2a + 39 +
        // 0.2a.
        const float part = band.need >= 1 ? static_cast<float>(band.have) / band.need * a : 0;
        if (goImgProgress) goImgProgress->SetActive(true);
        SetWidth(goImgProgress.Get(), a * band.step + 39 + part, 50);
        // With no points yet the head shrinks to nothing.
        SetWidth(goImgPoint.Get(), p != 0 ? kPointWidth : 0, 50);
    } else {
        // Once the last threshold is reached, the strip's own fill is hidden and the widened head
        // stands for the full bar.
        if (goImgProgress) goImgProgress->SetActive(false);
        SetWidth(goImgPoint.Get(), kFullPointWidth, 50);
    }
    const int claimed = saved->AchievementThreshold;
    if (engine::ScrollView* chests = chestsScroll.Get()) {
        chests->StopMovement();
        // A negative x moves the strip to the left. After 3 claims it shifts by 2a + 85, while 0
        // and 1 claims both give 85. Movement left over from a drag is stopped first so that it
        // cannot carry the strip on.
        chests->SetContentPosition({-a * std::max(claimed - 1, 0) - 85, 0});
    }
    // The arrows are set from the share of claimed chests. Of 5, none claimed gives 0, two give
    // 0.5, and all five give 1.25, cut to 1. A single chest would divide by zero, so it uses 0.
    OnScrollValueChange(n > 1 ? std::clamp(static_cast<float>(claimed) / (n - 1), 0.0f, 1.0f) : 0,
                        0);
    if (txtPoint) txtPoint->text = std::to_string(p) + "/" + std::to_string(steps.back().Point);
    if (InBoardScene()) RefreshCardOrMenu();
    if (engine::SkeletonAnimation* npc = sgNPC.Get()) {
        // The cat smiles when the hub reports something done or ended, or when the points reach
        // the next chest. The clamp matters once all chests are claimed, as the count then equals
        // n, one past the last step.
        const bool smile = hub->CheckAchievementDone() || hub->IsEndAchievement() ||
                           p >= steps[std::clamp(claimed, 0, n - 1)].Point;
        const char* clip = smile ? "smile" : "idle";
        // Setting the same clip again would restart it at every refresh.
        if (npc->CurrentAnimation() != clip) npc->SetAnimation(clip, true);
    }
}

void EventAchievementPanelController::OnClaimThreshold() {
    LiveopsData* saved = Saved();
    const auto& steps = Thresholds();
    if (!saved) return;
    // Each call claims one chest, so points that cover several thresholds take one tap for each.
    const int next = saved->AchievementThreshold;
    // Only the next threshold, and only once the points reach it.
    if (next < 0 || next >= static_cast<int>(steps.size()) ||
        saved->AchievementPoint < steps[next].Point) {
        return;
    }
    // The count goes up before the rewards are granted, so anything that reads the state during
    // the grant already sees this chest as claimed.
    saved->AchievementThreshold = next + 1;
    GrantEventRewards(steps[next].Rewards, "achievement");
    ShowEventRewards(steps[next].Rewards);
    PlaySfx("sfx_reward_item");
    // Reported numbers start at 1: the chest with index 0 is "completed_threshold_1".
    FirebaseServiceController::TrackingEvenAchievement("completed_threshold_" +
                                                       std::to_string(next + 1));
    UpdateData();
    // UpdateData refreshes outside the panel only on the board, so this call is what updates the
    // main menu.
    RefreshCardOrMenu();
    APIController::CounterLogEvent({"event_point_" + std::to_string(next + 1), 1},
                                   static_cast<int>(APIController::CounterEventGroup::Achievement));
}

void EventAchievementPanelController::OnScrollValueChange(float x, float) {
    // Spawn adds the scroll listener before it makes the arrows, so a call may come while the list
    // is still empty.
    if (goArrows.size() < 2) return;
    // Positions within 0.01 of either end count as the end. At 0 only the right arrow shows, at
    // 0.5 both, at 1 only the left.
    const bool atStart = x <= 0.01f;
    if (goArrows[0]) goArrows[0]->SetActive(!atStart);
    if (goArrows[1]) goArrows[1]->SetActive(atStart || x < 0.99f);
}

void EventAchievementPanelController::OnCheat() {
    for (EventAchievementElementController* row : EventAchievementElements) row->OnCheat();
}
