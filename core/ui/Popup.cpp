/*
 * Builds the parts that popups and forms are made of and animates their opening and closing.
 * BuildPopup puts a canvas, a CanvasGroup, an Animator and a PopAnimation on the root, then adds
 * the backdrop, window, ribbon and close button. The Animator only keeps the current state and its
 * length; PopAnimation listens for the states it enters and runs the matching tweens and sound.
 * PlayDisappearAndDestroy closes the circle by playing the exit state and scheduling the destroy.
 */
#include "core/ui/Popup.h"

#include <algorithm>
#include <cstring>

#include "core/AudioController.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::art::ui;

constexpr float kRibbonHeight = 132;

const Color kBodyBrown = Color::Bytes(0x6B, 0x4A, 0x2E);
const Color kPlaceholderGrey = Color::Bytes(0xA8, 0x9A, 0x8A);
// The caption column of a form row, left of its field.
constexpr float kCaptionWidth = 280;
constexpr float kFormGap = 24;
const Color kTitleOutline = Color::Bytes(0x8C, 0x2A, 0x14);

// The dark edge of a button's label, matching the button's colour.
Color LabelOutlineFor(const char* sprite) {
    // Pairs a button sprite with its edge colour; a new button colour needs a row here to get a
    // matching edge.
    struct Look {
        const char* sprite;
        Color outline;
    };
    static const Look looks[] = {
        {ui::kButtonGreen, Color::Bytes(0x2D, 0x6A, 0x1E)},
        {ui::kButtonBlue, Color::Bytes(0x1D, 0x4E, 0x89)},
        {ui::kButtonOrange, Color::Bytes(0x8A, 0x4A, 0x10)},
        {ui::kButtonRed, Color::Bytes(0x7A, 0x14, 0x14)},
    };
    for (const Look& look : looks) {
        // Compares the characters, since equal sprite names need not share one address.
        if (std::strcmp(look.sprite, sprite) == 0) return look.outline;
    }
    // A sprite outside the table still gets a readable edge, in a neutral dark tone.
    return Color::Bytes(0x4F, 0x4A, 0x45);
}

engine::Text* AddOutlinedLabel(GameObject* object, const std::string& text, float fontSize,
                               Color outline) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->wrap = false;
    label->outlineWidth = 4;
    label->outlineColor = outline;
    label->raycastTarget = false;
    return label;
}

// Through the audio controller, so the player's sound switch applies.
void PlayUiSound(const std::string& clip) {
    // Without an audio controller the sound is skipped and the caller carries on.
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void AddClickSound(engine::Button* button) {
    button->onClick.Add([] { PlayUiSound("ui_click"); }, button);
}

}  // namespace

void PopAnimation::Awake() {
    // Looked up once; if the object has no CanvasGroup, the pointer stays null and Play does
    // nothing.
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->stateEntered.Add([this](const std::string& state) { Play(state); }, this);
        // An object first shown after it was built wakes its animator, which
        // enters its first state, before this: play that entry now.
        if (animator->CurrentStateName() == showState) Play(showState);
    }
}

