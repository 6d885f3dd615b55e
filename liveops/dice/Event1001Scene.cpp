/*
 * Builds the whole dice-event screen in code and connects it to Event1001Controller. The
 * controller is created first; each builder then makes one part of the screen, stores the objects
 * the controller will change in its fields, and ties the buttons to its methods. Parts made later
 * lie above earlier ones, so the order of the builders decides what covers what. Much of the
 * screen starts hidden or with blank labels, to be filled from the play state. The button handlers
 * hold the controller by reference, so it must live as long as the buttons.
 */
#include "liveops/dice/Event1001Scene.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/AudioController.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "liveops/dice/Chest1001RewardAnimController.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/dice/DiceButtonController.h"
#include "liveops/dice/DiceCameraController.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/DicePanel.h"
#include "liveops/dice/Event1001Board.h"
#include "liveops/dice/Event1001Controller.h"
#include "progression/UIController.h"

namespace {

using dice_ui::kInk;
using dice_ui::Ui;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kBoardCentre{0, 60};
// The pitch is the distance between tile centres; with tiles of 134 it leaves a gap of 8.
constexpr float kPitch = 142;
constexpr float kTileSize = 134;
const Color kCream = Color::Bytes(0xFF, 0xF6, 0xE4);

// A picture of the dice atlas.
Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at,
               Vec2 size) {
    return dice_ui::Picture(parent, name, dice_art::kAtlas, sprite, at, size);
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 at,
                    Vec2 size, float fontSize, Color color = Color::White()) {
    return AddLabel(Ui(name, parent, at, size), text, fontSize, color, kInk);
}

// A button of the interface skin (a sliced plate of `plate`).
GameObject* PlateButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                        const char* plate, std::function<void()> onClick) {
    GameObject* button = Ui(name, parent, at, size);
    engine::AddImage(button, engine::art::kUiAtlas, plate, Image::Type::Sliced);
    // The click sound comes first, so it is asked for even when the handler leaves the scene. The
    // handler is moved into the button, which then owns it; a missing audio controller just means
    // silence.
    button->AddComponent<engine::Button>()->onClick.Add([onClick = std::move(onClick)] {
        if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("ui_click");
        onClick();
    });
    return button;
}

// A cream pill holding an icon and a number.
engine::Text* AddCounter(GameObject* parent, const std::string& name, Vec2 at, float width,
                         const std::string& icon, engine::Ref<GameObject>& iconRef) {
    GameObject* pill = Ui(name, parent, at, {width, 96});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)->color =
        Color(0.12f, 0.08f, 0.2f, 0.55f);
    // The icon is handed back through iconRef as the landing place of fly-ins, while the label is
    // the return value. For a width of 330 its centre lies at -131, so the 112-wide picture
    // reaches 22 past the pill's left edge.
    iconRef = &Picture(pill, "Icon", icon, {-width / 2 + 34, 0}, {112, 112})->gameObject();
    return Label(pill, "Value", "0", {28, 2}, {width - 100, 80}, 52);
}

