#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// A compact choice among a few named options, where a drop-down would be too
// much: a button that shows the chosen option's name and moves on to the
// next option (round to the first) when tapped.
class CycleSelector : public engine::Component {
public:
    std::vector<std::string> options;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;

    // A selector of `options` pinned at `position` from the centre of
    // `parent`, on the first option.
    static CycleSelector* Create(engine::GameObject* parent, const std::string& name,
                                 std::vector<std::string> options, engine::Vec2 position,
                                 engine::Vec2 size);

    // The index of the chosen option.
    int value() const { return value_; }
    // Chooses the option at `index`; an index outside the options is ignored.
    void SetValue(int index);
    void Next();
    // While not, taps change nothing and the button is greyed.
    void SetInteractable(bool interactable);

private:
    void Show();

    int value_ = 0;
};