// Called for each state the animator enters, and from Awake for an entry that came too early to be
// heard.
void PopAnimation::Play(const std::string& state) {
    GameObject* shown = target.Get();
    bool show = state == showState;
    // Leaves before KillOwner, so a state with another name does not disturb tweens already
    // running.
    if (!shown || !group_ || (!show && state != hideState)) return;
    auto& tweens = engine::Tweens();
    // Closing 0.1 s after opening finds the 0.35 s scale-up still running; left alive, it would
    // fight the exit over the same scale and alpha.
    tweens.KillOwner(this);
    engine::CanvasGroup* group = group_;
    auto alpha = [group] { return group->alpha; };
    auto setAlpha = [group](float a) { group->alpha = a; };
    // Switched at once, not at the end of the fade, so a closing popup ignores further presses
    // while it is still visible.
    group->interactable = show;
    if (show) {
        // The entrance starts from fixed values, whatever an interrupted exit left behind. The
        // exit sets no start values and goes on from the current look.
        shown->transform().localScale = {0.6f, 0.6f};
        group->alpha = 0;
        tweens.Scale(shown->transform(), 1.0f, 0.35).SetEase(engine::Ease::OutBack).SetOwner(this);
        tweens.Fade(group, alpha, setAlpha, 1, 0.2).SetOwner(this);
    } else {
        // 0.25 s fits within both users' exit times, 0.5 s for popups and 0.3 s for the toast, so
        // the tweens finish before the object goes.
        tweens.Scale(shown->transform(), 0.7f, 0.25).SetEase(engine::Ease::InBack).SetOwner(this);
        tweens.Fade(group, alpha, setAlpha, 0, 0.25).SetOwner(this);
    }
    const std::string& sound = show ? showSound : hideSound;
    // The toast names no sounds and so stays silent.
    if (!sound.empty()) PlayUiSound(sound);
}

PopupParts CreatePopup(const std::string& name, engine::Vec2 windowSize, const std::string& title) {
    return BuildPopup(*GameObject::Create(name), windowSize, title);
}

PopupParts BuildPopup(GameObject& root, engine::Vec2 windowSize, const std::string& title) {
    PopupParts parts;
    parts.root = &root;
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>()->sortingOrder = kPopupSortingOrder;
    // Unseen until it appears.
    parts.root->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // The group and this animator must exist before PopAnimation is added, because its Awake looks
    // both up. The 0.35 s equals the length of the entrance's scale tween.
    auto* animator = parts.root->AddComponent<engine::Animator>();
    animator->AddState({"Appear", 0.35f, ""});
    animator->AddState({"Disappear", kPopupCloseSeconds, ""});
    auto* look = parts.root->AddComponent<PopAnimation>();
    look->showSound = "ui_popup_open";
    look->hideSound = "ui_popup_close";

    GameObject* dim = engine::CreateStretchedUiObject("Dim", parts.root);
    dim->AddComponent<engine::Image>()->color = Color(0.05f, 0.06f, 0.12f, 0.62f);
    dim->AddComponent<engine::ModalBlocker>();

    parts.window = engine::CreateUiObject("Window", parts.root, {0.5f, 0.5f}, {}, windowSize);
    engine::AddImage(parts.window, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced);
    // Only the window scales. The backdrop lies outside it and just fades, through the CanvasGroup
    // on the root.
    look->target = parts.window;

    // Leaves 60 units free on each side up to the cap: a window 760 wide gets a ribbon of 640,
    // while one of 880 would give 760 and is held at 700.
    float ribbonWidth = std::min(windowSize.x - 120, 700.0f);
    GameObject* ribbon = engine::CreateUiObject("Ribbon", parts.window, {0.5f, 1}, {0, -6},
                                                {ribbonWidth, kRibbonHeight});
    engine::AddImage(ribbon, engine::art::kUiAtlas, ui::kHeader, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    parts.title =
        AddOutlinedLabel(engine::CreateStretchedUiObject("Title", ribbon, {24, 24, 0, 16}), title,
                         60, kTitleOutline);

    GameObject* close =
        engine::CreateUiObject("Close", parts.window, {1, 1}, {-22, -22}, {112, 112});
    engine::AddImage(close, engine::art::kUiAtlas, ui::kClose);
    parts.close = close->AddComponent<engine::Button>();
    // Only the sound is bound here, so the button closes nothing until the panel adds its own
    // handler.
    AddClickSound(parts.close);
    return parts;
}

engine::Button* AddLabelledButton(GameObject* parent, const std::string& name,
                                  const std::string& label, const char* sprite,
                                  engine::Vec2 position, engine::Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, position, size);
    engine::AddImage(object, engine::art::kUiAtlas, sprite, engine::Image::Type::Sliced);
    auto* button = object->AddComponent<engine::Button>();
    AddClickSound(button);
    // The font follows the button's height: 150 gives 55.5. These labels do not wrap, so a long
    // translation depends on bestFit.
    AddOutlinedLabel(engine::CreateStretchedUiObject("Label", object, {16, 16, 0, 14}), label,
                     size.y * 0.37f, LabelOutlineFor(sprite))
        ->bestFit = true;
    return button;
}

