/*
 * Builds and runs the level popup, which opens on one of three views: a milestone claim, a
 * level-up celebration or plain task progress. Spawn creates both view trees and hands their
 * references to the panel, and Start then picks the view from the player's level, the level's
 * record and the current day. Button presses come back through weak references and end in
 * DoLevelUp, GrantMilestone or OnHide. Two flags, claimed_ and adShowing_, are shared by the claim
 * paths so that one popup pays out once. A tutorial message can lift the play button onto a canvas
 * of its own, which the panel must then destroy itself.
 */
#include "progression/PanelLevelController.h"

#include <algorithm>
#include <cmath>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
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
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "online/APIController.h"
#include "progression/MainMenuState.h"
#include "progression/TaskIconArt.h"
#include "progression/UIController.h"
#include "restaurant/tutorial/TutorialLocationFocus.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{960, 1560};
constexpr Vec2 kRewardCell{190, 230};
constexpr float kBarWidth = 620;
// With the row's spacing of 16, five dots take 5 * 96 + 4 * 16 = 544 of the 600 wide strip, while
// six would need 656.
constexpr Vec2 kDotSize{96, 96};
constexpr float kStripWidth = 600;
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kGold = Color::Bytes(0xFF, 0xC8, 0x3A);

// The popup's two pops: up to a size and back within half a second.
void Pop(GameObject* object, float peak) {
    // A null object is ignored, so callers can pass a reference's Get() unchecked. The scale is
    // put back to 1 before the sequence starts, so a pop does not build on whatever scale the
    // object had.
    if (!object) return;
    object->SetActive(true);
    engine::Transform& t = object->transform();
    t.localScale = {1, 1};
    engine::Tweens()
        .NewSequence()
        .Append(engine::Tweens().Scale(t, peak, 0.25))
        .Append(engine::Tweens().Scale(t, 1.0f, 0.25));
}

engine::Button* AddButton(GameObject* parent, const std::string& name, const std::string& label,
                          const char* sprite, Vec2 at, Vec2 size) {
    return AddLabelledButton(parent, name, label, sprite, at, size);
}

GameObject* AddRow(GameObject* parent, const std::string& name, Vec2 at, float width,
                   float spacing) {
    // The row is as tall as a reward cell, so changing kRewardCell changes the rows with it.
    GameObject* row =
        engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, {width, kRewardCell.y});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    return row;
}

// One reward: its icon over a light frame and its name below.
void AddRewardCell(GameObject* row, const KeyValue& reward, bool nativeSize) {
    GameObject* cell =
        engine::CreateUiObject("Reward_" + reward.Key, row, {0.5f, 0.5f}, {}, kRewardCell);
    engine::AddImage(cell, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xFF, 0xF3, 0xDC);
    GameObject* icon = engine::CreateUiObject("Icon", cell, {0.5f, 0.5f}, {0, 30}, {130, 130});
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* display = icon->AddComponent<DisplayItem>();
    display->image = image;
    // The texture comes from the reward's key, "icon_" plus the key, just as the label below uses
    // "name_" plus the key. A new reward id therefore needs both entries.
    display->SetUpData("icon_" + reward.Key, "", nativeSize);
    // The box is set again after the art is loaded, so the icon ends at 130 by 130 whatever native
    // sizing did to it.
    if (nativeSize) icon->GetComponent<engine::RectTransform>()->SetSize({130, 130});
    AddLabel(engine::CreateUiObject("Name", cell, {0.5f, 0}, {0, 34}, {kRewardCell.x - 10, 56}),
             engine::Texts().Get("name_" + reward.Key), 28, Color::White(), kOutline);
    // The value is compared as text, so exactly "1" shows no count, while "5" gives "x5".
    if (reward.Value != "1") {
        AddLabel(engine::CreateUiObject("Count", cell, {1, 1}, {-34, -30}, {70, 50}),
                 "x" + reward.Value, 34, Color::White(), kOutline);
    }
}

