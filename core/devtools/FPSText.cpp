/*
 * Shows a frame rate on a small panel, averaged over short intervals. Create builds the panel,
 * Start sets the first interval or hides the object, and Update gathers frames until the interval
 * is used up, then writes the text and starts over.
 */
#include "core/devtools/FPSText.h"

#include <cstdio>

#include "core/DeveloperTools.h"
#include "core/ScreenArt.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {
constexpr engine::Vec2 kSize{250, 64};
}  // namespace

FPSText* FPSText::Create(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position) {
    engine::GameObject* pill = engine::CreateUiObject("FPSText", parent, anchor, position, kSize);
    engine::AddImage(pill, engine::art::kUiAtlas, engine::art::ui::kPanelDark,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    auto* fps = pill->AddComponent<FPSText>();
    fps->txtFPS = AddLabel(engine::CreateStretchedUiObject("Text", pill, {12, 12, 4, 4}), "", 36,
                           ColorFor(60), engine::Color::Black());
    return fps;
}

engine::Color FPSText::ColorFor(float fps) {
    if (fps < 10) return engine::Color(1, 0, 0);
    if (fps < 30) return engine::Color(1, 0.92f, 0.016f);
    return engine::Color(0, 1, 0);
}

void FPSText::Start() {
    // Asked only once, here; a later change of availability does not bring the label back.
    if (!DeveloperTools::IsAvailable()) {
        gameObject().SetActive(false);
        return;
    }
    timeleft = updateInterval;
}

void FPSText::Update() {
    const double frame = engine::Time::unscaledDeltaTime();
    // A frame without length would divide by zero below, so it is not counted at all.
    if (frame <= 0) return;
    timeleft -= static_cast<float>(frame);
    accum += static_cast<float>(1 / frame);
    ++frames;
    if (timeleft > 0) return;
    // This is the mean of the single rates, not frames over time: frames of 0.01 and 0.04 s give
    // (100 + 25) / 2 = 62.5.
    const float fps = accum / static_cast<float>(frames);
    if (engine::Text* label = txtFPS.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f FPS", fps);
        label->text = text;
        label->color = ColorFor(fps);
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}
