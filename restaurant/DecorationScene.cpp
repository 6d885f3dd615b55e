/*
 * Builds the whole restaurant screen in code: four rooms side by side, the festival riverside
 * after them, the camera, the characters and the menu canvas. BuildRestaurantScene drives it: it
 * gathers piece ids, groups them by room and hands them to builders that place each piece with its
 * bubbles. The order matters, because the characters' floor graph is made from pieces found by
 * name under their rooms, and the menu needs the camera. Layout rests on the shared constants
 * below, in world units, while bubbles and signs are scaled down so that they can be laid out in
 * pixels.
 */
#include "restaurant/DecorationScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "core/DataController.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "core/presentation/VirtualCameraPinchScale.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/LocalizedText.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Shape.h"
#include "engine/Sprite.h"
#include "engine/StateMachine.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/dice/DiceArt.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/offers/RelaxCornerIcon.h"
#include "monetization/shop/RemoveAds.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/PlayerProfilePanelController.h"
#include "online/SettingPanelController.h"
#include "progression/MainMenuHud.h"
#include "progression/MainMenuState.h"
#include "progression/SceneHud.h"
#include "progression/TaskDetailPanel.h"
#include "restaurant/CameraAssign.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationItem.h"
#include "restaurant/DecorationItemEvent.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/DecorationState.h"
#include "restaurant/DecorationWidgets.h"
#include "restaurant/FingerSelectable.h"
#include "restaurant/FurnitureArt.h"
#include "restaurant/FurnitureViews.h"
#include "restaurant/LuckyGift.h"
#include "restaurant/MenuDecorationState.h"
#include "restaurant/RestaurantCharacters.h"
#include "restaurant/RestaurantEventHelper.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;
namespace art = furniture_art;

// A room is one screen of the world (100 pixels to a unit); the rooms stand
// side by side with a gap.
constexpr float kRoomWidth = 10.8f, kRoomHeight = 19.2f, kRoomGap = 0.8f;
// Heights are measured from the room's centre, so a room runs from -9.6 to 9.6. This line divides
// wall from floor for the tiles, the skirting board, the floor pieces and the guests' walking
// area; moving it moves them together.
constexpr float kWallBottom = 0.4f;  // the wall's foot, from the room's centre
// Half a room's height: an orthographic size counts from the centre to the edge, so 9.6 shows
// exactly one room of 19.2 units from top to bottom.
constexpr float kCameraSize = kRoomHeight / 2;
// Seven columns at 1.48 span 8.88 units between the outer centres, from -4.44 to 4.44, which
// leaves nearly one unit to each side of a room 10.8 wide for the pieces' own width.
constexpr int kColumns = 7;
constexpr float kColumnStep = 1.48f, kRowStep = 1.42f;
// The highest floor row and the highest wall row; further rows go down from here. The four floor
// rows lie at -0.45, -1.87, -3.29 and -4.71, the two wall rows at 5.0 and 2.85.
constexpr float kFloorTop = -0.45f, kWallRowTop = 5.0f, kWallRowStep = 2.15f;
constexpr int kWallRows = 2, kFloorRows = 4;
constexpr int kGuestCount = 3;   // wandering the room in view
constexpr float kPixel = 0.01f;  // bubbles and signs are laid out in pixels
const Color kOutline = Color::Bytes(0x4A, 0x2C, 0x1A);

constexpr const char* kClickSound = "ui_click";

// Rooms are numbered from 1 and room 1 is centred on the origin. One step is the width plus the
// gap, 11.6 units, so room 4 is centred at 34.8 and the riverside, in slot 5, at 46.4.
float RoomX(int room) {
    return (room - 1) * (kRoomWidth + kRoomGap);
}

// Position and size are in the parent's units: world units under a room, but pixels under a bubble
// or sign, whose object is scaled by kPixel. The order decides what covers what, so parts of one
// bubble use neighbouring numbers.
Image* WorldImage(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& atlas, const std::string& sprite, int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = at;
    auto* image = engine::AddImage(object, atlas, sprite);
    image->size = size;
    image->sortingOrder = order;
    return image;
}

// A rectangle drawn without a sprite, shaded from `top` down to `bottom`; passing the same colour
// twice gives a flat one. A radius of 0 keeps the corners square, which the sky, river and bank
// need to meet without notches.
engine::Shape* WorldShape(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                          Color top, Color bottom, int order, float radius = 0.1f) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = at;
    auto* shape = object->AddComponent<engine::Shape>();
    shape->size = size;
    shape->color = top;
    shape->gradientBottom = bottom;
    shape->cornerRadius = radius;
    shape->sortingOrder = order;
    return shape;
}

// One object draws the whole grid, so a tiled wall or floor costs no object per tile. The order of
// -100 keeps it behind the windows, the skirting board, the sign and the furniture of a room.
void AddTiles(GameObject* room, const std::string& name, const std::string& sprite, Vec2 tile,
              Vec2 center, int columns, int rows) {
    GameObject* object = GameObject::Create(name, room);
    object->transform().localPosition = center;
    auto* tiles = object->AddComponent<TileMapView>();
    tiles->tileSprite = engine::SpriteAtlases::Find(art::kAtlas, sprite);
    tiles->tile = tile;
    tiles->columns = columns;
    tiles->rows = rows;
    tiles->sortingOrder = -100;
}