// The tray, the tiles and the pawn are made in this order so that the pawn stands above the tiles.
// They share one root, so moving the root moves the board as a whole.
void BuildBoard(GameObject* screen, Event1001Controller& play) {
    GameObject* root = Ui("Board", screen, kBoardCentre, {0, 0});
    auto* board = root->AddComponent<Event1001BoardController>();
    board->pitch = kPitch;
    play.board = board;

    // The tray inside the ring, where the dice fall.
    GameObject* tray = Ui("Tray", root, {}, {5 * kPitch - 14, 5 * kPitch - 14});
    GameObject* wall = Ui("Wall", tray, {}, {5 * kPitch, 5 * kPitch});
    wall->SetActive(false);
    // The controller and the dice share this one object, hidden for now, so either can switch the
    // rim on or off.
    play.goWall = wall;
    DiceController* dice = DiceController::Create(tray);
    dice->goWall = wall;
    // This is a pointer to a member of the dice controller, so that controller must outlive the
    // camera component.
    tray->AddComponent<DiceCameraController>()->cam = &dice->camera;
    play.diceTray = dice;

    // The tiles are added in ring order, so an index into listCell is the cell number. The pawn
    // and the board rely on that match.
    for (int cell = 0; cell < board1001::kCells; ++cell) {
        GameObject* tile = Ui("Cell" + std::to_string(cell), root,
                              board1001::RingPlace(cell) * kPitch, {kTileSize, kTileSize});
        auto* view = tile->AddComponent<Event1001CellController>();
        view->imgTile = engine::AddImage(tile, dice_art::kAtlas, dice_art::kTile);
        view->imgTile->raycastTarget = false;
        // A tile gets a hidden icon for each type, and goTypes is indexed by the type number.
        // Changing what a cell shows is then a matter of switching icons, with nothing to build.
        // Type 0 is the start tile, whose icon is larger and sits nearer the middle.
        for (int type = 0; type < Event1001CellController::kTypes; ++type) {
            const std::string sprite = type == 0 ? dice_art::kStart : dice_art::TileIcon(type);
            const float size = type == 0 ? 104 : 86;
            Image* icon = Picture(tile, "Type" + std::to_string(type), sprite,
                                  {0, type == 0 ? 4.0f : 14.0f}, {size, size});
            icon->gameObject().SetActive(false);
            view->goTypes[type] = &icon->gameObject();
        }
        view->txtAmount = Label(tile, "Amount", "", {0, -42}, {kTileSize, 44}, 34);
        board->listCell.push_back(view);
    }

    // The pawn's root has no size and carries the position on the board. The shadow and the figure
    // are separate children, so the figure can hop while the shadow stays on the ground.
    GameObject* pawn = Ui("Pawn", root, {}, {0, 0});
    Image* shadow = engine::AddImage(Ui("Shadow", pawn, {0, -34}, {118, 40}), engine::art::kUiAtlas,
                                     ui::kShadow);
    shadow->raycastTarget = false;
    Image* figure = Picture(pawn, "Figure", dice_art::kPawn, {0, 56}, {112, 158});
    play.goPlayer = pawn;
    play.goPlayerFigure = &figure->gameObject();
}

void BuildTopBar(GameObject* screen, Event1001Controller& play) {
    GameObject* close = PlateButton(screen, "BtnDiceClose", {-452, 850}, {124, 124}, ui::kButtonRed,
                                    [&play] { play.OnClickClose(); });
    engine::AddImage(Ui("Icon", close, {0, 4}, {70, 70}), engine::art::kUiAtlas, ui::kClose)
        ->raycastTarget = false;

    GameObject* ribbon = Ui("ZoneRibbon", screen, {0, 850}, {640, 128});
    engine::AddImage(ribbon, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced)
        ->raycastTarget = false;
    play.txtZone = Label(ribbon, "Text", "", {0, 8}, {600, 90}, 54);

    GameObject* info = PlateButton(screen, "BtnDiceInfo", {452, 850}, {124, 124}, ui::kButtonBlue,
                                   [&play] { play.OnClickInfo(true); });
    Picture(info, "Icon", dice_art::kInfoIcon, {0, 4}, {90, 90});

    // Laps with their coin bonus, and the points with the shop.
    GameObject* level = PlateButton(screen, "BtnDiceLevel", {-270, 712}, {440, 120},
                                    ui::kButtonOrange, [&play] { play.OnClickLevelBtn(); });
    play.goLevelButton = level;
    // Lap fly-ins aim at this icon rather than at the middle of the wide button.
    play.goLevelIcon =
        &Picture(level, "Icon", dice_art::kLevel, {-166, 4}, {112, 112})->gameObject();
    play.txtLevel = Label(level, "Lap", "", {40, 24}, {300, 56}, 46);
    play.txtBonus =
        Label(level, "Bonus", "", {40, -26}, {300, 44}, 34, Color::Bytes(0xFF, 0xF4, 0xB0));

    play.txtPoint =
        AddCounter(screen, "Points", {160, 712}, 330, dice_art::kPoint, play.goPointIcon);
    GameObject* shop = PlateButton(screen, "BtnDiceShop", {430, 712}, {150, 150}, ui::kButtonGreen,
                                   [&play] { play.OnClickShopBtn(); });
    Picture(shop, "Icon", dice_art::kShopIcon, {0, 6}, {116, 116});
    play.goShopButton = shop;

    // Testers' tools: the cheat button and the log under it.
    GameObject* cheat = PlateButton(screen, "BtnDiceCheat", {452, 580}, {124, 100},
                                    ui::kButtonOrange, [&play] { play.OnClickCheatBtn(); });
    Label(cheat, "Text", "GD", {0, 4}, {110, 80}, 44);
    // The tools start hidden; an ordinary player sees neither the button nor the log unless the
    // controller shows them.
    cheat->SetActive(false);
    play.goCheat = cheat;
    play.txtLog = Label(screen, "GDLog", "", {-300, 470}, {440, 300}, 30);
    // Aligned to the top left, the log grows downwards as lines are added, and its first line
    // stays put.
    play.txtLog->alignment = engine::TextAnchor::UpperLeft;
    play.txtLog->gameObject().SetActive(false);
}