MileStoneItemController* AddDot(GameObject* parent, int level) {
    GameObject* dot =
        engine::CreateUiObject("Day_" + std::to_string(level), parent, {0.5f, 0.5f}, {}, kDotSize);
    engine::AddImage(dot, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0xFF, 0xE9, 0xC4);
    AddLabel(engine::CreateStretchedUiObject("Level", dot), std::to_string(level), 38,
             Color::White(), kOutline);
    auto* item = dot->AddComponent<MileStoneItemController>();
    // Makes one hidden overlay of the dot. All three start hidden, and
    // MileStoneItemController::SetUpData later turns on the one that fits the day's status.
    auto mark = [dot](const std::string& name, const char* sprite, Color tint, Vec2 at, Vec2 size) {
        GameObject* m = engine::CreateUiObject(name, dot, {0.5f, 0.5f}, at, size);
        engine::Image* image = engine::AddImage(m, engine::art::kUiAtlas, sprite);
        image->color = tint;
        image->raycastTarget = false;
        m->SetActive(false);
        return m;
    };
    item->GoTick = mark("Tick", ui::kCheck, Color::Bytes(0x4C, 0xC2, 0x4C), {26, -26}, {56, 56});
    item->GoCurrent = mark("Current", ui::kGlow, Color::Bytes(0xFF, 0xE6, 0x8A), {}, {150, 150});
    // The glow is larger than the dot (150 against 96), so it goes first among the children to be
    // drawn behind the level number instead of over it.
    item->GoCurrent->SetSiblingIndex(0);
    item->GoLock = mark("Lock", ui::kClock, Color::Bytes(0x8C, 0x7B, 0x6B, 0xB0), {}, {88, 88});
    return item;
}

// The celebration behind the level-up: a sunburst that grows in, then turns
// and breathes.
engine::SkeletonAnimation* AddSunburst(GameObject* parent) {
    GameObject* burst =
        engine::CreateUiObject("LevelUpBurst", parent, {0.5f, 0.5f}, {0, 380}, {620, 620});
    engine::Image* glow = engine::AddImage(burst, engine::art::kUiAtlas, ui::kGlow);
    glow->color = Color::Bytes(0xFF, 0xD8, 0x5A);
    glow->raycastTarget = false;
    GameObject* star = engine::CreateUiObject("Star", burst, {0.5f, 0.5f}, {}, {300, 300});
    engine::AddImage(star, engine::art::kUiAtlas, ui::kSparkle)->raycastTarget = false;
    auto* skeleton = burst->AddComponent<engine::SkeletonAnimation>();
    engine::Transform* pose = &burst->transform();
    engine::Transform* spin = &star->transform();
    // The burst reaches full size after 0.6 seconds, since k is t / 0.6 capped at 1: at t = 0.3 it
    // is half size. For the rest of the clip only the star keeps turning.
    skeleton->AddClip({"appear", 3.33f, {}, [pose, spin](float t) {
                           const float k = std::min(1.0f, t / 0.6f);
                           pose->localScale = {k, k};
                           spin->localRotation = -120 * t;
                       }});
    // Both motions close on themselves so the loop shows no jump: over the 4 seconds the sine runs
    // one full period, from scale 1 back to 1, and the star turns 90 * 4 = 360 degrees.
    skeleton->AddClip({"idle", 4.0f, {}, [pose, spin](float t) {
                           const float breath = 1 + 0.05f * std::sin(t / 4.0f * 2 * 3.14159f);
                           pose->localScale = {breath, breath};
                           spin->localRotation = -90 * t;
                       }});
    return skeleton;
}

