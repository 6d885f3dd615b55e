/*
 * Feeds pointer, wheel and key input to the engine and checks which objects and listeners hear of
 * it, and in what order. Journal components on the objects append entries such as "A.drop" to one
 * shared journal, so the order across objects can be read from a single list. Input is queued and
 * takes effect when a frame runs, so the tests alternate between the two, and RunFor passes the
 * time that separates taps from long presses. Gestures, finger filters and raycasts are also asked
 * directly, and the last tests cover the keyboard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "PresentationFixture.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Gestures.h"
#include "engine/ParticleBurst.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;
using Type = engine::PointerEvent::Type;

// Works on a copy, so the journal itself keeps its drag entries, which repeat with every move and
// would clutter a comparison of order.
std::vector<std::string> Without(std::vector<std::string> events, const std::string& drop) {
    std::erase(events, drop);
    return events;
}

class InputTest : public PresentationTest {};

TEST_F(InputTest, DragGoesEnterExitThenDropThenEndDragAndSkipsTheDraggedItem) {
    // Two cells side by side; the item sits in the first one.
    engine::GameObject* a = Panel("A", {300, 960}, {200, 200});
    engine::GameObject* b = Panel("B", {700, 960}, {200, 200});
    // The item is smaller than its cell but covers the cell's centre, so a press there lands on
    // the item first.
    engine::GameObject* item = Child("Item", a, {150, 150});
    a->AddComponent<PointerJournal>(&journal);
    b->AddComponent<PointerJournal>(&journal);
    item->AddComponent<DragJournal>(&journal);

    world.Drag({300, 960}, {700, 960}, 8);

    // The way from 300 to 700 in eight steps is 50 a step. The drag threshold lies between 19 and
    // 21, so even the first move is past it and all eight arrive as drag events.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Item.drag"), 8);
    std::vector<std::string> expected = {
        "Item.enter",
        "A.enter",
        "Item.down",
        // Past the threshold the drag begins and the item no longer hides its cell.
        "Item.beginDrag",
        "Item.exit",
        "A.exit",
        "B.enter",
        "Item.up",
        "B.drop",
        "Item.endDrag",
        "B.exit",
    };
    // The whole list is compared, which fixes that the drop reaches the target before the item
    // hears that its drag has ended, and that B is left only after both.
    EXPECT_EQ(Without(journal, "Item.drag"), expected);
}

TEST_F(InputTest, ReleasingOverTheStartCellDropsOnTheCellNotOnTheDraggedItem) {
    engine::GameObject* a = Panel("A", {300, 960}, {200, 200});
    Panel("B", {700, 960}, {200, 200})->AddComponent<PointerJournal>(&journal);
    a->AddComponent<PointerJournal>(&journal);
    engine::GameObject* item = Child("Item", a, {150, 150});
    item->AddComponent<DragJournal>(&journal);

    world.Pointer(Type::Down, {300, 960});
    world.Frame();
    // The path crosses the gap between the cells, enters B and returns to A. The last point, 310,
    // is also within the item's own 150 wide square around 300, so the item has to be passed over
    // for A to get the drop.
    for (Vec2 p : {Vec2{500, 960}, Vec2{700, 960}, Vec2{310, 960}}) {
        world.Pointer(Type::Move, p);
        world.Frame();
    }
    world.Pointer(Type::Up, {310, 960});
    world.Frame();

    auto events = Without(journal, "Item.drag");
    auto drop = std::find(events.begin(), events.end(), "A.drop");
    // Has to be an ASSERT, because the next line reads the entry after the one found.
    ASSERT_NE(drop, events.end());
    EXPECT_EQ(*(drop + 1), "Item.endDrag");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Item.drop"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "B.drop"), 0);
    // The raycast itself skips the dragged object only when told to.
    EXPECT_EQ(world.presentation().events().Raycast({300, 960}), item);
    // With the item passed as the object to skip, the same point gives the cell beneath it.
    EXPECT_EQ(world.presentation().events().Raycast({300, 960}, item), a);
}

// The panel is 240 wide around 540, so it reaches from 420 to 660. A move by 80 ends at 620, still
// on it, and clicks because nothing there can be dragged; a move by 300 ends at 840, off the
// panel, and gives neither click nor drag. The moves of 19 and 21 enclose the threshold from both
// sides.
TEST_F(InputTest, APressBecomesADragOnlyPastTheThresholdAndADragIsNeverAClick) {
    struct Case {
        const char* name;
        float moveBy;
        bool draggable;
        bool click;
        bool drag;
    };
    const Case cases[] = {
        {"still", 0, true, true, false},
        {"just under the threshold", 19, true, true, false},
        {"past the threshold", 21, true, false, true},
        {"far, nothing to drag", 80, false, true, false},
        {"released off the object", 300, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        engine::GameObject* target = Panel("T", {540, 960}, {240, 240});
        if (c.draggable) {
            // The kind of journal component decides whether the object can be dragged; both kinds
            // log clicks.
            target->AddComponent<DragJournal>(&journal);
        } else {
            target->AddComponent<PointerJournal>(&journal);
        }
        world.Frame();
        world.Pointer(Type::Down, {540, 960});
        world.Frame();
        world.Pointer(Type::Move, {540 + c.moveBy, 960});
        world.Frame();
        world.Pointer(Type::Up, {540 + c.moveBy, 960});
        world.Frame();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.click"), c.click ? 1 : 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.beginDrag"), c.drag ? 1 : 0);
        // The next row puts a new T in the same place, so this one is destroyed and a frame is run
        // before the loop goes on.
        engine::Object::Destroy(target);
        world.Frame();
    }
}

TEST_F(InputTest, QuickTapsCountUpAndAPauseStartsANewSeries) {
    auto* target = Panel("T", {540, 960}, {240, 240})->AddComponent<PointerJournal>(&journal);
    std::vector<int> gestureCounts;
    // The false asks for taps that began on the interface as well; T lies under every tap here, so
    // with true the listener would hear none.
    world.presentation().gestures().AddTapListener(
        [&](const engine::Finger& f) { gestureCounts.push_back(f.tapCount); }, false);

    std::vector<int> clickCounts;
    for (int i = 0; i < 3; ++i) {
        world.Tap({540, 960});
        clickCounts.push_back(target->lastClickCount);
    }
    world.RunFor(0.5);
    world.Tap({540, 960});
    clickCounts.push_back(target->lastClickCount);
    // Clicks on objects and taps in the gesture system are counted separately, and both must start
    // again at 1 after the half second's pause.
    EXPECT_EQ(clickCounts, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(gestureCounts, (std::vector<int>{1, 2, 3, 1}));

    // A long press still clicks but is no tap.
    world.Pointer(Type::Down, {540, 960});
    world.RunFor(0.6);
    world.Pointer(Type::Up, {540, 960});
    world.Frame();
    // Four taps and the long press make five clicks, while the 0.6 s hold adds no entry to the
    // gesture counts.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.click"), 5);
    EXPECT_EQ(gestureCounts.size(), 4u);
}

TEST_F(InputTest, SceneTapsIgnoreTouchesThatBeganOnTheInterface) {
    Panel("Button", {540, 300}, {300, 120});
    int sceneTaps = 0, allTaps = 0;
    auto& gestures = world.presentation().gestures();
    // The last argument tells the listeners apart: true leaves out touches that began on the
    // interface, false hears them all. The first tap hits the button, so only allTaps counts it;
    // the second, at y 1200, is clear of the button and counts for both.
    gestures.AddTapListener([&](const engine::Finger&) { ++sceneTaps; }, true);
    gestures.AddTapListener([&](const engine::Finger&) { ++allTaps; }, false);

    world.Tap({540, 300});
    EXPECT_EQ(sceneTaps, 0);
    world.RunFor(1);
    world.Tap({540, 1200});
    EXPECT_EQ(sceneTaps, 1);
    EXPECT_EQ(allTaps, 2);
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    Panel("T", {540, 960}, {240, 240})->AddComponent<PointerJournal>(&journal);
    engine::EventSystem::Current()->multiTouchEnabled = false;
    // Both fingers press inside T, so the second would give a click of its own if it were heard.
    // Only finger 0's release may click.
    world.Pointer(Type::Down, {540, 960}, 0);
    world.Frame();
    world.Pointer(Type::Down, {560, 960}, 1);
    world.Frame();
    world.Pointer(Type::Up, {560, 960}, 1);
    world.Pointer(Type::Up, {540, 960}, 0);
    world.Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.click"), 1);
    // Alone, a later finger is heard again.
    world.Tap({540, 960}, 1);
    // Pointer 1 is not barred for good: once no other finger is down, its tap brings the second
    // click.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.click"), 2);
}

TEST_F(InputTest, TwoFingersSpreadingPinchAndTheWheelPinchesForOneFrame) {
    auto& gestures = world.presentation().gestures();
    world.Pointer(Type::Down, {440, 960}, 0);
    world.Pointer(Type::Down, {640, 960}, 1);
    world.Frame();
    world.Pointer(Type::Move, {740, 960}, 1);
    world.Frame();
    // The fingers move from 200 apart to 300 apart, which gives 1.5. The scale compares a frame
    // with the one before, so a frame without movement gives 1 again.
    EXPECT_FLOAT_EQ(engine::Gestures::PinchScale(gestures.GetFingers()), 1.5f);
    world.Frame();
    EXPECT_FLOAT_EQ(engine::Gestures::PinchScale(gestures.GetFingers()), 1.0f);
    world.Pointer(Type::Up, {440, 960}, 0);
    world.Pointer(Type::Up, {740, 960}, 1);
    world.Frame();
    // A second frame passes after the lifts before the list must be empty.
    world.Frame();
    EXPECT_TRUE(gestures.GetFingers().empty());

    world.app().input().Push({Type::Wheel, 0, {}, 2});
    world.Frame();
    auto fingers = gestures.GetFingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_TRUE(fingers[0]->simulated && fingers[1]->simulated);
    // Each wheel step scales by 1.1, so two steps give 1.1 times 1.1, or 1.21, and one step back
    // gives 1 / 1.1, about 0.909. The wheel appears as two simulated fingers, so code written for
    // pinches handles it without a case of its own.
    EXPECT_NEAR(engine::Gestures::PinchScale(fingers), 1.21f, 1e-4);
    world.app().input().Push({Type::Wheel, 0, {}, -1});
    world.Frame();
    EXPECT_NEAR(engine::Gestures::PinchScale(gestures.GetFingers()), 1 / 1.1f, 1e-4);
    // The simulated pair has no lift event; it is gone after one frame without wheel input.
    world.Frame();
    EXPECT_TRUE(gestures.GetFingers().empty());
}

TEST_F(InputTest, AFingerFilterTakesEveryFingerOrOnlyThoseHandedToIt) {
    Panel("Button", {540, 300}, {300, 120});
    world.Pointer(Type::Down, {540, 300}, 0);  // on the interface
    world.Pointer(Type::Down, {300, 1200}, 1);
    world.Pointer(Type::Down, {800, 1200}, 2);
    world.Frame();
    // Reduces fingers to their ids in the order given, so the comparisons below check the order
    // too.
    auto ids = [](const std::vector<const engine::Finger*>& fingers) {
        std::vector<int> out;
        for (auto* f : fingers) out.push_back(f->id);
        return out;
    };
    engine::FingerFilter all;
    // By default a filter leaves out fingers that began on the interface, here finger 0 on the
    // button. Clearing the flag takes effect at the next call, for touches already down as well.
    EXPECT_EQ(ids(all.UpdateAndGetFingers()), (std::vector<int>{1, 2}));
    all.ignoreStartedOverGui = false;
    EXPECT_EQ(ids(all.UpdateAndGetFingers()), (std::vector<int>{0, 1, 2}));

    engine::FingerFilter manual;
    manual.mode = engine::FingerFilter::Mode::ManuallyAddedFingers;
    auto fingers = world.presentation().gestures().GetFingers(true);  // 1 and 2
    manual.AddFinger(*fingers[0]);
    manual.AddFinger(*fingers[1]);
    // Adding the same finger twice must leave one entry, as the next check shows.
    manual.AddFinger(*fingers[1]);
    EXPECT_EQ(ids(manual.UpdateAndGetFingers()), (std::vector<int>{1, 2}));
    manual.RemoveFinger(*fingers[0]);
    EXPECT_EQ(ids(manual.UpdateAndGetFingers()), (std::vector<int>{2}));
    world.Pointer(Type::Up, {800, 1200}, 2);
    world.Frames(2);
    world.Pointer(Type::Down, {800, 1200}, 2);  // the same pointer again is a new touch
    world.Frame();
    // The new touch has the id of the one that was added, so the filter must follow the touch and
    // not just its number.
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty()) << "a lifted finger leaves the filter";
}

TEST_F(InputTest, SceneObjectsArePressedReleasedAndTappedUnlessTheInterfaceIsOnTop) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* chair = engine::GameObject::Create("Chair");
    chair->transform().localPosition = {2, 1};
    chair->AddComponent<engine::HitBox>()->size = {1, 1};
    chair->AddComponent<PointerJournal>(&journal);
    world.Frame();

    // The screen point comes from the camera, so the test does not depend on how world units map
    // to pixels.
    Vec2 onChair = engine::Camera::main()->WorldToScreen({2, 1});
    world.Tap(onChair);
    EXPECT_EQ(journal, (std::vector<std::string>{"Chair.enter", "Chair.down", "Chair.up",
                                                 "Chair.click", "Chair.exit"}));
    EXPECT_FALSE(world.presentation().events().IsPointerOverUI(0));

    journal.clear();
    world.Tap(onChair + Vec2{200, 0});
    EXPECT_TRUE(journal.empty());

    // The popup is centred on the chair's screen point. From then on the interface must take the
    // touch before the scene does, starting with the enter event.
    Panel("Popup", onChair, {100, 100})->AddComponent<PointerJournal>(&journal);
    world.RunFor(1);
    world.Tap(onChair);
    EXPECT_EQ(journal.front(), "Popup.enter");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Chair.click"), 0);
}

TEST_F(InputTest, RaycastsFindTheTopmostTargetThatCatchesTouches) {
    auto& events = world.presentation().events();
    engine::GameObject* back = Panel("Back", {540, 960}, {400, 400});
    engine::GameObject* front = Panel("Front", {540, 960}, {200, 200});
    world.Frame();
    EXPECT_EQ(events.Raycast({540, 960}), front);
    // Front reaches from 440 to 640 and Back from 340 to 740, so x 400 touches Back alone, and
    // 100, 100 touches neither.
    EXPECT_EQ(events.Raycast({400, 960}), back);
    EXPECT_EQ(events.Raycast({100, 100}), nullptr);

    // No frame runs between the changes from here on and the raycasts, so each change must count
    // at once. Being the first sibling puts Front behind Back, and a higher sortingOrder then
    // outweighs the sibling order.
    front->SetAsFirstSibling();
    EXPECT_EQ(events.Raycast({540, 960}), back);
    front->GetComponent<engine::Image>()->sortingOrder = 1;
    EXPECT_EQ(events.Raycast({540, 960}), front);

    // A blocked group and a cleared raycastTarget each take a panel out of the search without
    // hiding it. With Front out the ray falls through to Back, and with both out it finds nothing.
    front->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(events.Raycast({540, 960}), back);
    back->GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(events.Raycast({540, 960}), nullptr);

    // A mask clips what catches touches too.
    engine::GameObject* mask = Box("Mask", {540, 1500}, {100, 100});
    mask->AddComponent<engine::RectMask>();
    engine::GameObject* wide = Child("Wide", mask, {400, 100});
    EXPECT_EQ(events.Raycast({540, 1500}), wide);
    // Wide is 400 across, from 340 to 740, so 700 lies on it but outside the mask, which ends at
    // 590.
    EXPECT_EQ(events.Raycast({700, 1500}), nullptr);
}

}  // namespace

namespace {

// Records, each frame it updates, whether S was down.
struct KeyWatcher : engine::Component {
    // Points to a vector owned by the test. It must be set before the first frame, as Update uses
    // it unchecked.
    std::vector<bool>* seen = nullptr;
    void Update() override { seen->push_back(engine::App().keyboard().GetKeyDown(engine::Key::S)); }
};

TEST(Keyboard, APressBetweenFramesIsDownForTheWholeNextFrameOnly) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    std::vector<bool> seen;
    engine::GameObject::Create("Watcher")->AddComponent<KeyWatcher>()->seen = &seen;
    world.Frame();
    world.app().keyboard().Press(engine::Key::S);
    // A second key pressed in the same gap must not push out the first.
    world.app().keyboard().Press(engine::Key::E);
    world.Frames(2);
    // The first frame ran before the press. The press then shows in one frame and is over in the
    // next, without any release being sent.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(Keyboard, KeyNamesAreTheNamedKeysAndSingleLettersOfEitherCase) {
    struct Case {
        const char* name;
        std::optional<engine::Key> key;
    };
    const Case cases[] = {
        {"Escape", engine::Key::Escape},
        {"Backspace", engine::Key::Backspace},
        {"Return", engine::Key::Return},
        {"Space", engine::Key::Space},
        {"S", engine::Key::S},
        {"e", engine::Key::E},
        {"Z", engine::Key::Z},
        {"", std::nullopt},
        {"SS", std::nullopt},
        {"1", std::nullopt},
        {"escape", std::nullopt},
    };
    // Longer names must match exactly, so "escape" gives no key, while a single letter works in
    // either case. Digits, doubled letters and the empty name give nullopt instead of some default
    // key.
    for (const Case& c : cases) EXPECT_EQ(engine::KeyFromName(c.name), c.key) << c.name;
}

}  // namespace