void BuildDiceSwitcher(GameObject* screen, Event1001Controller& play) {
    GameObject* panel = Ui("DiceSwitcher", screen, {-300, -690}, {400, 300});
    engine::AddImage(panel, engine::art::kUiAtlas, ui::kPanel, Image::Type::Sliced)->color = kCream;
    GameObject* next = PlateButton(panel, "BtnDiceNext", {-40, 14}, {200, 200}, ui::kFrame,
                                   [&play] { play.OnClickNextDice(); });
    // Dice fly-ins aim at the button itself, not at a die picture, because the pictures are
    // switched on and off with the chosen type.
    play.goDiceIcon = next;
    for (EEvent1001Dice type : Event1001Controller::listDice) {
        // Dice types count from 1 and the arrays from 0, so White (1) is entry 0 and Green (4) is
        // entry 3.
        const int k = static_cast<int>(type) - 1;
        Image* current =
            Picture(next, "Dice" + std::to_string(k), dice_art::Die(type, 5), {0, 6}, {160, 160});
        // White shows first, to match the controller's starting CurrentDice; the small icon below
        // starts on Yellow, the type after it in listDice.
        current->gameObject().SetActive(type == EEvent1001Dice::White);
        play.goDices[k] = &current->gameObject();
    }
    play.txtDice = Label(panel, "Count", "0", {-40, -110}, {220, 64}, 52, kInk);
    // Ink-coloured text would only be thickened by an outline of the same ink, so the outline is
    // removed.
    play.txtDice->outlineWidth = 0;

    // The next type in the cycle, small, turning when switched.
    GameObject* upcoming = Ui("NextDice", panel, {120, 70}, {100, 100});
    // The four small icons hang under this one object, so turning it turns whichever icon is
    // visible.
    play.goNextDiceIcon = upcoming;
    for (EEvent1001Dice type : Event1001Controller::listDice) {
        const int k = static_cast<int>(type) - 1;
        Image* icon =
            Picture(upcoming, "Next" + std::to_string(k), dice_art::Die(type, 3), {}, {96, 96});
        icon->gameObject().SetActive(type == EEvent1001Dice::Yellow);
        play.goNextDices[k] = &icon->gameObject();
    }
    play.txtNextDice = Label(panel, "NextCount", "0", {120, 0}, {120, 44}, 36, kInk);
    play.txtNextDice->outlineWidth = 0;
    GameObject* notice = Ui("Notice", panel, {166, 118}, {56, 56});
    engine::AddImage(notice, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    Label(notice, "Mark", "!", {0, 2}, {56, 56}, 38);
    notice->SetActive(false);
    play.goNextDiceNotice = notice;

    GameObject* buy = PlateButton(panel, "BtnDiceBuy", {130, -100}, {96, 96}, ui::kButtonGreen,
                                  [&play] { play.OnClickBuyDice(); });
    Label(buy, "Plus", "+", {0, 4}, {96, 96}, 72);

    // The bubble hangs from the screen, not from the switcher, so its position is measured from
    // the screen's centre.
    GameObject* bubble = Ui("DiceInfo", screen, {-120, -440}, {720, 150});
    engine::AddImage(bubble, engine::art::kUiAtlas, ui::kPanelDark, Image::Type::Sliced)
        ->raycastTarget = false;
    Label(bubble, "Text", "", {}, {680, 130}, 36);
    bubble->SetActive(false);
    play.goDiceInfo = bubble;
}

void BuildRollControls(GameObject* screen, Event1001Controller& play) {
    GameObject* multiplier = PlateButton(screen, "BtnDiceMultiplier", {430, -690}, {150, 150},
                                         ui::kButtonBlue, [&play] { play.OnClickMultiplier(); });
    play.txtMultiplier = Label(multiplier, "Text", "x1", {0, 6}, {140, 90}, 58);
    play.goBtnMultiplier = multiplier;

    GameObject* hint = Ui("HoldHint", screen, {110, -850}, {520, 60});
    AddLabel(hint, engine::Texts().Get("txt_dice_hold"), 36, Color::White(), kInk);
    play.goTutAutoPlay = hint;

    // The blocker keeps touches off the board while a throw runs; the roll
    // button stays above it so a press can stop auto-play.
    GameObject* block = engine::CreateStretchedUiObject("Block", screen);
    // The image is fully transparent but still takes touches, unlike the pictures here whose
    // raycastTarget is turned off. Being made after the board, the top bar, the switcher and the
    // multiplier button, it covers all of them.
    block->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    block->SetActive(false);
    play.goBlock = block;

    GameObject* roll = Ui("BtnDiceRoll", screen, {110, -690}, {440, 210});
    play.goRollButton = roll;
    engine::AddImage(roll, engine::art::kUiAtlas, ui::kButtonGreen, Image::Type::Sliced);
    // This component takes the place of a plain Button, as the roll button must tell a press from
    // a hold. The power bar below is handed to it.
    auto* button = roll->AddComponent<DiceButtonController>();
    Image* die =
        Picture(roll, "Die", dice_art::Die(EEvent1001Dice::White, 6), {-140, 8}, {130, 130});
    play.goRollDie = &die->gameObject();
    // The spin is attached but disabled, so the die rests until auto-play enables it.
    die->gameObject().AddComponent<Event1001DiceRotate>()->SetEnabled(false);
    Label(roll, "Text", engine::Texts().Get("txt_dice_roll"), {50, 30}, {260, 90}, 76);
    play.txtCost =
        Label(roll, "Cost", "x10", {50, -44}, {260, 56}, 44, Color::Bytes(0xFF, 0xF4, 0xB0));
    GameObject* marker = Ui("Auto", roll, {170, 100}, {150, 60});
    engine::AddImage(marker, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)->color =
        Color::Bytes(0xE8, 0x3A, 0x2E);
    Label(marker, "Text", engine::Texts().Get("txt_dice_auto"), {}, {150, 60}, 34);
    marker->SetActive(false);
    play.goAutoPlay = marker;

    GameObject* bar = Ui("Power", screen, {110, -548}, {420, 44});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kBarBack, Image::Type::Sliced)->raycastTarget =
        false;
    // The inset of 6 on each side keeps the frame of the bar visible around the fill.
    GameObject* fill = engine::CreateStretchedUiObject("Fill", bar, {6, 6, 6, 6});
    Image* fillImage = engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill);
    // A filled image shows the share given by fillAmount, so the bar grows without changing size.
    // It starts at 0 and hidden.
    fillImage->type = Image::Type::Filled;
    fillImage->fillAmount = 0;
    fillImage->raycastTarget = false;
    bar->SetActive(false);
    button->goProcess = bar;
    button->imgProcess = fillImage;
}

