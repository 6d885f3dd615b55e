/*
 * Drives the restaurant's furniture pieces in a simulated world and checks what they show: views,
 * bubbles, animator states, hold timing and the task counter. A test builds its own Restaurant,
 * alters saved skins, coins, tasks or the catalogue first where it needs to, then calls Open(),
 * which builds the scene from that data. After that it may send bus messages, start a piece's
 * routine or press an object, and lets simulated time run before it looks. The waits are part of
 * the checks: several end just before or just after the moment at which a piece changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Restaurant.h"
#include "core/MessageManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationItem.h"
#include "restaurant/FingerSelectable.h"
#include "restaurant/FunitureAnim.h"

namespace {

// A skin of -1 asks for the saved skin again. With both flags left out the change is a plain
// preview, without the leaving and arriving animations.
void Send(int id, int skin, bool appear = false, bool next = false) {
    // The order of the four values matters: MessageLog::SkinChanges() reads them back by index as
    // int, int, bool, bool.
    MessageManager::Send(Message(RuvoMessageType::OnChangeFurnitureSkin, {id, skin, appear, next}));
}

// The level popups open in the scene shown.
int LevelPopups() {
    int count = 0;
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots()) {
        // The condition adds 0 or 1. A closed popup can still be among the roots until it is
        // really destroyed, so one that is on its way out is left out.
        count += root->name() == "PanelLevel" && !root->IsDestroying();
    }
    return count;
}

// Passes a missing view on as a missing animator, so the result of activeSkin.Get() can be handed
// in as it is.
engine::Animator* AnimatorOf(engine::GameObject* view) {
    return view ? view->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

TEST(FurnitureTest, EveryPieceShowsTheViewOfItsSavedSkin) {
    Restaurant r;
    // One entry per skin: 1 is the applied skin, 0 an owned one and -1 a locked one. Here the 1
    // stands at index 2, so the view's name, made of room, piece and skin, is "1_113_2".
    r.SetSkins(113, {0, 0, 1, -1});
    r.Open();
    EXPECT_EQ(r.ViewOf(113), "1_113_2");
    // Pieces without a state set here show skin 0.
    EXPECT_EQ(r.ViewOf(112), "1_112_0");
    EXPECT_EQ(r.ViewOf(442), "4_442_0");
    EXPECT_EQ(r.ViewOf(1101), "1001_1101_0") << "the riverside's pieces beside the rooms";
    EXPECT_EQ(r.ViewCount(113), 1);
}

TEST(FurnitureTest, ARenovationSwapsThisPieceWithTheAnimationsAndOnlyRefreshesOthers) {
    Restaurant r;
    r.Open();
    // Both views are fetched before the change, because activeSkin refers to the new view once the
    // swap is done.
    engine::GameObject* oldView = r.Piece(112)->activeSkin.Get();
    engine::GameObject* otherView = r.Piece(113)->activeSkin.Get();
    r.decoration->SetDecorationSkin(112, 1, true);
    CharacterAI* chef = CharacterAI::Instance();
    ASSERT_NE(chef, nullptr);
    EXPECT_TRUE(chef->isMovementLocked) << "the chef stops to celebrate";
    EXPECT_EQ(chef->name(), "Chef");
    r.RunFor(0.3);  // the camera's move (instant here) and a quarter second
    // This is the last use of the raw oldView pointer. By the end of the next wait that view has
    // left the piece, so it must not be touched later.
    ASSERT_NE(AnimatorOf(oldView), nullptr);
    EXPECT_EQ(AnimatorOf(oldView)->CurrentStateName(), "Disappear");
    r.RunFor(1.0);
    EXPECT_EQ(r.ViewOf(112), "1_112_1");
    EXPECT_EQ(r.ViewCount(112), 1) << "the old look has gone";
    EXPECT_EQ(AnimatorOf(r.Piece(112)->activeSkin.Get())->CurrentStateName(), "Appear");
    // The same pointer as before, not just the same name: a refresh must not rebuild the view of a
    // piece whose skin did not change.
    EXPECT_EQ(r.Piece(113)->activeSkin.Get(), otherView) << "another piece keeps its view";
}

TEST(FurnitureTest, APreviewSwapsWithoutAnimationAndTheRevertBringsTheSavedSkinBack) {
    Restaurant r;
    r.SetSkins(113, {0, 1, 0, 0});
    r.Open();
    // The saved skin stays 1 during the preview, which is what lets the -1 below find its way back
    // from view 2 to view 1.
    Send(113, 2);
    r.RunFor(0.3);
    EXPECT_EQ(r.ViewOf(113), "1_113_2");
    EXPECT_EQ(AnimatorOf(r.Piece(113)->activeSkin.Get())->CurrentStateName(), "Idle");
    EXPECT_EQ(r.ViewCount(113), 1);
    Send(113, -1);
    r.RunFor(0.3);
    EXPECT_EQ(r.ViewOf(113), "1_113_1");
    EXPECT_EQ(r.ViewCount(113), 1);
}

TEST(FurnitureTest, TwoQuickPreviewsLeaveOneViewOfTheLaterSkin) {
    Restaurant r;
    r.SetSkins(113, {0, 1, 0, 0});
    r.Open();
    // No time runs between the two starts, so the second change begins while the first may still
    // be loading. The later request must win, and the earlier one must not leave its view behind
    // under the piece.
    r.Piece(113)->StartRoutine(r.Piece(113)->ChangeSkin(2, false));
    r.Piece(113)->StartRoutine(r.Piece(113)->ChangeSkin(3, false));
    r.RunFor(0.5);
    EXPECT_EQ(r.ViewOf(113), "1_113_3");
    EXPECT_EQ(r.ViewCount(113), 1);
}

TEST(FurnitureTest, AMissingViewIsLoggedAndThePieceKeepsItsView) {
    Restaurant r;
    r.Open();
    // Has to exist before the routine starts, or the line it logs would not be captured.
    testing_support::LogCapture log;
    r.Piece(112)->StartRoutine(r.Piece(112)->ChangeSkin(7, true));
    r.RunFor(0.5);
    EXPECT_EQ(r.ViewOf(112), "1_112_0");
    // The piece's skin number must stay in step with the view that is still shown, so a failed
    // change to 7 leaves it at 0.
    EXPECT_EQ(r.Piece(112)->skin, 0);
    EXPECT_TRUE(log.Contains("no furniture view ResDeco/1_112_7"));
}

TEST(FurnitureTest, TheRenovateBubbleCountsOwnedSkinsAndMarksAnAffordableOne) {
    struct Case {
        std::vector<int> skins;
        int coins;
        bool shown;
        std::string text;
        bool affordable;
    };
    // Index 0 is the first look and is not counted. In {0, 1, -1, 0} skins 1 and 3 are owned and 2
    // is locked, which gives "2/3"; skin 2 costs 500, so 600 coins can pay for it and 400 cannot.
    // In {1, 0, -1, 0} the first look is still applied, and such a piece gets no bubble.
    for (const Case& c :
         {Case{{0, 1, -1, 0}, 600, true, "2/3", true}, Case{{0, 1, -1, 0}, 400, true, "2/3", false},
          Case{{1, 0, -1, 0}, 600, false, "", false}}) {
        Restaurant r;
        // Relies on piece 113 being the third entry of the catalogue. The assertion after it looks
        // the piece up by id, so a changed order stops the test here instead of giving odd bubble
        // results.
        r.decoration->dataDecorationCollection.decorationsCollection[2].skinPrices = {0, 0, 500, 0};
        ASSERT_EQ(r.decoration->GetDecorationData(113)->skinPrices[2], 500);
        r.SetSkins(113, c.skins);
        r.SetCoins(c.coins);
        r.Open();
        MessageManager::Send(Message(RuvoMessageType::OnDecorationStateEnable));
        engine::GameObject* bubble = r.Piece(113)->decorationBubble.Get();
        EXPECT_EQ(bubble->activeSelf(), c.shown) << c.coins;
        // A hidden bubble has no text or mark worth checking, so the case ends here.
        if (!c.shown) continue;
        EXPECT_EQ(bubble->GetComponentInChildren<engine::Text>()->text, c.text);
        // The third child is the mark for an affordable skin; its place among the children is
        // fixed by the way the bubble is built.
        EXPECT_EQ(bubble->children()[2]->activeSelf(), c.affordable) << c.coins;
        MessageManager::Send(Message(RuvoMessageType::OnDecorationStateDisable));
        EXPECT_FALSE(bubble->activeSelf());
    }
}

TEST(FurnitureTest, TheTaskBubbleShowsOnTheLevelsPieceOnly) {
    Restaurant r;
    // The level's piece is 121; 212 and 21 also occur in the text.
    ASSERT_NE(r.data().GetPlayerLevelData(1), nullptr);
    (*r.data().PlayerLevelDatas)[0].FunitureID = "2_121_1";
    // The level's record is changed before this call, so the pieces find 121 as their level's
    // piece when the scene is built. Without its separators the text reads 21211, which begins
    // with 212, so a plain text search would light the wrong bubble.
    r.Open();
    EXPECT_TRUE(r.Piece(121)->taskBubble->activeSelf());
    EXPECT_EQ(r.Piece(121)->taskIconState, 1);
    // Piece 112 has the task bubble when the level's record is left as loaded, so it must lose it
    // here.
    for (int other : {212, 112}) {
        EXPECT_FALSE(r.Piece(other)->taskBubble->activeSelf()) << other;
        EXPECT_EQ(r.Piece(other)->taskIconState, 0) << other;
    }
}

TEST(FurnitureTest, WithEveryTaskDoneTheBubbleStaysOnTaskCompleteElseItReturnsToIdle) {
    for (bool allDone : {false, true}) {
        Restaurant r;
        // The tasks are marked done before Open(), so the renovation below ends with nothing left
        // to do in the level.
        if (allDone) {
            for (const auto& task : r.data().GetPlayerLevelData(1)->TaskRequire)
                r.data().GetGameData().DoneTasks.push_back(task);
        }
        r.Open();
        engine::Animator* bubble = AnimatorOf(r.Piece(112)->taskBubble.Get());
        r.decoration->SetDecorationSkin(112, 1, true);
        r.RunFor(0.3);
        EXPECT_EQ(bubble->CurrentStateName(), "TaskComplete");
        // 1.4 s after the change in total, by which time the bubble has gone back to "Idle" if
        // tasks remain.
        r.RunFor(1.1);
        EXPECT_EQ(bubble->CurrentStateName(), allDone ? "TaskComplete" : "Idle") << allDone;
    }
}

TEST(FurnitureTest, HoldingAPieceShowsTheMarkerAfterHalfASecondAndOpensItsSkinsAfterOneAndAHalf) {
    Restaurant r;
    r.Open();
    auto* touch = r.Piece(113)->activeSkin->GetComponentInChildren<FingerSelectable>();
    ASSERT_NE(touch, nullptr);
    touch->PressDown();
    // The checks bracket both limits of the hold: 0.45 s shows no marker and 0.55 s does, then
    // 1.45 s still leaves the main menu and 1.55 s has opened the skins.
    r.RunFor(0.45);
    EXPECT_EQ(r.Find("FingerHold"), nullptr);
    r.RunFor(0.1);
    EXPECT_NE(r.Find("FingerHold"), nullptr);
    r.RunFor(0.9);
    EXPECT_EQ(r.MenuState(), "MainMenuState");
    r.RunFor(0.1);
    EXPECT_EQ(r.MenuState(), "DecorationSkinState");
    EXPECT_TRUE(r.Piece(113)->isFocus);
    // The marker needs one more frame to go. The finger is still down, so it is the opened panel
    // and not a release that removes it.
    r.w.Frame();
    EXPECT_EQ(r.Find("FingerHold"), nullptr);
    touch->PressUp(true);

    // A release ends a hold early; a press within half a second of it starts none.
    r.Press("SkinClose");
    // Longer than the half second after a release in which a new press is ignored, so the next
    // press counts.
    r.RunFor(1);
    touch->PressDown();
    // Past the marker at 0.5 s but short of the 1.5 s that would open the skins.
    r.RunFor(0.6);
    touch->PressUp(true);
    r.RunFor(0.3);
    // Comes 0.3 s after the release, so this press starts no hold, even though it then lasts 2 s.
    touch->PressDown();
    r.RunFor(2);
    touch->PressUp(true);
    EXPECT_EQ(r.MenuState(), "MainMenuState");
    EXPECT_EQ(r.Find("FingerHold"), nullptr);
}

TEST(FurnitureTest, TheTaskBubbleOpensTheLevelAndTapsTooCloseTogetherAreDropped) {
    Restaurant r;
    r.Open();
    r.Press("TaskBubble_112");
    r.Press("TaskBubble_112");  // two frames later: within 0.1 s
    EXPECT_EQ(LevelPopups(), 1);
    // Clears the 0.1 s limit. The first popup is still open, so a tap that is let through raises
    // the count to 2.
    r.RunFor(0.2);
    r.Press("TaskBubble_112");
    EXPECT_EQ(LevelPopups(), 2);
}

TEST(FurnitureTest, TheFirstRunHighlightRaisesPiece112sBubbleAboveTheDimLayerAndBack) {
    Restaurant r;
    r.Open();
    auto* back = r.Piece(112)->taskBubble->GetComponent<engine::Graphic>();
    const int order = back->sortingOrder;
    // The message is about piece 112's task, so piece 113 must leave it alone even when it is
    // handed over directly.
    r.Piece(113)->Handle(
        Message(RuvoMessageType::OnTutorialFocus, {TutorialLocationFocus::Task112, true}));
    MessageManager::Send(
        Message(RuvoMessageType::OnTutorialFocus, {TutorialLocationFocus::Task112, true}));
    EXPECT_EQ(back->sortingOrder, order + 200) << "only piece 112 takes part";
    EXPECT_EQ(AnimatorOf(r.Piece(112)->taskBubble.Get())->CurrentStateName(), "TaskComplete");
    // The animation ends by itself within this time, while the way back to the old sorting order
    // is checked after the message with false.
    r.RunFor(2.1);
    EXPECT_EQ(AnimatorOf(r.Piece(112)->taskBubble.Get())->CurrentStateName(), "Idle");
    MessageManager::Send(
        Message(RuvoMessageType::OnTutorialFocus, {TutorialLocationFocus::Task112, false}));
    EXPECT_EQ(back->sortingOrder, order);
}

TEST(FurnitureTest, APiecesPopStopsOnlyItsOwnTweens) {
    Restaurant r;
    r.Open();
    engine::GameObject* other = engine::GameObject::Create("Other");
    // Runs for 5 s on an object outside the restaurant, so it is still under way at the check 0.2
    // s later unless something stopped it.
    auto unrelated = engine::Tweens().Scale(other->transform(), 2.0f, 5.0);
    r.RunFor(0.1);
    auto* picture = r.Piece(113)->activeSkin->GetComponentInChildren<FunitureAnim>();
    ASSERT_NE(picture, nullptr);
    picture->AnimOn();
    r.RunFor(0.1);
    EXPECT_TRUE(unrelated.IsActive());
    r.RunFor(1.2);
    EXPECT_NEAR(picture->transform().localPosition.y, picture->currentPos.y, 1e-3)
        << "risen and settled again";
}

TEST(FurnitureTest, TheDecorateButtonCountsTheLevelsDoneTasks) {
    Restaurant r;
    // Two entries are stored as done, yet the counter must begin with 1.
    r.data().GetGameData().DoneTasks.push_back(r.data().GetPlayerLevelData(1)->TaskRequire[0]);
    r.data().GetGameData().DoneTasks.push_back("0_2_1");  // the button shows from then on
    r.Open();
    engine::GameObject* decorate = r.Find("Decorate");
    ASSERT_NE(decorate, nullptr);
    engine::GameObject* counter = decorate->Find("Tasks/Text");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text,
              "1/" + std::to_string(r.data().GetPlayerLevelData(1)->TaskRequire.size()));
}

TEST(FurnitureTest, WithoutACatalogueThePiecesShowTheirFirstLook) {
    Restaurant r;
    r.SetSkins(113, {0, 1});
    // Emptied after the constructor has loaded it and before the pieces are built. The saved state
    // asks for skin 1, but without a catalogue entry the piece falls back to skin 0.
    r.decoration->dataDecorationCollection = {};
    r.Open();
    EXPECT_EQ(r.ViewOf(113), "1_113_0");
    EXPECT_EQ(r.ViewOf(112), "1_112_0");
}
