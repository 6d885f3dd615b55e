/*
 * Steps UI components through simulated time on a headless canvas and checks what they show and
 * when. Most tests add a component to an object under the fixture's canvas, advance the world by
 * frames or seconds, and read the component's public fields. Deadlines are bracketed by one check
 * shortly before and one shortly after. An object is created inactive where its components must be
 * set up before they first become active. The last two tests build their own TestWorld instead of
 * using the canvas fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "UiFixture.h"
#include "core/ui/ATTPermissionRequest.h"
#include "core/ui/CallbackWhenClose.h"
#include "core/ui/DOScaleAnimation.h"
#include "core/ui/DelayClickBtn.h"
#include "core/ui/DelayDestroy.h"
#include "core/ui/GrayAllImage.h"
#include "core/ui/InGameNotification.h"
#include "core/ui/TextAnimation.h"
#include "core/ui/TrackingFunnel.h"
#include "core/ui/VersionText.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"

using engine::GameObject;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

class WidgetTest : public UiTest {
protected:
    // Seconds of game time since the start of the test.
    double Now() const { return engine::Time::time(); }
};

}  // namespace

TEST_F(WidgetTest, ABounceGoesUpDownAndBackInATenthOfASecondEachAndIgnoresRepeats) {
    auto* bounce = GameObject::Create("QueueButton", canvas)->AddComponent<DOScaleAnimation>();
    auto scale = [&] { return bounce->transform().localScale.x; };
    double start = Now();
    bounce->PlayAnim();
    std::vector<std::pair<double, float>> samples;
    for (int frame = 0; frame < 30; ++frame) {
        w.Frame();
        // The repeated call falls inside the running bounce and must not restart it, or the peak
        // and the timings below would shift.
        if (frame == 2) bounce->PlayAnim();  // 50 ms later: the same bounce
        samples.emplace_back(Now() - start, scale());
    }
    int peaks = 0;
    float high = 1, low = 1;
    for (size_t i = 1; i < samples.size(); ++i) {
        // Counts upward crossings of 1.05, not samples above it, so one rise counts once however
        // many frames it lasts; a second bounce would cross again.
        peaks += samples[i].second > 1.05f && samples[i - 1].second <= 1.05f;
        high = std::max(high, samples[i].second);
        low = std::min(low, samples[i].second);
    }
    EXPECT_EQ(peaks, 1);
    EXPECT_NEAR(high, 1.1f, 0.005f);
    EXPECT_NEAR(low, 0.95f, 0.005f);
    // Gives the first sample at or after t. The small tolerance absorbs rounding in the summed
    // frame times, so that 0.1 s finds the sixth frame at 60 frames a second and not the seventh.
    auto at = [&](double t) {
        for (auto& [when, s] : samples) {
            if (when >= t - 1e-6) return s;
        }
        return samples.back().second;
    };
    EXPECT_FLOAT_EQ(at(0.1), 1.1f) << "up in 0.1 s";
    EXPECT_FLOAT_EQ(at(0.2), 0.95f) << "down in the next 0.1 s";
    EXPECT_FLOAT_EQ(at(0.3), 1.0f) << "back in the last 0.1 s";
    EXPECT_FALSE(bounce->isPlayAnim);

    // A new bounce may start while the last 0.1 s settles.
    bounce->PlayAnim();
    // 0.22 s lies in the third phase, which runs from 0.2 to 0.3 s; the flag has already dropped
    // by then, so PlayAnim is accepted again.
    w.RunFor(0.22);
    EXPECT_FALSE(bounce->isPlayAnim);
    bounce->PlayAnim();
    EXPECT_TRUE(bounce->isPlayAnim);
    // The earlier bounce had about 0.08 s left to settle at 1. If it still drove the scale, the
    // value here would not be near the new peak of 1.1.
    w.RunFor(0.1);
    EXPECT_NEAR(scale(), 1.1f, 0.02f) << "the new bounce took the scale over";
}

TEST_F(WidgetTest, ALockedButtonWaitsTheWholeSecondsOfItsDelayInRealTime) {
    struct Case {
        const char* what;
        float delay;
        double unlockedAfter;
        double timeScale;
        bool hideMeanwhile;
    };
    // Only whole seconds of the delay count: 1.5 waits one second and 0.9 none. The case with time
    // scale 0 shows that the wait ignores a paused game, and the last that it continues while the
    // object is inactive.
    const Case cases[] = {
        {"fraction dropped", 1.5f, 1.0, 1, false}, {"under a second", 0.9f, 0.0, 1, false},
        {"whole seconds", 2, 2.0, 1, false},       {"game paused", 1, 1.0, 0, false},
        {"hidden meanwhile", 1, 1.0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = engine::CreateUiObject("Claim", canvas, {0.5f, 0.5f}, {}, {100, 100});
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<DelayClickBtn>()->delay = c.delay;
        w.app().SetTimeScale(c.timeScale);
        w.Frame();  // it starts
        // Even with a wait of zero the button is still locked after the first frame.
        EXPECT_FALSE(button->interactable);
        if (c.hideMeanwhile) object->SetActive(false);
        // A zero wait has no moment before its end to check, and the subtraction would give a
        // negative time.
        if (c.unlockedAfter > 0) {
            w.RunFor(c.unlockedAfter - 0.05);
            EXPECT_FALSE(button->interactable);
        }
        w.RunFor(0.1);
        EXPECT_TRUE(button->interactable);
        // Restored so that the paused case does not leave the following ones at time scale 0.
        w.app().SetTimeScale(1);
    }
    // Without a button it changes nothing.
    GameObject::Create("Plain", canvas)->AddComponent<DelayClickBtn>()->delay = 1;
    // There is no value to check; the run passes the one-second delay to show that a missing
    // button causes no failure.
    w.RunFor(2);
}

TEST_F(WidgetTest, DotsCycleEveryStepAndStartOverAfterSeven) {
    GameObject* object = GameObject::Create("Loading", canvas, false);
    auto* label = object->AddComponent<engine::Text>();
    auto* dots = object->AddComponent<TextAnimation>();
    dots->Time = 0.5f;
    object->SetActive(true);
    w.RunFor(0.25);  // read the label half way through each step
    std::vector<std::string> shown;
    for (int step = 0; step < 9; ++step) {
        shown.push_back(label->text);
        w.RunFor(0.5);
    }
    // One cycle has seven steps with 0, 1, 2, 3, 2, 1 and 0 dots. The next begins at 0 again, so
    // two steps without dots stand side by side. Spaces fill the text up to three places, which
    // keeps its length constant.
    EXPECT_THAT(shown,
                ElementsAre("Loading   ", "Loading.  ", "Loading.. ", "Loading...", "Loading.. ",
                            "Loading.  ", "Loading   ", "Loading   ", "Loading.  "));
    dots->SetText("Wait");
    EXPECT_EQ(label->text, "Wait   ");
    dots->isUseLanguage = true;
    dots->Label = "txt_loading";
    // With isUseLanguage set, the text comes from the Label key and the argument is not used.
    dots->SetText("ignored");
    EXPECT_EQ(label->text, engine::Texts().Get("txt_loading") + "   ");
    dots->OnHide();
    EXPECT_EQ(label->text, "");
    w.RunFor(1);
    EXPECT_EQ(label->text, "") << "stopped";
    object->SetActive(false);
    object->SetActive(true);
    // Showing the object restarts the text at its first step at once, without waiting for a frame,
    // even after OnHide.
    EXPECT_EQ(label->text, engine::Texts().Get("txt_loading") + "   ") << "shown again";
}

TEST_F(WidgetTest, GreyingReachesEveryImageAndUndoingAlwaysRestoresThem) {
    GameObject* bar = GameObject::Create("SpeedUpByAd", canvas);
    bar->AddComponent<engine::Image>();
    GameObject::Create("Icon", bar)->AddComponent<engine::Image>();
    GameObject* hidden = GameObject::Create("Badge", bar);
    hidden->AddComponent<engine::Image>();
    hidden->SetActive(false);
    auto* gray = bar->AddComponent<GrayAllImage>();
    auto grey = [&] {
        std::vector<bool> flags;
        // Passing true includes inactive children, so the hidden badge is checked too.
        for (auto* image : bar->GetComponentsInChildren<engine::Image>(true))
            flags.push_back(image->grayscale);
        return flags;
    };
    // Status holds this value before any greying and again after undoing; it is 1 while grey.
    EXPECT_EQ(gray->Status, -991);
    gray->DoGray();
    EXPECT_EQ(grey(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(gray->Status, 1);
    // Greying twice must not record the grey look as the one to restore: a single undo still
    // clears all three images.
    gray->DoGray();
    gray->UndoGray();
    EXPECT_EQ(grey(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(gray->Status, -991);
}

TEST_F(WidgetTest, AToastShowsTwoAndAHalfSecondsThenFadesForAThirdOfASecond) {
    InGameNotification* toast = InGameNotification::Create(canvas);
    GameObject* object = &toast->gameObject();
    EXPECT_FALSE(object->activeSelf());
    auto state = [&] { return toast->ani->CurrentStateName(); };

    toast->OnShow("Ads loading");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(state(), "NotiOn");
    EXPECT_EQ(toast->txtNotification->text, "Ads loading");
    // The checks fall at 2.45 s and 2.55 s, on either side of the 2.5 s at which closing begins.
    // The next two fall about 0.25 s and 0.35 s into the fade, around its end at a third of a
    // second.
    w.RunFor(2.45);
    EXPECT_FALSE(toast->isClosing);
    w.RunFor(0.1);
    EXPECT_TRUE(toast->isClosing);
    EXPECT_EQ(state(), "NotiOff");
    w.RunFor(0.2);
    EXPECT_TRUE(object->activeSelf());
    w.RunFor(0.1);
    EXPECT_FALSE(object->activeSelf());

    // Shown again while it shows, it stays its whole time from then.
    toast->OnShow("One");
    w.RunFor(1);
    toast->OnShow("Two");
    // This is 3.4 s after "One" but only 2.4 s after "Two", so a timer left from the first call
    // would already have closed the toast.
    w.RunFor(2.4);
    EXPECT_FALSE(toast->isClosing);
    EXPECT_EQ(toast->txtNotification->text, "Two");
    // Shown again while it fades, it does not hide.
    w.RunFor(0.2);
    ASSERT_TRUE(toast->isClosing);
    toast->OnShow("Three");
    // Long enough to pass the end of the interrupted fade, whose pending hide must no longer take
    // effect.
    w.RunFor(0.5);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(state(), "NotiOn");
    toast->OnHide();
    // A second call during the fade neither fails nor prolongs it.
    toast->OnHide();
    w.RunFor(0.35);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(WidgetTest, TheCloseActionRunsOnceForEveryClose) {
    int runs = 0;
    GameObject* popup = GameObject::Create("Starter", canvas);
    popup->AddComponent<CallbackWhenClose>()->SetActionAfterClose([&] { ++runs; });
    // The action runs inside this call, before any frame is stepped.
    popup->SetActive(false);
    EXPECT_EQ(runs, 1);
    popup->SetActive(true);
    popup->SetActive(false);
    EXPECT_EQ(runs, 2) << "the action stays for the next close";
    engine::Object::Destroy(popup);
    w.Frame();
    EXPECT_EQ(runs, 2) << "destroying a closed popup does not close it again";

    GameObject* shown = GameObject::Create("Offer", canvas);
    shown->AddComponent<CallbackWhenClose>()->callBackWhenClose = [&] { ++runs; };
    // Destroying an object that is still showing counts as a close, unlike the hidden popup above.
    engine::Object::Destroy(shown);
    w.Frame();
    EXPECT_EQ(runs, 3);
    GameObject::Create("Quiet", canvas)->AddComponent<CallbackWhenClose>();
    w.Frame();
}

TEST_F(WidgetTest, ADelayedDestroyCountsRealMillisecondsEachTimeItsObjectShows) {
    GameObject* effect = GameObject::Create("Effect", canvas);
    // The Ref turns false once its object is destroyed, so it can be tested where a raw pointer
    // would dangle.
    engine::Ref<GameObject> first = GameObject::Create("Sparkle1", canvas);
    auto* timer = effect->AddComponent<DelayDestroy>();
    timer->Go = first;
    timer->DelayMilisec = 300;
    effect->SetActive(false);  // it counts on
    effect->SetActive(true);   // and counts again, for the next target
    engine::Ref<GameObject> second = GameObject::Create("Sparkle2", canvas);
    // Changed only after the object was shown again, so a wait already running must not switch to
    // the new target.
    timer->Go = second;
    // With game time stopped, the 300 ms can only run out if they are counted in real time: not
    // yet at 0.25 s, but by 0.35 s.
    w.app().SetTimeScale(0);
    w.RunFor(0.25);
    EXPECT_TRUE(first);
    w.RunFor(0.1);
    EXPECT_FALSE(first) << "the first wait's target, hidden meanwhile";
    w.RunFor(0.1);
    EXPECT_TRUE(second) << "the second wait read its target when it showed";
}

TEST_F(WidgetTest, TheVersionLabelShowsTheApplicationsVersion) {
    GameObject* object = GameObject::Create("Version", canvas, false);
    auto* label = object->AddComponent<engine::Text>();
    object->AddComponent<VersionText>();
    object->SetActive(true);
    w.Frame();
    EXPECT_EQ(label->text, "Ver 1.0.0");
}

TEST(FunnelStepTest, AStepIsReportedOnceWhateverShowsOrClicksIt) {
    TestWorld w;
    testing_support::GameScene scene(w);
    // Inactive at first, so that priority and key are in place before the first showing, which
    // already reports the step.
    GameObject* object = GameObject::Create("PlayButton", nullptr, false);
    auto* step = object->AddComponent<TrackingFunnel>();
    step->priority = 4;
    step->key = "click_play";
    auto* silent = object->AddComponent<TrackingFunnel>();
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // By now the step has been shown twice and clicked once; isTracking stays set after the first
    // report, and one report in all is expected.
    step->OnClick();
    silent->OnClick();
    w.Frame();
    auto reports = testing_support::RecordedArguments("APIController::FunnelLog");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["priority"], 4);
    EXPECT_EQ(reports[0]["action"], "click_play");
    EXPECT_TRUE(step->isTracking);
    EXPECT_FALSE(silent->isTracking) << "no key, no step";
}

TEST(TrackingPermissionTest, TheStepTakesOneFrameAndAsksNothing) {
    TestWorld w;
    w.OpenEmptyScene();
    bool done = false;
    // Any component could own the routine; nothing of the animator itself is used.
    auto* owner = GameObject::Create("Consent")->AddComponent<engine::Animator>();
    // The flag is passed as a parameter because a coroutine keeps its parameters in its own frame,
    // while captures would live in this temporary lambda, which is gone before the routine
    // resumes.
    owner->StartRoutine([](bool* finished) -> engine::Routine {
        co_await ATTPermissionRequest::ShowATT();
        *finished = true;
    }(&done));
    EXPECT_FALSE(done);
    w.Frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(ATTPermissionRequest::IsUserAllowAdsConsent());
}