// The chest's reward popup: the chest drops in, shakes and opens on its prize.
void BuildChestPopup(GameObject* screen, Event1001Controller& play) {
    GameObject* popup = engine::CreateStretchedUiObject("ChestPopup", screen);
    popup->AddComponent<Image>()->color = Color(0.08f, 0.04f, 0.14f, 0.72f);
    Label(popup, "Title", engine::Texts().Get("txt_dice_chest"), {0, 520}, {900, 110}, 76,
          Color::Bytes(0xFF, 0xE0, 0x5A));
    GameObject* rays = &Picture(popup, "Rays", dice_art::kRays, {0, 120}, {760, 760})->gameObject();

    // The body and the lid are children of this object, so the fall and the shaking move both
    // together, while the lid can still open on its own.
    GameObject* chest = Ui("Chest", popup, {0, -40}, {0, 0});
    Picture(chest, "Body", dice_art::kChestBody, {0, 0}, {360, 238});
    GameObject* lid =
        &Picture(chest, "Lid", dice_art::kChestLid, {0, 150}, {360, 166})->gameObject();
    Image* prize = Picture(popup, "Reward", dice_art::kPoint, {0, 160}, {200, 200});
    // The amount is a child of the prize and therefore grows and moves with it.
    engine::Text* amount = Label(&prize->gameObject(), "Amount", "", {0, -130}, {300, 80}, 64);
    play.imgChestReward = prize;
    play.txtChestReward = amount;

    auto* skeleton = chest->AddComponent<engine::SkeletonAnimation>();
    // The clips capture these plain pointers by value. The objects all belong to this popup, as
    // does the skeleton that holds the clips, so none should be removed on its own.
    engine::Transform* chestPose = &chest->transform();
    engine::Transform* lidPose = &lid->transform();
    engine::Transform* prizePose = &prize->gameObject().transform();
    engine::Transform* raysPose = &rays->transform();
    // Puts the lid back and shrinks the prize and the rays to nothing. Both clips before the
    // opening call it on every step, so playing them again after "open" starts from a shut chest.
    auto closed = [=] {
        lidPose->localPosition = {0, 150};
        lidPose->localRotation = 0;
        prizePose->localScale = {0, 0};
        raysPose->localScale = {0, 0};
    };
    // The bounce runs from 0 to 1, so drop runs from 1 to 0 and the chest falls from y = 660 to
    // its resting place at -40. The limit on k holds it there if t passes the clip's length.
    skeleton->AddClip({"start", 0.67f, {}, [=](float t) {
                           closed();
                           const float k = std::min(t / 0.67f, 1.0f);
                           const float drop = 1 - engine::Evaluate(engine::Ease::OutBounce, k);
                           chestPose->localPosition = {0, -40 + 700 * drop};
                       }});
    // The sine swings the chest up to 6 degrees either way, a little over 6 times a second, which
    // makes about 3 swings in this half second.
    skeleton->AddClip({"start_idle", 0.5f, {}, [=](float t) {
                           closed();
                           chestPose->localPosition = {0, -40};
                           chestPose->localRotation = 6 * std::sin(t * 40);
                       }});
    // OutBack runs slightly past 1 before settling, so the lid and the prize overshoot and spring
    // back. They end with the lid at (-60, 290), tilted by 30 degrees, and the prize at full size
    // at y = 280.
    skeleton->AddClip({"open", 0.6f, {}, [=](float t) {
                           const float k =
                               engine::Evaluate(engine::Ease::OutBack, std::min(t / 0.6f, 1.0f));
                           // Ends the shaking upright, since "start_idle" can stop in the middle
                           // of a swing.
                           chestPose->localRotation = 0;
                           lidPose->localPosition = {-60 * k, 150 + 140 * k};
                           lidPose->localRotation = 30 * k;
                           prizePose->localScale = {k, k};
                           prizePose->localPosition = {0, 80 + 200 * k};
                           raysPose->localScale = {k, k};
                           // The rays use t itself rather than the eased k, so they turn at a
                           // steady 20 degrees a second, 12 by the end of the clip.
                           raysPose->localRotation = 20 * t;
                       }});
    popup->AddComponent<Chest1001RewardAnimController>()->sgChest = skeleton;

    GameObject* claim = PlateButton(popup, "BtnDiceChestClaim", {0, -420}, {420, 150},
                                    ui::kButtonGreen, [&play] { play.CloseChestPopup(); });
    Label(claim, "Text", engine::Texts().Get("txt_dice_claim"), {0, 6}, {400, 110}, 64);
    // Hidden only after everything is in place; the controller gets the popup together with the
    // prize picture and amount stored above.
    popup->SetActive(false);
    play.pfChestRewardPopup = popup;
}

