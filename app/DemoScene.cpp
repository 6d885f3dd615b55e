/*
 * Builds a small playable scene in code: a camera, a canvas with a top bar, a level header, a
 * board of cells and a button. The button calls the board component, which puts the next item of
 * its list into the first free cell and updates the counter text. The board keeps no record of
 * which cells are taken; it looks for a child with a fixed name in each cell, so building and
 * dropping share one function that creates items.
 */
#include "DemoScene.h"

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ParticleBurst.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr int kColumns = 7;
constexpr int kRows = 5;
constexpr float kCell = 132;

// An outline with zero alpha gets width 0, any other gets 4. Labels are no raycast target, so the
// one on the button does not stand between the pointer and the button.
Text* AddLabel(GameObject* object, const std::string& text, float size, Color color,
               Color outline) {
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->outlineColor = outline;
    label->outlineWidth = outline.a > 0 ? 4 : 0;
    label->raycastTarget = false;
    return label;
}

void AddCounter(GameObject* bar, const std::string& name, const std::string& icon,
                const std::string& amount) {
    // The pill gets no offset because the bar's layout group places it: three pills of 300 with
    // two gaps of 30 take 960 of the bar's 1040.
    GameObject* pill = engine::CreateUiObject(name, bar, {0.5f, 0.5f}, {}, {300, 92});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced);
    GameObject* picture = engine::CreateUiObject("Icon", pill, {0, 0.5f}, {40, 4}, {104, 104});
    engine::AddImage(picture, engine::art::kItemIconAtlas, icon);
    GameObject* label = engine::CreateUiObject("Amount", pill, {0.5f, 0.5f}, {30, 0}, {200, 80});
    AddLabel(label, amount, 46, Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
}

// Drops the next item of a list onto the board's next free cell each time
// its button is clicked.
class DemoBoard : public engine::Component {
public:
    std::vector<GameObject*> cells;
    std::vector<std::string> next = {"1_1_3", "206_4_4", "3_1_4", "1_1_4", "5_1_6", "204_4_5"};
    Text* counter = nullptr;

    // Does nothing once the list is used up. When every cell holds an item the loop ends without a
    // drop, and the list and the count stay as they were.
    void Drop() {
        if (next.empty()) return;
        for (GameObject* cell : cells) {
            if (!cell->Find("Item")) {
                GameObject* item = PlaceItem(cell, next.front());
                // Pops in: grows past its size and settles, with a sparkle and a sound.
                item->transform().localScale = {0, 0};
                // The item starts at scale zero, reaches 1.2 after 0.3 seconds and is back at 1.0
                // after 0.45.
                auto& tweens = engine::Tweens();
                tweens.NewSequence()
                    .Append(tweens.Scale(item->transform(), 1.2f, 0.3))
                    .Append(tweens.Scale(item->transform(), 1.0f, 0.15))
                    .SetOwner(this);
                // Every cell needs a Sparkle child, as BuildBoard gives it: the child is used
                // unchecked, and only its component may be absent.
                if (auto* burst = cell->Find("Sparkle")->GetComponent<engine::ParticleBurst>())
                    burst->Play();
                engine::Sound().PlayEffect("sfx_spawn_manual");
                // Removed only now because PlaceItem reads the id through a reference to this
                // element.
                next.erase(next.begin());
                ++dropped_;
                if (counter)
                    counter->text =
                        "Dropped <color=#FFE08A>" + std::to_string(dropped_) + "</color>";
                return;
            }
        }
    }

    // The name `Item` is how Drop tells a taken cell from a free one. An item created under
    // another name would leave its cell looking free, and a second item would be put on top.
    static GameObject* PlaceItem(GameObject* cell, const std::string& id) {
        GameObject* item = engine::CreateUiObject("Item", cell, {0.5f, 0.5f}, {0, 2}, {124, 124});
        engine::AddImage(item, engine::art::kItemIconAtlas, engine::art::kItemIconPrefix + id)
            ->raycastTarget = false;
        return item;
    }

private:
    int dropped_ = 0;
};

