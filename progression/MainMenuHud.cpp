/*
 * Lays out the main menu's round buttons in code and stores references to them in the menu.
 * AddEventButton makes a button with its icon and optional countdown pill, and AddRaceColumnButton
 * places one in the right-hand column and fills the menu's fields. Clicks travel back through On,
 * which calls a MainMenuState method as long as the menu lives. The event buttons are left
 * inactive; MainMenuState later switches them on and writes their countdowns and places through
 * the stored references.
 */
#include "progression/MainMenuHud.h"

#include <functional>
#include <string>

#include "backend_client/inhouse_ads/AdViews.h"
#include "board/BoardScreenArt.h"
#include "core/ScreenArt.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/ranking/RaceArt.h"
#include "progression/DailyMissionBtn.h"
#include "progression/MainMenuState.h"
#include "restaurant/FurnitureArt.h"
#include "restaurant/FurnitureViews.h"
#include "restaurant/tutorial/TutorialArt.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr float kButtonSize = 170;
constexpr float kColumnX = 110;
constexpr float kFirstRowY = -330;
constexpr float kRowStep = 200;
const Color kOutline = Color::Bytes(0x4A, 0x2C, 0x1A);

// What AddEventButton hands back; `time` stays null for a button built without a countdown pill.
struct EventButton {
    GameObject* button = nullptr;
    engine::Text* time = nullptr;
};

// Hangs a badge with an exclamation mark on the button's top right corner, hidden until the menu
// finds something to report. The label's name "Mark" matters: BuildMainMenuHints finds the task
// count's text by it.
GameObject* AddDot(GameObject* button) {
    GameObject* dot = engine::CreateUiObject("Dot", button, {1, 1}, {-14, -14},
                                             {kButtonSize * 0.32f, kButtonSize * 0.32f});
    engine::AddImage(dot, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Mark", dot), "!", 36, Color::White(), kOutline);
    dot->SetActive(false);
    return dot;
}

// A round button at `at` from the corner `anchor` of `root`, with `icon`
// painted on it and, unless `withTime` is false, a countdown pill below.
EventButton AddEventButton(GameObject* root, const std::string& name, Vec2 anchor, Vec2 at,
                           const char* sprite, const std::function<void(Image&)>& icon,
                           bool withTime, std::function<void()> onClick) {
    engine::Button* button =
        AddLabelledButton(root, name, "", sprite, {}, {kButtonSize, kButtonSize});
    button->gameObject().GetComponent<engine::RectTransform>()->Anchor(anchor, at,
                                                                       {kButtonSize, kButtonSize});
    button->onClick.Add(std::move(onClick), button);
    GameObject* picture = engine::CreateUiObject("Icon", &button->gameObject(), {0.5f, 0.5f},
                                                 {0, 10}, {kButtonSize * 0.7f, kButtonSize * 0.7f});
    Image* image = engine::AddImage(picture, engine::art::kUiAtlas, ui::kFrame);
    image->raycastTarget = false;
    // The painter runs right here, during construction, and swaps the frame sprite for the real
    // icon, so its atlas has to be registered before the button is built.
    icon(*image);
    EventButton made{&button->gameObject(), nullptr};
    if (withTime) {
        GameObject* pill =
            engine::CreateUiObject("Time", made.button, {0.5f, 0}, {0, 4}, {kButtonSize + 30, 50});
        engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)
            ->raycastTarget = false;
        made.time = AddLabel(engine::CreateStretchedUiObject("Text", pill), "", 32, Color::White(),
                             kOutline);
    }
    made.button->SetActive(false);
    return made;
}

// The player's place in a race: a crown with the number over it.
engine::Text* AddPlace(GameObject* button) {
    GameObject* holder = engine::CreateUiObject("Top", button, {0, 1}, {20, -20},
                                                {kButtonSize * 0.4f, kButtonSize * 0.4f});
    engine::AddImage(holder, race_art::kAtlas, race_art::kCrown)->raycastTarget = false;
    return AddLabel(engine::CreateStretchedUiObject("Text", holder), "", 30, Color::White(),
                    kOutline);
}

std::function<void(Image&)> Sprite(const char* atlas, std::string sprite) {
    // The sprite name is copied into the painter, but the atlas name is kept as a bare pointer and
    // must outlive it.
    return [atlas, sprite](Image& image) {
        image.sprite = engine::SpriteAtlases::Find(atlas, sprite);
    };
}

template <class Click>
std::function<void()> On(MainMenuState& menu, Click click) {
    // A Ref is captured instead of the plain reference, so a click that arrives after the menu is
    // destroyed does nothing.
    engine::Ref<MainMenuState> state = &menu;
    return [state, click] {
        if (MainMenuState* m = state.Get()) (m->*click)();
    };
}

// Rows count downward from 0, with y measured from the top anchor: row 0 lies at -330, row 1 at
// -530 and row 3 at -930.
Vec2 Row(float x, int row) {
    return {x, kFirstRowY - kRowStep * static_cast<float>(row)};
}

// A timed event button in `row` of the right-hand column, painted with a
// race sprite; the menu keeps it in `button` and its countdown in `time`.
GameObject* AddRaceColumnButton(MainMenuState& menu, GameObject* root, const std::string& name,
                                int row, const char* background, std::string sprite,
                                void (MainMenuState::*click)(), engine::Ref<GameObject>& button,
                                engine::Ref<engine::Text>& time) {
    // Anchored to the top right corner, so x is negated to move the button 110 units inward,
    // mirroring the left column.
    EventButton made =
        AddEventButton(root, name, {1, 1}, Row(-kColumnX, row), background,
                       Sprite(race_art::kAtlas, std::move(sprite)), true, On(menu, click));
    button = made.button;
    time = made.time;
    return made.button;
}

}  // namespace