// Builds the view shared by plain progress and the milestone claim. LevelInfo and MileStone sit at
// the same spot, {0, 170}, so only one of them may be visible at a time; ShowLevel and
// ShowMilestone see to that.
void BuildLevelView(GameObject* window, PanelLevelController& panel) {
    GameObject* level = engine::CreateStretchedUiObject("Level", window);
    panel.goLevel = level;
    GameObject* iconHolder =
        engine::CreateUiObject("LevelIcon", level, {0.5f, 0.5f}, {0, 480}, {300, 300});
    engine::Image* shine = engine::AddImage(iconHolder, engine::art::kUiAtlas, ui::kGlow);
    shine->color = Color::Bytes(0xFF, 0xE6, 0x8A);
    shine->raycastTarget = false;
    GameObject* icon = engine::CreateUiObject("Icon", iconHolder, {0.5f, 0.5f}, {}, {240, 240});
    panel.imgLevelIcon = icon->AddComponent<engine::Image>();
    panel.imgLevelIcon->raycastTarget = false;
    panel.txtLevelName =
        AddLabel(engine::CreateUiObject("LevelName", level, {0.5f, 0.5f}, {0, 290}, {820, 80}), "",
                 56, kGold, kOutline);

    GameObject* info =
        engine::CreateUiObject("LevelInfo", level, {0.5f, 0.5f}, {0, 170}, {kBarWidth + 160, 110});
    panel.GoLevelInfo = info;
    GameObject* badge = engine::CreateUiObject("LevelBadge", info, {0, 0.5f}, {55, 0}, {110, 110});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0x4C, 0x9A, 0xE8);
    panel.txtLevel =
        AddLabel(engine::CreateStretchedUiObject("Text", badge), "", 48, Color::White(), kOutline);
    // The bar starts just right of the 110 wide badge: its centre is at 120 + 310 = 430 from the
    // left edge of the info row, so it spans 120 to 740 of the row's 780.
    GameObject* bar = engine::CreateUiObject("Progress", info, {0, 0.5f}, {120 + kBarWidth / 2, 0},
                                             {kBarWidth, 64});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced);
    GameObject* fill =
        engine::CreateUiObject("Fill", bar, {0, 0.5f}, {kBarWidth / 2, 0}, {kBarWidth - 12, 52});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // The pivot is on the left edge so that ShowLevel can change the width alone and the fill
    // grows to the right. The position below is set after the pivot and puts that edge 6 units
    // inside the bar, at -310 + 6 = -304.
    fillRect->pivot = {0, 0.5f};
    fill->transform().localPosition = {-kBarWidth / 2 + 6, 0};
    panel.imgProgressBar =
        engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced);
    // The width of a full bar, 620 - 12 = 608, which leaves 6 units free at each end. ShowLevel
    // scales this value, so it must match the size given to the fill above.
    panel.progressBarWidth = kBarWidth - 12;
    panel.txtEXP =
        AddLabel(engine::CreateStretchedUiObject("Exp", bar), "", 40, Color::White(), kOutline);

    GameObject* milestone =
        engine::CreateUiObject("MileStone", level, {0.5f, 0.5f}, {0, 170}, {860, 110});
    panel.GoMileStone = milestone;
    panel.txtMilestoneTitle = AddBodyText(milestone, "MilestoneTitle", "", {}, {860, 100}, 46);

    GameObject* rewardsTitle =
        engine::CreateUiObject("RewardsTitle", level, {0.5f, 0.5f}, {0, 60}, {600, 60});
    AddLabel(rewardsTitle, engine::Texts().Get("txt_rewards"), 40, kBrown, Color::Clear());
    panel.Contain = AddRow(level, "Rewards", {0, -90}, 860, 18);

    GameObject* strip =
        engine::CreateUiObject("MilestoneReward", level, {0.5f, 0.5f}, {0, -370}, {880, 230});
    engine::AddImage(strip, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xF6, 0xE2, 0xC0);
    panel.GoMilestoneReward = strip;
    panel.txtDay = AddLabel(engine::CreateUiObject("Day", strip, {0, 1}, {140, -40}, {240, 60}), "",
                            40, kBrown, Color::Clear());
    // The dots span 40 to 640 from the strip's left edge. The claim button, centred 320 right of
    // the middle of the 880 wide strip, spans 660 to 860, so the two stay 20 apart.
    GameObject* dots = engine::CreateUiObject("Days", strip, {0, 0.5f}, {40 + kStripWidth / 2, -20},
                                              {kStripWidth, kDotSize.y});
    auto* dotRow = dots->AddComponent<engine::HorizontalLayoutGroup>();
    dotRow->spacing = 16;
    dotRow->childAlignment = engine::TextAnchor::MiddleCenter;
    panel.mlContain = dots;
    // The click handlers hold a weak reference and test it, so a click that arrives after the
    // panel is gone does nothing.
    engine::Ref<PanelLevelController> self = &panel;
    engine::Button* claim = AddButton(strip, "BtnMilestonReward", engine::Texts().Get("txt_claim"),
                                      ui::kButtonGreen, {320, -20}, {200, 110});
    claim->onClick.Add([self] {
        if (self) self->OnBtnClaimMilestoneClick();
    });
    panel.BtnMilestonReward = &claim->gameObject();
    // The grey twin has the same place and size as the claim button but no click handler.
    // SetUpDayStrip shows one of the two, so a day that is not finished cannot be claimed from the
    // strip.
    GameObject* grey = engine::CreateUiObject("GrayBtnMilestonReward", strip, {0.5f, 0.5f},
                                              {320, -20}, {200, 110});
    engine::AddImage(grey, engine::art::kUiAtlas, ui::kButtonGrey, engine::Image::Type::Sliced);
    AddLabel(engine::CreateStretchedUiObject("Label", grey, {0, 0, 0, 10}),
             engine::Texts().Get("txt_claim"), 44, Color::White(), kOutline);
    panel.GrayBtnMilestonReward = grey;
    // This button is a child of the milestone group, so it appears and disappears with it and
    // needs no switch of its own. Its offset counts from the group: 170 - 640 puts it at -470 in
    // the level view.
    engine::Button* twice =
        AddButton(milestone, "BtnMilestonRewardx2", engine::Texts().Get("txt_claim_x2"),
                  ui::kButtonOrange, {0, -640}, {420, 140});
    twice->onClick.Add([self] {
        if (self) self->OnBtnClaimMilestoneX2Click();
    });

    engine::Button* play = AddButton(level, "BtnPlay", engine::Texts().Get("txt_play"),
                                     ui::kButtonGreen, {0, -620}, {420, 150});
    play->onClick.Add([self] {
        if (self) self->OnBtnPlayMergeClick();
    });
    panel.GoBtnPlay = &play->gameObject();
}

