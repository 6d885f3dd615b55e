/*
 * Plays the dice event in its built scene, from the roll button to the end of the pawn's walk. A
 * roll settles its outcome at once and saves it in the Event1001 record; the dice and the pawn
 * then act it out while IsRolling stays true, and labels and the chest popup follow when the walk
 * ends. Tests set the record, call Open, may force a face through CheatRoll1, and then run frames.
 * The later tests go through the testers' panel, which writes to the same record and controller,
 * and through the guidance that starts when a scene reports that it has loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/SaveFile.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Skeleton.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/DiceButtonController.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/Event1001Board.h"
#include "liveops/dice/Event1001CheatPanelController.h"
#include "liveops/dice/Event1001Controller.h"
#include "liveops/dice/Event1001Scene.h"
#include "liveops/dice/Event1001ShopConfig.h"
#include "restaurant/tutorial/RestaurantTutorialSteps.h"
#include "restaurant/tutorial/TutorialTemplates.h"

using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// The dice scene over a player in zone 1 of the event, on the local board:
// a chest on cell 3, white dice on cell 6, points on cells 1 and 2.
struct PlayFixture : testing::Test {
    PlayFixture() {
        w.Frame();
        scene.data->SetGameData(GameData());
        scene.data->isInitData = true;
        // Set after the game data is replaced, since the fresh data would otherwise wipe the zone
        // out.
        event().Zone = 1;
    }
    Event1001Data& event() { return scene.data->LiveopsData().Event1001; }
    // The step and the dice are written before the scene is built, so that it starts from them.
    // The hub is created after the empty scene opens, as it has to live in that scene. A failed
    // assertion here leaves Open but not the calling test.
    void Open(int step, int white) {
        event().Step = step;
        event().SetDice(EEvent1001Dice::White, white);
        w.OpenEmptyScene("Event1001");
        hub = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
        BuildEvent1001Scene();
        w.Frame();
        play = Event1001Controller::Instance();
        ASSERT_NE(play, nullptr);
    }
    std::string CellLabel(int cell) const { return play->board->listCell[cell]->txtAmount->text; }
    // Looked up by name at each call, so it needs an open scene with an active roll button.
    DiceButtonController& RollButton() {
        return *w.world().FindActiveObject("BtnDiceRoll")->GetComponent<DiceButtonController>();
    }
    bool BarShown() { return RollButton().goProcess->activeSelf(); }
    // Runs until the throw's walk is over.
    void FinishThrow() {
        // 60 x 20 frames are 20 s of game time, a limit that turns a walk without an end into a
        // failure instead of a hang.
        for (int i = 0; i < 60 * 20 && play->IsRolling; ++i) w.Frame();
        ASSERT_FALSE(play->IsRolling);
    }

    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    // Both stay null until Open has run.
    LiveopsController* hub = nullptr;
    Event1001Controller* play = nullptr;
};

}  // namespace

TEST_F(PlayFixture, ALapRaisesThePointCellsWhenTheWalkEnds) {
    Open(20, 10);
    EXPECT_EQ(CellLabel(1), "30");
    // The forced 6 takes the pawn from 20 to 26, past the 24 cells of the board. Step does not
    // wrap: it keeps counting, and Level tells the laps.
    play->CheatRoll1 = 6;
    play->OnClickRoll();
    EXPECT_EQ(event().Step, 26);  // saved before the dice land
    EXPECT_EQ(event().Level, 1);
    w.RunFor(2);
    // The record is already a lap ahead, but the label keeps the old amount while the pawn is
    // still walking.
    EXPECT_EQ(CellLabel(1), "30");
    FinishThrow();
    // Level 1 adds 10 percent: 30 + 3 = 33.
    EXPECT_EQ(CellLabel(1), "33");
    EXPECT_EQ(play->txtBonus->text, "Coins +10%");
}

TEST_F(PlayFixture, ARunEndedMidWalkHasSavedTheWholeThrow) {
    Open(5, 60);
    play->OnClickRoll();
    const dice_throw::Outcome outcome = play->LastThrow();
    w.RunFor(1.6);  // the dice have landed, the pawn is on its way
    ASSERT_TRUE(play->IsRolling);

    // Decodes the file on disk, not the record in memory, since the file is what a restart would
    // load. It has to hold the complete throw although the pawn has not arrived.
    auto bytes = engine::ReadFile(w.dataDir() / "data.dat");
    ASSERT_TRUE(bytes);
    std::string error;
    auto saved = SaveFile::Decode(*bytes, engine::GameSettings().GetString("save", "key"), error);
    ASSERT_TRUE(saved) << error;
    const Event1001Data& kept = saved->LiveopsData.Event1001;
    EXPECT_EQ(kept.Step, 5 + outcome.cells);
    EXPECT_EQ(kept.Point, outcome.points);
    EXPECT_EQ(kept.Point, event().Point);
    // Compares the wallet after the throw was paid, together with any dice won on the way.
    EXPECT_EQ(kept.GetDiceAmount(EEvent1001Dice::White),
              event().GetDiceAmount(EEvent1001Dice::White));
    EXPECT_EQ(kept.ListDice.size(), event().ListDice.size());
}

TEST_F(PlayFixture, AThrowTheWalletCannotPayIsRefused) {
    // A white throw needs 10 dice, so 9 is one short. The refusal has to leave both the wallet and
    // the step as they were.
    Open(0, 9);
    LogCapture log;
    play->OnClickRoll();
    EXPECT_FALSE(play->IsRolling);
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 9);
    EXPECT_EQ(event().Step, 0);
    EXPECT_TRUE(log.Contains("refused"));

    RollButton().PressDown();  // white: the dice purchase opens
    RollButton().PressUp(true);
    EXPECT_TRUE(w.world().FindActiveObject("BuyDicePanel"));

    play->OnClickNextDice();  // yellow, none held: the arrow points at the switch
    RollButton().PressDown();
    RollButton().PressUp(true);
    ASSERT_TRUE(play->goArrow);
    engine::GameObject* arrow = play->goArrow.Get();
    // Pressing again while the arrow stands must not add a second one: the same object is still
    // held, and it goes away by itself within 2.1 s.
    RollButton().PressDown();
    RollButton().PressUp(true);
    EXPECT_EQ(play->goArrow.Get(), arrow);
    w.RunFor(2.1);
    EXPECT_FALSE(play->goArrow);
}

TEST_F(PlayFixture, TheNextDiceNoticeShowsForAnotherUsableType) {
    struct Case {
        int white, yellow, red;
        int switches;  // from white
        bool shown;
    };
    // The notice asks for a usable type other than the current one, where white needs 10 dice and
    // the others 1. After one switch yellow is current: 9 white are too few and 10 are enough,
    // while a yellow die does not count for itself and a red one does.
    const Case cases[] = {
        {100, 0, 0, 0, false}, {100, 0, 1, 0, true}, {9, 0, 0, 1, false},
        {10, 0, 0, 1, true},   {0, 1, 0, 1, false},  {0, 1, 1, 1, true},
    };
    Open(0, 0);
    // The chosen type carries over from the case before, so each pass first cycles back to white.
    for (const Case& c : cases) {
        while (play->CurrentDice != EEvent1001Dice::White) play->OnClickNextDice();
        for (int i = 0; i < c.switches; ++i) play->OnClickNextDice();
        event().SetDice(EEvent1001Dice::White, c.white);
        event().SetDice(EEvent1001Dice::Yellow, c.yellow);
        event().SetDice(EEvent1001Dice::Red, c.red);
        // SetDice changes the record, not the screen, so the notice is told to look again.
        play->CheckHasNextDice();
        EXPECT_EQ(play->goNextDiceNotice->activeSelf(), c.shown) << c.white << c.yellow << c.red;
    }
}

TEST_F(PlayFixture, HoldingTheRollButtonFillsThePowerBarThenAutoPlays) {
    Open(0, 100);
    RollButton().PressDown();
    RollButton().PressUp(true);  // a quick press is one throw
    EXPECT_TRUE(play->IsRolling);
    EXPECT_FALSE(play->IsAutoPlay);
    // The hold below has to start from an idle board, so the quick throw is played out first.
    FinishThrow();

    // Counted from this press, the bar is hidden at 0.45 s and shown at 0.55 s; auto-play is still
    // off at 1.4 s and on at 1.55 s. No throw starts while the bar fills.
    RollButton().PressDown();
    w.RunFor(0.45);
    EXPECT_FALSE(BarShown());
    w.RunFor(0.1);
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(play->IsRolling);
    w.RunFor(0.85);
    EXPECT_FALSE(play->IsAutoPlay);
    w.RunFor(0.15);
    EXPECT_TRUE(play->IsAutoPlay);
    EXPECT_FALSE(BarShown());
    // Letting go of the hold that started auto-play must not stop it; that takes a new press.
    RollButton().PressUp(true);
    EXPECT_TRUE(play->IsAutoPlay);

    RollButton().PressDown();  // a press during auto-play stops it
    RollButton().PressUp(true);
    EXPECT_FALSE(play->IsAutoPlay);
}

TEST_F(PlayFixture, AutoPlayClosesAChestAfter275SecondsAndEndsWithTheDice) {
    Open(0, 20);
    play->CheatRoll1 = 3;  // the first throw lands on the chest
    play->OnAutoPlay();
    int frames = 0;
    while (!play->IsChestPopupOpen() && frames++ < 600) w.Frame();
    ASSERT_TRUE(play->IsChestPopupOpen());
    // The popup is still open after 2.7 s and gone after 2.8 s, which brackets the 2.75 s of the
    // automatic close.
    w.RunFor(2.7);
    EXPECT_TRUE(play->IsChestPopupOpen());
    w.RunFor(0.1);
    EXPECT_FALSE(play->IsChestPopupOpen());

    // Auto-play has to end by itself; the limit is 120 s of game time.
    for (frames = 0; play->IsAutoPlay && frames < 60 * 120; ++frames) w.Frame();
    EXPECT_FALSE(play->IsAutoPlay);
    EXPECT_FALSE(play->CanRoll());
    // Cells can hand out dice on the way, so the exact remainder is not fixed. Fewer than 10 is
    // what shows that no further white throw can be paid.
    const int left = event().GetDiceAmount(EEvent1001Dice::White);
    EXPECT_GE(left, 0);
    EXPECT_LT(left, 10);
}

TEST_F(PlayFixture, WithoutAutoPlayTheChestWaitsForThePlayer) {
    Open(0, 10);
    play->CheatRoll1 = 3;
    play->OnClickRoll();
    FinishThrow();
    ASSERT_TRUE(play->IsChestPopupOpen());
    // Well past the 2.75 s after which auto-play would have closed the popup.
    w.RunFor(5);
    EXPECT_TRUE(play->IsChestPopupOpen());
    play->CloseChestPopup();
    EXPECT_FALSE(play->IsChestPopupOpen());
}

TEST_F(PlayFixture, TestersSeeEachThrowsDrawAndClosingGoesBack) {
    Open(5, 20);
    // Set before the throw, because the draw is logged as the roll is made.
    play->isTester = true;
    LogCapture log;
    play->OnClickRoll();
    const dice_throw::Outcome& out = play->LastThrow();
    // The log counts cells from 1 while landingCell counts from 0, hence the added 1. The ratio is
    // the weight of the drawn outcome over the sum of the weights.
    EXPECT_TRUE(log.Contains(
        "Step: " + std::to_string(out.landingCell + 1) + ", Roll: " + std::to_string(out.cells) +
        ", Ratio: " + std::to_string(out.weight) + "/" + std::to_string(out.totalWeight)));
    play->OnClickClose();
    EXPECT_TRUE(hub->IsBackFromEvent1001);
}

TEST_F(PlayFixture, TheDiceLandOnTheStepsWalkedAndAreDrawnWithThatFaceUp) {
    Open(5, 10);
    play->OnClickRoll();
    EXPECT_TRUE(play->diceTray->throwing());
    for (int i = 0; i < 60 * 10 && play->diceTray->throwing(); ++i) w.Frame();
    // One more frame after the landing, so that the sparkles are in the commands read below.
    w.Frame();
    const auto& commands = w.drawn().commands;
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const engine::DrawCommand& c) {
        return c.kind == engine::DrawKind::Particles && c.object == "EffectDice0";
    })) << "the landing sparkles";
    FinishThrow();
    const std::vector<int> faces = play->diceTray->ShownFaces();
    ASSERT_EQ(faces.size(), 1u);
    // No face is forced here, so this ties the two halves together: the steps saved at the roll
    // must match the face that the physics brought up.
    EXPECT_EQ(event().Step - 5, faces[0]);
    EXPECT_FALSE(play->diceTray->throwing());
    const std::string state = play->StateLine();
    EXPECT_NE(state.find(" throwing=0 faces=" + std::to_string(faces[0])), std::string::npos)
        << state;
    // Without this flag the loop would pass when no die is drawn at all.
    bool drawn = false;
    for (const engine::DrawCommand& command : w.drawn().commands) {
        // rfind from position 0 tests for a prefix, so commands that do not begin with "dice " are
        // passed over.
        if (command.detail.rfind("dice ", 0) != 0) continue;
        drawn = true;
        EXPECT_NE(command.detail.find(std::to_string(faces[0])), std::string::npos)
            << command.detail;
    }
    EXPECT_TRUE(drawn);
}

TEST_F(PlayFixture, LeavingTheSceneMidThrowEndsItQuietly) {
    Open(5, 10);
    play->OnClickRoll();
    w.RunFor(1.2);  // the dice in the air
    w.OpenEmptyScene("Elsewhere");
    // Runs past the time the throw would have taken, so that a callback left over from the closed
    // scene would get its chance to fire.
    w.RunFor(5);
    EXPECT_EQ(Event1001Controller::Instance(), nullptr);
    EXPECT_EQ(w.world().FindActiveObject("Block"), nullptr);
}

namespace {

// The testers' panel opened over the dice scene.
Event1001CheatPanelController* OpenCheats(TestWorld& w, Event1001Controller& play) {
    play.OnClickCheatBtn();
    w.Frame();
    engine::GameObject* panel = w.world().FindActiveObject("Event1001CheatPanel");
    return panel ? panel->GetComponent<Event1001CheatPanelController>() : nullptr;
}

// --- guidance ------------------------------------------------------------

void SceneLoaded() {
    MessageManager::Send(Message(RuvoMessageType::OnLoadingCompleted));
}

// Taps the named control of the screen, then lets a frame pass.
void Press(TestWorld& w, const std::string& name) {
    ASSERT_TRUE(PressControl(name)) << name;
    w.Frame();
}

// Runs frames until the named object shows (at most 10 s of game time).
bool RunUntilShown(TestWorld& w, const std::string& name) {
    for (int frame = 0; frame < 600 && !w.world().FindActiveObject(name); ++frame) w.Frame();
    return w.world().FindActiveObject(name) != nullptr;
}

// Adds 1 for each live tutorial that carries the dice event's key. A sequence that was not
// finished still counts, so two visits can give 2.
int GuidedSequences() {
    int count = 0;
    for (const auto& live : TutorialTemplates::LiveTutorials())
        count += live.key == Event1001Controller::kTutorialKey;
    return count;
}

}  // namespace

TEST_F(PlayFixture, TheCheatsForceFacesOfAtMostSixAndRefuseNegativeOrBrokenNumbers) {
    Open(0, 100);
    Event1001CheatPanelController* cheats = OpenCheats(w, *play);
    ASSERT_NE(cheats, nullptr);
    // A dice type offers the faces it can be forced to, each with its caption.
    const struct {
        int type;
        bool face1, face2;
    } rows[] = {{3, false, false}, {2, true, true}, {0, true, false}};
    // The order of the rows matters: ending on type 0 leaves the first face field showing for the
    // entries below.
    for (const auto& c : rows) {
        cheats->OnChangeDice(c.type);
        for (const char* face : {"ifRoll1", "ifRoll1Caption"})
            EXPECT_EQ(w.world().FindActiveObject(face) != nullptr, c.face1) << c.type << face;
        for (const char* face : {"ifRoll2", "ifRoll2Caption"})
            EXPECT_EQ(w.world().FindActiveObject(face) != nullptr, c.face2) << c.type << face;
    }
    cheats->ifRoll1->SetText("9");
    cheats->ifAmount->SetText("50");
    cheats->OnClickOK();
    // The 9 was brought down to 6 instead of being refused, and the 50 went to the type chosen
    // last, which is white.
    EXPECT_EQ(play->CheatRoll1, 6);
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 50);
    w.RunFor(0.6);
    EXPECT_FALSE(w.world().FindActiveObject("Event1001CheatPanel"));

    for (const char* bad : {"-1", "two", "3.5"}) {
        cheats = OpenCheats(w, *play);
        ASSERT_NE(cheats, nullptr);
        cheats->ifStep->SetText(bad);
        // A good number beside the bad one: a single unreadable field has to hold back the whole
        // change.
        cheats->ifPoint->SetText("500");
        LogCapture log;
        cheats->OnClickOK();
        EXPECT_TRUE(log.Contains("no whole number")) << bad;
        EXPECT_EQ(event().Step, 0) << bad;
        EXPECT_EQ(event().Point, 0) << bad;  // nothing of a refused change is applied
        w.RunFor(0.6);
        EXPECT_TRUE(w.world().FindActiveObject("Event1001CheatPanel")) << bad;
        // A refusal leaves the panel open, so it is closed by hand and given time to go before the
        // next pass opens another.
        cheats->OnClickClose();
        w.RunFor(0.6);
    }
}

TEST_F(PlayFixture, SwitchingBalancingOnRestartsTheLogAndSwitchingOffKeepsIt) {
    Open(0, 0);
    play->logRoll = 7;
    Event1001CheatPanelController* cheats = OpenCheats(w, *play);
    ASSERT_NE(cheats, nullptr);
    // Switching on fills in the amount by itself, and OK then carries it to the wallet along with
    // the forced 3.
    cheats->OnClickGDMode(true);
    EXPECT_EQ(cheats->ifAmount->text(), "2500");
    cheats->OnClickOK();
    EXPECT_TRUE(play->IsGDMode);
    EXPECT_EQ(play->logRoll, 0);
    EXPECT_EQ(play->CheatRoll1, 3);
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 2500);
    w.RunFor(0.6);

    // A count other than 0, so that a restarted log could be told from a kept one.
    play->logRoll = 4;
    cheats = OpenCheats(w, *play);
    ASSERT_NE(cheats, nullptr);
    cheats->OnClickGDMode(false);
    cheats->OnClickOK();
    EXPECT_FALSE(play->IsGDMode);
    EXPECT_EQ(play->logRoll, 4);
}

TEST_F(PlayFixture, BalancingAutoPlaySpendsTheSpecialDiceFirst) {
    // 20 white dice pay two throws, and with 3 yellow and 2 green that makes the 7 throws asked
    // for below. Dice won on the way can add more.
    Open(0, 20);
    event().SetDice(EEvent1001Dice::Yellow, 3);
    event().SetDice(EEvent1001Dice::Green, 2);
    play->IsGDMode = true;
    // Each throw's type with the special dice held just before it (a lucky
    // cell may add one on the way).
    struct Throw {
        EEvent1001Dice type;
        int yellow, red, green;
    };
    std::vector<Throw> throws;
    // The type is a placeholder here; it is filled in once the throw is known.
    auto held = [this] {
        return Throw{EEvent1001Dice::White, event().GetDiceAmount(EEvent1001Dice::Yellow),
                     event().GetDiceAmount(EEvent1001Dice::Red),
                     event().GetDiceAmount(EEvent1001Dice::Green)};
    };
    // Taken before auto-play starts, because the first throw is made inside that call.
    Throw before = held();
    bool rolling = false;
    play->OnAutoPlay();  // the first throw comes at once
    // The wallet is read before each frame while nothing rolls, so when a throw starts during a
    // frame, the last reading still shows the dice held just before it. The rolling flag records a
    // throw once, in the first pass that sees it.
    for (int i = 0; i < 60 * 600 && play->IsAutoPlay; ++i) {
        if (!play->IsRolling) {
            before = held();
        } else if (!rolling) {
            before.type = play->LastThrow().dice;
            throws.push_back(before);
        }
        rolling = play->IsRolling;
        w.Frame();
    }
    ASSERT_FALSE(play->IsAutoPlay);
    ASSERT_GE(throws.size(), 7u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(throws[i].type, EEvent1001Dice::Yellow) << i;
    // Yellow goes first, then red, then green, and white when none of them is held. Red starts at
    // 0 and comes into play if a cell gives one.
    for (const Throw& t : throws) {
        const EEvent1001Dice expected = t.yellow > 0  ? EEvent1001Dice::Yellow
                                        : t.red > 0   ? EEvent1001Dice::Red
                                        : t.green > 0 ? EEvent1001Dice::Green
                                                      : EEvent1001Dice::White;
        EXPECT_EQ(t.type, expected);
    }
    // The white dice follow the special ones; a lucky cell late in the run can
    // still hand out a special die that is thrown last.
    EXPECT_TRUE(std::any_of(throws.begin(), throws.end(),
                            [](const Throw& t) { return t.type == EEvent1001Dice::White; }));
    if (throws.back().type == EEvent1001Dice::White) {
        EXPECT_EQ(play->CurrentDice, EEvent1001Dice::White);
    }
}

TEST_F(PlayFixture, EveryVisitAtTheStartCellGuidesButTheFreeDiceComeOncePerZone) {
    Open(0, 0);
    SceneLoaded();
    // A visit on the start cell before any throw turns the tutorial on and gives 10 white dice,
    // enough for one throw. IsGetFreeDice remembers the gift for the rest of the zone.
    EXPECT_TRUE(play->IsTutorial);
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 10);
    EXPECT_TRUE(event().IsGetFreeDice);
    EXPECT_EQ(play->txtDice->text, "Free");
    EXPECT_EQ(GuidedSequences(), 1);
    SceneLoaded();  // a second visit before the first throw
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 10) << "10, not 20";
    EXPECT_EQ(GuidedSequences(), 2);

    hub->ReSetEvent1001();  // the next zone gives them again
    EXPECT_FALSE(event().IsGetFreeDice);
    SceneLoaded();
    // 10 again and not 20, because closing the zone emptied the wallet first.
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 10);
}

TEST_F(PlayFixture, CellThreeShowsTheInfoOncePerZoneAndClosingItInZoneOnePointsAtTheRoll) {
    Open(3, 0);
    for (int zone : {1, 2}) {  // a visit in each zone
        event().Zone = zone;
        // The zone is set by hand, without the hub closing the one before, so the flag has to be
        // cleared by hand too.
        event().IsShowInfo = false;
        SceneLoaded();
        ASSERT_TRUE(play->goInfoPanel->activeSelf()) << zone;
        EXPECT_TRUE(event().IsShowInfo);
        Press(w, "Close");
        EXPECT_FALSE(play->goInfoPanel->activeSelf());
        // The hand that points at the roll appears in zone 1 and not in zone 2.
        EXPECT_EQ(static_cast<bool>(play->goHandTutorial), zone == 1) << zone;
        SceneLoaded();
        EXPECT_FALSE(play->goInfoPanel->activeSelf()) << "once per zone";
        // A hand left over from zone 1 would be taken for one shown in zone 2.
        if (engine::GameObject* hand = play->goHandTutorial.Get()) engine::Object::Destroy(hand);
        w.Frame();
    }
}

TEST_F(PlayFixture, AnAffordableShopItemOpensTheShopAndEnoughDicePointAtTheRoll) {
    // Points decide the shop and dice decide the hand, each on its own. The cheapest item costs
    // 80, so 100 points open the shop and 79 do not; 10 white dice bring up the hand and 9 do not.
    const struct {
        int points, white;
        int shop;
        bool hand;
    } cases[] = {{100, 10, 1, true}, {100, 9, 1, false}, {79, 10, 0, true}};
    Open(5, 0);
    // The hub rebuilds the current items from the zone's shop on every scene load.
    hub->event1001ShopZoneConfigs = {{1, {{1, {"202_4_4", "1101"}, {120, 80}}}}};
    hub->UpdateShopConfig();
    ASSERT_EQ(hub->ListCurrentItem1001.size(), 2u);
    for (const auto& c : cases) {
        // The hand and the shop of the case before are removed first, with a frame to let them go,
        // or they would pass for new ones.
        if (engine::GameObject* hand = play->goHandTutorial.Get()) engine::Object::Destroy(hand);
        w.Frame();
        if (engine::GameObject* shop = w.world().FindActiveObject("Event1001Shop")) {
            engine::Object::Destroy(shop);
            w.Frame();
        }
        event().Point = c.points;
        event().SetDice(EEvent1001Dice::White, c.white);
        SceneLoaded();
        w.Frame();
        EXPECT_EQ(w.world().FindActiveObject("Event1001Shop") != nullptr, c.shop == 1) << c.points;
        TutorialTemplates::EndAll();  // the shop's own guide is not under test here
        EXPECT_EQ(static_cast<bool>(play->goHandTutorial), c.hand) << c.white;
    }
    // The last case left a hand in place, so this second request has to change nothing: one
    // skeleton remains under the button.
    play->ShowHandTutorial();  // one hand at a time
    EXPECT_EQ(play->goRollButton->GetComponentsInChildren<engine::SkeletonAnimation>().size(), 1u);
    play->OnClickRoll();
    EXPECT_FALSE(play->goHandTutorial) << "the throw takes the hand away";
    FinishThrow();
}

TEST_F(PlayFixture, TheGuidedSequenceThrowsToTheChestGivesTwentyDiceAndOpensTheShop) {
    // The wallet starts empty, so the guided throw is paid with the free dice that the visit
    // gives.
    Open(0, 0);
    SceneLoaded();
    ASSERT_EQ(GuidedSequences(), 1);
    // Each part of the guide waits for the answer to the one before, so the waits and presses
    // below have to keep this order.
    ASSERT_TRUE(RunUntilShown(w, "Dim"));
    w.world()
        .FindActiveObject("Dim")
        ->GetComponent<engine::ModalBlocker>()
        ->onClick.Invoke();  // the welcome line
    ASSERT_TRUE(RunUntilShown(w, "BtnTutorialRoll"));
    Press(w, "BtnTutorialRoll");
    // The step is saved with the press, before the dice land, and the tutorial flag is already off
    // while the pawn still walks.
    EXPECT_EQ(event().Step, 3) << "the guided throw lands on the chest";
    EXPECT_FALSE(play->IsTutorial);
    FinishThrow();
    ASSERT_TRUE(RunUntilShown(w, "BtnTutorialFreeDice"));
    // Read after the walk and just before the press, so the difference of 20 is the gift alone.
    const int white = event().GetDiceAmount(EEvent1001Dice::White);
    Press(w, "BtnTutorialFreeDice");
    EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), white + 20);
    ASSERT_TRUE(RunUntilShown(w, "BtnTutorialShop"));
    Press(w, "BtnTutorialShop");
    EXPECT_NE(w.world().FindActiveObject("Event1001Shop"), nullptr) << "the shop opened";
}
