/*
 * Checks the riverside pieces 1101 to 1115, which are bought in the dice event's shop and not
 * through restaurant tasks. The live-ops hub holds the shop's list, the pending piece and the
 * piece to return to; the pieces turn these into bubbles, views and camera moves when the
 * restaurant opens or a message arrives. Tests set the hub and the saved skins before opening or
 * before sending the message, since that is when they are read. The last two tests cover the
 * timing of holds and taps.
 */
#include <gtest/gtest.h>

#include <set>

#include "Restaurant.h"
#include "core/MessageManager.h"
#include "core/SmartPool.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "restaurant/DecorationItemEvent.h"
#include "restaurant/FingerSelectable.h"
#include "restaurant/FurnitureArt.h"
#include "restaurant/FurniturePiece.h"
#include "restaurant/FurnitureViews.h"
#include "restaurant/RestaurantEventHelper.h"

namespace {

using engine::GameObject;

// The restaurant with the live-ops hub, whose dice shop sells `items`.
struct Riverside {
    Riverside() : Riverside({}, 1) {}
    // The hub gets its items, and the data its cost factor, before a test calls Open, so the first
    // display of the bubbles already uses them.
    Riverside(std::vector<KeyValue> items, float costFactor) {
        live = GameObject::Create("Liveops")->AddComponent<LiveopsController>();
        live->ListCurrentItem1001 = std::move(items);
        r.data().MultiplierConfig.Event_1001_Shop_Cost = costFactor;
    }
    GameObject* Bubble(int id) const { return r.Piece(id)->taskBubble.Get(); }
    std::string BubbleText(int id) const {
        return Bubble(id)->GetComponentInChildren<engine::Text>(true)->text;
    }

    Restaurant r;
    LiveopsController* live = nullptr;
};

engine::Vec2 CameraAt() {
    return engine::Camera::main()->transform().Position();
}

}  // namespace

TEST(FestivalRiversideTest, TheRiversideHoldsItsFifteenPiecesThreeToAZonePlot) {
    Riverside river;
    river.r.SetSkins(1102, {0, 1, -1, -1});
    river.r.Open();
    for (int id = 1101; id <= 1115; ++id) {
        GameObject* piece = river.r.Find("Furniture_" + std::to_string(id));
        ASSERT_NE(piece, nullptr) << id;
        EXPECT_NE(piece->GetComponent<DecorationItemEvent>(), nullptr) << id;
        // Three neighbouring ids share a plot: 1101 to 1103 give zone 1, 1104 gives 3 / 3 + 1 = 2,
        // and 1115 gives 14 / 3 + 1 = 5 in whole-number division.
        EXPECT_EQ(piece->parent()->name(), "EventZone_" + std::to_string((id - 1101) / 3 + 1))
            << id;
    }
    EXPECT_EQ(river.r.ViewOf(1101), "1001_1101_0") << "an empty plot until bought";
    EXPECT_EQ(river.r.ViewOf(1102), "1001_1102_1");
    // A single view must hang on the piece; a second one would mean the empty plot was left behind
    // the built skin.
    EXPECT_EQ(river.r.ViewCount(1102), 1);
    const std::vector<engine::Vec2> plots = EventZoneFocusPoints();
    ASSERT_EQ(plots.size(), 5u);
    // Pairs are used because std::set needs an ordering, which std::pair provides. Two plots at
    // the same point would shrink the set below five.
    std::set<std::pair<float, float>> distinct;
    for (engine::Vec2 at : plots) distinct.emplace(at.x, at.y);
    EXPECT_EQ(distinct.size(), 5u);
    for (int skin = 0; skin <= 3; ++skin) {
        EXPECT_NE(
            engine::SpriteAtlases::Find("SkinsAvatar1001", furniture_art::ViewName(1115, skin)),
            nullptr)
            << skin;
    }
}