// Walls with wallpaper and windows, a tiled floor, a skirting board, the
// room's sign and, until its first piece is renovated, dusty boxes.
void BuildBackdrop(GameObject* room, int number, int firstPiece) {
    // The wall is 9.2 units high, which is 3.83 strips of 2.4, rounded up to 4. They are centred
    // at 0.4 + 4.8 = 5.2, so the lowest strip starts exactly at the wall's foot and the surplus
    // runs out over the top of the room.
    const float wallHeight = kRoomHeight / 2 - kWallBottom;
    constexpr float kStrip = 1.2f, kStripHeight = 2.4f, kTile = 1.2f;
    const int wallRows = static_cast<int>(std::ceil(wallHeight / kStripHeight));
    AddTiles(room, "Wallpaper", art::WallStrip(number), {kStrip, kStripHeight},
             {0, kWallBottom + wallRows * kStripHeight / 2}, 9, wallRows);
    for (float x : {-3.4f, 3.4f})
        WorldImage(room, "Window", {x, 7.1f}, {2.1f, 2.6f}, art::kAtlas, art::kWindow, -95);
    // The same reckoning downwards: 10.0 units of floor need 8.33 tiles of 1.2, so 9 rows are
    // laid, centred at 0.4 - 5.4 = -5.0. The cut row falls below the screen, not at the wall. Nine
    // columns of 1.2 give the room's width of 10.8.
    const float floorHeight = kWallBottom + kRoomHeight / 2;
    const int floorRows = static_cast<int>(std::ceil(floorHeight / kTile));
    AddTiles(room, "Floor", art::FloorTile(number), {kTile, kTile},
             {0, kWallBottom - floorRows * kTile / 2}, 9, floorRows);
    // Covers the seam between wallpaper and floor tiles; its order of -90 puts it over both.
    WorldShape(room, "Skirting", {0, kWallBottom + 0.1f}, {kRoomWidth, 0.32f},
               Color::Bytes(0xB8, 0x86, 0x58), Color::Bytes(0x7A, 0x52, 0x32), -90, 0.04f);

    GameObject* sign = GameObject::Create("RoomSign", room);
    sign->transform().localPosition = {0, 7.4f};
    // From here down the sign's sizes are pixels: the board of 520 by 110 comes out 5.2 by 1.1
    // units large.
    sign->transform().localScale = {kPixel, kPixel};
    auto* board = engine::AddImage(sign, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced);
    board->size = {520, 110};
    board->sortingOrder = -80;
    GameObject* caption = GameObject::Create("Name", sign);
    auto* text = caption->AddComponent<engine::Text>();
    engine::Localize(text, "txt_room_" + std::to_string(number));
    text->fontSize = 52;
    text->bold = true;
    text->size = {500, 100};
    text->outlineWidth = 4;
    text->outlineColor = kOutline;
    text->sortingOrder = -79;

    // Boxes of the move, cleared with the room's first renovation.
    GameObject* boxes = GameObject::Create("Boxes", room);
    boxes->transform().localPosition = {-4.1f, -7.3f};
    // The boxes are tied to one id, the first of the room's list in catalogue order, not the
    // smallest one. A room without pieces passes 0, which no piece can have because ids of 0 and
    // below are dropped before the rooms are filled.
    boxes->AddComponent<DecorationItemActive>()->disableWhenUnlockID = firstPiece;
    const Color card = Color::Bytes(0xC8, 0x9A, 0x62), cardDark = Color::Bytes(0x9A, 0x70, 0x40);
    WorldShape(boxes, "Box", {-0.55f, 0}, {1.1f, 0.9f}, card, cardDark, 5, 0.06f);
    WorldShape(boxes, "Box", {0.6f, -0.05f}, {1.0f, 0.8f}, card, cardDark, 5, 0.06f);
    WorldShape(boxes, "Box", {0, 0.8f}, {0.9f, 0.7f}, card, cardDark, 4, 0.06f);
    WorldShape(boxes, "Tape", {0, 0.8f}, {0.16f, 0.7f}, Color::Bytes(0xE8, 0xD8, 0xB0),
               Color::Bytes(0xD0, 0xC0, 0x98), 4, 0.02f);
}

// The bubble over a piece with its bounce; `fill` adds what it shows.
GameObject* BuildBubble(GameObject* piece, int id, const std::function<void(GameObject*)>& fill) {
    GameObject* bubble = GameObject::Create("TaskBubble_" + std::to_string(id), piece);
    bubble->transform().localPosition = {0.55f, 1.05f};
    bubble->transform().localScale = {kPixel, kPixel};
    auto* back = engine::AddImage(bubble, art::kAtlas, art::kTaskBubble);
    back->size = {112, 128};
    back->sortingOrder = 40;
    // The content goes in before the animator and TaskBubbleLook are added, so those components
    // find the bubble's children in place. The same frame thus serves the hammer bubble and the
    // event bubble with its cost.
    fill(bubble);
    auto* animator = bubble->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 1, ""});
    animator->AddState({"RandomDelay", 0.6f, ""});
    animator->AddState({"TaskComplete", 1.2f, ""});
    // The way back to rest after the random delay; the other two states get no transition here.
    animator->AddTransition({"RandomDelay", "Idle", {}, 1});
    bubble->AddComponent<TaskBubbleLook>();
    // Sized like the background picture, in the bubble's own pixels, so the area that takes a tap
    // matches what is seen. Change both together.
    bubble->AddComponent<engine::HitBox>()->size = {112, 128};
    bubble->AddComponent<FingerSelectable>();
    // Bubbles start hidden; whether one shows is decided later by its piece, which gets the bubble
    // through its taskBubble field.
    bubble->SetActive(false);
    return bubble;
}

// Hammer and tick share one place and one order, so just one of them should be visible at a time;
// the tick starts hidden.
GameObject* BuildTaskBubble(GameObject* piece, int id) {
    return BuildBubble(piece, id, [](GameObject* bubble) {
        WorldImage(bubble, "Hammer", {0, 10}, {72, 72}, art::kAtlas, art::kHammer, 41);
        WorldImage(bubble, "Tick", {0, 10}, {72, 72}, art::kAtlas, art::kTick, 41)
            ->gameObject()
            .SetActive(false);
    });
}

// An event piece's bubble: the event point and the shop's cost.
GameObject* BuildEventTaskBubble(GameObject* piece, int id) {
    return BuildBubble(piece, id, [](GameObject* bubble) {
        WorldImage(bubble, "Point", {0, 30}, {54, 54}, dice_art::kAtlas, dice_art::kPoint, 41);
        GameObject* cost = GameObject::Create("Cost", bubble);
        cost->transform().localPosition = {0, -14};
        auto* text = cost->AddComponent<engine::Text>();
        // The text gets its look here but no value, since the cost depends on the shop and is not
        // known while the scene is built.
        text->fontSize = 30;
        text->bold = true;
        text->size = {104, 40};
        text->color = Color::White();
        text->outlineWidth = 3;
        text->outlineColor = kOutline;
        text->sortingOrder = 41;
    });
}

