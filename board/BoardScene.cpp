/*
 * Assembles the board screen in code and wires its parts to one another. BuildBoardScene first
 * makes the shared managers and an inactive GamePlayState, then adds the backgrounds, the tray,
 * the shelf, the info bar, the order strip and the offers, storing references in the managers, the
 * state and the board as it goes. The state object is activated last, when the references it was
 * given are in place.
 */
#include "board/BoardScene.h"

#include <functional>
#include <string>

#include "board/BoardArt.h"
#include "board/BoardLayout.h"
#include "board/BoardScreenArt.h"
#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/InfoDetailController.h"
#include "board/InventoryHolder.h"
#include "board/InventoryPanelController.h"
#include "board/ItemInQueueController.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "liveops/achievement/FloatNotificationController.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/shop/StarterPackIcon.h"
#include "progression/DailyMissionBtn.h"
#include "progression/NewTaskUIController.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"
#include "restaurant/LuckyGift.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

// The tray sits a little below the middle of the screen, under the place of
// the order strip.
constexpr Vec2 kTrayPosition{0, -120};
// The shelf of buttons along the foot of the screen.
constexpr float kShelfHeight = 250;
// The outer buttons sit 400 from the middle and so end at 495, inside the shelf's half width of
// 520.
constexpr float kButtonSize = 190;
// The item info bar between the shelf and the board.
constexpr float kInfoBarHeight = 130;
const Color kLabelOutline = Color::Bytes(0x4A, 0x2C, 0x1A);

// The sky behind each board: morning over the first, dusk over the second.
constexpr Color kBoardSkies[] = {Color::White(), Color::Bytes(0xE9, 0xC8, 0xF4)};

// Background receives the skies in the order of kBoardSkies, so its index is the board's index.
// All of them start inactive, and one has to be switched on before a sky is seen.
void AddBackgrounds(GameObject* screen, GamePlayState& state) {
    for (size_t board = 0; board < std::size(kBoardSkies); ++board) {
        GameObject* sky =
            engine::CreateStretchedUiObject("Background" + std::to_string(board), screen);
        engine::Image* image = engine::AddImage(sky, engine::art::kUiAtlas, ui::kBackground);
        image->color = kBoardSkies[board];
        image->raycastTarget = false;
        sky->SetActive(false);
        state.Background.emplace_back(sky);
    }
}

struct ShelfButton {
    GameObject* object;
    engine::Text* caption;
};