TEST(FestivalRiversideTest, TheTaskBubbleShowsTheShopsCostOnlyWhileTheShopSellsThePiece) {
    // The cost is the listed value times the factor, with decimals shown just when needed: 25 x
    // 1.5 is 37.5 and 40 x 1.5 is 60. A value of 15 stays 15 instead of becoming 22.5.
    const struct {
        float factor;
        std::string value, shown;
    } cases[] = {{1, "25", "25"}, {1.5f, "25", "37.5"}, {1.5f, "40", "60"}, {1.5f, "15", "15"}};
    for (const auto& c : cases) {
        // The first item's key is no furniture id and stands ahead of the piece, so the search has
        // to pass over it.
        Riverside river({{"202_4_4", "80"}, {"1101", c.value}}, c.factor);
        river.r.Open();
        ASSERT_TRUE(river.Bubble(1101)->activeSelf()) << c.value;
        EXPECT_EQ(river.BubbleText(1101), c.shown) << c.factor << " x " << c.value;
        EXPECT_FALSE(river.Bubble(1102)->activeSelf()) << "not among the shop's items";
        // Hiding is temporary: the show message brings the bubble back as long as the shop still
        // lists the piece.
        MessageManager::Send(Message(RuvoMessageType::HideTaskPopUp));
        EXPECT_FALSE(river.Bubble(1101)->activeSelf());
        MessageManager::Send(Message(RuvoMessageType::ShowTaskPopUp));
        EXPECT_TRUE(river.Bubble(1101)->activeSelf());
    }
    EXPECT_EQ(EventPieceCostText("25", 1.5f), "37.5");
}

TEST(FestivalRiversideTest, ASkinMessageBuildsThePieceAndTheBoughtPieceTakesTheCamera) {
    Riverside river({{"1102", "200"}}, 1);
    river.r.SetSkins(1102, {0, 0, -1, -1});
    river.r.Open();
    // The pending id decides the target: a general focus message now sends the camera to this
    // piece's bubble.
    river.live->Event1001DecorationID = 1102;
    MessageManager::Send(Message(RuvoMessageType::OnFocusFurniture));
    EXPECT_EQ(CameraAt(), river.Bubble(1102)->transform().Position())
        << "the restaurant's pieces leave the camera to the bought one";

    // The list and the saved skin are changed before the message goes out, as after a purchase, so
    // the piece finds the new state when it rebuilds itself.
    river.live->ListCurrentItem1001.clear();
    river.r.SetSkins(1102, {0, 1, -1, -1});
    // The pool is created ahead of the message because the decoration effect is spawned through
    // it; the checks below look the effect up by its template.
    auto* pool = GameObject::Create("Pool")->AddComponent<SmartPool>();
    MessageManager::Send(Message(RuvoMessageType::OnChangeFurnitureSkin, {1102, 1, true, false}));
    river.r.RunFor(2);
    EXPECT_EQ(river.r.ViewOf(1102), "1001_1102_1");
    EXPECT_EQ(river.r.ViewCount(1102), 1);
    EXPECT_FALSE(river.Bubble(1102)->activeSelf()) << "sold: the shop no longer lists it";
    // The piece appears in the decoration effect, which then gives itself back.
    const Pool* effects = pool->PoolOf(furniture_art::DecorationEffect().get());
    ASSERT_NE(effects, nullptr) << "no decoration effect was spawned";
    GameObject* effect = river.r.Find("EffectDecoration_00");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().Position(), river.r.Piece(1102)->transform().Position());
    river.r.RunFor(1.5);
    // By 3.5 s after the message the effect is back in the pool, ready for use again.
    EXPECT_EQ(effects->InactiveCount(), 1u);

    // The return message reads its own field, so the camera goes to 1104 although 1102 is still
    // set as the pending piece.
    river.live->Event1001BackFocus = 1104;
    MessageManager::Send(Message(RuvoMessageType::OnFocusFurnitureBackEvent));
    EXPECT_EQ(CameraAt(), river.Bubble(1104)->transform().Position());
}