// The event's rules in three illustrated rows (the board, the dice, the
// shop) over a shade; "Close" hides it.
void BuildInfoPanel(GameObject* screen, Event1001Controller& play) {
    GameObject* shade = engine::CreateStretchedUiObject("InfoPanel", screen);
    shade->AddComponent<Image>()->color = Color(0.08f, 0.04f, 0.14f, 0.72f);
    shade->AddComponent<engine::ModalBlocker>();
    GameObject* sheet = Ui("Sheet", shade, {0, 0}, {940, 1300});
    engine::AddImage(sheet, engine::art::kUiAtlas, ui::kPanel, Image::Type::Sliced)->color = kCream;
    GameObject* ribbon = Ui("Title", sheet, {0, 630}, {680, 132});
    engine::AddImage(ribbon, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced)
        ->raycastTarget = false;
    Label(ribbon, "Text", engine::Texts().Get("txt_info_1001_title"), {0, 8}, {640, 96}, 56);
    const struct {
        const char* name;
        std::string sprite;
        const char* key;
    } rows[] = {{"Board", dice_art::TileIcon(2), "txt_info_1001_board"},
                {"Dice", dice_art::Die(EEvent1001Dice::White, 5), "txt_info_1001_dice"},
                {"Shop", dice_art::kShopIcon, "txt_info_1001_shop"}};
    // The rows are centred at 360, 40 and -280; being 300 high, they leave gaps of 20. The last
    // one ends at -430 and the Close button starts at -480, so a fourth row would need a taller
    // sheet or smaller steps.
    float y = 360;
    for (const auto& row : rows) {
        GameObject* line = Ui(row.name, sheet, {0, y}, {860, 300});
        engine::AddImage(line, engine::art::kUiAtlas, ui::kFrame, Image::Type::Sliced)
            ->raycastTarget = false;
        Picture(line, "Icon", row.sprite, {-300, 0}, {190, 190});
        engine::Text* text =
            Label(line, "Text", engine::Texts().Get(row.key), {110, 0}, {580, 260}, 40, kInk);
        // The rules are long dark text on a light frame, so the outline is dropped here as well.
        text->outlineWidth = 0;
        y -= 320;
    }
    GameObject* close = PlateButton(sheet, "Close", {0, -550}, {400, 140}, ui::kButtonGreen,
                                    [&play] { play.OnClickInfo(false); });
    Label(close, "Text", engine::Texts().Get("txt_ok"), {0, 6}, {380, 110}, 60);
    shade->SetActive(false);
    play.goInfoPanel = shade;
}

}  // namespace

