/*
 * Checks where UI elements end up on screen, by comparing the bounds of the drawn images with
 * rectangles worked out by hand. The tests build objects under the fixture's canvas, run a frame
 * so that the layout is applied, and then look the images up by name. Anchored positions count y
 * upwards while screen rectangles count it downwards from the top, so a negative y offset moves an
 * element down the screen. Anchors, moves made directly on a transform, canvas scaling and layout
 * groups are covered in turn.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "engine/LayoutGroup.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Adds nothing to the shared fixture; the name of its own keeps these tests in a separate suite.
class LayoutTest : public PresentationTest {};

TEST_F(LayoutTest, AnchorsPinOrStretchChildrenAsTheParentChangesSize) {
    // One child and its place before and after the parent grows. For "top-left corner" the
    // parent's corner is at (540 - 200, 960 - 100) = (340, 860), and the offset (10, -20) gives
    // (350, 880). For "stretched across" the anchors span the parent's width, so sizeDelta is
    // added to it: 400 - 40 = 360, and later 600 - 40 = 560.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect before;  // on screen, parent 400x200 centred at (540, 960)
        Rect after;   // parent 600x300
    };
    // clang-format off
    const Case cases[] = {
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 30},
         {350, 880, 50, 30}, {250, 830, 50, 30}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100},
         {490, 910, 100, 100}, {490, 910, 100, 100}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 30},
         {685, 1025, 50, 30}, {785, 1075, 50, 30}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 60},
         {360, 930, 360, 60}, {260, 930, 560, 60}},
        {"stretched over, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-5, 5}, {-30, -70},
         {350, 890, 370, 130}, {250, 840, 570, 230}},
    };
    // clang-format on
    GameObject* parent = Box("Parent", {540, 960}, {400, 200});
    for (const Case& c : cases) {
        GameObject* child = engine::GameObject::Create(c.name, parent);
        auto* rt = child->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->SetAnchoredPosition(c.position);
        child->AddComponent<engine::Image>();
    }
    // Takes a pointer to a member, so the same loop can check either the `before` or the `after`
    // column. The frame comes first because the drawn bounds reflect a size change only once a
    // frame has run.
    auto expectAll = [&](Rect Case::*where) {
        world.Frame();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ExpectRect(Drawn(c.name).bounds, c.*where);
        }
    };
    expectAll(&Case::before);
    // Only the parent is changed. Whatever the children do next follows from their anchors.
    parent->GetComponent<RectTransform>()->sizeDelta = {600, 300};
    expectAll(&Case::after);
}

TEST_F(LayoutTest, AMoveFromOutsideTheLayoutBecomesTheAnchoredPosition) {
    GameObject* parent = Box("Parent", {540, 960}, {400, 200});
    // The anchor is the parent's top left corner at (340, 860), so the child's centre starts at
    // (390, 910).
    GameObject* child = engine::CreateUiObject("Child", parent, {0, 1}, {50, -50}, {40, 40});
    child->AddComponent<engine::Image>();
    auto* rt = child->GetComponent<RectTransform>();
    // The child is laid out once before it is moved, so the change below is made to a transform
    // that already has its place.
    world.Frame();
    // An animation moves the transform itself.
    child->transform().localPosition += Vec2{30, 0};
    world.Frame();
    // The move of 30 is taken over into the anchored position, 50 + 30 = 80, and is not undone by
    // the next layout pass.
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{80, -50}));
    ExpectRect(Drawn("Child").bounds, {340 + 80 - 20, 860 + 50 - 20, 40, 40});
    // It stays pinned to its anchor when the parent grows.
    parent->GetComponent<RectTransform>()->sizeDelta = {600, 200};
    world.Frame();
    // The parent is now 600 wide, so its left edge is at 540 - 300 = 240 and the child's at 240 +
    // 80 - 20 = 300. The height is unchanged, and so is y.
    ExpectRect(Drawn("Child").bounds, {240 + 80 - 20, 860 + 50 - 20, 40, 40});
}

TEST_F(LayoutTest, TheCanvasScalerFitsTheReferenceLayoutToTheScreen) {
    // The reference layout is 1080x1920. A match of 0 scales by width alone and 1 by height alone.
    // At 0.5 on a 1920x1080 screen the ratios 1.778 and 0.5625 multiply to 1, so the scale is 1;
    // their plain average would be about 1.17.
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1},    {{720, 1280}, 0, 720.0f / 1080},
        {{1080, 2340}, 0, 1},    {{1080, 2340}, 1, 2340.0f / 1920},
        {{1920, 1080}, 0.5f, 1},
    };
    auto* c = canvas->GetComponent<engine::Canvas>();
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.screen.x * 10 + k.match);
        engine::Screen::SetSize(k.screen);
        scaler->matchWidthOrHeight = k.match;
        // The scale and canvas size already follow the new screen here, before a frame runs; the
        // canvas's RectTransform is read only after one.
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4);
        // Canvas units are screen pixels divided by the scale: 720 / (720 / 1080) gives back the
        // reference width of 1080.
        EXPECT_NEAR(c->size().x, k.screen.x / k.scale, 1e-2);
        world.Frame();
        EXPECT_NEAR(canvas->GetComponent<RectTransform>()->size().y, k.screen.y / k.scale, 1e-2);
    }
}

TEST_F(LayoutTest, LayoutGroupsLineChildrenUpInSiblingOrder) {
    // The group's left edge is at 540 - 300 = 240 and its top at 960 - 150 = 810, so padded
    // content starts at (260, 830) and has 560x280 of room. The middle row is 100 + 200 + 100 plus
    // two gaps of 10, 420 in all; half of the 140 left over moves it to x = 330. When expanded,
    // each child gets (560 - 20) / 3 = 180.
    struct Case {
        const char* name;
        bool horizontal;
        engine::TextAnchor alignment;
        bool expand;
        // On screen; the group is 600x300 centred at (540, 960), padded 20
        // on every side but the bottom.
        std::vector<Rect> expected;
    };
    using A = engine::TextAnchor;
    const Case cases[] = {
        {"row from the left",
         true,
         A::UpperLeft,
         false,
         {{260, 830, 100, 50}, {370, 830, 200, 50}, {580, 830, 100, 50}}},
        {"row in the middle",
         true,
         A::MiddleCenter,
         false,
         {{330, 945, 100, 50}, {440, 945, 200, 50}, {650, 945, 100, 50}}},
        {"row sharing the width",
         true,
         A::UpperLeft,
         true,
         {{260, 830, 180, 280}, {450, 830, 180, 280}, {640, 830, 180, 280}}},
        {"column from the bottom right",
         false,
         A::LowerRight,
         false,
         {{720, 940, 100, 50}, {620, 1000, 200, 50}, {720, 1060, 100, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* group = Box("Group", {540, 960}, {600, 300});
        // Held by the base type, so the settings below are written once for both directions.
        engine::LayoutGroup* layout = nullptr;
        if (c.horizontal) {
            layout = group->AddComponent<engine::HorizontalLayoutGroup>();
        } else {
            layout = group->AddComponent<engine::VerticalLayoutGroup>();
        }
        layout->padding = {20, 20, 20, 0};
        layout->spacing = 10;
        layout->childAlignment = c.alignment;
        layout->expandChildren = c.expand;
        // The middle child is the widest, so a wrong sibling order would change the expected
        // rectangles.
        const float widths[] = {100, 200, 100};
        for (int i = 0; i < 3; ++i) {
            engine::CreateUiObject("C" + std::to_string(i), group, {0.5f, 0.5f}, {},
                                   {widths[i], 50})
                ->AddComponent<engine::Image>();
        }
        // An inactive child must take up no room; at 500x500 it would visibly push the others if
        // it were counted.
        engine::CreateUiObject("Hidden", group, {0.5f, 0.5f}, {}, {500, 500})->SetActive(false);
        world.Frame();
        for (int i = 0; i < 3; ++i)
            ExpectRect(Drawn("C" + std::to_string(i)).bounds, c.expected[i]);
        // Destruction takes effect during a frame. Without that frame, the next case would create
        // a second "Group" and "C0" beside the old ones, and the lookup by name could find the
        // wrong image.
        engine::Object::Destroy(group);
        world.Frame();
    }
}

}  // namespace