void BuildMainMenuEventButtons(MainMenuState& menu, GameObject* root) {
    // The atlases come first because the buttons below look up their race, dice and furniture
    // sprites while they are being built.
    race_art::Register();
    dice_art::Register();
    furniture_art::Register();
    const Vec2 left{0, 1};
    AddRaceColumnButton(menu, root, "BtnEventCollect", 0, ui::kButtonGreen, race_art::GiftSprite(3),
                        &MainMenuState::OnClickEventCollectBtn, menu.goBtnEventCollect,
                        menu.txtEventCollectTime);
    GameObject* achievement =
        AddRaceColumnButton(menu, root, "BtnEventAchievement", 1, ui::kButtonOrange,
                            race_art::kTrophy, &MainMenuState::OnClickEventAchievementBtn,
                            menu.goBtnEventAchievement, menu.txtEventAchievementTime);
    menu.goEventAchievementNotif = AddDot(achievement);
    GameObject* ranking = AddRaceColumnButton(menu, root, "BtnEventLB", 2, ui::kButtonBlue,
                                              race_art::kRacer, &MainMenuState::OnClickEventLBBtn,
                                              menu.goBtnEventLB, menu.txtEventLBTime);
    menu.txtLBTop = AddPlace(ranking);
    GameObject* rush = AddRaceColumnButton(menu, root, "BtnEventRush", 3, ui::kButtonRed,
                                           race_art::kFlag, &MainMenuState::OnClickEventRushBtn,
                                           menu.goBtnEventRush, menu.txtEventRushTime);
    menu.txtRushTop = AddPlace(rush);
    menu.goEventRushNotif = AddDot(rush);

    // The left column begins at row 1. Row 0 at this x is not used here; the missions' button
    // further down takes row 0 one step to the right.
    EventButton gift = AddEventButton(
        root, "BtnFreeGift", left, Row(kColumnX, 1), ui::kButtonGreen,
        [](Image& image) { image.sprite = tutorial_art::Sprite(tutorial_art::kGift); }, false,
        On(menu, &MainMenuState::OnClickFreeGiftBtn));
    menu.goBtnFreeGift = gift.button;
    menu.goNotifFreeGift = AddDot(gift.button);

    const std::string die = dice_art::Die(EEvent1001Dice::White, 6);
    EventButton dice = AddEventButton(root, "BtnEvent1001", left, Row(kColumnX, 2),
                                      ui::kButtonOrange, Sprite(dice_art::kAtlas, die), false,
                                      On(menu, &MainMenuState::OnClickEvent1001Btn));
    menu.goBtnEvent1001 = dice.button;
    // Shares row 2 with the open dice button and shows the same die. The two can overlap because
    // MainMenuState::CheckEvent shows the open one during the event and this one only outside it.
    EventButton locked = AddEventButton(root, "BtnEvent1001Lock", left, Row(kColumnX, 2),
                                        ui::kButtonGrey, Sprite(dice_art::kAtlas, die), false,
                                        On(menu, &MainMenuState::OnClickEvent1001BtnLock));
    GameObject* lock = engine::CreateUiObject("Lock", locked.button, {1, 0}, {-30, 30}, {70, 70});
    engine::AddImage(lock, furniture_art::kAtlas, furniture_art::kLock)->raycastTarget = false;
    menu.goBtnEvent1001Lock = locked.button;

    // The daily missions' calendar stands beside the player's picture; it
    // shows from the level that opens the missions.
    DailyMissionBtn* missions = DailyMissionBtn::Create(root, {}, kButtonSize, false);
    // One row step is reused as a column step: x is 110 + 200 = 310, level with row 0 at y -330.
    missions->gameObject().GetComponent<engine::RectTransform>()->Anchor(
        left, Row(kColumnX + kRowStep, 0), {kButtonSize, kButtonSize});
    menu.dailyMissionBtn = missions;

    // The in-house ad icon shows its picture once an icon ad has loaded; it
    // stands beside the free gift, clear of the daily packs icon below the
    // left column.
    ZTR::ZTRAdsIcon* ads = ZTR::ZTRAdsIcon::Create(root);
    ads->gameObject().GetComponent<engine::RectTransform>()->Anchor(
        left, Row(kColumnX + kRowStep, 1), {180, 180});
    menu.goZTRAdsIcon = &ads->gameObject();
}

void BuildMainMenuHints(MainMenuState& menu, GameObject* taskButton, GameObject* playButton) {
    GameObject* dot = AddDot(taskButton);
    menu.taskNotification = dot;
    // The count is written into the dot's own label, so the text starts as "!" and disappears
    // together with the dot. If the label were renamed in AddDot, totalTask would become null.
    GameObject* mark = dot->Find("Mark");
    menu.totalTask = mark ? mark->GetComponent<engine::Text>() : nullptr;
    engine::SkeletonAnimation* hand = board_screen_art::CreateHand(playButton, "TutPlay");
    hand->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({120, -20});
    hand->SetAnimation("tap", true);
    menu.goTutPlay = &hand->gameObject();
}