// Stands centred over the piece with orders 42 to 44, above the task bubble's 40 and 41, so where
// the two overlap this one is in front. Its hit box equals the blue pill; the coin in the corner
// reaches past it and starts hidden.
GameObject* BuildRenovateBubble(GameObject* piece, int id) {
    GameObject* bubble = GameObject::Create("RenovateBubble_" + std::to_string(id), piece);
    bubble->transform().localPosition = {0, 0.95f};
    bubble->transform().localScale = {kPixel, kPixel};
    auto* pill =
        engine::AddImage(bubble, engine::art::kUiAtlas, ui::kButtonBlue, Image::Type::Sliced);
    pill->size = {128, 62};
    pill->sortingOrder = 42;
    WorldImage(bubble, "Brush", {-38, 2}, {44, 44}, art::kAtlas, art::kPaintBrush, 43);
    GameObject* count = GameObject::Create("Count", bubble);
    count->transform().localPosition = {16, 2};
    auto* text = count->AddComponent<engine::Text>();
    text->fontSize = 30;
    text->bold = true;
    text->size = {80, 50};
    text->outlineWidth = 3;
    text->outlineColor = Color::Bytes(0x1E, 0x3A, 0x6E);
    text->sortingOrder = 43;
    WorldImage(bubble, "Affordable", {58, 26}, {36, 36}, art::kAtlas, art::kCoin, 44)
        ->gameObject()
        .SetActive(false);
    bubble->AddComponent<engine::HitBox>()->size = {128, 62};
    bubble->AddComponent<FingerSelectable>();
    return bubble;
}

// The ring that fills under a finger holding a piece.
std::shared_ptr<const engine::Prefab> MakeHoldMarker() {
    return std::make_shared<engine::Prefab>("FingerHold", [](GameObject& marker) {
        marker.transform().localScale = {kPixel, kPixel};
        auto* ring = engine::AddImage(&marker, engine::art::kUiAtlas, "ring_60_10");
        ring->size = {150, 150};
        ring->color = Color(1, 1, 1, 0.8f);
        ring->sortingOrder = 90;
        GameObject* fill = GameObject::Create("Fill", &marker);
        auto* disc = engine::AddImage(fill, engine::art::kUiAtlas, ui::kClock);
        disc->size = {126, 126};
        disc->type = Image::Type::Filled;
        disc->fillMethod = Image::FillMethod::Radial360;
        disc->fillOrigin = 2;
        disc->fillAmount = 0;
        disc->color = Color::Bytes(0xFF, 0xD1, 0x4A, 0xC0);
        disc->sortingOrder = 91;
        // The builder runs for every marker spawned, so each hold starts its own tween from an
        // empty disc. It fills the disc from 0 to 1 in one second; the duration here is just the
        // picture and should be kept in step with the hold time of the piece.
        engine::Tweens().To(
            disc, [disc] { return disc->fillAmount; }, [disc](float v) { disc->fillAmount = v; }, 1,
            1.0);
    });
}

// The room's pieces on a grid: hanging ones in the wall rows, the others on
// the floor (front rows first filled from the back), floors under everything.
void BuildPieces(GameObject* room, const std::vector<int>& ids,
                 const std::shared_ptr<const engine::Prefab>& holdMarker) {
    // Pieces keep the order of `ids` within their list, and that order decides their places.
    // Adding a piece in the middle of the catalogue therefore shifts those after it in the same
    // area.
    std::vector<int> wall, floor;
    for (int id : ids) {
        const art::Kind kind = art::KindOf(id);
        (art::HangsOnWall(kind) ? wall : floor).push_back(id);
    }
    // Too many of one kind spill into the other area.
    while (static_cast<int>(wall.size()) > kWallRows * kColumns) {
        // Taken from the end, so pieces early in the list keep their places. With 16 hanging
        // pieces and room for 14, the sixteenth moves first and then the fifteenth, which reverses
        // their order on the floor.
        floor.push_back(wall.back());
        wall.pop_back();
    }
    // Runs second, so the wall takes what is left when both areas are full. For example, 10
    // hanging and 35 other pieces end as 28 on the floor and 17 on the wall; the third wall row
    // then lies at 5.0 - 2 * 2.15 = 0.7, still above the wall's foot. Floor coverings count
    // towards the 28 although they take no slot.
    while (static_cast<int>(floor.size()) > kFloorRows * kColumns) {
        wall.push_back(floor.back());
        floor.pop_back();
    }
    auto place = [&](int id, Vec2 at) {
        // The piece is created switched off and turned on only after its id, marker and bubbles
        // are set, so the component does not start with empty fields. The name is a contract too:
        // BuildCharacters finds the piece again by Room_ and Furniture_ with their numbers.
        GameObject* piece = GameObject::Create("Furniture_" + std::to_string(id), room, false);
        piece->transform().localPosition = at;
        auto* item = piece->AddComponent<DecorationItem>();
        item->id = id;
        // One marker prefab is shared by the pieces of the rooms and the riverside.
        item->fingerHoldTemplate = holdMarker;
        item->taskBubble = BuildTaskBubble(piece, id);
        item->decorationBubble = BuildRenovateBubble(piece, id);
        piece->SetActive(true);
    };
    // Centres the grid on the room: -(7 - 1) * 1.48 / 2 = -4.44 is the middle of the first column.
    const float left = -(kColumns - 1) * kColumnStep / 2;
    int floorSlot = 0;
    for (size_t i = 0; i < wall.size(); ++i) {
        // Fills row by row from the left. Index 8 gives row 1, column 1, so x = -4.44 + 1.48 + 0.3
        // = -2.66 and y = 2.85. Odd rows are moved by 0.3 so that pieces do not hang in exact
        // columns.
        const int row = static_cast<int>(i) / kColumns, col = static_cast<int>(i) % kColumns;
        place(wall[i],
              {left + col * kColumnStep + (row % 2) * 0.3f, kWallRowTop - row * kWallRowStep});
    }
    for (int id : floor) {
        if (art::KindOf(id) == art::Kind::Floor) {
            // A floor covering lies in the middle of the room, lowered by half its height so that
            // its upper edge meets the wall's foot. It takes no grid slot, so the pieces after it
            // leave no hole.
            place(id, {0, kWallBottom - art::kFloorViewHalfHeight});
            continue;
        }
        // Slots are counted apart from the loop because floor coverings are skipped. Slot 9 gives
        // row 1, column 2, so x = -4.44 + 2.96 + 0.25 = -1.23 and y = -0.45 - 1.42 = -1.87. Row 0
        // is the one at the wall, and later rows come nearer to the viewer.
        const int row = floorSlot / kColumns, col = floorSlot % kColumns;
        ++floorSlot;
        place(id,
              {left + col * kColumnStep + (row % 2 ? 0.25f : -0.1f), kFloorTop - row * kRowStep});
    }
}

