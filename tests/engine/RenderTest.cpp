/*
 * Checks what ends up on the screen by building a small scene, running a frame and reading the
 * list of draw commands it recorded. Changes to objects show in that list only after another
 * world.Frame(), so the tests alternate between changing and framing. World sprites need a camera
 * from AddCamera, while canvas objects come from the fixture's helpers and need none. The last two
 * tests go on to the pixels, saving frames as PNG files and reading them back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "PresentationFixture.h"
#include "engine/Camera.h"
#include "engine/GeneratedArt.h"
#include "engine/ParticleBurst.h"
#include "engine/Renderer.h"
#include "engine/SdlRenderer.h"
#include "engine/Shape.h"
#include "engine/SortingLayers.h"
#include "engine/Text.h"

namespace {

using engine::Color;
using engine::DrawLayer;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Vec2;

class RenderTest : public PresentationTest {
protected:
    // Stands outside the canvas and is measured in world units: one unit square, which the default
    // camera shows as 192 by 192 pixels.
    GameObject* WorldSprite(const std::string& name, Vec2 at, int sortingOrder = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().localPosition = at;
        auto* image = object->AddComponent<Image>();
        image->size = {1, 1};
        image->sortingOrder = sortingOrder;
        return object;
    }
    engine::Camera* AddCamera() {
        return GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }
};

// Sprites of equal order keep the order they were made in, so Tree, made first but with order 1,
// comes after Ground and Rock. PopupCanvas likewise gets its content before Hud exists, yet its
// order of 1 puts it last.
TEST_F(RenderTest, TheWorldDrawsBySortingOrderThenCanvasesOverItInTheirOrder) {
    AddCamera();
    WorldSprite("Tree", {0, 0}, 1);
    WorldSprite("Ground", {0, 0});
    WorldSprite("Rock", {1, 0});
    GameObject* popupCanvas = engine::CreateCanvas("PopupCanvas", 1);
    Child("Popup", popupCanvas, {500, 500});
    Panel("Hud", {540, 100}, {1000, 150});
    GameObject* hud = canvas->Find("Hud");
    Child("Left", hud, {100, 100});
    Child("Right", hud, {100, 100});
    // Three ways of not being drawn: an inactive object, a disabled component on an active object,
    // and an active child below an inactive parent.
    Panel("Hidden", {540, 960}, {10, 10})->SetActive(false);
    Panel("Off", {540, 960}, {10, 10})->GetComponent<Image>()->SetEnabled(false);
    Child("UnderHidden", canvas->Find("Hidden"), {5, 5});
    world.Frame();

    using Names = std::vector<std::string>;
    EXPECT_EQ(world.drawn().Objects(),
              (Names{"Ground", "Rock", "Tree", "Hud", "Left", "Right", "Popup"}));
    EXPECT_EQ(Drawn("Rock").layer, DrawLayer::World);
    EXPECT_EQ(Drawn("Hud").layer, DrawLayer::Canvas);

    // Sibling order now puts Right before Left, but Left's order of -1 takes it ahead of both
    // Right and its own parent Hud.
    canvas->Find("Hud/Right")->SetAsFirstSibling();
    canvas->Find("Hud/Left")->GetComponent<Image>()->sortingOrder = -1;
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(),
              (Names{"Ground", "Rock", "Tree", "Left", "Hud", "Right", "Popup"}));
}

TEST_F(RenderTest, ACanvasOverridingTheSortingDrawsAndIsHitAtItsOwnOrderInItsPlace) {
    AddCamera();
    GameObject* cell = WorldSprite("Cell", {0, 0});
    GameObject* shade = engine::CreateCanvas("ShadeCanvas", 5);
    Child("Shade", shade, {1080, 1920});
    GameObject* button = Panel("Button", {540, 960}, {200, 100});
    world.Frame();
    using Names = std::vector<std::string>;
    EXPECT_EQ(world.drawn().Objects(), (Names{"Cell", "Button", "Shade"}));
    // Kept to show that a canvas of its own changes when the button is drawn, not where.
    const Rect before = Drawn("Button").bounds;

    // Button sits in a canvas that draws below ShadeCanvas, and Cell is a plain world sprite. With
    // canvases of their own at 9 and 7 both rise over the shade at 5, giving the order 5, 7, 9.
    button->AddComponent<engine::Canvas>(9);
    cell->AddComponent<engine::Canvas>(7);
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (Names{"Shade", "Cell", "Button"}));
    ExpectRect(Drawn("Button").bounds, before);
    // The shade covers the whole screen and also catches touches, so the button is hit only if hit
    // testing follows the same order as drawing.
    EXPECT_EQ(world.presentation().events().Raycast({540, 960}), button);
}

// Moves one canvas through the ways it can be sorted. Its order of 7 lies between Chef at 5 and
// Lamp at 10, so the place of Gift in the list shows whether the canvas is sorted among the world
// or laid over it.
TEST_F(RenderTest, ACanvasDrawnByTheCameraSortsAmongTheWorldInItsLayerAndOrder) {
    engine::Camera* camera = AddCamera();
    WorldSprite("Floor", {0, 0});
    WorldSprite("Chef", {0, 0}, 5);
    GameObject* lamp = WorldSprite("Lamp", {0, 0}, 10);
    // Gives the lamp an area that catches touches, needed for the raycast further down.
    lamp->AddComponent<engine::HitBox>()->size = {1, 1};
    Panel("Hud", {540, 100}, {1000, 150});
    GameObject* floorCanvas = engine::CreateCanvas("FloorCanvas", 7);
    auto* floor = floorCanvas->GetComponent<engine::Canvas>();
    GameObject* gift = Child("Gift", floorCanvas, {100, 100});
    GameObject* badge = Child("Badge", gift, {20, 20});
    world.Frame();
    using Names = std::vector<std::string>;
    EXPECT_EQ(world.drawn().Objects(), (Names{"Floor", "Chef", "Lamp", "Hud", "Gift", "Badge"}))
        << "over the world by default";
    const Rect overlaid = Drawn("Gift").bounds;

    floor->renderMode = engine::Canvas::RenderMode::Camera;
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (Names{"Floor", "Chef", "Lamp", "Hud", "Gift", "Badge"}))
        << "without its camera it stays over the world";

    floor->worldCamera = camera;
    world.Frame();
    // The canvas now takes its place by order: Floor 0, Chef 5, Gift and Badge 7, Lamp 10. Hud
    // stays last, since its canvas still lies over the world.
    EXPECT_EQ(world.drawn().Objects(), (Names{"Floor", "Chef", "Gift", "Badge", "Lamp", "Hud"}));
    ExpectRect(Drawn("Gift").bounds, overlaid);
    EXPECT_EQ(world.presentation().events().Raycast({540, 960}), lamp)
        << "the lamp in front of the gift takes the touch";

    floor->sortingOrder = 5;  // in front of the world at the same order
    // A canvas of its own lifts the badge out of its parent's place: Gift draws at 5, Lamp at 10,
    // Badge at 12.
    badge->AddComponent<engine::Canvas>(12);
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (Names{"Floor", "Chef", "Gift", "Lamp", "Badge", "Hud"}));

    // Layers are listed from back to front and compared before orders. In Front, Gift at 5
    // therefore draws after Badge at 12, which stays in the default layer because its own canvas
    // decides for it; in Back, Gift draws even before Floor at 0.
    engine::SortingLayers::Set({"Back", "Default", "Front"});
    floor->sortingLayerName = "Front";
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (Names{"Floor", "Chef", "Lamp", "Badge", "Gift", "Hud"}));
    EXPECT_EQ(world.presentation().events().Raycast({540, 960}), gift);
    floor->sortingLayerName = "Back";
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (Names{"Gift", "Floor", "Chef", "Lamp", "Badge", "Hud"}));
    floor->sortingLayerName = "Unknown";  // taken as Default
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (Names{"Floor", "Chef", "Gift", "Lamp", "Badge", "Hud"}));
    // The layer list is shared by the whole program, so it is emptied again for the tests that
    // follow. A name that is not in the list has the value 0.
    engine::SortingLayers::Set({});
    EXPECT_EQ(engine::SortingLayers::ValueOf("Front"), 0);
}

// The camera's centre must stay half a view away from each edge of the bounds. Half the height is
// 5 and half the width 5 * 1080 / 1920 = 2.8125, so in bounds of 20 by 10 x may run from 2.8125 to
// 17.1875, while y has no room and stays at 5.
TEST_F(RenderTest, AFollowKeepsTheViewInsideItsBounds) {
    engine::Camera* camera = AddCamera();  // 5 units up and down, 2.8125 left and right
    GameObject* hero = WorldSprite("Hero", {1, 1});
    camera->followTarget = hero;
    camera->followBounds = Rect(0, 0, 20, 10);
    world.Frame();
    EXPECT_EQ(camera->transform().Position(), (Vec2{2.8125f, 5}));
    hero->transform().localPosition = {30, -4};
    // Moves the camera at once, so no frame is needed before its position is read.
    camera->SnapToTarget();
    EXPECT_EQ(camera->transform().Position(), (Vec2{17.1875f, 5}));
    hero->transform().localPosition = {10, 4};
    world.Frame();
    EXPECT_EQ(camera->transform().Position(), (Vec2{10, 5}));

    // A view wider than the bounds stays on their centre; zoomed in, it roams.
    camera->followBounds = Rect(0, 0, 4, 30);
    world.Frame();
    EXPECT_EQ(camera->transform().Position(), (Vec2{2, 5}));
    // Half the view is now 0.5625 wide and 1 high. The hero at (10, 4) pulls x to its limit of 4 -
    // 0.5625 = 3.4375, while y reaches the hero's 4 freely, as it lies between 1 and 29.
    camera->orthographicSize = 1;
    world.Frame();
    EXPECT_NEAR(camera->transform().Position().x, 3.4375f, 1e-5);
    EXPECT_NEAR(camera->transform().Position().y, 4, 1e-5);
}

TEST_F(RenderTest, FadingAndGreyingReachTheWholeSubtree) {
    GameObject* hud = Panel("Hud", {540, 100}, {1000, 150});
    Child("Icon", hud, {100, 100})->GetComponent<Image>()->color = Color(1, 0, 0, 0.8f);
    auto* group = hud->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    world.Frame();
    EXPECT_FLOAT_EQ(Drawn("Hud").color.a, 0.5f);
    // The group's alpha multiplies the icon's own: 0.8 * 0.5 = 0.4. The vertices must carry the
    // same product as the command, since both are part of what is drawn.
    EXPECT_FLOAT_EQ(Drawn("Icon").color.a, 0.4f);
    EXPECT_FLOAT_EQ(Drawn("Icon").batches[0].vertices[0].color.a, 0.4f);
    EXPECT_FALSE(Drawn("Icon").grayscale);

    hud->GetComponent<Image>()->grayscale = true;
    world.Frame();
    EXPECT_TRUE(Drawn("Hud").grayscale);

    // Fully faded things leave no commands at all, rather than commands with an alpha of 0.
    group->alpha = 0;
    world.Frame();
    EXPECT_TRUE(world.drawn().commands.empty());
}

TEST_F(RenderTest, CanvasAndCameraPlaceThingsOnTheScreen) {
    engine::GameObject* box = engine::CreateUiObject("Box", canvas, {0, 0}, {100, 200}, {50, 80});
    box->AddComponent<Image>();
    engine::Camera* camera = AddCamera();
    GameObject* sprite = WorldSprite("Sprite", {1, 0});
    world.Frame();
    // Canvas y runs up and screen y runs down. The box is centred on (100, 200), so its left edge
    // is 100 - 25 = 75 and its top edge 200 + 40 = 240 above the bottom of the screen.
    ExpectRect(Drawn("Box").bounds, {75, 1920 - 240, 50, 80});
    // Ten world units fill the screen's height: 192 pixels each.
    ExpectRect(Drawn("Sprite").bounds, {540 + 192 - 96, 960 - 96, 192, 192});

    // Twice the size shows 20 units in the height, so a unit shrinks to 96 pixels. The camera
    // stands on the sprite, which puts it in the middle of the screen.
    camera->orthographicSize = 10;
    camera->transform().localPosition = {1, 0};
    world.Frame();
    ExpectRect(Drawn("Sprite").bounds, {540 - 48, 960 - 48, 96, 96});

    // Two units right of the camera and two below it: (540 + 2 * 96, 960 + 2 * 96) = (732, 1152),
    // which on the canvas is (732, 768).
    Vec2 screen = camera->WorldToScreen({3, -2});
    EXPECT_EQ(camera->ScreenToWorld(screen), (Vec2{3, -2}));
    // A world point mapped onto the interface lands where it shows.
    Vec2 onCanvas = engine::ScreenToWorldPoint(*box, engine::WorldToScreenPoint(*sprite, {3, -2}));
    EXPECT_NEAR(onCanvas.x, screen.x, 1e-3);
    EXPECT_NEAR(onCanvas.y, 1920 - screen.y, 1e-3);
}

TEST_F(RenderTest, TheCameraFollowsItsTargetAndSortsAlongItsAxis) {
    engine::Camera* camera = AddCamera();
    GameObject* hero = WorldSprite("Hero", {4, 2});
    camera->followTarget = hero;
    world.Frame();
    // Without a smooth time the camera is on its target within one frame, so the positions can be
    // compared exactly.
    EXPECT_EQ(camera->transform().Position(), (Vec2{4, 2}));

    camera->followSmoothTime = 0.2f;
    hero->transform().localPosition = {0, 2};
    world.Frame();
    float x = camera->transform().Position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 4);
    // Ten times the smooth time, enough for what is left of the distance to fall below the
    // tolerance.
    world.RunFor(2);
    EXPECT_NEAR(camera->transform().Position().x, 0, 1e-3);

    // Objects lower on the screen draw in front when sorting along y.
    WorldSprite("Near", {0, -1});
    WorldSprite("Far", {0, 3});
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (std::vector<std::string>{"Hero", "Near", "Far"}));
    // Larger y now draws first: Far at 3, Hero at 2, Near at -1. Before this the three came in the
    // order they were made.
    camera->sortAxis = {0, 1};
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (std::vector<std::string>{"Far", "Hero", "Near"}));
}

TEST_F(RenderTest, FilledImagesDrawThePartTheirAmountSays) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect bounds;  // on screen, for a 200x100 image centred at (540, 960)
    };
    using M = Image::FillMethod;
    // The whole image covers x from 440 to 640 and y from 910 to 1010. A quarter turn from the top
    // fills just the upper right quadrant; three quarters leave only the upper left one empty, so
    // the bounds are already those of the full image.
    const Case cases[] = {
        {"half from the left", M::Horizontal, 0, 0.5f, {440, 910, 100, 100}},
        {"half from the right", M::Horizontal, 1, 0.5f, {540, 910, 100, 100}},
        {"a quarter from the bottom", M::Vertical, 0, 0.25f, {440, 985, 200, 25}},
        {"a quarter clockwise from the top", M::Radial360, 2, 0.25f, {540, 910, 100, 50}},
        {"three quarters clockwise from the top", M::Radial360, 2, 0.75f, {440, 910, 200, 100}},
        {"full circle", M::Radial360, 0, 1, {440, 910, 200, 100}},
    };
    GameObject* box = Panel("Fill", {540, 960}, {200, 100});
    auto* image = box->GetComponent<Image>();
    image->type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        world.Frame();
        ExpectRect(Drawn("Fill").bounds, c.bounds);
    }
    // An empty fill gives no command at all, so the object must be missing from the list.
    image->fillAmount = 0;
    world.Frame();
    EXPECT_EQ(world.drawn().Find("Fill"), nullptr);
}

TEST_F(RenderTest, SlicedImagesKeepTheirBordersAndShapesAndTextDraw) {
    GameObject* panel = Panel("Panel", {540, 960}, {600, 400});
    auto* image = panel->GetComponent<Image>();
    image->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, engine::art::ui::kPanel);
    // Fatal, because the sprite's border is read below.
    ASSERT_TRUE(image->sprite);
    image->type = Image::Type::Sliced;
    world.Frame();
    const auto& drawn = Drawn("Panel");
    EXPECT_EQ(drawn.detail, engine::art::ui::kPanel);
    ASSERT_EQ(drawn.batches.size(), 1u);
    // A sliced image is a grid of three by three patches, each made of two triangles with six
    // indices, all in a single batch.
    EXPECT_EQ(drawn.batches[0].indices.size(), 9u * 6);
    ExpectRect(drawn.bounds, {240, 760, 600, 400});
    // The first corner keeps the sprite's border width.
    EXPECT_NEAR(drawn.batches[0].vertices[1].position.x - 240, image->sprite->border.left, 1e-3);

    auto* shape = Box("Shape", {300, 300}, {200, 100})->AddComponent<engine::Shape>();
    shape->outlineWidth = 4;
    auto* ellipse = Box("Ellipse", {700, 300}, {200, 100})->AddComponent<engine::Shape>();
    ellipse->shape = engine::Shape::Kind::Ellipse;
    ellipse->gradientBottom = Color(0, 0, 0);
    auto* label = Box("Label", {540, 1600}, {800, 100})->AddComponent<engine::Text>();
    // Only the tagged word brings its own colour; the rest takes the label's blue. Each colour
    // forms a run with its own batch, and the recorded detail is the text without its tags.
    label->text = "<color=#FF0000>Red</color> and plain";
    label->color = Color(0, 0, 1);
    world.Frame();
    EXPECT_EQ(Drawn("Shape").batches.size(), 2u);  // the fill, then the outline
    ExpectRect(Drawn("Ellipse").bounds, {600, 250, 200, 100});
    const auto& gradient = Drawn("Ellipse").batches[0].vertices;
    // Only the bottom colour was set, so the top corners keep the default white.
    EXPECT_EQ(gradient[0].color, Color(0, 0, 0));  // bottom-left
    EXPECT_EQ(gradient[3].color, Color(1, 1, 1));  // top-left
    const auto& text = Drawn("Label");
    EXPECT_EQ(text.detail, "Red and plain");
    ASSERT_EQ(text.batches.size(), 2u);
    EXPECT_EQ(text.batches[0].vertices[0].color, Color(1, 0, 0));
    EXPECT_EQ(text.batches[1].vertices[0].color, Color(0, 0, 1));
    EXPECT_LT(text.batches[0].vertices[0].position.x, text.batches[1].vertices[0].position.x);
}

// Follows one label from whole runs to single letters and back. Characters() leaves the tags out,
// so "ab cd" has five entries: a, b, the space, c and d at index 4. The space counts as a
// character but is not visible.
TEST_F(RenderTest, CharacterColoursDrawLetterByLetterInPlace) {
    auto* label = Box("Label", {540, 960}, {800, 100})->AddComponent<engine::Text>();
    label->text = "ab <color=#FF0000>cd</color>";
    label->color = Color(0, 0, 1);
    auto characters = label->Characters();
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[3].utf8, "c");
    EXPECT_FALSE(characters[2].isVisible);
    EXPECT_TRUE(characters[3].isVisible);
    EXPECT_EQ(characters[0].color, Color(0, 0, 1));
    EXPECT_EQ(characters[4].color, Color(1, 0, 0));
    world.Frame();
    // Taken while the text is still drawn as whole runs, to compare with the first letter's place
    // later.
    float runLeft = Drawn("Label").batches[0].vertices[0].position.x;

    // "a" half seen, "b" hidden, "c" in green; "d" is past the list.
    label->characterColors = {Color(0, 0, 1, 0.5f), Color(0, 0, 1, 0), Color(0, 0, 1),
                              Color(0, 1, 0)};
    world.Frame();
    // Every letter is a quad of four vertices, so each fourth vertex gives one letter's colour and
    // left edge, however the letters are split over batches. The space and the fully clear b give
    // no quad, and d keeps the red of its tag, which leaves a, c and d.
    std::vector<Color> colors;
    std::vector<float> lefts;
    for (auto& batch : Drawn("Label").batches) {
        for (size_t i = 0; i < batch.vertices.size(); i += 4) {
            colors.push_back(batch.vertices[i].color);
            lefts.push_back(batch.vertices[i].position.x);
        }
    }
    EXPECT_EQ(colors, (std::vector<Color>{Color(0, 0, 1, 0.5f), Color(0, 1, 0), Color(1, 0, 0)}));
    EXPECT_FLOAT_EQ(lefts[0], runLeft) << "the first letter stays where the run began";
    EXPECT_LT(lefts[1], lefts[2]);

    label->characterColors.clear();
    world.Frame();
    EXPECT_EQ(Drawn("Label").batches.size(), 2u) << "whole runs again";
}

// Frames are drawn over the buffers of earlier ones: what was drawn before
// and is gone now (a command, a batch, a label's old text) must not show.
TEST_F(RenderTest, AFrameDrawnOverAnEarlierOneShowsOnlyWhatIsThereNow) {
    auto* label = Box("Label", {540, 1600}, {800, 100})->AddComponent<engine::Text>();
    label->text = "<color=#FF0000>Red</color> and plain";
    GameObject* panel = Panel("Panel", {540, 960}, {600, 400});
    // Several frames, so that the buffers used again later really hold the longer text and the
    // panel.
    for (int i = 0; i < 3; ++i) world.Frame();
    ASSERT_EQ(Drawn("Label").batches.size(), 2u);
    const Rect wide = Drawn("Label").bounds;

    label->text = "Red";
    panel->SetActive(false);
    // Twice, so that both the last frame's buffers and the one's before are
    // drawn over.
    for (int i = 0; i < 2; ++i) {
        world.Frame();
        EXPECT_EQ(world.drawn().Objects(), (std::vector<std::string>{"Label"}));
        EXPECT_EQ(Drawn("Label").detail, "Red");
        ASSERT_EQ(Drawn("Label").batches.size(), 1u);
        // A run is drawn as one quad, whatever its number of letters, so a single run has four
        // vertices.
        EXPECT_EQ(Drawn("Label").batches[0].vertices.size(), 4u);
        EXPECT_LT(Drawn("Label").bounds.width, wide.width);
    }

    label->fontSize *= 2;
    world.Frame();
    EXPECT_GT(Drawn("Label").bounds.height, wide.height) << "a new size shapes the text again";
    panel->SetActive(true);
    world.Frame();
    EXPECT_EQ(world.drawn().Objects(), (std::vector<std::string>{"Label", "Panel"}));
}

// Each text runs past a box 200 wide at size 44. Without wrapping that is the whole line; with
// wrapping it is the single word "Commandes", which has no space to break at. The fitted label
// must then stay within 200 by 60, with half a unit allowed for rounding.
TEST_F(RenderTest, ABestFitLabelShrinksOnlyWhenItsTextRunsPastTheBox) {
    struct Case {
        const char* text;
        bool wrap;
    };
    for (const Case& c : {Case{"Commandes", true}, Case{"Commandes du jour", false},
                          Case{"Commandes du jour", true}}) {
        SCOPED_TRACE(c.text);
        for (const bool fit : {false, true}) {
            const std::string name = std::string(c.text) + (fit ? " fitted" : "");
            auto* label = Box(name, {540, 960}, {200, 60})->AddComponent<engine::Text>();
            label->text = c.text;
            label->fontSize = 44;
            label->bold = true;
            label->wrap = c.wrap;
            label->bestFit = fit;
            world.Frame();
            const Rect drawn = Drawn(name).bounds;
            if (fit) {
                EXPECT_LE(drawn.width, 200.5f);
                EXPECT_LE(drawn.height, 60.5f);
            } else {
                EXPECT_GT(drawn.width, 200) << "the text runs past its box unless it fits";
            }
            // Two of the cases share a text and therefore a name. Hiding each label once it is
            // measured keeps Drawn from finding an earlier one instead of the current one.
            label->gameObject().SetActive(false);
        }
    }

    // A text that fits draws as it would without the option; the smallest
    // size is a floor.
    auto* label = Box("Short", {540, 960}, {200, 60})->AddComponent<engine::Text>();
    label->text = "Orders";
    label->fontSize = 44;
    world.Frame();
    const Rect plain = Drawn("Short").bounds;
    label->bestFit = true;
    world.Frame();
    ExpectRect(Drawn("Short").bounds, plain);
    label->text = "Orders to serve today";
    label->wrap = false;
    // The text is too wide even at 30, so the label stops shrinking there and runs over. Its
    // height is then about 30 / 44 = 0.68 of the plain one, above the 0.6 checked below.
    label->minFontSize = 30;
    world.Frame();
    EXPECT_GT(Drawn("Short").bounds.width, 200) << "no smaller than its least size";
    EXPECT_GT(Drawn("Short").bounds.height, plain.height * 0.6f);
}

TEST_F(RenderTest, DrawablesHearWhenTheyComeOntoAndLeaveTheScreen) {
    GameObject* box = Panel("Box", {540, 960}, {100, 100});
    auto* image = box->GetComponent<Image>();
    std::vector<bool> heard;
    image->visibilityChanged.Add([&](bool visible) { heard.push_back(visible); });
    // Nothing is visible before a frame has drawn it, even when it is active and in place.
    EXPECT_FALSE(image->isVisible());
    world.Frame();
    EXPECT_TRUE(image->isVisible());

    auto* rect = box->GetComponent<engine::RectTransform>();
    // Centred at -500 and 100 wide, the box ends at -450, wholly outside the screen.
    rect->SetAnchoredPosition({-500, 960});  // off the left edge
    world.Frame();
    rect->SetAnchoredPosition({540, 960});
    world.Frame();
    box->SetActive(false);
    world.Frame();
    box->SetActive(true);
    // Active again but clear, so this frame must not be reported; only the return of the alpha is.
    image->color.a = 0;
    world.Frame();
    image->color.a = 1;
    world.Frames(2);
    // Only changes are heard, in this order: first drawn, moved off, moved back, deactivated, seen
    // again. The second of the last two frames adds nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(RenderTest, NativeSizeIsTheSpritesPixelsInACanvasAndPixelsPerUnitInTheWorld) {
    auto icon = engine::SpriteAtlases::Find(engine::art::kUiAtlas, engine::art::ui::kKnob);
    ASSERT_TRUE(icon);
    auto* onCanvas = Box("OnCanvas", {540, 960}, {10, 10})->AddComponent<Image>();
    auto* inWorld = WorldSprite("InWorld", {0, 0})->GetComponent<Image>();
    // The same call measures differently by where the image lives: in pixels on the canvas, and
    // divided by pixelsPerUnit in the world. The sprite has to be set first, as the size is taken
    // from it.
    for (Image* image : {onCanvas, inWorld}) {
        image->sprite = icon;
        image->SetNativeSize();
    }
    EXPECT_EQ(onCanvas->LocalRect().size(), icon->size());
    EXPECT_EQ(inWorld->LocalRect().size(), icon->size() / icon->pixelsPerUnit);
}

TEST_F(RenderTest, ParticleBurstsFlyFallAndFade) {
    auto* burst = Box("Burst", {540, 960}, {0, 0})->AddComponent<engine::ParticleBurst>();
    burst->count = 12;
    burst->lifetime = 0.5f;
    world.Frame();
    EXPECT_EQ(world.drawn().Find("Burst"), nullptr);
    burst->Play();
    world.Frame();
    ASSERT_NE(world.drawn().Find("Burst"), nullptr);
    // Each of the 12 particles is a quad of its own. The box has no size, so these vertices come
    // from the particles alone.
    EXPECT_EQ(Drawn("Burst").batches[0].vertices.size(), 12u * 4);
    // Together with the frame already run since Play, this takes the burst past its lifetime of
    // 0.5 seconds.
    world.RunFor(0.5);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(world.drawn().Find("Burst"), nullptr);
}

TEST_F(RenderTest, AHeadlessScreenshotIsAPngOfTheScreenShowingTheFrame) {
    struct Case {
        Vec2 screen;
    };
    for (Case c : {Case{{1080, 1920}}, Case{{720, 1280}}}) {
        SCOPED_TRACE(c.screen.x);
        engine::Screen::SetSize(c.screen);
        // The inset of half the screen's height keeps the image out of the upper half.
        GameObject* red = engine::CreateStretchedUiObject("Red", canvas, {0, 0, c.screen.y / 2, 0});
        red->AddComponent<Image>()->color = Color(1, 0, 0);
        world.Frame();
        auto file = world.dataDir() / "shot.png";
        ASSERT_TRUE(world.presentation().SaveScreenshot(file));
        SDL_Surface* png = IMG_Load(file.string().c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, static_cast<int>(c.screen.x));
        EXPECT_EQ(png->h, static_cast<int>(c.screen.y));
        // Reads one pixel in whatever format the PNG was loaded. Rows are pitch bytes apart, which
        // can be more than the width times the pixel size, and only BytesPerPixel bytes are
        // copied, into a zeroed value, before SDL splits it into channels.
        auto pixel = [&](int x, int y) {
            Uint8 r, g, b, a;
            Uint32 value = 0;
            SDL_LockSurface(png);
            std::memcpy(
                &value,
                static_cast<Uint8*>(png->pixels) + y * png->pitch + x * png->format->BytesPerPixel,
                png->format->BytesPerPixel);
            SDL_UnlockSurface(png);
            SDL_GetRGBA(value, png->format, &r, &g, &b, &a);
            return Color::Bytes(r, g, b, a);
        };
        // The red half is the bottom one; the top shows the clear colour.
        EXPECT_EQ(pixel(png->w / 2, png->h * 3 / 4), Color(1, 0, 0));
        // The samples lie in the middle of each half, well away from the edge between them: at
        // 1080x1920 they are (540, 1440) and (540, 480).
        EXPECT_NE(pixel(png->w / 2, png->h / 4), Color(1, 0, 0));
        SDL_FreeSurface(png);
        // The loop makes a new red image for the next size, so this one must go first.
        engine::Object::Destroy(red);
    }
}

TEST_F(RenderTest, EveryBackEndPaintsTheSameScreenshotWhateverItDrawsInto) {
    GameObject* red = engine::CreateStretchedUiObject("Red", canvas, {0, 0, 960, 0});
    red->AddComponent<Image>()->color = Color(1, 0, 0);
    world.Frame();
    // Both renderers get this one list, so a difference between the files can only come from the
    // way they paint it.
    auto frame = std::make_shared<const engine::DrawList>(world.presentation().lastFrame());
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A window's renderer of another size than the frame stands for the window.
    auto window = engine::SdlRenderer::ForSurface({320, 240});
    ASSERT_TRUE(window);
    engine::RecordingRenderer headless;
    const auto fromWindow = world.dataDir() / "window.png";
    const auto fromHeadless = world.dataDir() / "headless.png";
    ASSERT_TRUE(window->SaveScreenshot(frame, fromWindow));
    ASSERT_TRUE(headless.SaveScreenshot(frame, fromHeadless));
    // Without this check, two files that could not be read would compare as equal empty strings.
    EXPECT_FALSE(bytes(fromWindow).empty());
    // Whole files are compared, so size, pixels and encoding must all agree, although the window's
    // target is 320x240 and the frame was laid out for the full screen.
    EXPECT_EQ(bytes(fromWindow), bytes(fromHeadless));
    EXPECT_EQ(window->outputSize(), (Vec2{320, 240}));  // its own target is left alone
}

}  // namespace
