#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

// Reveals the text on its object letter by letter: each visible character
// fades in over a number of steps, the next one starting a step after it,
// tinted by `ColorTintFadeIn` at every step. The reveal completes on the step
// on which the last visible character becomes opaque; the text then takes
// its own colours back and `OnCompleteAnimationFadeIn` is raised.
class VertexRevealAnimation : public engine::Component {
public:
    engine::Event<> OnCompleteAnimationFadeIn;
    engine::Ref<engine::Text> m_TextComponent;  // the text of its object
    float FadeSpeed = 1;                        // steps come 0.25 - 0.01 x this seconds apart
    int RolloverCharacterSpread = 10;           // steps a character takes to become opaque
    engine::Color ColorTintFadeIn = engine::Color::White();

    void StartAnimateVertexFadeInColors();
    // Finishes at once: every character opaque, and the completion raised.
    void StopAnimateVertexFadeInColors();

protected:
    void Awake() override;

private:
    // A character's colour as the text's mesh holds it: 8 bits a channel.
    struct Color32 {
        uint8_t r, g, b, a;
    };

    engine::Routine Reveal();
    void PushColors();

    std::vector<Color32> colors_;
    engine::RoutineHandle reveal_;
};