// The festival riverside beside the rooms: a river under the evening sky,
// the grass bank with bunting and, in zig-zag down the bank, a plot per dice
// zone holding its three pieces.
constexpr int kEventRoomSlot = 5;  // the riverside stands where a fifth room would
// Zones count from 1 to this number. With three pieces to a zone there are 15 places; ids beyond
// the fifteenth get no piece.
constexpr int kLastEventZone = 5;
constexpr int kPiecesPerZone = 3;
// The step between plots exceeds the terrace height by 0.15, which keeps neighbouring terraces
// apart. Five plots then have their centres from 3.0 down to -6.8, and the lowest terrace ends at
// -8.15, inside the screen's edge at -9.6.
constexpr float kPlotWidth = 5.0f, kPlotHeight = 2.3f, kPlotStep = 2.45f;
constexpr float kFirstPlotY = 3.0f, kPlotX = 1.3f;
constexpr float kRiverTop = 7.0f, kRiverBottom = 4.6f;

// Paints from back to front with rising orders: sky -110, far bank -105, river, waves, near bank,
// path, bunting line and flags at -99. The plots continue at -98, so a new layer must find its
// number between these.
void BuildRiversideBackdrop(GameObject* riverside) {
    const float skyHeight = kRoomHeight / 2 - kRiverTop;
    WorldShape(riverside, "Sky", {0, kRiverTop + skyHeight / 2}, {kRoomWidth, skyHeight},
               Color::Bytes(0xFF, 0xB3, 0x7A), Color::Bytes(0xFF, 0xDB, 0xA6), -110, 0);
    WorldShape(riverside, "FarBank", {0, kRiverTop + 0.25f}, {kRoomWidth, 0.6f},
               Color::Bytes(0x6C, 0xB0, 0x5A), Color::Bytes(0x4E, 0x90, 0x44), -105, 0.2f);
    WorldShape(riverside, "River", {0, (kRiverTop + kRiverBottom) / 2},
               {kRoomWidth, kRiverTop - kRiverBottom}, Color::Bytes(0x5C, 0xB8, 0xE6),
               Color::Bytes(0x2E, 0x86, 0xC1), -104, 0);
    for (int i = 0; i < 6; ++i) {
        // The waves alternate between heights 5.2 and 6.2, both within the river, which runs from
        // 4.6 to 7.0.
        const float x = -4.2f + i * 1.7f, y = kRiverBottom + 0.6f + (i % 2) * 1.0f;
        WorldShape(riverside, "Wave", {x, y}, {0.9f, 0.08f}, Color(1, 1, 1, 0.7f),
                   Color(1, 1, 1, 0.35f), -103, 0.04f);
    }
    // The grass reaches from the river's lower edge to the bottom of the screen: 4.6 + 9.6 = 14.2
    // units, centred at -2.5.
    const float bankHeight = kRiverBottom + kRoomHeight / 2;
    WorldShape(riverside, "Bank", {0, kRiverBottom - bankHeight / 2}, {kRoomWidth, bankHeight},
               Color::Bytes(0x8C, 0xD0, 0x6A), Color::Bytes(0x5E, 0xA8, 0x4A), -102, 0);
    // The path winding down from plot to plot.
    for (int zone = 0; zone < kLastEventZone - 1; ++zone) {
        // Here zones count from 0, and a path piece lies halfway between two plots: the first at
        // 3.0 - 0.5 * 2.45 = 1.775, between the plots at 3.0 and 0.55. Five plots have four gaps,
        // hence the loop's limit.
        const float y = kFirstPlotY - (zone + 0.5f) * kPlotStep;
        WorldShape(riverside, "Path", {0, y}, {3.4f, 0.7f}, Color::Bytes(0xE8, 0xD2, 0xA0),
                   Color::Bytes(0xD0, 0xB4, 0x80), -101, 0.35f);
    }
    // Bunting along the river, in festival colours.
    const Color flags[] = {Color::Bytes(0xE8, 0x4A, 0x4A), Color::Bytes(0xFF, 0xD1, 0x4A),
                           Color::Bytes(0x4C, 0xAF, 0x50), Color::Bytes(0x3F, 0x8F, 0xE0)};
    WorldShape(riverside, "BuntingLine", {0, kRiverBottom - 0.05f}, {kRoomWidth, 0.05f},
               Color::Bytes(0x5A, 0x3A, 0x20), Color::Bytes(0x5A, 0x3A, 0x20), -100, 0);
    for (int i = 0; i < 14; ++i) {
        // Fourteen flags at 0.77 run from -5.0 to 5.01, so the outer ones still hang fully inside
        // the room's width. The colours repeat after four.
        WorldShape(riverside, "Flag", {-5.0f + i * 0.77f, kRiverBottom - 0.3f}, {0.4f, 0.46f},
                   flags[i % 4], flags[i % 4].WithAlpha(0.8f), -99, 0.12f);
    }
    GameObject* sign = GameObject::Create("RoomSign", riverside);
    sign->transform().localPosition = {0, 8.2f};
    sign->transform().localScale = {kPixel, kPixel};
    auto* board = engine::AddImage(sign, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced);
    board->size = {620, 110};
    board->sortingOrder = -80;
    auto* text = GameObject::Create("Name", sign)->AddComponent<engine::Text>();
    engine::Localize(text, "txt_room_" + std::to_string(art::kEventRoom));
    text->fontSize = 52;
    text->bold = true;
    text->size = {600, 100};
    text->outlineWidth = 4;
    text->outlineColor = kOutline;
    text->sortingOrder = -79;
}

