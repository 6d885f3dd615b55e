/*
 * Tests the UI controls by sending simulated pointer and text events into a laid-out canvas and
 * reading back the controls' state, their events and what was drawn. Positions are canvas
 * coordinates, and a panel is placed by its centre. Clicks go to the journal shared through the
 * fixture, while toggles, sliders and input fields report to vectors local to their tests. Frames
 * must run between the steps so that layout, queued text and animations catch up before a check.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "engine/Controls.h"
#include "engine/InputField.h"
#include "engine/Text.h"

namespace {

using engine::GameObject;
using engine::TextInputEvent;
using engine::Vec2;
using Type = engine::PointerEvent::Type;

class ControlsTest : public PresentationTest {
protected:
    // The button is centred on the given point: at {540, 960} it covers x from 390 to 690 and y
    // from 900 to 1020. The tests choose points inside or outside that area.
    engine::Button* MakeButton(const std::string& name, Vec2 at) {
        GameObject* object = Panel(name, at, {300, 120});
        Child("Label", object, {200, 60});
        auto* button = object->AddComponent<engine::Button>();
        // The name is copied into the listener, which is called long after this function has
        // returned.
        button->onClick.Add([this, name] { journal.push_back(name + ".clicked"); });
        return button;
    }
};

TEST_F(ControlsTest, AButtonShrinksWhilePressedAndClicksOnRelease) {
    engine::Button* button = MakeButton("Play", {540, 960});
    world.Frame();
    world.Pointer(Type::Down, {540, 960});
    // Long enough for the scale animation to finish, so the exact size can be compared.
    world.RunFor(0.3);
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 0.9f);
    EXPECT_TRUE(journal.empty());
    // Sliding off lets go of the look; coming back presses again.
    world.Pointer(Type::Move, {540, 1300});
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.0f);
    world.Pointer(Type::Move, {550, 960});
    world.Pointer(Type::Up, {550, 960});
    world.RunFor(0.3);
    // Leaving the button and coming back during one press still gives a single click.
    EXPECT_EQ(journal, (std::vector<std::string>{"Play.clicked"}));
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.0f);
}

TEST_F(ControlsTest, ADisabledButtonLooksGreyAndIgnoresTapsAndPresses) {
    struct Case {
        const char* name;
        bool interactable;
        bool groupInteractable;
    };
    // Switching off either the button or the group around it is enough to disable it. The group
    // sits on the button's own object and still applies to it.
    for (Case c : {Case{"enabled", true, true}, Case{"disabled", false, true},
                   Case{"in a disabled group", true, false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        engine::Button* button = MakeButton("B", {540, 960});
        button->interactable = c.interactable;
        button->gameObject().AddComponent<engine::CanvasGroup>()->interactable =
            c.groupInteractable;
        world.Tap({540, 960});
        bool usable = c.interactable && c.groupInteractable;
        EXPECT_EQ(journal.size(), usable ? 1u : 0u);
        EXPECT_EQ(button->CanPress(), usable);
        // The check looks at the label, a child, so the grey look has to reach the whole button
        // and not just its background.
        EXPECT_EQ(world.drawn().Find("Label")->grayscale, !usable);
        engine::Object::Destroy(&button->gameObject());
        // The frame lets the destruction take effect, because the next case puts its button in the
        // same place.
        world.Frame();
    }
}

TEST_F(ControlsTest, AScriptPressHoldsTheButtonDownThenClicksIt) {
    engine::Button* button = MakeButton("Play", {540, 960});
    world.Frame();
    button->PressDown();
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 0.9f);
    button->PressUp(true);
    // No frame runs after PressUp, so the click must be delivered during the call. The argument
    // decides whether letting go counts as a click.
    EXPECT_EQ(journal, (std::vector<std::string>{"Play.clicked"}));
    button->PressDown();
    button->PressUp(false);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ControlsTest, AModalBlockerStopsTouchesReachingWhatIsBehindIt) {
    MakeButton("Behind", {540, 960});
    GameObject* popup = engine::CreateStretchedUiObject("Popup", canvas);
    GameObject* dim = engine::GameObject::Create("Dim", popup);
    dim->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.5f);
    auto* blocker = dim->AddComponent<engine::ModalBlocker>();
    blocker->onClick.Add([this] { journal.push_back("blocker.clicked"); });
    // The button moves into the popup after Dim was made, so it is reached in front of the
    // blocker, while "Behind" stays covered.
    MakeButton("Close", {540, 1500})->gameObject().SetParent(popup);
    world.Frame();

    world.Tap({540, 960});
    world.RunFor(1);
    world.Tap({540, 1500});
    world.RunFor(1);
    // A drag over the blocker is swallowed without counting as a click, so the journal still has
    // two entries.
    world.Drag({100, 100}, {600, 100});
    EXPECT_EQ(journal, (std::vector<std::string>{"blocker.clicked", "Close.clicked"}));
}

TEST_F(ControlsTest, ATogglesFlipsAndShowsItsState) {
    GameObject* object = Panel("Sound", {540, 960}, {200, 100});
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->onGraphic = Child("On", object, {50, 50});
    toggle->offGraphic = Child("Off", object, {50, 50});
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    world.Frame();
    EXPECT_FALSE(object->Find("On")->activeSelf());
    world.Tap({540, 960});
    world.RunFor(1);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(object->Find("On")->activeSelf());
    EXPECT_FALSE(object->Find("Off")->activeSelf());
    toggle->SetIsOn(true);
    toggle->SetIsOn(false, false);
    // Only the tap is reported. Setting a toggle to the state it already has changes nothing, and
    // false as the second argument changes the state without telling the listeners.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, ASliderFollowsThePointerAlongItsWidth) {
    GameObject* object = Panel("Volume", {540, 960}, {400, 60});
    auto* slider = object->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    GameObject* fill = Child("Fill", object, {0, 0});
    slider->fill = fill->GetComponent<engine::RectTransform>();
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    world.Frame();

    world.Pointer(Type::Down, {440, 960});  // a quarter of the way
    world.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3);    // 2.5 rounds up
    world.Pointer(Type::Move, {445, 960});  // no threshold for sliders
    // The slider runs from x = 340 to 740, so 445 gives 2.625. That rounds to 3 again, and an
    // unchanged value raises no event.
    world.Frame();
    // This point lies past the right end at 740, so the value is held at the maximum of 10.
    world.Pointer(Type::Move, {900, 960});
    world.Pointer(Type::Up, {900, 960});
    world.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    EXPECT_NEAR(world.drawn().Find("Fill")->bounds.width, 400, 0.01f);
    slider->SetValue(5);
    world.Frame();
    EXPECT_NEAR(world.drawn().Find("Fill")->bounds.width, 200, 0.01f);
}

TEST_F(ControlsTest, AnInputFieldTakesTypingWhileFocusedAndEndsOnEnterOrATapElsewhere) {
    GameObject* object = Panel("Code", {540, 960}, {600, 100});
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = Child("Text", object, {580, 80})->AddComponent<engine::Text>();
    field->placeholder = Child("Hint", object, {580, 80})->AddComponent<engine::Text>();
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    auto& typing = world.presentation().textInput();
    world.Frame();

    // Text that arrives while no field has the focus is dropped. Had it been kept, it would turn
    // up in the field after the tap below.
    typing.Push({TextInputEvent::Type::Text, "lost"});
    world.Frame();
    EXPECT_EQ(field->text(), "");  // not focused yet
    EXPECT_TRUE(object->Find("Hint")->activeSelf());

    world.Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(typing.active());
    typing.Push({TextInputEvent::Type::Text, "Ca"});
    typing.Push({TextInputEvent::Type::Text, "fé"});
    // Backspace removes a whole character, here the "é" that takes two bytes in UTF-8. "Café"
    // becomes "Caf", and of "e12345" only "e1" still fits into the limit.
    typing.Push({TextInputEvent::Type::Backspace, {}});
    typing.Push({TextInputEvent::Type::Text, "e12345"});
    world.Frame();
    EXPECT_EQ(field->text(), "Cafe1");  // five characters
    EXPECT_FALSE(object->Find("Hint")->activeSelf());
    typing.Push({TextInputEvent::Type::Submit, {}});
    world.Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(typing.active());
    EXPECT_EQ(field->textComponent->text, "Cafe1");

    world.RunFor(1);
    world.Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    world.RunFor(1);
    world.Tap({540, 1600});
    EXPECT_FALSE(field->isFocused());
    // Nothing was typed during the second focus, yet leaving the field by a tap elsewhere reports
    // the text again.
    EXPECT_EQ(ended, (std::vector<std::string>{"Cafe1", "Cafe1"}));
}

}  // namespace
