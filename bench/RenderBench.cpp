// Cost of drawing one frame of a full board: 9 rows of 7 cells with an item
// icon each, the top bar with three counters, and one popup panel, through
// SDL's software renderer into a surface (as screenshots and machines without
// a display draw), and the cost of building the frame's draw list alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/art/ItemIconArt.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Presentation.h"
#include "engine/RectTransform.h"
#include "engine/SdlRenderer.h"
#include "engine/Text.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr int kRows = 9;
constexpr int kColumns = 7;
constexpr float kCell = 140;

engine::Text* Label(GameObject* object, const std::string& text, float size) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->outlineWidth = 3;
    return label;
}

// Builds the whole screen with fixed texts and positions, so both benchmarks draw the same
// content. It runs as the scene's builder when BoardFixture loads the scene.
void BuildBoardScene() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    engine::AddImage(engine::CreateStretchedUiObject("Background", canvas), engine::art::kUiAtlas,
                     ui::kBackground);

    GameObject* bar = engine::CreateUiObject("TopBar", canvas, {0.5f, 1}, {0, -90}, {1040, 120});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kPanelDark, Image::Type::Sliced);
    // The pills below get no offset of their own because this group places them. Three of 300 with
    // two gaps of 30 take 960 of the bar's 1040.
    auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 30;
    for (const char* icon : {"icon_Energy", "icon_gold", "icon_Gem"}) {
        GameObject* pill = engine::CreateUiObject(icon, bar, {0.5f, 0.5f}, {}, {300, 90});
        engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced);
        engine::AddImage(engine::CreateUiObject("Icon", pill, {0, 0.5f}, {40, 0}, {100, 100}),
                         art::ItemIconAtlas(), icon);
        Label(engine::CreateUiObject("Amount", pill, {0.5f, 0.5f}, {30, 0}, {200, 80}), "1,234",
              44);
    }

    // The cells take 980 by 1260; the added 60 and 70 leave a border around them, which makes the
    // board 1040 by 1330.
    GameObject* board = engine::CreateUiObject("Board", canvas, {0.5f, 0.5f}, {0, -60},
                                               {kColumns * kCell + 60, kRows * kCell + 70});
    engine::AddImage(board, engine::art::kUiAtlas, ui::kBoard, Image::Type::Sliced);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Centres the grid on the board: columns 0 to 6 run from -420 to 420, and rows 0 to 8
            // from 560 down to -560.
            Vec2 at{(c - (kColumns - 1) / 2.0f) * kCell, ((kRows - 1) / 2.0f - r) * kCell};
            // Cells are 134 wide on a pitch of 140, which leaves a gap of 6; the 128 icon then has
            // 3 to spare on each side.
            GameObject* cell =
                engine::CreateUiObject(std::to_string(c) + "_" + std::to_string(r), board,
                                       {0.5f, 0.5f}, at, {kCell - 6, kCell - 6});
            // The parity of row plus column alternates the two sprites like a chessboard.
            engine::AddImage(cell, engine::art::kUiAtlas,
                             (r + c) % 2 ? ui::kCellDark : ui::kCellLight, Image::Type::Sliced);
            // Runs from 1_1_1 to 7_1_9, so each of the 63 cells asks for a different icon and none
            // is repeated.
            std::string id = std::to_string(1 + c) + "_1_" + std::to_string(1 + r);
            engine::AddImage(engine::CreateUiObject("Item", cell, {0.5f, 0.5f}, {}, {128, 128}),
                             art::ItemIconAtlas(), art::kItemIconPrefix + id);
        }
    }

    // Centred like the board, so it lies over the middle cells; those stay in the scene and are
    // still part of the frame.
    GameObject* panel = engine::CreateUiObject("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {800, 600});
    engine::AddImage(panel, engine::art::kUiAtlas, ui::kPanel, Image::Type::Sliced);
    GameObject* header = engine::CreateUiObject("Header", panel, {0.5f, 1}, {0, -20}, {600, 110});
    engine::AddImage(header, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced);
    Label(engine::CreateStretchedUiObject("Title", header), "Daily reward", 54);
    Label(engine::CreateUiObject("Message", panel, {0.5f, 0.5f}, {0, 20}, {700, 200}),
          "Come back tomorrow for <color=#FFE08A>more gems</color>!", 44);
    GameObject* button = engine::CreateUiObject("Claim", panel, {0.5f, 0}, {0, 110}, {360, 140});
    engine::AddImage(button, engine::art::kUiAtlas, ui::kButtonGreen, Image::Type::Sliced);
    button->AddComponent<engine::Button>();
    Label(engine::CreateStretchedUiObject("Label", button), "Claim", 56);
}

// Owns the app, its clock and the presentation for one benchmark. The renderer passed in decides
// whether a frame is really drawn or only recorded; the scene and the frame step are the same for
// both.
struct BoardFixture {
    explicit BoardFixture(std::unique_ptr<engine::Renderer> renderer) {
        // Keeps log lines out of the benchmark's console output.
        engine::log::SetEchoToStderr(false);
        app = std::make_unique<engine::Application>(
            clock, engine::AppPaths{std::filesystem::temp_directory_path() / "tarnvale-bench",
                                    TARNVALE_ASSETS_DIR,
                                    {}});
        // Takes over the renderer and keeps to the app created just above, so the app has to exist
        // first.
        presentation = std::make_unique<engine::Presentation>(*app, std::move(renderer));
        app->world().RegisterScene("Board", [](engine::Scene&) { BuildBoardScene(); });
        app->LoadFirstScene("Board");
        Frame();  // paints the art and fills the texture caches
    }
    ~BoardFixture() {
        // The presentation was built on a reference to the app, so it has to go before the app
        // does.
        presentation.reset();
        app.reset();
    }
    void Frame() {
        // A fixed step, so each frame simulates the same time however long the drawing takes.
        clock->Advance(1.0 / 60.0);
        app->Frame();
    }

    // The initializer here runs before the constructor's body, which hands the clock to the app.
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;
};

// The two arguments are the width and height of the surface, so the same scene is measured at
// different pixel counts.
void BM_SoftwareRenderedFrame(benchmark::State& state) {
    Vec2 size{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    BoardFixture fixture(engine::SdlRenderer::ForSurface(size));
    // The constructor has already run one frame, so the loop measures frames with the art painted
    // and the caches filled.
    for (auto _ : state) fixture.Frame();
    state.counters["commands"] =
        static_cast<double>(fixture.presentation->lastFrame().commands.size());
}

// The same scene and frame as above with a recording renderer, so the difference between the two
// times is roughly the cost of the software drawing.
void BM_DrawListOnly(benchmark::State& state) {
    BoardFixture fixture(std::make_unique<engine::RecordingRenderer>());
    for (auto _ : state) fixture.Frame();
    state.counters["commands"] =
        static_cast<double>(fixture.presentation->lastFrame().commands.size());
}

}  // namespace

// The logical screen, and the window's size.
BENCHMARK(BM_SoftwareRenderedFrame)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond);
// Reported in microseconds, while the rendered frame is in milliseconds; convert before comparing
// them.
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