// A zone's plot: a mown terrace edged with flowers and a post with the zone's number.
GameObject* BuildZonePlot(GameObject* riverside, int zone) {
    GameObject* plot = GameObject::Create("EventZone_" + std::to_string(zone), riverside);
    // Odd zones stand on the left and even ones on the right, which makes the zig-zag. Zone 2, for
    // example, is centred at x = 1.3 and y = 3.0 - 2.45 = 0.55, and its pieces are placed relative
    // to that point.
    plot->transform().localPosition = {zone % 2 ? -kPlotX : kPlotX,
                                       kFirstPlotY - (zone - 1) * kPlotStep};
    WorldShape(plot, "Terrace", {0, -0.2f}, {kPlotWidth, kPlotHeight},
               Color::Bytes(0xA6, 0xDC, 0x7E), Color::Bytes(0x7C, 0xC0, 0x5E), -98, 0.9f);
    for (int i = 0; i < 5; ++i) {
        WorldShape(plot, "Flower", {-2.0f + i, -1.2f}, {0.18f, 0.18f},
                   i % 2 ? Color::Bytes(0xFF, 0xF0, 0x6A) : Color::Bytes(0xF7, 0x8F, 0xA7),
                   Color::White(), -97, 0.09f);
    }
    // The post stands at the outer edge of the plot: left for odd zones, right for even ones, away
    // from the path in the middle.
    const float postX = zone % 2 ? -kPlotWidth / 2 + 0.1f : kPlotWidth / 2 - 0.1f;
    WorldShape(plot, "Post", {postX, 0.3f}, {0.12f, 1.0f}, Color::Bytes(0x9A, 0x6A, 0x40),
               Color::Bytes(0x7A, 0x52, 0x32), -96, 0.04f);
    GameObject* number = GameObject::Create("Number", plot);
    number->transform().localPosition = {postX, 0.9f};
    number->transform().localScale = {kPixel, kPixel};
    auto* tag = engine::AddImage(number, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced);
    tag->size = {80, 64};
    tag->sortingOrder = -95;
    auto* text = GameObject::Create("Text", number)->AddComponent<engine::Text>();
    text->text = std::to_string(zone);
    text->fontSize = 40;
    text->bold = true;
    text->size = {80, 60};
    text->outlineWidth = 3;
    text->outlineColor = kOutline;
    text->sortingOrder = -94;
    return plot;
}

// The riverside's pieces, three to a zone in id order.
void BuildRiverside(GameObject& restaurant, std::vector<int> ids,
                    const std::shared_ptr<const engine::Prefab>& holdMarker) {
    GameObject* riverside = GameObject::Create(kRiversideName, &restaurant);
    riverside->transform().localPosition = {RoomX(kEventRoomSlot), 0};
    riverside->AddComponent<RestaurantEventHelper>();
    BuildRiversideBackdrop(riverside);
    // Sorting is needed because the zone of a piece follows from its rank alone. The list is a
    // copy, so the caller's room lists keep their catalogue order.
    std::sort(ids.begin(), ids.end());
    for (int zone = 1; zone <= kLastEventZone; ++zone) {
        GameObject* plot = BuildZonePlot(riverside, zone);
        for (int slot = 0; slot < kPiecesPerZone; ++slot) {
            // The rank of the piece: zone 2, slot 0 is (2 - 1) * 3 + 0 = 3, the fourth smallest
            // id. With too few ids the loop leaves the rest of the plot empty, while the remaining
            // plots are still built.
            const size_t index = static_cast<size_t>((zone - 1) * kPiecesPerZone + slot);
            if (index >= ids.size()) break;
            const int id = ids[index];
            GameObject* piece = GameObject::Create("Furniture_" + std::to_string(id), plot, false);
            // The slots stand at -1.55, 0 and 1.55, with the middle piece at 0.15 and its
            // neighbours at -0.1.
            piece->transform().localPosition = {(slot - 1) * 1.55f, (slot % 2) * 0.25f - 0.1f};
            auto* item = piece->AddComponent<DecorationItemEvent>();
            item->id = id;
            item->fingerHoldTemplate = holdMarker;
            item->taskBubble = BuildEventTaskBubble(piece, id);
            item->decorationBubble = BuildRenovateBubble(piece, id);
            piece->SetActive(true);
        }
    }
}

// A button whose caption is the text of `captionKey` (none when empty), kept
// in the current language.
engine::Button* AddButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 at,
                          Vec2 size, const char* sprite, const std::string& captionKey,
                          float font) {
    GameObject* object = engine::CreateUiObject(name, parent, anchor, at, size);
    engine::AddImage(object, engine::art::kUiAtlas, sprite, Image::Type::Sliced);
    if (!captionKey.empty()) {
        engine::Text* caption =
            AddLabel(engine::CreateStretchedUiObject("Label", object, {0, 0, 0, 10}), "", font,
                     Color::White(), kOutline);
        caption->bestFit = true;  // a longer word of another language shrinks to fit
        engine::Localize(caption, captionKey);
    }
    auto* button = object->AddComponent<engine::Button>();
    // Added here, so callers attach just their own action and every button made this way clicks
    // with the same sound.
    button->onClick.Add([] { PlayRestaurantSound(kClickSound); }, button);
    return button;
}

