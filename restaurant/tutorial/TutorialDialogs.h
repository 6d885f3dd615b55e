#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

// A view of the tutorial's dialog lines (message TutorialDialog): it shows
// the lines of its own `dialogType` and hides itself for any other type; a
// line of type -2 takes it off the bus. It listens from its creation (when
// its panel is hidden) to its destruction.
class TutorialDialogView : public engine::Component, public IMessageHandle {
public:
    int dialogType = 0;
    engine::Ref<engine::Text> dialog;  // the line
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> dialogPanel;
    std::vector<std::shared_ptr<engine::Sprite>> sprNPC;  // portraits by sprite name

    void Handle(const Message& message) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Shows a line of this view's type.
    virtual void ShowLine(const Message& message) = 0;
    // The portrait named `name`, else the first one; null without portraits.
    std::shared_ptr<engine::Sprite> Portrait(const std::string& name, bool* matched) const;
    // Shows the panel with "Appear"; false when it was already shown.
    bool Appear();
    void SetLine(const Message& message);

private:
    engine::Routine Hide();
    void Unsubscribe();
};

// One speaker with a portrait; a second line while shown bumps the panel.
class DialogController : public TutorialDialogView {
public:
    static constexpr float kBumpScale = 1.01f;
    static constexpr float kBumpSeconds = 0.15f;
    engine::Ref<engine::Image> NPCImage;

protected:
    void ShowLine(const Message& message) override;
};

// Two speakers, each hidden (0), talking (1) or listening (2).
class ConversationDialogController : public TutorialDialogView {
public:
    engine::Ref<engine::Animator> aniNPC1;
    engine::Ref<engine::Animator> aniNPC2;
    engine::Ref<engine::GameObject> goNPC1;
    engine::Ref<engine::GameObject> goNPC2;
    engine::Ref<engine::Image> NPCImage1;
    engine::Ref<engine::Image> NPCImage1_off;
    engine::Ref<engine::Image> NPCImage2;
    engine::Ref<engine::Image> NPCImage2_off;
    int currentStateNPC1 = 0;
    int currentStateNPC2 = 0;

protected:
    void ShowLine(const Message& message) override;

private:
    struct Speaker {
        engine::Ref<engine::Animator>& animator;
        engine::Ref<engine::GameObject>& figure;
        engine::Ref<engine::Image>& talking;
        engine::Ref<engine::Image>& dimmed;
        int& current;
    };
    void ShowSpeaker(Speaker speaker, int status, const std::string& portrait);
};