// A round icon button on the shelf with a caption under the icon.
ShelfButton AddShelfButton(GameObject* shelf, const std::string& name, const char* icon,
                           const std::string& caption, float x, std::function<void()> onClick) {
    GameObject* button =
        engine::CreateUiObject(name, shelf, {0.5f, 0.5f}, {x, 10}, {kButtonSize, kButtonSize});
    engine::AddImage(button, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->color = Color::Bytes(0xFF, 0xF6, 0xE4);
    // The icon ignores presses so that they land on the button's own frame.
    engine::AddImage(engine::CreateUiObject("Icon", button, {0.5f, 0.5f}, {0, 14}, {132, 132}),
                     board_screen_art::kAtlas, icon)
        ->raycastTarget = false;
    engine::Text* label =
        AddLabel(engine::CreateUiObject("Caption", button, {0.5f, 0}, {0, 22}, {kButtonSize, 48}),
                 caption, 34, Color::White(), kLabelOutline);
    label->bestFit = true;
    auto* click = button->AddComponent<engine::Button>();
    // An empty function is not added, since calling one would throw. The inventory button passes
    // none and gets its listener later.
    if (onClick) click->onClick.Add(std::move(onClick));
    return {button, label};
}

// A red disc with a number at a button's top right, hidden.
engine::Text* AddBadge(GameObject* button, engine::Ref<GameObject>& badgeRef) {
    // Anchored to the button's top right corner and moved 18 inwards both ways. The caller gets
    // the object through badgeRef, to show or hide it, and the text as the result, to change the
    // number.
    GameObject* badge = engine::CreateUiObject("Badge", button, {1, 1}, {-18, -18}, {70, 70});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    badge->SetActive(false);
    badgeRef = badge;
    return AddLabel(engine::CreateStretchedUiObject("Count", badge), "0", 36, Color::White(),
                    Color::Bytes(0x7A, 0x14, 0x14));
}

// The shelf: home and orders on the left, the item queue and the inventory
// on the right.
void AddShelf(GameObject* screen, GamePlayController& board, GamePlayState& state,
              UIController& hub) {
    // The centre lies at 250 / 2 + 40 = 165 above the foot of the screen, so the shelf spans 40 to
    // 290. The info bar's position starts from the same 290.
    GameObject* shelf = engine::CreateUiObject("Shelf", screen, {0.5f, 0},
                                               {0, kShelfHeight / 2 + 40}, {1040, kShelfHeight});
    engine::AddImage(shelf, engine::art::kUiAtlas, ui::kBoard, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    auto& texts = engine::Texts();

    // The listeners hold a reference to the state, which therefore has to live as long as these
    // buttons can be pressed.
    AddShelfButton(shelf, "BtnMenu", board_screen_art::kHome, texts.Get("txt_home"), -400,
                   [&state] { state.OnClickMenuBtn(); });
    GameObject* tasks =
        AddShelfButton(shelf, "BtnTask", board_screen_art::kTasks, texts.Get("txt_tasks"), -190,
                       [&state] { state.OnClickTaskBtn(); })
            .object;
    state.totalTask = AddBadge(tasks, state.taskNotification);
    DailyMissionBtn::Create(shelf, {0, 10}, kButtonSize, false);

    GameObject* queue = engine::CreateUiObject("InQueue", shelf, {0.5f, 0.5f}, {190, 10},
                                               {kButtonSize, kButtonSize});
    // The queue's place is left empty and hidden here; the hub gets it as tfInQueue to fill and
    // show.
    queue->SetActive(false);
    hub.tfInQueue = queue;

    InventoryPanelController* panel = InventoryPanelController::Create();
    // Made without a caption or a listener, because both belong to the InventoryHolder added to
    // this same object below: the caption becomes its txtSlot and a click goes to its
    // OnPointerClick.
    const ShelfButton bag =
        AddShelfButton(shelf, "BtnInventory", board_screen_art::kBag, "", 400, {});
    GameObject* inventory = bag.object;
    auto* holder = inventory->AddComponent<InventoryHolder>();
    inventory->GetComponent<engine::Button>()->onClick.Add([holder] { holder->OnPointerClick(); },
                                                           holder);
    holder->ipc = panel;
    hub.InventoryPanelController = panel;
    holder->txtSlot = bag.caption;
    GameObject* glow = engine::CreateUiObject("Effect", inventory, {0.5f, 0.5f}, {}, {260, 260});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->raycastTarget = false;
    glow->SetActive(false);
    holder->effect = glow;
    GameObject* newTag = engine::CreateUiObject("NewTag", inventory, {1, 1}, {-30, -14}, {96, 46});
    engine::AddImage(newTag, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xE8, 0x3A, 0x2E);
    AddLabel(engine::CreateStretchedUiObject("Text", newTag), texts.Get("txt_new"), 26,
             Color::White(), Color::Bytes(0x7A, 0x14, 0x14));
    newTag->SetActive(false);
    holder->newTag = newTag;
    // The board and the panel share this one button object.
    board.BtnInventory = inventory;
    panel->BtnInventory = inventory;
}

// The order strip between the title and the board; it holds the order cards.
void AddOrderStrip(GameObject* screen, GamePlayController& board) {
    // The offset gives -120 + 590 = 470. The tray is 7 * 112 + 56 = 840 high, so its top edge is
    // at -120 + 420 = 300, and a strip 290 high centred on 470 starts at 325, just clear of it.
    board.NewTaskUIController =
        NewTaskUIController::Create(screen, {0, kTrayPosition.y + 590}, {1040, 290});
}

}  // namespace

void BuildBoardScene(BoardTesterTools addTesterTools) {
    // Comes before the shelf, whose icons are drawn from this atlas.
    board_screen_art::Register();
    GameObject* screen = CreateScreen("Board", 0, Color::White());

    GameObject* managers = GameObject::Create("BoardScreen");
    auto* resources = managers->AddComponent<ResourceHelper>();
    auto* hub = managers->AddComponent<UIController>();
    hub->IsInGameplay = true;
    resources->pfInQueueItem = ItemInQueueController::CreateTemplate();

    // Created inactive, so that the state does not start while its backgrounds, badge, hand and
    // tester tools are still unset.
    GameObject* stateObject = GameObject::Create("GamePlayState", screen, false);
    auto* state = stateObject->AddComponent<GamePlayState>();
    resources->GamePlayState = state;
    // The skies are added ahead of the other visible parts of the screen, which have to lie over
    // them.
    AddBackgrounds(screen, *state);
    TopBarController* top = TopBarController::Create(screen);
    hub->AniTopRight = top->gameObject().GetComponent<engine::Animator>();
    // The board's pack offers icon only opens the offers; the daily packs
    // icon shows as in the restaurant.
    top->goStarterPackIcon = &StarterPackIcon::Spawn(&top->gameObject(), true)->gameObject();

    GameObject* boardObject = GameObject::Create("GamePlayController", screen);
    auto* board = boardObject->AddComponent<GamePlayController>();
    // This gives the board its itemHoldersContain; without it the board would start with no cells.
    board_layout::BuildTray(screen, *board, kTrayPosition);
    board_art::Install(*resources, *board);
    // Needs the state and the hub made above, because it writes the task badge into one and the
    // queue and inventory panel into the other.
    AddShelf(screen, *board, *state, *hub);
    hub->InfoDetailController =
        InfoDetailController::Create(screen, {0, kShelfHeight + 40 + kInfoBarHeight / 2});
    AddOrderStrip(screen, *board);
    CreateIngameLuckyGift(screen, {-440, 700});
    // Moved after spawning to mirror the lucky gift: 440 to the right at height 700, against 440
    // to the left.
    DailyOfferIcon::Spawn(screen, true)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({440, 700});

    // The tools are optional: with a null function the screen is built without them and `cheat` is
    // left alone.
    if (addTesterTools) state->cheat = addTesterTools(screen);
    hub->goNotification = UIController::AddToast(screen, {0, kTrayPosition.y + 300});
    board->FloatNotification = FloatNotificationController::Create(screen);
    // Created after the other parts, so the pointing hand is not covered by the board or the
    // buttons it points at.
    state->handTutorial = board_screen_art::CreateHand(screen, "Hand");
    // Has to stay the last step: anything handed to the state after this point could come too late
    // for its start.
    stateObject->SetActive(true);
}