// Returns the Play button.
GameObject* BuildMainMenu(MainMenuState& menu) {
    GameObject* root = &menu.gameObject();
    // The bottom row rises above a banner.
    GameObject* bottom = engine::CreateUiObject("BottomRow", root, {0.5f, 0}, {}, {1080, 560});
    auto* bottomRect = bottom->GetComponent<engine::RectTransform>();
    // With the pivot at the lower edge, the row's position is the height of that edge, so moving
    // it for a banner lifts the whole row without regard to its height.
    bottomRect->pivot = {0.5f, 0};
    bottomRect->SetAnchoredPosition({0, MainMenuState::kNoBannerY});
    // Things that must rise with the banner belong under this row. What is parented to `root`
    // instead, such as the gift, the pack icons and the avatar, stays where it is.
    menu.bottomRegions.emplace_back(bottomRect);
    auto* play = AddButton(bottom, "Play", {0.5f, 0}, {0, 170}, {520, 176}, ui::kButtonGreen,
                           "txt_play", 72);
    // The handlers hold a Ref and test it at the time of the tap, so a tap that arrives after the
    // state is gone does nothing instead of using a dangling pointer.
    engine::Ref<MainMenuState> state = &menu;
    play->onClick.Add([state] {
        if (state) state->OnClickStartBtn();
    });
    // The lucky gift waits on the floor beside the chef's corner.
    CreateCharacterGift(root, {-390, -420});
    auto* tasks = AddButton(bottom, "BtnTask", {1, 0}, {-150, 390}, {200, 200}, ui::kButtonOrange,
                            "txt_tasks", 44);
    tasks->onClick.Add([state] {
        if (state) state->OnClickTaskBtn();
    });
    auto* decorate =
        AddButton(bottom, "Decorate", {1, 0}, {-150, 170}, {200, 200}, ui::kButtonBlue, "", 0);
    menu.decorationBtn = &decorate->gameObject();
    decorate->onClick.Add([state] {
        if (state) state->OnClickDecorationBtn();
    });
    GameObject* icon =
        engine::CreateUiObject("Icon", &decorate->gameObject(), {0.5f, 0.5f}, {0, 18}, {120, 120});
    // Pictures on top of a button must not catch touches, or they would take the tap meant for the
    // button below them. The counter's pill is treated likewise.
    engine::AddImage(icon, art::kAtlas, art::kPaintBrush)->raycastTarget = false;
    GameObject* counter =
        engine::CreateUiObject("Tasks", &decorate->gameObject(), {0.5f, 0}, {0, 30}, {180, 52});
    engine::AddImage(counter, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)
        ->raycastTarget = false;
    auto* counterText = AddLabel(engine::CreateStretchedUiObject("Text", counter), "", 36,
                                 Color::White(), kOutline);
    // The component is given the label to write to; the text itself starts empty.
    decorate->gameObject().AddComponent<DecorationBtn>()->tmp = counterText;
    // The timed pack offers and the daily packs, on the left.
    StarterPackIcon::Spawn(root, false)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({-395, -380});
    DailyOfferIcon::Spawn(root, false)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({-395, -40});
    SettingPanelController::AddOpenButton(bottom)->GetComponent<engine::RectTransform>()->Anchor(
        {0, 0}, {150, 170}, {200, 200});
    PlayerAvatarController::Create(root);
    RelaxCornerIcon::Create(bottom, {1, 0}, {-150, 610});
    RemoveAdsIcon::Create(bottom, {0, 0}, {150, 390});
    BuildMainMenuEventButtons(menu, root);
    BuildMainMenuHints(menu, &tasks->gameObject(), &play->gameObject());
    return &play->gameObject();
}

// The bar of the decoration mode, with the way home, the capture button and a hint between them.
// The bar is registered as a bottom region like the menu's row, and its handlers guard against a
// vanished state in the same way.
void BuildDecorationMode(MenuDecorationState& mode) {
    GameObject* root = &mode.gameObject();
    GameObject* bar = engine::CreateUiObject("BottomBar", root, {0.5f, 0}, {0, 165}, {1040, 190});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kPanelDark, Image::Type::Sliced);
    mode.bottomRegions.emplace_back(bar->GetComponent<engine::RectTransform>());
    engine::Ref<MenuDecorationState> state = &mode;
    auto* back = AddButton(bar, "DecorationBack", {0, 0.5f}, {150, 0}, {240, 130},
                           ui::kButtonOrange, "txt_home", 44);
    back->onClick.Add([state] {
        if (state) state->OnClickMenuBtn();
    });
    auto* capture =
        AddButton(bar, "Capture", {1, 0.5f}, {-110, 0}, {150, 130}, ui::kButtonBlue, "", 0);
    capture->onClick.Add([state] {
        if (state) state->OnClickCaptureBtn();
    });
    GameObject* lens =
        engine::CreateUiObject("Lens", &capture->gameObject(), {0.5f, 0.5f}, {0, 4}, {70, 70});
    engine::AddImage(lens, engine::art::kUiAtlas, "ring_30_10")->raycastTarget = false;
    engine::Localize(AddLabel(engine::CreateUiObject("Hint", bar, {0.5f, 0.5f}, {0, 0}, {520, 120}),
                              "", 36, Color::White(), Color::Clear()),
                     "txt_decoration_hint");
}