engine::Text* AddBodyText(GameObject* parent, const std::string& name, const std::string& text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, position, size);
    auto* body = object->AddComponent<engine::Text>();
    body->text = text;
    body->fontSize = fontSize;
    body->color = kBodyBrown;
    body->raycastTarget = false;
    return body;
}

engine::InputField* AddTextField(GameObject* parent, const std::string& name,
                                 const std::string& placeholder, engine::Vec2 position,
                                 engine::Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, position, size);
    engine::AddImage(object, engine::art::kUiAtlas, ui::kInput, engine::Image::Type::Sliced);
    auto* field = object->AddComponent<engine::InputField>();
    // Makes one of the field's two texts. Both use the same insets, font size and alignment, so
    // typed text appears exactly where the placeholder stood. A field 96 high gets a font size of
    // 44.16.
    auto addLine = [&](const char* part, Color color) {
        auto* line = engine::CreateStretchedUiObject(part, object, {24, 24, 8, 8})
                         ->AddComponent<engine::Text>();
        line->fontSize = size.y * 0.46f;
        line->wrap = false;
        line->alignment = engine::TextAnchor::MiddleLeft;
        line->color = color;
        line->raycastTarget = false;
        return line;
    };
    field->textComponent = addLine("Text", kBodyBrown);
    field->placeholder = addLine("Placeholder", kPlaceholderGrey);
    field->placeholder->text = placeholder;
    return field;
}

engine::Vec2 AddFormCaption(GameObject* parent, const std::string& name, const std::string& caption,
                            float y) {
    // Centres caption, gap and control as one block: 280 + 24 + 470 = 774, so the left edge is at
    // -387 and the caption's centre at -387 + 140 = -247.
    const float left = -(kCaptionWidth + kFormGap + kFormControlWidth) / 2;
    engine::Text* label = AddBodyText(parent, name + "Caption", caption,
                                      {left + kCaptionWidth / 2, y}, {kCaptionWidth, 90}, 44);
    label->alignment = engine::TextAnchor::MiddleRight;
    label->bold = true;
    // The control's centre is -387 + 280 + 24 + 235 = 152, which puts its right edge at 387,
    // mirroring the left one.
    return {left + kCaptionWidth + kFormGap + kFormControlWidth / 2, y};
}

engine::InputField* AddFormRow(GameObject* parent, const std::string& name,
                               const std::string& caption, const std::string& placeholder,
                               float y) {
    // The caption is created while the arguments are evaluated, so it exists before the field, and
    // its return value places the field.
    return AddTextField(parent, name, placeholder, AddFormCaption(parent, name, caption, y),
                        {kFormControlWidth, kFormControlHeight});
}

void SetTextFieldEditable(engine::InputField& field, bool editable) {
    field.interactable = editable;
    // AddTextField puts the frame on the field's own object; a field without one changes only its
    // interactable flag.
    if (auto* frame = field.gameObject().GetComponent<engine::Image>()) {
        frame->color = editable ? Color::White() : Color(0.82f, 0.8f, 0.76f);
    }
}

// Returns at once, leaving the popup alive for the delay, so callers may still use it right after
// the call.
void PlayDisappearAndDestroy(GameObject& popup) {
    if (auto* animator = popup.GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    // Not tied to finding an animator: a popup without one plays nothing but is destroyed all the
    // same.
    engine::Object::Destroy(&popup, kPopupCloseSeconds);
}