void BuildLevelUpView(GameObject* window, PanelLevelController& panel) {
    GameObject* levelUp = engine::CreateStretchedUiObject("LevelUp", window);
    // The view stays hidden until ILevelUp swaps it in for the level view.
    levelUp->SetActive(false);
    panel.goLevelUp = levelUp;
    panel.sgLevelUp = AddSunburst(levelUp);
    panel.txtLevelUp =
        AddLabel(engine::CreateUiObject("NewLevel", levelUp, {0.5f, 0.5f}, {0, 380}, {300, 200}),
                 "", 150, Color::White(), kOutline);
    // The title: its ribbon, the star over it, and two wings that open out.
    GameObject* ribbon =
        engine::CreateUiObject("LevelUpTitle", levelUp, {0.5f, 0.5f}, {0, 130}, {600, 120});
    engine::AddImage(ribbon, engine::art::kUiAtlas, ui::kHeader, engine::Image::Type::Sliced);
    AddLabel(engine::CreateStretchedUiObject("Text", ribbon, {0, 0, 0, 12}),
             engine::Texts().Get("txt_level_up"), 64, Color::White(), kOutline);
    GameObject* star =
        engine::CreateUiObject("TitleStar", levelUp, {0.5f, 0.5f}, {0, 215}, {110, 110});
    engine::AddImage(star, engine::art::kUiAtlas, ui::kSparkle)->color = kGold;
    GameObject* leftWing =
        engine::CreateUiObject("TitleWingRight", levelUp, {0.5f, 0.5f}, {0, 130}, {90, 90});
    engine::AddImage(leftWing, engine::art::kUiAtlas, ui::kSparkle)->color = kGold;
    GameObject* rightWing =
        engine::CreateUiObject("TitleWingLeft", levelUp, {0.5f, 0.5f}, {0, 130}, {90, 90});
    engine::AddImage(rightWing, engine::art::kUiAtlas, ui::kSparkle)->color = kGold;
    // The order matters, since ILevelUp picks the pieces by index: 0 is the ribbon, 1 the star
    // that pops, and 2 and 3 the wings that slide to x = 300 and x = -300. Both wings start at x =
    // 0, behind which the ribbon lies.
    panel.goTitleLevelUps = {ribbon, star, leftWing, rightWing};
    for (auto& piece : panel.goTitleLevelUps) piece->SetActive(piece.Get() != ribbon);
    panel.tfContainLevelUp = AddRow(levelUp, "LevelUpRewards", {0, -110}, 860, 18);
    panel.tfContainLevelUp->SetActive(false);

    engine::Ref<PanelLevelController> self = &panel;
    engine::Button* twice = AddButton(levelUp, "BtnLevelUpx2", engine::Texts().Get("txt_claim_x2"),
                                      ui::kButtonOrange, {0, -400}, {460, 150});
    twice->onClick.Add([self] {
        if (self) self->OnBtnLevelUpx2Click();
    });
    panel.goLevelUpAds = &twice->gameObject();
    engine::Button* claim = AddButton(levelUp, "BtnLevelUp", engine::Texts().Get("txt_claim"),
                                      ui::kButtonGreen, {0, -580}, {420, 140});
    claim->onClick.Add([self] {
        if (self) self->OnBtnLevelUpClick();
    });
    panel.goLevelUpNoAds = &claim->gameObject();
}

// The result can be null, and the callers in this popup test it or fall back to a default such as
// level 0.
DataController* Data() {
    return DataController::Instance();
}

}  // namespace

// --- a day dot ---

void MileStoneItemController::SetUpData(int status) {
    // Each mark is switched by its own comparison, so at most one shows, and a dot can be given a
    // new status without clearing the old one first.
    engine::SetActive(GoTick, status == kPassed);
    engine::SetActive(GoCurrent, status == kCurrent);
    engine::SetActive(GoLock, status == kLocked);
}

