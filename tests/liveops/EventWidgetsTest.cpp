/*
 * Checks two small event widgets on a bare canvas: the reward tooltip, which fills its bubble,
 * pops it open and closes on a touch, and the buttons that slide a scroll view. Both animate over
 * time, so the tests start an action, run part of its duration and compare the state on the way as
 * well as at the end.
 */
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/ui/DisplayItem.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "liveops/RewardTooltipController.h"
#include "liveops/ScrollBtnController.h"

using testing_support::GameScene;
using testing_support::TestWorld;

namespace {

struct WidgetFixture : testing::Test {
    engine::Transform& Bubble(RewardTooltipController* tooltip) {
        return tooltip->goTooltip.Get()->transform();
    }
    // Follows the order of the child objects, so it shows the order in which the rows are laid
    // out.
    std::vector<std::string> RowTexts(RewardTooltipController* tooltip) {
        std::vector<std::string> texts;
        for (const auto& row : tooltip->tfContent.Get()->children()) {
            texts.push_back(row->GetComponent<DisplayItem>()->txtText.Get()->text);
        }
        return texts;
    }

    // The canvas is created in the world, so it must be declared after it.
    TestWorld w;
    GameScene scene{w};
    engine::GameObject* canvas = engine::CreateCanvas("Interface");
};

}  // namespace

TEST_F(WidgetFixture, TheTooltipListsRewardsInTheirOrderAndPops) {
    auto* tooltip = RewardTooltipController::Spawn(canvas);
    // The keys are deliberately unsorted: a sorted container would put 202_4_3 first and give "1",
    // "200", "5".
    tooltip->Init({{"Gem", 5}, {"Coin", 200}, {"202_4_3", 1}}, {300, 700});
    EXPECT_EQ(RowTexts(tooltip), (std::vector<std::string>{"5", "200", "1"}));
    // Init itself sets the scale to 0, before any frame runs. The bubble then overshoots to about
    // 1.2 near 0.3 s and settles at 1.
    EXPECT_FLOAT_EQ(Bubble(tooltip).localScale.x, 0);
    EXPECT_NEAR(Bubble(tooltip).Position().x, 300, 0.01);
    w.RunFor(0.3);
    EXPECT_NEAR(Bubble(tooltip).localScale.x, 1.2, 0.05);
    w.RunFor(0.3);
    EXPECT_FLOAT_EQ(Bubble(tooltip).localScale.x, 1);
}

TEST_F(WidgetFixture, AListOfRewardsPopsFromTheScaleItHas) {
    auto* tooltip = RewardTooltipController::Spawn(canvas);
    Bubble(tooltip).localScale = {0.5f, 0.5f};
    // The explicit vector type selects the overload for lists. Unlike the one above it does not
    // reset the scale, so after one frame the bubble is just over 0.5.
    tooltip->Init(std::vector<KeyValue>{{"Energy", "10"}}, {0, 0});
    EXPECT_EQ(RowTexts(tooltip), (std::vector<std::string>{"10"}));
    w.Frame();
    EXPECT_GT(Bubble(tooltip).localScale.x, 0.5f);
    EXPECT_LT(Bubble(tooltip).localScale.x, 0.6f);
}

TEST_F(WidgetFixture, TheTooltipClosesOnTheFirstFrameWithATouch) {
    auto* tooltip = RewardTooltipController::Spawn(canvas);
    tooltip->Init("Event Coins received +20%", {540, 960});
    EXPECT_EQ(tooltip->txtTooltip.Get()->text, "Event Coins received +20%");
    // Three frames without a touch come first, to show that the tooltip does not close by itself.
    w.Frames(3);
    ASSERT_NE(w.world().FindActiveObject("RewardTooltip"), nullptr);
    w.Pointer(engine::PointerEvent::Type::Down, {100, 100});
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.world().FindActiveObject("RewardTooltip"), nullptr);
}

TEST_F(WidgetFixture, ScrollButtonsSlideEachPressFromWhereTheViewIsWithoutLimits) {
    engine::GameObject* viewObject =
        engine::CreateUiObject("View", canvas, {0.5f, 0.5f}, {}, {600, 300});
    auto* view = viewObject->AddComponent<engine::ScrollView>();
    view->horizontal = true;
    view->vertical = false;
    // The first press aims at 0.9 + 0.25 = 1.15, past the end at 1. A view that held its content
    // within limits could not stay there.
    view->movement = engine::ScrollView::Movement::Unrestricted;
    view->content = engine::CreateUiObject("Content", viewObject, {0.5f, 0.5f}, {}, {1800, 300})
                        ->GetComponent<engine::RectTransform>();
    auto* buttons = viewObject->AddComponent<ScrollBtnController>();
    buttons->scrollRect = view;
    w.Frame();
    view->SetNormalizedPosition({0.9f, 0});
    buttons->OnRightScroll(0.25f);
    w.RunFor(0.05);
    const float early = view->normalizedPosition().x;
    EXPECT_GT(early, 0.9f + 0.25f * 0.5f);  // quintic ease-out: most of the way at once
    w.RunFor(0.3);
    EXPECT_NEAR(view->normalizedPosition().x, 1.15f, 1e-3);

    buttons->OnLeftScroll(0.5f);
    w.RunFor(0.1);
    buttons->OnLeftScroll(0.5f);  // a second press starts from the position reached
    // Read before another frame runs, so it is the position the second press started from. The
    // slide ends 0.5 below it; the rest of the first slide is dropped, not added.
    const float reached = view->normalizedPosition().x;
    w.RunFor(0.5);
    EXPECT_NEAR(view->normalizedPosition().x, reached - 0.5f, 1e-3);
}