// One skin cell: icon, price, lock, the frame of the previewed skin and the
// buy button.
std::shared_ptr<const engine::Prefab> MakeSkinCell() {
    return std::make_shared<engine::Prefab>("SkinCell", [](GameObject& cell) {
        auto* rect = cell.AddComponent<engine::RectTransform>();
        rect->SetSize({230, 250});
        engine::AddImage(&cell, engine::art::kUiAtlas, ui::kFrame, Image::Type::Sliced)->color =
            Color::Bytes(0xFF, 0xF6, 0xE4);
        auto* element = cell.AddComponent<SkinElement>();
        // The builder runs once per cell, so each cell's buttons are bound to the SkinElement of
        // that same cell.
        engine::Ref<SkinElement> self = element;
        cell.AddComponent<engine::Button>()->onClick.Add([self] {
            if (self) self->OnClick();
        });
        GameObject* icon = engine::CreateUiObject("Icon", &cell, {0.5f, 0.5f}, {0, 22}, {170, 170});
        element->skinIcon = engine::AddImage(icon, engine::art::kUiAtlas, ui::kFrame);
        element->skinIcon->raycastTarget = false;
        // The frame is 14 pixels larger than the cell, 7 on each side. The row's spacing of 20
        // leaves room for it, so it does not touch the neighbouring cell. It starts hidden and
        // lets touches through, or it would cover the cell's button.
        GameObject* frame = engine::CreateUiObject("Focus", &cell, {0.5f, 0.5f}, {}, {244, 264});
        engine::AddImage(frame, engine::art::kUiAtlas, "ring_24_10", Image::Type::Sliced)->color =
            Color::Bytes(0x4C, 0xC2, 0x4C);
        frame->GetComponent<Image>()->raycastTarget = false;
        frame->SetActive(false);
        element->focusFrame = frame;
        GameObject* lock = engine::CreateUiObject("Lock", &cell, {1, 1}, {-36, -36}, {62, 62});
        engine::AddImage(lock, art::kAtlas, art::kLock)->raycastTarget = false;
        element->lockIcon = lock;
        // A button inside the cell's button: a tap on it buys the skin, while a tap elsewhere on
        // the cell selects it. Its own picture therefore keeps catching touches, and only the coin
        // on it lets them through.
        GameObject* buy = engine::CreateUiObject("SkinBuy", &cell, {0.5f, 0}, {0, 30}, {200, 70});
        element->btnUnlock =
            engine::AddImage(buy, engine::art::kUiAtlas, ui::kButtonGreen, Image::Type::Sliced);
        buy->AddComponent<engine::Button>()->onClick.Add([self] {
            if (self) self->OnBtnBuySkinClick();
        });
        GameObject* coin = engine::CreateUiObject("Coin", buy, {0, 0.5f}, {40, 2}, {48, 48});
        engine::AddImage(coin, art::kAtlas, art::kCoin)->raycastTarget = false;
        element->txtCost =
            AddLabel(engine::CreateUiObject("Cost", buy, {0.5f, 0.5f}, {22, 2}, {130, 60}), "0", 38,
                     Color::White(), kOutline);
    });
}

// Builds the sheet with the skin row, the apply button and the close button, and fills the panel's
// fields. The cells are not made here: the panel receives the container and a template to make
// them from.
void BuildSkinPanel(DecorationSkinPanel& panel) {
    GameObject* root = &panel.gameObject();
    GameObject* sheet = engine::CreateUiObject("Sheet", root, {0.5f, 0}, {0, 185}, {1060, 360});
    engine::AddImage(sheet, engine::art::kUiAtlas, ui::kPanel, Image::Type::Sliced);
    panel.bottomRegions.emplace_back(sheet->GetComponent<engine::RectTransform>());
    GameObject* title = engine::CreateUiObject("Title", sheet, {0.5f, 1}, {0, 0}, {560, 96});
    engine::AddImage(title, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced);
    engine::Localize(AddLabel(engine::CreateStretchedUiObject("Text", title, {0, 0, 0, 10}), "", 46,
                              Color::White(), kOutline),
                     "txt_choose_style");
    GameObject* cells = engine::CreateUiObject("Content", sheet, {0, 0.5f}, {420, -10}, {760, 260});
    auto* row = cells->AddComponent<engine::HorizontalLayoutGroup>();
    // Three cells of 230 with two gaps take 730 of the container's 760 pixels.
    row->spacing = 20;
    panel.content = cells;
    panel.skinElementTemplate = MakeSkinCell();
    engine::Ref<DecorationSkinPanel> self = &panel;
    auto* apply = AddButton(sheet, "SkinApply", {1, 0.5f}, {-130, -20}, {220, 120},
                            ui::kButtonGreen, "txt_apply", 46);
    apply->onClick.Add([self] {
        if (self) self->OnClickApplyBtn();
    });
    panel.applyBtn = &apply->gameObject();
    auto* close =
        AddButton(sheet, "SkinClose", {1, 1}, {-62, -52}, {92, 92}, ui::kButtonRed, "", 0);
    GameObject* cross =
        engine::CreateUiObject("Cross", &close->gameObject(), {0.5f, 0.5f}, {}, {56, 56});
    engine::AddImage(cross, engine::art::kUiAtlas, ui::kClose)->raycastTarget = false;
    close->onClick.Add([self] {
        if (self) self->OnClickCloseBtn();
    });
}

// The menu's states over the rooms, and the top bar above them.
void BuildMainCanvas(engine::Camera* camera) {
    GameObject* canvas = engine::CreateCanvas("MainCanvas", 10);
    auto* machine = canvas->AddComponent<engine::StateMachine>();
    // The start state is given by number, not by name, and MainMenuState is the first state made
    // below; keep it first when adding others.
    machine->initialState = 0;
    auto makeState = [canvas](const char* name) {
        GameObject* object = engine::CreateStretchedUiObject(name, canvas);
        // States stay switched off while they are filled, so that no state runs before its fields
        // are set and no two are shown together at the start.
        object->SetActive(false);
        return object;
    };
    auto* menu = makeState("MainMenuState")->AddComponent<MainMenuState>();
    menu->cvCamera = camera;
    GameObject* play = BuildMainMenu(*menu);
    BuildDecorationMode(*makeState("MenuDecorationState")->AddComponent<MenuDecorationState>());
    // The object's name comes from DecorationItem, the same constant a piece can use to name this
    // state, so the two cannot drift apart.
    BuildSkinPanel(*makeState(DecorationItem::kSkinState)->AddComponent<DecorationSkinPanel>());
    AddRestaurantHud(canvas, play).PfEffectDecoration = furniture_art::DecorationEffect();
}

}  // namespace