// --- the popup ---

PanelLevelController* PanelLevelController::Spawn() {
    // The popup gets an empty title because the view chosen in Start writes it. Both builders run
    // here, so the references Start relies on are filled in before it uses them.
    PopupParts popup = CreatePopup("PanelLevel", kWindowSize, "");
    auto* panel = popup.root->AddComponent<PanelLevelController>();
    panel->txtLevelTitle = popup.title;
    BuildLevelView(popup.window, *panel);
    BuildLevelUpView(popup.window, *panel);
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    return panel;
}

void PanelLevelController::Start() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnTutorialFocus, this);
        // Remembers that the subscription was made, so OnDestroy removes it only if Start got this
        // far and found a bus.
        subscribed_ = true;
    }
    // OnHide brings the banner back when the popup is closed.
    if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
    DataController* data = Data();
    if (!data) return;
    const int level = data->Level();
    const PlayerLevelData* record = data->GetPlayerLevelData(level);
    const MilestonesData* day = data->GetCurrentMilestonesData();

    bool allPassed = false;
    // This has to come before the choice of view, because it also works out allPassed. A finished
    // day wins over a finished level: the milestone is shown and the level check below is not
    // reached.
    SetUpDayStrip(day, allPassed);
    engine::SetActive(GoLevelInfo, false);
    // Both level-up buttons stay hidden until ILevelUp pops them in, so the reward cannot be
    // claimed while the celebration is still unfolding.
    engine::SetActive(goLevelUpAds, false);
    engine::SetActive(goLevelUpNoAds, false);
    if (allPassed && day) {
        ShowMilestone(*day);
        return;
    }
    int done = 0;
    const int required = record ? static_cast<int>(record->TaskRequire.size()) : 0;
    if (record) {
        done = static_cast<int>(
            std::count_if(record->TaskRequire.begin(), record->TaskRequire.end(),
                          [data](const std::string& id) { return data->IsDoneTask(id); }));
    }
    // A level that requires no task is done; one without a record never is.
    if (record && done == required) {
        StartRoutine(ILevelUp(*record));
        return;
    }
    ShowLevel(record, done, required);
}

void PanelLevelController::OnDestroy() {
    // The canvas made in Handle is not part of the popup's tree, so it would outlive the popup,
    // with the play button still on it, if it were not destroyed here. This comes before the early
    // return because it does not depend on the subscription.
    if (GameObject* layer = playLayer_.Get()) engine::Object::Destroy(layer);
    if (!subscribed_) return;
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnTutorialFocus, this);
    }
}

void PanelLevelController::SetUpDayStrip(const MilestonesData* day, bool& allPassed) {
    DataController* data = Data();
    const int level = data ? data->Level() : 0;
    if (engine::Text* text = txtDay.Get()) {
        text->text = engine::Texts().Format("txt_day", data ? data->GetGameData().Day : 0);
    }
    engine::SetActive(GoMilestoneReward, true);
    // Starts true when there is a day and is cleared by the first level not yet passed. With
    // levels 3, 4 and 5 required and the player at 5, the dots are passed, passed and current, so
    // the day is still open; at 6 it can be claimed. A day that lists no levels counts as passed,
    // and a missing day never does.
    allPassed = day != nullptr;
    if (day) {
        for (int L : day->LevelRequire) {
            const int status = L < level    ? MileStoneItemController::kPassed
                               : L == level ? MileStoneItemController::kCurrent
                                            : MileStoneItemController::kLocked;
            AddDot(mlContain.Get(), L)->SetUpData(status);
            allPassed = allPassed && L < level;
        }
        if (GameObject* dots = mlContain.Get()) {
            if (auto* row = dots->GetComponent<engine::HorizontalLayoutGroup>()) {
                // A short row keeps its dots together in the middle; only a row with more than
                // kDotsBeforeStretch dots spreads over the strip.
                row->expandChildren =
                    static_cast<int>(day->LevelRequire.size()) > kDotsBeforeStretch;
            }
        }
    }
    engine::SetActive(BtnMilestonReward, allPassed);
    engine::SetActive(GrayBtnMilestonReward, !allPassed);
}

