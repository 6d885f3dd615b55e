#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

// A label that cycles dots after its text ("Loading   ", "Loading.  ", ...),
// `Time` seconds of game time per step, whenever its object shows.
class TextAnimation : public engine::Component {
public:
    float Time = 0.3f;
    engine::Ref<engine::Text> txt;  // the label on its object, found when the dots start
    bool OnShowAtStart = false;
    std::string ShowText = "Loading";
    // Shows the localised text of `Label` in place of ShowText.
    bool isUseLanguage = false;
    std::string Label;

    // Starts the dots over.
    void OnShow();
    void SetText(const std::string& text);
    // Empties the label and stops the dots.
    void OnHide();

protected:
    void OnEnable() override { OnShow(); }
    void Start() override;

private:
    engine::Routine Cycle();

    engine::RoutineHandle cycle_;
};
