#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// Pops `target` in when the animator on its own object enters `showState`,
// and out on `hideState`, fading the object's CanvasGroup along (a hidden
// one takes no more clicks), each with its sound when one is named. Add it
// after the Animator and the CanvasGroup.
class PopAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    std::string showState = "Appear";
    std::string hideState = "Disappear";
    std::string showSound;
    std::string hideSound;

protected:
    void Awake() override;

private:
    void Play(const std::string& state);

    engine::CanvasGroup* group_ = nullptr;
};

// The look every popup of the game shares. A popup is its own canvas over the
// screen: a dimmed backdrop that takes every touch, and a cream window with a
// title ribbon and a round close button. Its animator pops the window in
// (state "Appear", entered when it is created) and out ("Disappear"), with
// their sounds.
struct PopupParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* window = nullptr;  // the content goes in here
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;  // clicks; the panel binds its own close to it
};

// Popups draw over the scenes' own canvases.
inline constexpr int kPopupSortingOrder = 100;
// How long a closing popup stays before it is destroyed.
inline constexpr float kPopupCloseSeconds = 0.5f;

PopupParts CreatePopup(const std::string& name, engine::Vec2 windowSize, const std::string& title);
// The same look built on `root`, a new object such as a template's copy.
PopupParts BuildPopup(engine::GameObject& root, engine::Vec2 windowSize, const std::string& title);

// A raised button of one of the "UI" atlas's button sprites with a white
// label, pinned at `position` from the centre of `parent`. It sounds a click.
engine::Button* AddLabelledButton(engine::GameObject* parent, const std::string& name,
                                  const std::string& label, const char* sprite,
                                  engine::Vec2 position, engine::Vec2 size);
// A wrapped text in the window's brown, centred in its box.
engine::Text* AddBodyText(engine::GameObject* parent, const std::string& name,
                          const std::string& text, engine::Vec2 position, engine::Vec2 size,
                          float fontSize);

// A one-line text field in the skin's input frame, pinned at `position`
// from the centre of `parent`; `placeholder` shows, greyed, while it is empty.
engine::InputField* AddTextField(engine::GameObject* parent, const std::string& name,
                                 const std::string& placeholder, engine::Vec2 position,
                                 engine::Vec2 size);
// Rows of a form: a caption on the left and a control right of it.
inline constexpr float kFormControlWidth = 470;
inline constexpr float kFormControlHeight = 96;
// The caption of a form row at height `y` of `parent`; returns where the
// row's control is centred.
engine::Vec2 AddFormCaption(engine::GameObject* parent, const std::string& name,
                            const std::string& caption, float y);
// A form row whose control is a text field.
engine::InputField* AddFormRow(engine::GameObject* parent, const std::string& name,
                               const std::string& caption, const std::string& placeholder, float y);
// A field that only shows its text is greyed out and takes no typing.
void SetTextFieldEditable(engine::InputField& field, bool editable);

// The popups' close convention: the first animator in the popup's tree plays
// "Disappear", and the popup is destroyed kPopupCloseSeconds of game time
// later.
void PlayDisappearAndDestroy(engine::GameObject& popup);