void PanelLevelController::ShowMilestone(const MilestonesData& day) {
    auto& texts = engine::Texts();
    engine::SetActive(GoMileStone, true);
    ShowRewards(Contain.Get(), day.Rewards, true);
    if (engine::Text* title = txtMilestoneTitle.Get()) {
        title->gameObject().SetActive(true);
        title->text = texts.Format("txt_milestone_title", day.ID);
    }
    if (engine::Text* title = txtLevelTitle.Get()) title->text = texts.Format("txt_day", day.ID);
    if (engine::Text* name = txtLevelName.Get()) {
        name->text = texts.Get("name_day_" + std::to_string(day.ID));
    }
    // There is nothing to play for here, so the play button gives way to the claim buttons. Level
    // info is already hidden, as Start turns it off before choosing a view.
    engine::SetActive(GoBtnPlay, false);
    ShowIcon(day.IconID);
}

// The record may be null: the popup then shows 0/0, an empty bar and no rewards, and leaves the
// icon as it was.
void PanelLevelController::ShowLevel(const PlayerLevelData* record, int done, int required) {
    auto& texts = engine::Texts();
    DataController* data = Data();
    const int level = data ? data->Level() : 0;
    engine::SetActive(GoLevelInfo, true);
    if (engine::Text* title = txtLevelTitle.Get()) {
        // Falls back to plain English text when the table has no entry for the title.
        title->text = texts.Has("txt_player_level") ? texts.Format("txt_player_level", level)
                                                    : "Level " + std::to_string(level);
    }
    if (engine::Text* title = txtMilestoneTitle.Get()) title->gameObject().SetActive(false);
    if (engine::Text* name = txtLevelName.Get()) {
        name->text = texts.Get("name_level_" + std::to_string(level));
        name->gameObject().SetActive(true);
    }
    engine::SetActive(GoMileStone, false);
    // The test avoids dividing by zero for a level without tasks. With 2 of 5 tasks done the share
    // is 0.4, which makes the fill 608 * 0.4 = 243.2 wide.
    const float share = required > 0 ? static_cast<float>(done) / required : 0.0f;
    if (engine::Image* bar = imgProgressBar.Get()) {
        auto* rect = bar->gameObject().GetComponent<engine::RectTransform>();
        rect->SetSize({progressBarWidth * share, rect->size().y});
        // At a share of zero the fill is hidden as a whole rather than drawn with no width.
        bar->gameObject().SetActive(share > 0);
    }
    if (engine::Text* text = txtLevel.Get()) text->text = std::to_string(level);
    if (engine::Text* text = txtEXP.Get()) {
        text->text = std::to_string(done) + "/" + std::to_string(required);
    }
    ShowRewards(Contain.Get(), record ? record->Rewards : std::vector<KeyValue>{}, true);
    if (record) ShowIcon(record->IconID);
}

// Replaces what the container holds, with one cell for each entry in list order. An empty list
// leaves just the cleared container.
void PanelLevelController::ShowRewards(GameObject* container, const std::vector<KeyValue>& rewards,
                                       bool nativeSize) {
    if (!container) return;
    for (auto& child : container->children()) engine::Object::Destroy(child.get());
    for (const KeyValue& reward : rewards) AddRewardCell(container, reward, nativeSize);
}

void PanelLevelController::ShowIcon(const std::string& iconId) {
    if (engine::Image* icon = imgLevelIcon.Get()) task_icon_art::Show(*icon, iconId);
}