void BuildEvent1001Scene() {
    // The art must be registered before any picture names the dice atlas.
    dice_art::Register();
    GameObject* screen = engine::CreateCanvas("DiceEvent", 0);
    Image* backdrop = engine::AddImage(engine::CreateStretchedUiObject("Backdrop", screen),
                                       dice_art::kAtlas, dice_art::Backdrop(1));
    backdrop->raycastTarget = false;

    GameObject* managers = GameObject::Create("Event1001");
    // The amount tables price the currency items the chest and the shop grant.
    managers->AddComponent<ResourceHelper>();
    managers->AddComponent<UIController>()->IsInEvent1001 = true;
    // The builders below take this controller and fill its scene pointers, which are null until
    // then.
    auto* play = managers->AddComponent<Event1001Controller>();
    play->goBackdrop = &backdrop->gameObject();
    play->goInterface = screen;

    // The roll controls come last of these four because their input blocker must lie above the
    // other three.
    BuildBoard(screen, *play);
    BuildTopBar(screen, *play);
    BuildDiceSwitcher(screen, *play);
    BuildRollControls(screen, *play);
    // Lying above the board and the controls, this layer lets fly-ins cross the whole screen. The
    // chest popup and the info panel are built after it, so they cover any effect still running.
    play->goEffects = engine::CreateStretchedUiObject("Effects", screen);
    auto* burst =
        Ui("Confetti", play->goEffects.Get(), {}, {10, 10})->AddComponent<engine::ParticleBurst>();
    burst->count = 36;
    burst->startSize = 44;
    burst->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, ui::kSparkle);
    play->burst = burst;
    BuildChestPopup(screen, *play);
    BuildInfoPanel(screen, *play);
}