void BuildBoard(GameObject* canvas, DemoBoard* board) {
    // The grid takes 7 * 132 = 924 by 5 * 132 = 660, so the tray is 988 by 736. As the cells are
    // raised by 6, the rim is 32 at the sides and top and 44 at the bottom.
    GameObject* tray = engine::CreateUiObject("Board", canvas, {0.5f, 0.5f}, {0, 70},
                                              {kColumns * kCell + 64, kRows * kCell + 76});
    engine::AddImage(tray, engine::art::kUiAtlas, ui::kBoard, Image::Type::Sliced);
    const char* items[kRows][kColumns] = {
        {"1_1_1", "1_1_2", "", "202_4_5", "", "2_2_3", "1_1_1"},
        {"", "4_2_6", "1_1_2", "", "209_4_1", "", ""},
        {"300_1_1", "", "", "1_1_5", "", "6_6_2", ""},
        {"", "2_1_2", "", "", "204_4_3", "", "7_3_1"},
        {"", "", "1_1_1", "", "", "", ""},
    };
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // Offsets are from the tray's centre, with y growing upwards, so the row is
            // subtracted. Row 0, column 0 gives (-396, 270) and row 4, column 6 gives (396, -258).
            Vec2 at{(col - (kColumns - 1) / 2.0f) * kCell, ((kRows - 1) / 2.0f - row) * kCell + 6};
            GameObject* cell =
                engine::CreateUiObject(std::to_string(col) + "_" + std::to_string(row), tray,
                                       {0.5f, 0.5f}, at, {kCell - 6, kCell - 6});
            // Neighbours differ in the parity of row + col, which makes a chequered board with a
            // light cell at the top left.
            engine::AddImage(cell, engine::art::kUiAtlas,
                             (row + col) % 2 ? ui::kCellDark : ui::kCellLight, Image::Type::Sliced);
            GameObject* sparkle = engine::CreateUiObject("Sparkle", cell, {0.5f, 0.5f}, {}, {0, 0});
            auto* burst = sparkle->AddComponent<engine::ParticleBurst>();
            burst->color = Color::Bytes(0xFF, 0xF2, 0xA8);
            burst->count = 18;
            burst->startSize = 46;
            burst->endSize = 12;
            burst->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, ui::kSparkle);
            burst->sortingOrder = 1;
            // An entry without characters places nothing and leaves the cell free for Drop.
            if (*items[row][col]) DemoBoard::PlaceItem(cell, items[row][col]);
            // Cells are stored row by row, so the index is row * 7 + col. Drop therefore fills
            // from the top left, and cells[5] below is column 5 of the top row.
            board->cells.push_back(cell);
        }
    }
    // A generator recharging: its clock fills as the time passes.
    GameObject* clock =
        engine::CreateUiObject("Clock", board->cells[5], {1, 1}, {-26, -26}, {46, 46});
    engine::AddImage(clock, engine::art::kUiAtlas, ui::kClock)->color = Color(0, 0, 0, 0.35f);
    // The fill is 40 wide on a dark clock of 46, which leaves a rim of 3 all round.
    GameObject* fill = engine::CreateUiObject("Fill", clock, {0.5f, 0.5f}, {}, {40, 40});
    Image* pie = engine::AddImage(fill, engine::art::kUiAtlas, ui::kClock);
    pie->type = Image::Type::Filled;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillOrigin = 2;
    // 0.65 of the full circle is drawn.
    pie->fillAmount = 0.65f;
    pie->color = Color::Bytes(0x7B, 0xD8, 0x4F);
}

}  // namespace

void BuildDemoScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::Bytes(0x8E, 0xD3, 0xE6);

    GameObject* canvas = engine::CreateCanvas("Canvas");
    engine::AddImage(engine::CreateStretchedUiObject("Background", canvas), engine::art::kUiAtlas,
                     ui::kBackground)
        ->raycastTarget = false;

    GameObject* bar = engine::CreateUiObject("TopBar", canvas, {0.5f, 1}, {0, -96}, {1040, 124});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kPanelDark, Image::Type::Sliced);
    auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 30;
    AddCounter(bar, "Energy", "icon_Energy", "100");
    AddCounter(bar, "Coins", "icon_gold", "2,450");
    AddCounter(bar, "Gems", "icon_Gem", "38");

    GameObject* level = engine::CreateUiObject("Level", canvas, {0.5f, 1}, {0, -250}, {760, 110});
    engine::AddImage(level, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced);
    AddLabel(engine::CreateStretchedUiObject("Title", level, {0, 0, 0, 10}), "Level 3", 56,
             Color::White(), Color::Bytes(0x8C, 0x2A, 0x14));
    // Inside a margin of 6 the bar has 640 - 12 = 628 to fill. The fill's right inset adds 628 *
    // 0.4 = 251.2 to that margin, which leaves 376.8, or 0.6 of 628.
    GameObject* progress =
        engine::CreateUiObject("Progress", canvas, {0.5f, 1}, {0, -360}, {640, 50});
    engine::AddImage(progress, engine::art::kUiAtlas, ui::kBarBack, Image::Type::Sliced);
    // Six tenths of the way to the next level.
    engine::AddImage(engine::CreateStretchedUiObject("Fill", progress, {6, 6 + 628 * 0.4f, 6, 6}),
                     engine::art::kUiAtlas, ui::kBarFill, Image::Type::Sliced);

    // The component must exist before BuildBoard, which stores the cells in it.
    auto* board = canvas->AddComponent<DemoBoard>();
    BuildBoard(canvas, board);

    GameObject* button =
        engine::CreateUiObject("PlayButton", canvas, {0.5f, 0}, {0, 300}, {520, 176});
    engine::AddImage(button, engine::art::kUiAtlas, ui::kButtonGreen, Image::Type::Sliced);
    // The handler holds a plain pointer, so the board component must live as long as the button
    // can be clicked; both belong to the same canvas.
    button->AddComponent<engine::Button>()->onClick.Add([board] { board->Drop(); });
    AddLabel(engine::CreateStretchedUiObject("Label", button, {0, 0, 0, 14}), "Drop item", 64,
             Color::White(), Color::Bytes(0x2D, 0x6A, 0x1E));

    // The counter is connected last, and Drop allows for it being null until then.
    GameObject* counter = engine::CreateUiObject("Counter", canvas, {0.5f, 0}, {0, 160}, {900, 80});
    board->counter = AddLabel(counter, "Tap the button to drop an item", 44, Color::White(),
                              Color(0, 0, 0, 0.45f));
}

}  // namespace app