// Plays the celebration in steps: the title at 2.2 seconds, the rewards at 2.7, the first button
// at 3.2 and, when there are two, the second at 3.4. The record is taken by value because the
// routine outlives the call that starts it, so it keeps its own copy across the waits.
engine::Routine PanelLevelController::ILevelUp(PlayerLevelData pld) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("sfx_lv_up");
    engine::SetActive(goLevel, false);
    engine::SetActive(goLevelUp, true);
    DataController* data = Data();
    const int level = data ? data->Level() : pld.Level;
    // The big number is the level being reached, while the popup's title below still names the one
    // just completed: at level 4 they read 5 and 4.
    if (engine::Text* text = txtLevelUp.Get()) text->text = std::to_string(level + 1);
    if (engine::SkeletonAnimation* burst = sgLevelUp.Get()) {
        burst->SetAnimation("appear", false);
        // The idle clip is queued behind the first one and loops for as long as the view stays
        // open.
        burst->AddAnimation("idle", true, 0);
    }
    if (engine::Text* title = txtLevelTitle.Get()) {
        title->text = engine::Texts().Format("txt_player_level", level);
    }
    ShowRewards(tfContainLevelUp.Get(), pld.Rewards, false);
    // Starts at 1 because the ribbon at index 0 is already hidden by BuildLevelUpView.
    for (size_t piece = 1; piece < goTitleLevelUps.size(); ++piece) {
        engine::SetActive(goTitleLevelUps[piece], false);
    }
    co_await engine::WaitForSeconds(2.2);

    engine::SetActive(goTitleLevelUps[0], true);
    Pop(goTitleLevelUps[1].Get(), 1.3f);
    for (auto [piece, x] : {std::pair{2, 300.0f}, std::pair{3, -300.0f}}) {
        if (GameObject* wing = goTitleLevelUps[piece].Get()) {
            wing->SetActive(true);
            engine::Tweens().MoveLocal(wing->transform(), {x, wing->transform().localPosition.y},
                                       0.25);
        }
    }
    // A pop lasts 0.25 + 0.25 seconds, so this wait lets the title settle before the rewards
    // appear.
    co_await engine::WaitForSeconds(0.5);

    Pop(tfContainLevelUp.Get(), 1.3f);
    co_await engine::WaitForSeconds(0.5);

    // Below this level the doubled claim is not offered: the plain button comes alone, moved
    // slightly down from -580 to -600.
    if (level < kAdClaimFromLevel) {
        if (GameObject* claim = goLevelUpNoAds.Get()) claim->transform().localPosition = {0, -600};
        Pop(goLevelUpNoAds.Get(), 1.1f);
        co_return;
    }
    Pop(goLevelUpAds.Get(), 1.1f);
    co_await engine::WaitForSeconds(0.2);
    Pop(goLevelUpNoAds.Get(), 1.1f);
}

void PanelLevelController::OnBtnLevelUpClick() {
    if (claimed_ || adShowing_) return;
    // Blocks further presses while an interstitial may be covering the popup.
    claimed_ = true;
    AdsController* ads = AdsController::Instance();
    if (ads) ads->currentDoneLevelCount += 1;
    // Sets the factor back to single before leaving, so a 2 from an earlier doubled claim does not
    // carry over.
    if (DataController* data = Data()) data->x2Rewards = 1;
    engine::Ref<PanelLevelController> self = this;
    auto levelUp = [self] {
        if (PanelLevelController* panel = self.Get()) {
            // DoLevelUp returns at once when the flag is set, so the hold taken at the press has
            // to be released right before the call. DoLevelUp then sets it again for good.
            panel->claimed_ = false;
            panel->DoLevelUp();
        }
    };
    if (ads && ads->IsInterstitialReady()) {
        ads->ShowInterstitial(levelUp);
    } else {
        levelUp();
    }
}

// Runs `earned` once a reward video has been watched. claimed_ is not set here, since DoLevelUp
// would then refuse to run; each `earned` callback has to see that it gets set.
void PanelLevelController::ClaimByAd(const std::string& adName, std::function<void()> earned) {
    if (claimed_ || adShowing_) return;
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // Logged before the ready check, so presses made while no video is available are counted too.
    APIController::TrackingAdsClick(adName);
    if (!ads->IsRewardVideoAdsReady()) {
        ads->ShowVideoReward({});  // tells the player why
        return;
    }
    // While this is set the other claim buttons ignore presses, so a plain claim cannot slip in
    // under the video.
    adShowing_ = true;
    engine::Ref<PanelLevelController> self = this;
    ads->ShowVideoReward(
        [self, earned = std::move(earned), adName] {
            PanelLevelController* panel = self.Get();
            // Nothing is paid if the popup is gone or a claim has already gone through, which also
            // covers a reward reported twice.
            if (!panel || panel->claimed_) return;
            panel->adShowing_ = false;
            earned();
            // Uses only what the lambda captured, not the panel, because `earned` may already have
            // closed the popup or begun a scene change.
            if (AdsController* a = AdsController::Instance()) a->OnWatchAdsCompleted(adName);
        },
        [self] {
            // The other callback only releases the hold, so the player can press any claim button
            // again.
            if (PanelLevelController* panel = self.Get()) panel->adShowing_ = false;
        });
}

void PanelLevelController::OnBtnLevelUpx2Click() {
    engine::Ref<PanelLevelController> self = this;
    ClaimByAd("LevelUpx2", [self] {
        // The factor must be in place before DoLevelUp, which begins the scene change.
        if (DataController* data = Data()) data->x2Rewards = 2;
        if (PanelLevelController* panel = self.Get()) panel->DoLevelUp();
    });
}

