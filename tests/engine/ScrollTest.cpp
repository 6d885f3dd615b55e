/*
 * Drives scroll views and item lists with simulated pointer events and checks where the content
 * ends up. MakeView builds the masked view and its tall content, and the pointer helpers each send
 * one event and run one frame, so a drag is a press, a row of moves and a release. The list tests
 * add callbacks that count created items, remember which index each item shows, and collect the
 * snaps reported.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "engine/ScrollView.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using Type = engine::PointerEvent::Type;

// A 400x600 view centred on the screen over content 2000 high.
class ScrollTest : public PresentationTest {
protected:
    template <class View>
    View* MakeView() {
        GameObject* object = Panel("View", {540, 960}, {400, 600});
        object->AddComponent<engine::RectMask>();
        auto* view = object->AddComponent<View>();
        GameObject* content = engine::GameObject::Create("Content", object);
        auto* rt = content->AddComponent<RectTransform>();
        // Anchored and pivoted at the top edge, so position 0 shows the start of the content and a
        // growing y scrolls further down. With 2000 of content in a 600 view, the range ends at
        // 1400.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, 2000};
        rt->SetAnchoredPosition({0, 0});
        view->content = rt;
        return view;
    }
    // Runs a frame after the event, as do the two helpers below, so every step of a drag is
    // handled in a frame of its own.
    void Press(Vec2 at) {
        world.Pointer(Type::Down, at);
        world.Frame();
    }
    void MoveTo(Vec2 at) {
        world.Pointer(Type::Move, at);
        world.Frame();
    }
    void Release(Vec2 at) {
        world.Pointer(Type::Up, at);
        world.Frame();
    }
};

TEST_F(ScrollTest, DraggingMovesTheContentWhichSlidesOnAndSpringsBackFromTheEdges) {
    auto* view = MakeView<engine::ScrollView>();
    world.Frame();
    Press({540, 1100});
    // Six moves from 1050 to 800. A falling pointer y raises the content position, here by 1050 -
    // 800 = 250.
    for (float y = 1050; y >= 800; y -= 50) MoveTo({540, y});
    // The drag began 50 pixels in, where the finger passed the threshold.
    EXPECT_FLOAT_EQ(view->contentPosition().y, 250);
    Release({540, 800});
    float released = view->contentPosition().y;
    world.RunFor(6);
    float rest = view->contentPosition().y;
    EXPECT_GT(rest, released);  // it slid on after the flick
    // The slide may use up the whole range but has to end inside it, with no speed left.
    EXPECT_LE(rest, 1400);
    EXPECT_EQ(view->velocity(), (Vec2{0, 0}));

    // Pulled past the top it follows the finger less, then springs back.
    view->SetContentPosition({0, 0});
    Press({540, 700});
    for (float y = 750; y <= 1100; y += 50) MoveTo({540, y});
    float pulled = view->contentPosition().y;
    EXPECT_LT(pulled, 0);
    // The finger travels 350 after the first move, so a pull that followed it fully would pass
    // -300.
    EXPECT_GT(pulled, -300);
    Release({540, 1100});
    world.RunFor(1);
    EXPECT_NEAR(view->contentPosition().y, 0, 0.5f);
}

TEST_F(ScrollTest, TheContentPositionCanBeReadAndSetDirectlyOrAsAFraction) {
    auto* view = MakeView<engine::ScrollView>();
    world.Frame();
    // The fraction runs opposite to the position: 1 at the top, 0 at the bottom, so 0.5 lies at
    // 700 of 1400.
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 1);  // at the top
    view->SetContentPosition({0, 1400});
    EXPECT_FLOAT_EQ(view->contentPosition().y, 1400);
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0);
    view->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(view->contentPosition().y, 700);
    // Setting a position must not start any motion, so half a second later it is unchanged.
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(view->contentPosition().y, 700);

    // A clamped view never leaves its range.
    view->movement = engine::ScrollView::Movement::Clamped;
    view->SetContentPosition({0, 0});
    Press({540, 700});
    for (float y = 750; y <= 1100; y += 50) MoveTo({540, y});
    EXPECT_FLOAT_EQ(view->contentPosition().y, 0);
    Release({540, 1100});
}

class ScrollListTest : public ScrollTest {
protected:
    engine::ScrollList* MakeList(int count) {
        auto* list = MakeView<engine::ScrollList>();
        list->itemExtent = 100;
        // Called only when no item can be reused, so the counter tells how many objects were
        // really made.
        list->createItem = [this](GameObject* content) {
            ++created;
            return engine::CreateUiObject("Item", content, {0.5f, 0.5f}, {}, {0, 0});
        };
        // Called again whenever an item takes on another index; the map keeps the latest one.
        list->bindItem = [this](GameObject* item, int index) { bound[item] = index; };
        list->onSnapped.Add([this](int index) { snapped.push_back(index); });
        world.Frame();
        // The callbacks are set before the count, because giving the list a count is what makes it
        // fill itself with items.
        list->SetItemCount(count);
        world.Frame();
        return list;
    }
    int created = 0;
    std::map<GameObject*, int> bound;
    std::vector<int> snapped;
};

TEST_F(ScrollListTest, OnlyItemsInViewExistAndScrolledOutOnesAreReused) {
    auto* list = MakeList(100);
    // Six in view and one more on the far side.
    EXPECT_EQ(list->shownCount(), 8);
    EXPECT_EQ(created, 8);
    // At the top, indexes 0 to 7 exist, of which 0 to 5 fill the 600-high view.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bound[list->ItemAt(i)], i);

    for (int target : {50, 99, 10, 0, 73}) {
        SCOPED_TRACE(target);
        list->ScrollTo(target, false);
        world.Frame();
        GameObject* item = list->ItemAt(target);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(bound[item], target);
        // An index 20 away lies far outside the view and must have no item. The sign is picked to
        // stay within 0 to 99: 50 checks 30, while 10 checks 30 as well.
        EXPECT_EQ(list->ItemAt(target > 20 ? target - 20 : target + 20), nullptr);
    }
    // Five jumps across a hundred indexes may make one object more than the first eight; the rest
    // has to come from reuse.
    EXPECT_LE(created, 9);
    // The item scrolled to sits at the top of the view.
    auto* rt = list->ItemAt(73)->GetComponent<RectTransform>();
    Vec2 top = rt->transform().LocalToWorld({0, rt->rect().y + rt->rect().height});
    // The view is centred at 960 and 600 high, so its top edge is at 1260. Item 73 can reach it
    // because 7300 is below the furthest position, 100 * 100 - 600 = 9400.
    EXPECT_NEAR(top.y, 960 + 300, 0.01f);
}

TEST_F(ScrollListTest, AtRestTheListSnapsToTheNearestItem) {
    struct Case {
        float position;
        int index;
    };
    auto* list = MakeList(30);
    list->snap = true;
    // 130 is nearer to 100 and 160 nearer to 200. 2400 is the end of the range for 30 items, and 0
    // its start; both lie exactly on an item.
    for (Case c : {Case{130, 1}, Case{160, 2}, Case{2400, 24}, Case{0, 0}}) {
        SCOPED_TRACE(c.position);
        snapped.clear();
        list->SetContentPosition({0, c.position});
        world.RunFor(1.5);
        EXPECT_FLOAT_EQ(list->contentPosition().y, c.index * 100.0f);
        EXPECT_EQ(list->currentIndex(), c.index);
        std::vector<int> expected;
        // A list already resting on an item does not move, so no snap is reported for it.
        if (c.position != c.index * 100.0f) expected.push_back(c.index);
        EXPECT_EQ(snapped, expected);
    }

    // Centred snapping puts the item in the middle of the view.
    list->snapAlign = engine::ScrollList::SnapAlign::Center;
    list->ScrollTo(10, true);
    world.Frame();
    EXPECT_LT(list->contentPosition().y, 750);  // on its way, not there at once
    world.RunFor(1.5);
    // The item's top at 1000 plus half its height, less half the view: 750.
    EXPECT_FLOAT_EQ(list->contentPosition().y, 10 * 100 + 50 - 300);
    EXPECT_EQ(snapped.back(), 10);
}

TEST_F(ScrollListTest, ADragStopsASnapUnderWay) {
    auto* list = MakeList(30);
    list->ScrollTo(20, true);
    world.Frame();
    Press({540, 960});
    MoveTo({540, 900});
    // Taken with the finger still down. The animated scroll to item 20 would carry the position on
    // during the next half second if the press had not ended it.
    float held = list->contentPosition().y;
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(list->contentPosition().y, held);
    Release({540, 900});
    // A scroll that was broken off never arrives, so it is not reported as a snap.
    EXPECT_TRUE(snapped.empty());
}

}  // namespace
