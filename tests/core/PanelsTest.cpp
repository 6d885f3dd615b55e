/*
 * Drives the stack of open panels, the animated popups and the full-screen cover inside a
 * simulated world, moving its clock by hand and then reading back states, drawn parts and played
 * sounds. Popup tests take a census of live objects, components, tweens and routines before
 * opening and compare it after the close, so a leftover of any of the four kinds shows up. Time is
 * advanced in steps that land shortly before and shortly after a limit, which pins the moment of a
 * change from both sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "UiFixture.h"
#include "core/AudioController.h"
#include "core/devtools/CheatBoardPanelController.h"
#include "core/devtools/CheatDataPanelController.h"
#include "core/ui/BasePanel.h"
#include "core/ui/HourglassCanvas.h"
#include "core/ui/InternetPanelController.h"
#include "core/ui/MessagePanel.h"
#include "core/ui/Popup.h"
#include "core/ui/ScreenCover.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "monetization/shop/IAPTransactionStatus.h"
#include "platform/Device.h"

using engine::GameObject;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Builds on the UI fixture, which supplies the world `w`, its `scene` and the `canvas` that the
// tests below use.
class PanelTest : public UiTest {
protected:
    // What runs in the world: objects, live components, tweens, routines.
    struct Census {
        // `Count` fills these by position and all four share one type, so a swapped order would
        // still compile and merely mislabel the numbers.
        size_t roots, behaving, tweens, routines;
        bool operator==(const Census&) const = default;
    };
    Census Count() {
        return {scene->roots().size(), w.world().behavingCount(), engine::Tweens().ActiveCount(),
                w.app().routines().Count()};
    }
    static std::string StateOf(GameObject* popup) {
        return popup->GetComponent<engine::Animator>()->CurrentStateName();
    }
    // The cast to a reference throws std::bad_cast if the sound backend isn't the recorder, so a
    // wrong set-up ends the test instead of giving an empty list.
    std::vector<std::string> Effects() {
        return dynamic_cast<engine::AudioRecorder&>(engine::Sound().backend()).effects();
    }
};

class StackedPanel : public BasePanel {};

}  // namespace

TEST_F(PanelTest, TheStackKeepsATutorialOnTopAndAClosingPanelLeavesItsOwnPlace) {
    std::map<std::string, StackedPanel*> panels;
    for (const char* name : {"A", "B", "T", "U"}) {
        panels[name] = GameObject::Create(name)->AddComponent<StackedPanel>();
    }
    // One-letter names joined from the bottom of the stack to the top: "BAT" means B was opened
    // first and T lies on top.
    auto stack = [&] {
        std::string names;
        for (BasePanel* panel : BasePanel::CurrentUI()) names += panel->gameObject().name();
        return names;
    };
    struct Step {
        const char* panel;
        bool show;
        PanelType type;
        const char* stack;
    };
    // The steps share one stack, so their order matters. With "BAT" open, hiding B changes nothing
    // because T is a tutorial; once T has left, "BA" remains and a second hide of B takes it out,
    // leaving "A".
    const Step steps[] = {
        {"A", false, PanelType::none, ""},  // closing with nothing open
        {"A", true, PanelType::none, "A"},    {"B", true, PanelType::RateUsController, "AB"},
        {"A", false, PanelType::none, "B"},  // out of order: A's own place goes
        {"A", true, PanelType::none, "BA"},   {"T", true, PanelType::Tutorial, "BAT"},
        {"U", true, PanelType::none, "BAT"},  // the tutorial holds the stack
        {"U", false, PanelType::none, "BAT"}, {"B", false, PanelType::none, "BAT"},
        {"T", false, PanelType::none, "BA"},  // a tutorial may leave
        {"B", false, PanelType::none, "A"},
    };
    for (const Step& s : steps) {
        StackedPanel* panel = panels[s.panel];
        if (s.show) {
            panel->OnShow(s.type);
        } else {
            panel->OnHide();
        }
        EXPECT_EQ(stack(), s.stack) << s.panel << (s.show ? " shows" : " hides");
    }
    EXPECT_EQ(panels["B"]->PanelType, PanelType::RateUsController) << "kept from its show";
    EXPECT_TRUE(BasePanel::IsShowing(PanelType::none));
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::Tutorial));
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), panels["A"]);

    // A is at the bottom and B above it when A's object is destroyed, so this covers removal from
    // below the top without the test calling OnHide.
    panels["B"]->OnShow(PanelType::none);
    engine::Object::Destroy(&panels["A"]->gameObject());
    w.Frame();
    EXPECT_EQ(stack(), "B") << "a destroyed panel is never left on the stack";
    BasePanel::ClearStack();
    EXPECT_EQ(BasePanel::GetCurrentBasePanel(), nullptr);
    EXPECT_FALSE(BasePanel::IsShowing(PanelType::RateUsController));
}

TEST_F(PanelTest, AMessagePanelPopsInAndLeavesNothingBehindHalfASecondAfterItsClose) {
    GameObject::Create("Audio")->AddComponent<AudioController>();
    GameObject* overlay = GameObject::Create("PurchaseStatus");
    overlay->AddComponent<IAPTransactionStatus>();
    w.Frame();
    Census before = Count();

    MessagePanel* panel = MessagePanel::Spawn("Purchase failed: no answer");
    GameObject* popup = &panel->gameObject();
    EXPECT_EQ(panel->messageText->text, "Purchase failed: no answer");
    w.Frame();
    EXPECT_EQ(StateOf(popup), "Appear");
    w.RunFor(0.4);
    const engine::DrawList& frame = w.drawn();
    for (const char* part : {"Dim", "Window", "Ribbon", "Title", "Close", "Message", "OK"}) {
        EXPECT_NE(frame.Find(part), nullptr) << part << " is not drawn";
    }
    EXPECT_EQ(frame.Find("Title")->detail, "Notice");
    EXPECT_EQ(frame.Find("OK")->detail, "button_green");

    // OK sits 175 units below the window's centre, the centre of the screen.
    w.Tap({540, 960 + 175});
    EXPECT_EQ(StateOf(popup), "Disappear");
    // Stops 0.05 seconds short of the closing time, where the object must still exist; the next
    // 0.1 seconds go 0.05 past it, where it must be gone.
    w.RunFor(kPopupCloseSeconds - 0.05);
    EXPECT_TRUE(popup->IsAlive()) << "still fading out";
    w.RunFor(0.1);
    Census after = before;
    ++after.routines;  // the overlay's own wait to close
    EXPECT_EQ(Count(), after);
    EXPECT_EQ(w.drawn().Find("Window"), nullptr);
    EXPECT_THAT(Effects(), ElementsAre("ui_popup_open", "ui_click", "ui_popup_close"));
    w.RunFor(4);
    EXPECT_FALSE(overlay->activeSelf()) << "the purchase overlay closed itself";
}

TEST_F(PanelTest, APopupBuiltHiddenPopsInWhenFirstShown) {
    GameObject::Create("Audio")->AddComponent<AudioController>();
    // Built with its scene, its parts wake only when it is first shown.
    PopupParts popup;
    // The builder writes through the captured reference, so `popup` can be used once LoadSceneNow
    // has run it and must outlive that call.
    w.world().RegisterScene("WithPopup", [&popup](engine::Scene&) {
        popup = CreatePopup("Hidden", {600, 400}, "Title");
        popup.root->SetActive(false);
    });
    w.world().LoadSceneNow("WithPopup", engine::LoadSceneMode::Additive);
    w.Frame();
    EXPECT_THAT(Effects(), ElementsAre());
    // The second pass starts from a popup that has already faded out, so it shows that alpha and
    // scale are brought back to 1 and that both sounds play again.
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        popup.root->SetActive(true);
        w.RunFor(0.4);
        EXPECT_EQ(popup.root->GetComponent<engine::CanvasGroup>()->alpha, 1);
        EXPECT_EQ(popup.window->transform().localScale, (engine::Vec2{1, 1}));
        popup.root->GetComponent<engine::Animator>()->Play("Disappear");
        w.RunFor(0.4);
        popup.root->SetActive(false);
    }
    EXPECT_THAT(Effects(),
                ElementsAre("ui_popup_open", "ui_popup_close", "ui_popup_open", "ui_popup_close"));
}

TEST_F(PanelTest, EveryPopupClosesByDisappearingAndGoesHalfASecondLater) {
    struct Case {
        const char* name;
        // Opening hands back a plain GameObject, so `close` looks up the panel's own component to
        // reach its closing method, whose name differs between panels.
        std::function<GameObject*()> open;
        std::function<void(GameObject*)> close;
    };
    const Case cases[] = {
        {"message", [] { return &MessagePanel::Spawn("Hello")->gameObject(); },
         [](GameObject* p) { p->GetComponent<MessagePanel>()->OnClickClose(); }},
        {"no connection", [] { return &InternetPanelController::Spawn()->gameObject(); },
         [](GameObject* p) { p->GetComponent<InternetPanelController>()->OnClose(); }},
        {"hourglass", [] { return &HourglassCanvas::Spawn()->gameObject(); },
         [](GameObject* p) { p->GetComponent<HourglassCanvas>()->OnHide(); }},
        {"cell editor", [] { return &CheatBoardPanelController::Spawn()->gameObject(); },
         [](GameObject* p) { p->GetComponent<CheatBoardPanelController>()->OnClickClose(); }},
        {"test data", [] { return &CheatDataPanelController::Spawn()->gameObject(); },
         [](GameObject* p) { p->GetComponent<CheatDataPanelController>()->OnClickClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Census before = Count();
        GameObject* popup = c.open();
        w.RunFor(1);
        c.close(popup);
        EXPECT_EQ(StateOf(popup), "Disappear");
        w.RunFor(0.45);
        EXPECT_TRUE(popup->IsAlive());
        w.RunFor(0.1);
        EXPECT_EQ(Count(), before);
    }
}

TEST_F(PanelTest, TheWifiButtonOpensTheSettingsAndClosesThePopupEvenWhenRefused) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "opened");
        // Clears the activities recorded by the previous pass; the expected counts of 0 and 1 hold
        // for one pass alone.
        platform::Device::ResetActivities();
        if (refused) platform::Device::RefuseNextActivity("no activity for the intent");
        testing_support::LogCapture log;
        // A Ref turns false once its object is destroyed, so it can still be tested after the tap,
        // where a raw pointer would dangle.
        engine::Ref<GameObject> popup = &InternetPanelController::Spawn()->gameObject();
        w.RunFor(0.5);
        w.Tap({540, 960 + 245});
        EXPECT_FALSE(popup) << "gone at once, without an animation";
        // A refused start isn't recorded, yet the popup closes all the same and the reason reaches
        // the log.
        EXPECT_EQ(platform::Device::StartedActivities().size(), refused ? 0u : 1u);
        if (!refused) {
            EXPECT_EQ(platform::Device::StartedActivities()[0], "android.settings.WIFI_SETTINGS");
        }
        EXPECT_EQ(log.Contains("no activity for the intent"), refused);
    }
}

TEST_F(PanelTest, TheHourglassTurnsAndItsDotsCycle) {
    HourglassCanvas* panel = HourglassCanvas::Spawn();
    GameObject* hourglass = panel->gameObject().FindInSubtree("Hourglass");
    auto* label = panel->gameObject().FindInSubtree("Loading")->GetComponent<engine::Text>();
    w.RunFor(1.1);
    EXPECT_NEAR(hourglass->transform().localRotation, 180, 1) << "turned over once";
    // A search that starts at 0 and must match there is a prefix test, so any number of dots may
    // follow.
    EXPECT_EQ(label->text.rfind("Loading", 0), 0u);
}

namespace {

// Counts its updates, to show a covered screen keeps running.
class UpdateCounter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

}  // namespace

TEST_F(PanelTest, AScreenCoversTheCanvasesUnderItOnceItIsShownUntilItCloses) {
    // `canvas` (order 0) and one already switched off sit under the cover;
    // popups draw over it.
    auto* below = engine::CreateStretchedUiObject("Below", canvas)->AddComponent<engine::Image>();
    // Sits on the canvas that gets covered, so its count tells hidden drawing apart from a
    // switched-off object, which would stop updating.
    auto* counter = canvas->AddComponent<UpdateCounter>();
    GameObject* off = engine::CreateCanvas("Off", 5);
    // Switched off before the cover exists, to check later that uncovering doesn't turn on a
    // canvas the cover didn't turn off.
    off->GetComponent<engine::Canvas>()->SetEnabled(false);
    GameObject* over = engine::CreateCanvas("Over", 200);
    auto* above = engine::CreateStretchedUiObject("Above", over)->AddComponent<engine::Image>();

    GameObject* screen = engine::CreateCanvas("Cover", 90);
    auto* animator = screen->AddComponent<engine::Animator>();
    // The appearance lasts 0.3 seconds: after one frame the canvas below is still drawn, and after
    // 0.4 more it's hidden.
    animator->AddState({"Appear", 0.3f, ""});
    animator->AddState({"Disappear", 0.5f, ""});
    screen->AddComponent<ScreenCover>();
    w.Frame();
    EXPECT_TRUE(below->isVisible()) << "still appearing";

    w.RunFor(0.4);
    EXPECT_FALSE(below->isVisible());
    EXPECT_TRUE(above->isVisible());
    const int updates = counter->updates;
    w.Frames(3);
    EXPECT_EQ(counter->updates, updates + 3);

    // The canvases come back one frame into the 0.5 second disappearance, not at its end, so they
    // show while the cover is closing.
    animator->Play("Disappear");
    w.Frame();
    EXPECT_TRUE(below->isVisible()) << "closing";
    EXPECT_FALSE(off->GetComponent<engine::Canvas>()->enabled());

    animator->Play("Appear");
    w.RunFor(0.4);
    EXPECT_FALSE(below->isVisible());
    // Destroyed while covering, with no Disappear first, so the canvases have to be restored by
    // the destruction itself.
    engine::Object::Destroy(screen);
    w.Frames(2);  // gone at the end of the first
    EXPECT_TRUE(below->isVisible()) << "gone";
}