// The common end of both level-up claims. It pays nothing itself: it logs the step, tells
// listeners that the merge scene is being returned to and loads the decoration scene, with the
// factor left in x2Rewards. claimed_ stays set, so it runs once for each popup.
void PanelLevelController::DoLevelUp() {
    if (claimed_) return;
    claimed_ = true;
    DataController* data = Data();
    const int level = data ? data->Level() : 0;
    FirebaseServiceController::LogLevelComplete();
    constexpr std::pair<int, const char*> kGuideSteps[] = {
        {1, "6_claim_level1"}, {2, "11_claim_level2"}, {3, "18_claim_level3"}};
    // Only the level just completed is matched: level 2 logs "11_claim_level2", and from level 4
    // on no step is logged.
    for (auto [at, step] : kGuideSteps) {
        if (level == at) FirebaseServiceController::LogUserGuideByStep(step);
    }
    if (level == 6) FirebaseServiceController::LogTutorialComplete();
    if (level == 11 || level == 15 || level == 18) MainMenuState::LogLevelAttribution(level);
    MessageManager::Send(Message(RuvoMessageType::OnBackToMergeScene));
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->LoadScene(scene_names::kDecoration, true, true);
    }
}

void PanelLevelController::GrantMilestone(int times, const std::string& detail) {
    DataController* data = Data();
    const MilestonesData* day = data ? data->GetCurrentMilestonesData() : nullptr;
    if (!day) return;
    // A copy, so the loop below does not depend on the day's record staying unchanged while
    // rewards are spawned.
    const std::vector<KeyValue> rewards = day->Rewards;
    if (UIController* hub = UIController::Instance()) {
        const Vec2 from = transform().Position();
        for (const KeyValue& reward : rewards) {
            // A value that is not a number counts as 0 and spawns nothing. Rewards are spawned one
            // unit at a time: a value of "3" claimed twice over makes 6 calls.
            const int count = times * ParseInt(reward.Value).value_or(0);
            for (int unit = 0; unit < count; ++unit) {
                hub->SpawnReward(reward.Key, from, "feature", detail, false);
            }
        }
    }
    // The day moves on after its rewards have been read, because the current milestone is looked
    // up through the game data. Saving comes before the message, so listeners that respond to it
    // find the new day already stored.
    data->GetGameData().Day += 1;
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
}

void PanelLevelController::OnBtnClaimMilestoneClick() {
    if (claimed_ || adShowing_) return;
    // Stays set, so a second press while the popup is disappearing grants nothing more.
    claimed_ = true;
    OnHide();
    GrantMilestone(1, "milestone_level");
}

void PanelLevelController::OnBtnClaimMilestoneX2Click() {
    engine::Ref<PanelLevelController> self = this;
    ClaimByAd("MilestoneX2", [self] {
        PanelLevelController* panel = self.Get();
        if (!panel) return;
        // Set before the grant, so neither a repeated callback nor the plain claim can pay the
        // same day again.
        panel->claimed_ = true;
        panel->GrantMilestone(2, "MilestoneX2");
        panel->OnHide();
    });
}

void PanelLevelController::OnHide() {
    // The close button, the claims and the play button can all lead here, so the flag keeps the
    // banner call and the disappearing animation to one run.
    if (hidden_) return;
    hidden_ = true;
    if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
    PlayDisappearAndDestroy(gameObject());
}

void PanelLevelController::OnBtnPlayMergeClick() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    MainMenuState* menu = MainMenuState::Current();
    // In the decoration scene the press is passed on to the menu's own start button and the popup
    // is left as it is. In any other scene, or without a menu, it only closes the popup.
    if (menu && scene && scene->name() == scene_names::kDecoration) {
        menu->OnClickStartBtn();
        return;
    }
    OnHide();
}

void PanelLevelController::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnTutorialFocus ||
        message.Get<TutorialLocationFocus>(0) != TutorialLocationFocus::PanelLevelPlay) {
        return;
    }
    // The tutorial's overlay is a canvas of its own over the popup: the play
    // button moves onto a canvas above it, where it stays pressable.
    GameObject* play = GoBtnPlay.Get();
    // A repeated focus message finds the layer in place and changes nothing, so there is at most
    // one extra canvas for OnDestroy to remove.
    if (!play || playLayer_) return;
    // The position is read before the change of parent and written back after it, so the button
    // stays at the same place on the screen under its new canvas.
    const Vec2 at = play->transform().Position();
    GameObject* layer = engine::CreateCanvas("PlayButtonLayer", kPlayButtonTutorialOrder);
    play->SetParent(layer);
    play->transform().SetPosition(at);
    playLayer_ = layer;
}
