#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The look shared by the demo scenes: a cream panel with a title ribbon,
// labels, big coloured buttons and a way back to the main demo.
namespace ZTR::Samples {

// The dark brown of the demos' writing.
inline constexpr engine::Color kInk = engine::Color::Bytes(0x3B, 0x2A, 0x1A);

void LoadScene(const char* name);
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);

// A full screen with the panel and its title; returns the panel.
engine::GameObject* MakeScreen(const char* title);
// A left-aligned label across the panel, `y` below the panel's top.
engine::Text* AddLabel(engine::GameObject* panel, const char* name, float y, float size = 38);
// A button `position` above the panel's bottom centre that clicks, then runs `onClick`.
engine::GameObject* AddButton(engine::GameObject* panel, const char* name, const char* label,
                              engine::Vec2 position, const char* sprite,
                              std::function<void()> onClick, engine::Vec2 size = {600, 140});
// A one-line text field, `y` below the panel's top.
engine::InputField* AddInput(engine::GameObject* panel, const char* name, const char* placeholder,
                             float y);

// The back button of a demo: loads the main demo.
class BackController : public engine::Component {
public:
    void OnBack();
};

// A grey "Back" button at the panel's bottom carrying a BackController.
engine::GameObject* AddBackButton(engine::GameObject* panel);

}  // namespace ZTR::Samples
