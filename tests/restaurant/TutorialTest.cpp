/*
 * Builds tutorials from small JSON step lists, runs them frame by frame in a test world and checks
 * what they do to the current step, the dialog views, the time scale, the panel stack and the
 * messages sent. Tests that need a running tutorial get it from Make, which returns after the
 * first step has been entered. Taps and simulated time then move its state machine on. The time
 * scale, the messages and the analytics events are reached through static calls, so a test has to
 * account for what was there before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameScene.h"
#include "Restaurant.h"
#include "TestWorld.h"
#include "core/MessageManager.h"
#include "core/presentation/VertexRevealAnimation.h"
#include "core/ui/BasePanel.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/StateMachine.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/FirebaseAnalytics.h"
#include "restaurant/tutorial/RestaurantTutorialSteps.h"
#include "restaurant/tutorial/TutorialDialogs.h"
#include "restaurant/tutorial/TutorialSteps.h"
#include "restaurant/tutorial/TutorialTemplates.h"

namespace {

using engine::GameObject;
using json = nlohmann::json;

// The core managers and a tutorial made from the template text `steps`.
class Tutorials : public ::testing::Test {
protected:
    // The world and the scene are members and so already exist here; this frame lets the scene
    // start up before a test adds its tutorial.
    void SetUp() override { w.Frame(); }
    // A pausing step sets the static time scale to 0, and that value outlives the fixture. Without
    // the reset, a test that ends paused would leave the next one with game time standing still.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // Wraps the steps as {"steps": [...]} and dumps them to text, so they go through the same
    // parser as a template read from text. A refused template is recorded as a failure with its
    // JSON; EXPECT is used because ASSERT cannot return from a function with a result.
    GameObject* Make(const json& steps, const std::string& key = "test") {
        auto prefab = TutorialTemplates::Parse(key, json{{"steps", steps}}.dump());
        EXPECT_TRUE(prefab) << steps.dump();
        GameObject* tutorial = prefab ? prefab->Instantiate() : nullptr;
        // The first step is entered by the end of this frame, so callers can check its effects
        // straight away.
        w.Frame();
        return tutorial;
    }
    static engine::StateMachine* Machine(GameObject* tutorial) {
        return tutorial->GetComponent<engine::StateMachine>();
    }
    template <class T>
    static T* Step(GameObject* tutorial, int index) {
        // A step's state and its parts are components of one object, so this finds a StoryState as
        // well as a part such as DecorationSkinTutorial. An index past the last step throws from
        // at().
        return Machine(tutorial)->states().at(index)->gameObject().GetComponent<T>();
    }
    static engine::GameObject* Dim(GameObject* tutorial, int step) {
        return Machine(tutorial)->states().at(step)->gameObject().Find("Dim");
    }
    // Taps the middle of the screen, where a tap-anywhere dim takes it.
    void TapAnywhere() { w.Tap({540, 700}); }

    // The scene is built from the world, so the world must be declared first; it is then also
    // destroyed last.
    testing_support::TestWorld w;
    testing_support::GameScene scene{w, true};
};

// Neither line sets shouldPauseGame, so both pause the game. The delay of the second is the real
// time between its tap and the end of the step; the first has none and ends on its tap.
const json kTwoLines = json::array({
    {{"kind", "Greeting"}, {"key", "tut_3_1_3_1"}, {"npcImage", "owner"}},
    {{"kind", "Greeting"}, {"key", "tut_3_1_3_2"}, {"npcImage", "chef"}, {"delay", 1.0}},
});

TEST_F(Tutorials, ADialogStepShowsItsLinePausesAndMovesOnByOneStepPerTap) {
    // The line goes out while Make runs, so the log has to be listening before that call.
    MessageLog lines(RuvoMessageType::TutorialDialog);
    GameObject* tutorial = Make(kTwoLines);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "a pausing step without delay pauses at once";
    auto* view = tutorial->Find("DialogView")->GetComponent<DialogController>();
    ASSERT_EQ(lines.messages.size(), 1u);
    // Element 1 carries the looked-up text rather than its key, and element 2 the name of the
    // portrait.
    EXPECT_EQ(lines.messages[0].Get<std::string>(1), engine::Texts().Get("tut_3_1_3_1"));
    EXPECT_EQ(lines.messages[0].Get<std::string>(2), "owner");
    EXPECT_EQ(view->NPCImage->sprite->name, "owner");
    EXPECT_TRUE(view->dialogPanel->activeSelf());
    EXPECT_EQ(view->dialog->text, engine::Texts().Get("tut_3_1_3_1"));
    EXPECT_TRUE(Dim(tutorial, 0)->activeSelf());

    // Two quick taps move on once.
    TapAnywhere();
    TapAnywhere();
    w.Frames(3);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 1);
    EXPECT_FALSE(Machine(tutorial)->states()[0]->gameObject().activeSelf());
    // An unknown portrait falls back to the first one.
    MessageManager::Send(
        Message(RuvoMessageType::TutorialDialog, {0, std::string("x"), std::string("nobody")}));
    EXPECT_EQ(view->NPCImage->sprite, view->sprNPC.front());

    // The last step's tap hides it after its real-time delay; the tutorial stays.
    TapAnywhere();
    // The tap itself gives the time back, before the step's one second delay has passed.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // 1.1 s is just past the 1.0 s delay. The step then hides, but the index stays at 1 because
    // there is no step 2.
    w.RunFor(1.1);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 1);
    EXPECT_FALSE(Machine(tutorial)->states()[1]->gameObject().activeSelf());
    EXPECT_TRUE(tutorial->activeSelf());
}

TEST_F(Tutorials, ASecondLineForTheShownViewBumpsItInRealTime) {
    GameObject* tutorial = Make(kTwoLines);
    auto* view = tutorial->Find("DialogView")->GetComponent<DialogController>();
    // The bump scales the panel's first child, not the panel itself.
    GameObject* body = view->dialogPanel->children().front().get();
    w.RunFor(0.3);  // the panel's appearance is over
    TapAnywhere();
    w.Frames(2);  // the second line arrives while the game is paused again
    ASSERT_EQ(Machine(tutorial)->currentIndex(), 1);
    float largest = 0;
    // The scale is back at 1 when the bump ends, so its peak has to be caught by sampling every
    // frame. The 24 frames must span the whole 0.3 s, which holds for frames of 0.0125 s or
    // longer.
    for (int frame = 0; frame < 24; ++frame) {
        w.Frame();
        largest = std::max(largest, body->transform().localScale.x);
    }
    EXPECT_NEAR(largest, DialogController::kBumpScale, 0.001) << "out and back in 0.3 s";
    EXPECT_NEAR(body->transform().localScale.x, 1, 0.001);
}

TEST_F(Tutorials, AnEmptyKeySendsNoLineButStillPausesAndShowsTheStepsObjects) {
    MessageLog lines(RuvoMessageType::TutorialDialog);
    // Neither step has a key: the greeting stays silent, while the conversation sends its message
    // anyway.
    GameObject* tutorial = Make({{{"kind", "Greeting"}}, {{"kind", "Conversation"}}});
    EXPECT_TRUE(lines.messages.empty());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Dim(tutorial, 0)->activeSelf());
    TapAnywhere();
    w.Frames(2);
    ASSERT_EQ(lines.messages.size(), 1u) << "a conversation line goes out without a key";
    // The six elements are the view, the line, and a status and portrait for each of the two
    // speakers.
    EXPECT_EQ(lines.messages[0].data.size(), 6u);
}

TEST_F(Tutorials, APauseDelayCountsGameTimeAndAStepThatDoesNotPauseResumesAfterIt) {
    // 0.5 is neither the paused nor the normal scale, so reading it back later proves that the
    // step has not touched the time yet.
    engine::Time::SetTimeScale(0.5);
    // The outer braces make a JSON array and the next ones an object, since nlohmann json reads a
    // list of pairs that start with a string as an object. This is therefore an array of one step.
    Make({{{"kind", "Greeting"}, {"shouldPauseGame", false}, {"delayPauseGame", 2.0}}});
    // 3.9 s at half speed are 1.95 s of game time, just short of the 2.0 s delay. The 0.2 s that
    // follow bring it to 2.05 s, and the step then sets the scale to 1 instead of keeping 0.5.
    w.RunFor(3.9);
    EXPECT_EQ(engine::Time::timeScale(), 0.5) << "1.95 s of game time so far";
    w.RunFor(0.2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Tutorials, ConversationSpeakersFollowTheStatusTable) {
    GameObject* tutorial = Make(kTwoLines);
    auto* view = tutorial->Find("ConversationView")->GetComponent<ConversationDialogController>();
    // The leading 1 selects the conversation view. As the checks below show, status 0 hides a
    // speaker, 1 makes it speak and 2 makes it listen.
    auto send = [](int s1, const std::string& p1, int s2, const std::string& p2) {
        MessageManager::Send(
            Message(RuvoMessageType::TutorialDialog, {1, std::string("line"), s1, p1, s2, p2}));
    };
    std::vector<std::string> played;
    // Idle is entered between the animations and is left out, so the list holds just the
    // animations a line has started.
    view->aniNPC1->stateEntered.Add([&](const std::string& s) {
        if (s != "Idle") played.push_back(s);
    });
    send(2, "owner", 1, "chef");
    EXPECT_EQ(played, std::vector<std::string>{"NPC1AppearListen"})
        << "a hidden speaker appears listening";
    EXPECT_EQ(view->NPCImage1->sprite->name, "owner");
    send(2, "owner", 1, "chef");
    EXPECT_EQ(played.size(), 1u) << "already listening: no animation";
    send(1, "chef", 2, "guest");
    EXPECT_EQ(played.back(), "NPC1Appear");
    // The message names "guest" for the hidden speaker, yet the portrait stays "chef" from the
    // line before: status 0 hides the speaker without touching its image.
    send(0, "guest", 2, "guest");
    EXPECT_FALSE(view->goNPC1->activeSelf());
    EXPECT_EQ(view->NPCImage1->sprite->name, "chef") << "a hidden speaker keeps its portrait";
    // A five-element line hides the second speaker.
    MessageManager::Send(
        Message(RuvoMessageType::TutorialDialog, {1, std::string("x"), 1, std::string("chef"), 1}));
    EXPECT_FALSE(view->goNPC2->activeSelf());
    // A line for the other view hides this one after its "Disappear".
    MessageManager::Send(Message(RuvoMessageType::TutorialDialog, {-1}));
    // The greeting still holds the game paused, so the view has to disappear in real time.
    w.RunFor(0.5);
    EXPECT_FALSE(view->dialogPanel->activeSelf());
}

TEST_F(Tutorials, AStoryPageCompletesItsTextOnTheFirstTapAndTurnsOnTheSecond) {
    // The second step gives the story somewhere to go; its 5 s delay keeps it waiting while the
    // third tap is tried.
    GameObject* tutorial = Make(
        {{{"kind", "Story"}, {"key", "tut_10000000_1"}}, {{"kind", "TimeDelay"}, {"delay", 5.0}}});
    auto* story = Step<StoryState>(tutorial, 0);
    ASSERT_TRUE(story->isShowingText);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "a story does not pause";
    // This tap is used up by completing the text, which is why the index is still 0 afterwards.
    TapAnywhere();
    EXPECT_FALSE(story->isShowingText);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 0);
    TapAnywhere();
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 1);
    // A TimeDelay step does not listen to taps, so the index must not move.
    TapAnywhere();
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 1);
    w.RunFor(5.1);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 1) << "the last step stays";
}

TEST_F(Tutorials, TheSkipButtonJumpsAndReportsAndAnIndexPastTheEndChangesNothing) {
    // Three steps are needed to tell a jump from an ordinary move: skipTo 2 counts from zero and
    // passes over the greeting at index 1.
    GameObject* tutorial =
        Make({{{"kind", "Story"}, {"key", "k"}, {"skipTo", 2}, {"skipName", "Story_1"}},
              {{"kind", "Greeting"}},
              {{"kind", "Greeting"}, {"dim", false}}});
    // The events are shared between tests, so they are cleared just before the click to make the
    // count of 1 its own.
    platform::FirebaseAnalytics::Events().Clear();
    auto* skip = tutorial->FindInSubtree("BtnSkip")->GetComponent<BtnSkipController>();
    skip->OnBtnSkipClick();
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 2);
    EXPECT_EQ(platform::FirebaseAnalytics::Events().Count("SkipStory"), 1u);
    testing_support::LogCapture log;
    // The valid indexes are 0 to 2. A jump to 7 is refused with a log line, and the machine stays
    // on the step it had.
    skip->goToStateIndex = 7;
    skip->OnBtnSkipClick();
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 2);
    EXPECT_TRUE(log.Contains("no state at index 7"));
}

// Two clocks are at work: the part's 1.0 s delay counts game time, which the greeting stops, while
// the step's own 2.0 s delay after the tap counts real time.
TEST_F(Tutorials, AFocusMessageWithADelayWaitsForThePausingDialogToBeTapped) {
    MessageLog focus(RuvoMessageType::OnTutorialFocus);
    Make({{{"kind", "Greeting"},
           {"delay", 2.0},
           {"parts", {{{"kind", "SendMessageTutorialFocus"}, {"delay", 1.0}, {"location", 2}}}}},
          {{"kind", "TimeDelay"}}});
    w.RunFor(3);
    EXPECT_TRUE(focus.messages.empty()) << "game time stands still";
    TapAnywhere();  // the game runs on while the step waits its two real seconds
    // 1.2 s is past the message's 1.0 s but short of the step's 2.0 s, so the message goes out
    // while its step is still the current one.
    w.RunFor(1.2);
    ASSERT_EQ(focus.messages.size(), 1u);
    EXPECT_EQ(focus.messages[0].Get<TutorialLocationFocus>(0),
              TutorialLocationFocus::PanelLevelPlay);
    EXPECT_EQ(focus.messages[0].Get<bool>(1), true);
}

// This greeting has no delay of its own, so the tap ends it at once. The message's countdown stood
// still during the pause and is dropped with the step; 2 s would have been ample for it to run
// out.
TEST_F(Tutorials, AFocusMessageWhoseStepEndsFirstIsNeverSent) {
    MessageLog focus(RuvoMessageType::OnTutorialFocus);
    Make({{{"kind", "Greeting"},
           {"parts", {{{"kind", "SendMessageTutorialFocus"}, {"delay", 1.0}, {"location", 1}}}}},
          {{"kind", "TimeDelay"}}});
    TapAnywhere();
    w.RunFor(2);
    EXPECT_TRUE(focus.messages.empty());
}

TEST_F(Tutorials, ATutorialDestroyedWhileItsStepHoldsThePauseGivesTheGameItsTimeBack) {
    GameObject* tutorial = Make(kTwoLines);
    // Without this check the test would also pass for a step that never paused, as the scale would
    // be 1 all along.
    ASSERT_EQ(engine::Time::timeScale(), 0);
    engine::Object::Destroy(tutorial);
    // The destruction gets a frame to take effect before the scale is read.
    w.Frame();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Tutorials, ATemplateThatDoesNotParseOrIsNotSoundIsLoggedAndCreatesNothing) {
    testing_support::LogCapture log;
    EXPECT_FALSE(TutorialTemplates::Parse("bad", "{\"steps\": [ {\"kind\": "));
    EXPECT_TRUE(log.Contains("tutorial 'bad' is not sound: not JSON"));
    // This and the next template are valid JSON, but an unknown kind or a misspelled field is
    // refused rather than ignored.
    EXPECT_FALSE(TutorialTemplates::Parse("odd", R"({"steps": [{"kind": "Dance"}]})"));
    EXPECT_FALSE(
        TutorialTemplates::Parse("typo", R"({"steps": [{"kind": "Greeting", "dealy": 1}]})"));
    EXPECT_FALSE(TutorialTemplates::Parse(
        "press",
        R"({"steps": [{"kind": "Greeting", "press": ["TopBarTutorial.OnClickLevelBtn"]}]})"))
        << "a press needs its part on the step";
    EXPECT_FALSE(
        TutorialTemplates::Parse("stuck", R"({"steps": [{"kind": "Greeting", "tap": "button"}]})"))
        << "a step waiting for a button it lacks would strand the player";
    // Five refused templates give five errors in total, so reporting one template's faults as
    // several errors would break this count.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 5);
}

// While a step waits for the player, the tutorial counts as a shown panel and keeps others from
// showing. The hold must end in two ways: by reaching a step with nothing to wait for, and by
// destroying the tutorial in the middle of a step.
TEST_F(Tutorials, ATutorialHoldsThePanelStackWhileAStepWaits) {
    GameObject* tutorial =
        Make({{{"kind", "Greeting"}, {"key", "k"}}, {{"kind", "TimeDelay"}, {"delay", 0.0}}});
    w.Frame();
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::Tutorial));
    auto* other = GameObject::Create("Other")->AddComponent<BasePanel>();
    other->OnShow(PanelType::RateUsController);
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::RateUsController)) << "no panel over a tutorial";
    TapAnywhere();
    w.Frames(3);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 1);
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::Tutorial)) << "nothing is left to wait for";
    // The other panel goes first, so it plays no part in the second half of the test.
    engine::Object::Destroy(&other->gameObject());

    GameObject* second = Make({{{"kind", "Greeting"}}});
    w.Frame();
    ASSERT_TRUE(BasePanel::IsShowing(PanelType::Tutorial));
    engine::Object::Destroy(second);
    w.Frame();
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::Tutorial));
}

TEST_F(Tutorials, AStepsButtonStandsOverTheControlItPointsAtAndFollowsIt) {
    GameObject* canvas = engine::CreateStretchedUiObject("Screen", nullptr);
    canvas->AddComponent<engine::Canvas>();
    GameObject* control =
        engine::CreateUiObject("TargetControl", canvas, {0, 0}, {300, 400}, {100, 100});
    // The button has a fixed place in "at" as well as a target in "over"; standing on the control
    // shows that the target wins.
    GameObject* tutorial = Make({{{"kind", "Greeting"},
                                  {"tap", "button"},
                                  {"button", {{"at", {10, 10}}, {"over", "TargetControl"}}}}});
    GameObject* button = tutorial->FindInSubtree("TutorialButton");
    ASSERT_TRUE(button);
    w.Frames(2);
    EXPECT_LT((button->transform().Position() - control->transform().Position()).Length(), 1);
    // The control moves by 50 units and the tolerance is 1, so a button placed just once at the
    // start would fail here.
    control->transform().SetPosition(control->transform().Position() + engine::Vec2{50, 0});
    w.Frames(2);
    EXPECT_LT((button->transform().Position() - control->transform().Position()).Length(), 1);
    control->SetActive(false);
    // The position is taken after the control is hidden but before a frame runs, so any later move
    // of the button would show.
    const engine::Vec2 kept = button->transform().Position();
    w.Frames(2);
    EXPECT_EQ(button->transform().Position(), kept) << "a hidden control leaves it where it was";
}

// The parts all sit on the object of step 0, so Step finds each of them by its type. Only the skin
// part has something to act on: it sends its furniture id, its skin and two false flags.
TEST_F(Tutorials, TheSkinStepPreviewsItsSkinAndForwardersWithoutTargetsDoNothing) {
    MessageLog skins(RuvoMessageType::OnChangeFurnitureSkin);
    GameObject* tutorial =
        Make({{{"kind", "Greeting"},
               {"parts",
                {{{"kind", "DecorationSkinTutorial"}, {"furnitureId", 115}, {"skin", 1}},
                 {{"kind", "RenovateBtnTutorial"}, {"furnitureId", 115}},
                 {{"kind", "TaskPanelTutorial"}, {"taskId", "0_1_1"}},
                 {{"kind", "ShopTutorial"}},
                 {{"kind", "EventCollectTutorial"}},
                 {{"kind", "EventLeaderboardTutorial"}},
                 {{"kind", "EventRushTutorial"}}}}}});
    Step<DecorationSkinTutorial>(tutorial, 0)->OnClickSkin();
    ASSERT_EQ(skins.messages.size(), 1u);
    EXPECT_EQ(skins.messages[0].Get<int>(0), 115);
    EXPECT_EQ(skins.messages[0].Get<int>(1), 1);
    EXPECT_EQ(skins.messages[0].Get<bool>(2), false);
    EXPECT_EQ(skins.messages[0].Get<bool>(3), false);
    // No furniture, task list, task detail, top bar, shop or event here.
    Step<RenovateBtnTutorial>(tutorial, 0)->OnClickRenovate();
    auto* tasks = Step<TaskPanelTutorial>(tutorial, 0);
    tasks->OnClickFinishTask();
    tasks->OnTaskDetailClickFinish();
    tasks->OnClickCloseTaskPanel();
    auto* shop = Step<ShopTutorial>(tutorial, 0);
    shop->OnClickBtnShop();
    shop->OnClickFreeSupply();
    shop->OnTabClick();
    Step<EventCollectTutorial>(tutorial, 0)->OnClickItemInQueue();
    // If one of the calls had moved the tutorial on, the change would have had two frames to
    // appear.
    w.Frames(2);
    EXPECT_EQ(Machine(tutorial)->currentIndex(), 0);
    // The event markers show even without a card to stand on.
    EXPECT_TRUE(Step<EventRushTutorial>(tutorial, 0)->tfResetPosition[0]->activeSelf());
}

// The authored tutorials: every step kind, field, part, press operation,
// portrait and text key is known.
TEST_F(Tutorials, EveryAuthoredTutorialIsSoundAndEveryLineHasItsText) {
    const auto addresses = engine::Assets().Addresses("tutorials/");
    // With an empty list the loop below would check nothing and the test would pass, so a minimum
    // number is required first.
    ASSERT_GE(addresses.size(), 30u);
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // The last argument turns parse exceptions off; broken text gives a discarded value
        // instead, which the next line reports under the traced address.
        const json tutorial = json::parse(*engine::Assets().LoadText(address), nullptr, false);
        ASSERT_FALSE(tutorial.is_discarded());
        // Check gets the text lookup as a function, so a line whose key has no text comes back as
        // a fault like any other.
        const auto faults = TutorialTemplates::Check(
            tutorial, [](const std::string& key) { return engine::Texts().Has(key); });
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(faults.empty()) << faults.front();
        // Templates are fetched by the address without its folder: "tutorials/abc" becomes "abc".
        const std::string key = address.substr(std::string("tutorials/").size());
        EXPECT_TRUE(TutorialTemplates::Get(key));
    }
}

}  // namespace