// The rooms' floors as waypoints, and the chef and the wandering guests in
// the room in view.
static void BuildCharacters(GameObject& restaurant, const std::map<int, std::vector<int>>& rooms,
                            int roomInView) {
    // One graph serves the four rooms, so the chef's nodes and the guests' nodes share one
    // numbering.
    auto graph = std::make_shared<engine::NavGraph>();
    std::vector<Vec2> guestSpots;  // the walkable floor of the room in view
    for (int number = 1; number <= 4; ++number) {
        // The walkable area keeps 0.4 from the side walls, 0.6 from the bottom and 0.2 from the
        // wall's foot. For room 2 that is x from 6.6 to 16.6 and y from -9.0 to 0.2.
        RoomFloor floor{{RoomX(number) - kRoomWidth / 2 + 0.4f, -kRoomHeight / 2 + 0.6f},
                        {RoomX(number) + kRoomWidth / 2 - 0.4f, kWallBottom - 0.2f},
                        {}};
        const auto found = rooms.find(number);
        // The conditional yields a temporary list, empty for an unknown room and a copy otherwise,
        // which the loop keeps alive until it ends.
        for (int id : found == rooms.end() ? std::vector<int>{} : found->second) {
            GameObject* piece = restaurant.Find("Room_" + std::to_string(number) + "/Furniture_" +
                                                std::to_string(id));
            // A piece that was not built blocks nothing, and a floor covering is walked over.
            if (!piece || art::KindOf(id) == art::Kind::Floor) continue;
            const Vec2 at = piece->transform().Position();
            // Only what stands below the wall's foot is an obstacle. The test uses the place and
            // not the kind, so a hanging piece that spilled onto the floor blocks the way too.
            if (at.y < kWallBottom) floor.blocked.push_back(at);
        }
        // The room's nodes are appended to the graph, so they are the ones from this count up to
        // the new one. That range picks out the nodes of the room in view.
        const int first = static_cast<int>(graph->NodeCount());
        AddRoomWaypoints(*graph, floor);
        if (number != roomInView) continue;
        for (int node = first; node < static_cast<int>(graph->NodeCount()); ++node) {
            if (graph->IsWalkable(node)) guestSpots.push_back(graph->Position(node));
        }
    }
    // Midway between the second and third floor rows: -0.45 - 1.5 * 1.42 = -2.58, so the chef
    // starts in an aisle and not on a piece.
    const Vec2 start{RoomX(roomInView), kFloorTop - 1.5f * kRowStep};
    const auto spot = graph->Nearest(start, true);
    // If the graph has no suitable node, the chef is put at the wished spot itself.
    GameObject* chef = BuildChef(graph, spot ? graph->Position(*spot) : start);
    GameObject* end = GameObject::Create("EndContent", &restaurant);
    end->transform().SetPosition({RoomX(4), start.y});
    chef->GetComponent<CharacterAI>()->tfEndContent = end;
    if (guestSpots.empty()) return;
    // Spread over the room, away from the chef's spot in the middle.
    for (int number = 1; number <= kGuestCount; ++number) {
        // Takes the nodes at 1/7, 3/7 and 5/7 of the list: with 70 spots these are 10, 30 and 50.
        // The fraction stays below 1, so the index is in range for any list that is not empty;
        // with a single spot the three guests share it.
        const Vec2 at = guestSpots[(guestSpots.size() * (2 * number - 1)) / (2 * kGuestCount + 1)];
        BuildGuest(number, graph, at, guestSpots);
    }
}

// Entry point of the scene. Art and templates are registered before anything is built, because
// AddTiles looks up its sprite at once instead of when it is drawn.
void BuildRestaurantScene() {
    art::Register();
    dice_art::Register();
    TaskDetailPanel::RegisterTemplate();
    GameObject* restaurant = GameObject::Create("Restaurant");
    restaurant->AddComponent<RestaurantHelper>();

    // The catalogue's pieces; without a catalogue, the saved ones.
    std::vector<int> ids;
    if (DecorationDataController* decoration = DecorationDataController::Instance()) {
        for (const DecorationData& row : decoration->dataDecorationCollection.decorationsCollection)
            ids.push_back(row.id);
    }
    // Tested on the list and not on the controller, so a catalogue that exists but has no rows
    // also falls back to the saved pieces.
    if (DataController* data = DataController::Instance(); data && ids.empty()) {
        for (const DecorationState& state : data->GetGameData().decorationStates)
            ids.push_back(state.id);
    }
    std::map<int, std::vector<int>> rooms;
    for (int id : ids) {
        // Dropping ids of 0 and below keeps 0 free to mean no first piece. A room number outside 1
        // to 4 and the event room is grouped but gets no scene.
        if (id > 0) rooms[art::RoomOf(id)].push_back(id);
    }
    auto holdMarker = MakeHoldMarker();
    for (int number = 1; number <= 4; ++number) {
        GameObject* room = GameObject::Create("Room_" + std::to_string(number), restaurant);
        room->transform().localPosition = {RoomX(number), 0};
        // Indexing creates an empty list for a room without pieces, so its walls and floor are
        // still built. The name hides the outer list on purpose of scope: inside this loop `ids`
        // means this room's pieces.
        const std::vector<int>& ids = rooms[number];
        BuildBackdrop(room, number, ids.empty() ? 0 : ids.front());
        BuildPieces(room, ids, holdMarker);
    }
    BuildRiverside(*restaurant, rooms[art::kEventRoom], holdMarker);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    // Pictures of equal order are sorted by height, so on the floor a piece's row decides which
    // one overlaps the other.
    camera->sortAxis = {0, 1};
    camera->backgroundColor = Color::Bytes(0x3A, 0x2E, 0x2A);
    int activeRoom = 0;
    if (DecorationDataController* decoration = DecorationDataController::Instance())
        activeRoom = std::min(3, decoration->GetActiveRestaurant());
    cameraObject->transform().localPosition = {RoomX(activeRoom + 1), 0};
    cameraObject->AddComponent<VirtualCameraPinchScale>();
    cameraObject->AddComponent<CameraFurnitureFocus>();
    auto* follow = cameraObject->AddComponent<CharacterVirtualCameraAssign>();
    for (int number = 1; number <= 4; ++number) {
        // Each rectangle is given by its lower left corner and its size; room 2 starts at x = 11.6
        // - 5.4 = 6.2. The riverside is not in this list.
        follow->rooms.emplace_back(RoomX(number) - kRoomWidth / 2, -kRoomHeight / 2, kRoomWidth,
                                   kRoomHeight);
    }
    // Must follow the room loop, since it looks up the built pieces to find out where the floor is
    // blocked.
    BuildCharacters(*restaurant, rooms, activeRoom + 1);

    BuildMainCanvas(camera);
}