TEST(FestivalRiversideTest, DecorationModeOffersTheSkinsOfABuiltPieceWithMoreThanTwo) {
    const struct {
        std::vector<int> skins;
        bool shown;
    } cases[] = {{{0, 1, -1, 0}, true}, {{1, 0, -1, -1}, false}, {{0, 1}, false}};
    // Entry 0 is the empty plot. {0, 1, -1, 0} is built and owns skins 1 and 3 of three, hence
    // 2/3. {1, 0, -1, -1} still has the empty plot applied, and {0, 1} has no second skin to
    // choose.
    for (const auto& c : cases) {
        Riverside river;
        river.r.SetSkins(1103, c.skins);
        river.r.Open();
        MessageManager::Send(Message(RuvoMessageType::OnDecorationStateEnable));
        GameObject* bubble = river.r.Piece(1103)->decorationBubble.Get();
        EXPECT_EQ(bubble->activeSelf(), c.shown) << c.skins.size();
        if (c.shown) {
            EXPECT_EQ(bubble->GetComponentInChildren<engine::Text>()->text, "2/3");
        }
        MessageManager::Send(Message(RuvoMessageType::OnDecorationStateDisable));
        EXPECT_FALSE(bubble->activeSelf());
    }
}

TEST(FestivalRiversideTest, OnlyAHoldOfOneAndAHalfSecondsOpensTheSkinsAndNotTooSoonAfterTheLast) {
    Riverside river;
    river.r.SetSkins(1102, {0, 1, -1, -1});
    river.r.Open();
    // The touch area belongs to the view of the applied skin, so it is fetched after the
    // restaurant has built that view.
    auto* touch = river.r.Piece(1102)->activeSkin->GetComponentInChildren<FingerSelectable>();
    ASSERT_NE(touch, nullptr);
    touch->PressDown();
    river.r.RunFor(1.4);
    touch->PressUp(true);
    river.r.RunFor(0.3);
    EXPECT_EQ(river.r.MenuState(), "MainMenuState") << "1.4 s opens nothing";
    touch->PressDown();  // 0.3 s after the release: ignored
    // The hold itself is long enough; it fails because its press came too soon. Being ignored at
    // the press, it does not start to count later on.
    river.r.RunFor(2);
    touch->PressUp(true);
    EXPECT_EQ(river.r.MenuState(), "MainMenuState") << "a hold within 0.5 s of the last";
    // 0.6 s after the last release is past the 0.5 s pause, so this press counts.
    river.r.RunFor(0.6);
    touch->PressDown();
    river.r.RunFor(1.6);
    // The skins open while the finger is still down, so the state and the focus are checked before
    // the release.
    EXPECT_EQ(river.r.MenuState(), "DecorationSkinState");
    EXPECT_TRUE(river.r.Piece(1102)->isFocus);
    touch->PressUp(true);
}

TEST(FestivalRiversideTest, TapsOnTheTaskBubbleTooCloseTogetherCountOnce) {
    // The shop must list 1101, or its bubble would be hidden and there would be nothing to tap.
    Riverside river({{"1101", "15"}}, 1);
    river.r.Open();
    FurniturePiece* piece = river.r.Piece(1101);
    river.r.Press("TaskBubble_1101");
    // The stamp moves just when a tap is accepted, which makes it a measure of whether a tap
    // counted.
    const double first = piece->btnTimeStamp;
    EXPECT_GT(first, 0);
    river.r.Press("TaskBubble_1101");  // two frames later: within 0.1 s
    EXPECT_EQ(piece->btnTimeStamp, first);
    // 0.2 s is past the 0.1 s limit, so the next tap is accepted and the stamp moves on.
    river.r.RunFor(0.2);
    river.r.Press("TaskBubble_1101");
    EXPECT_GT(piece->btnTimeStamp, first);
}
