/*
 * Draws two lines of text on a canvas of its own that outlives scene changes. Create builds the
 * canvas and the lines, and Update smooths the frame time, shows or hides the lines and rewrites
 * both texts.
 */
#include "core/devtools/FPSDisplay.h"

#include <cstdio>

#include "core/DeveloperTools.h"
#include "core/ScreenArt.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/Device.h"

namespace {

// Above the popups and the curtain between scenes.
constexpr int kSortingOrder = 300;
// The texts are 2 % of the screen's height, the second 50 units under the first.
constexpr float kFontSize = 1920 * 0.02f;
constexpr float kLineGap = 50;
// At a steady 16.7 ms, one frame of 100 ms moves the shown value to 25.0 ms (40 fps), not to 100.
constexpr float kSmoothing = 0.1f;

engine::Text* AddCornerText(engine::GameObject* parent, const char* name, float top,
                            engine::Color color) {
    engine::GameObject* line =
        engine::CreateUiObject(name, parent, {0, 1}, {24, -top}, {720, kLineGap});
    // With the pivot at its top left corner, the line hangs down from its anchor point, so `top`
    // is the gap above it.
    line->GetComponent<engine::RectTransform>()->pivot = {0, 1};
    engine::Text* text = AddLabel(line, "", kFontSize, color, engine::Color::Black());
    text->alignment = engine::TextAnchor::UpperLeft;
    text->wrap = false;
    return text;
}

}  // namespace

FPSDisplay* FPSDisplay::Create() {
    engine::GameObject* canvas = engine::CreateCanvas("FPSDisplay", kSortingOrder);
    engine::GameObject::DontDestroyOnLoad(canvas);
    auto* display = canvas->AddComponent<FPSDisplay>();
    display->Version = platform::Device::Info().appVersion;
    engine::GameObject* lines = engine::CreateStretchedUiObject("Lines", canvas);
    // Only this child is switched on and off; the canvas carries the component and stays active,
    // so Update can bring the lines back.
    display->lines_ = lines;
    display->txtFrameTime = AddCornerText(lines, "FrameTime", 20, engine::Color::White());
    display->txtVersion = AddCornerText(lines, "Version", 20 + kLineGap, engine::Color(1, 0, 0));
    return display;
}

void FPSDisplay::Update() {
    // Runs before the checks below, so the average goes on while the lines are hidden.
    deltaTime += (static_cast<float>(engine::Time::unscaledDeltaTime()) - deltaTime) * kSmoothing;
    engine::GameObject* lines = lines_.Get();
    engine::Text* frameTime = txtFrameTime.Get();
    engine::Text* version = txtVersion.Get();
    if (!lines || !frameTime || !version) return;
    lines->SetActive(DeveloperTools::IsAvailable());
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f,
                  deltaTime > 0 ? 1.0f / deltaTime : 0.0f);
    frameTime->text = text;
    version->text = "Version: " + Version;
}
