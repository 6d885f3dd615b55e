/*
 * Most of these components measure the screen once, in Start, and write the result to a canvas
 * scaler, a rectangle, the resolution or a list of objects, so a later change of screen size is
 * not followed. The camera and image components act each time they are enabled and do not look at
 * the screen.
 */
#include "core/presentation/ScreenAdaptors.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace {

constexpr float kNineBySixteen = 0.5625f;

// The order of the table matters where keys lie close together: with keys 1.8 and 1.9, a ratio of
// 1.85 takes whichever is listed first.
float FactorFor(float ratio, const std::vector<KeyValue>& table) {
    for (const KeyValue& entry : table) {
        if (std::fabs(entry.GetKeyToFloat() - ratio) < 0.1f) return entry.GetValueToFloat();
    }
    return 1;
}

// Multiplies the scale an object already has, so an object listed twice is scaled twice. Empty
// references are skipped.
void ScaleAll(const std::vector<engine::Ref<engine::GameObject>>& objects, float factor) {
    for (const auto& ref : objects) {
        if (engine::GameObject* object = ref.Get())
            object->transform().localScale = object->transform().localScale * factor;
    }
}

}  // namespace

void CameraSortingAxis::OnEnable() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        camera->sortAxis = {renderAxis.x, renderAxis.y};
    }
}

void ForceCanvasRatio::Start() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler || engine::Screen::width() / engine::Screen::height() <= kNineBySixteen) return;
    scaler->referenceResolution = {1090, 1950};
    scaler->matchWidthOrHeight = 1;
}

float CanvasDynamicAdjust::MatchFor(engine::Vec2 screen) {
    // A 1920 x 1080 screen gives (1.778 - 1.333) / 0.778, about 0.57. Portrait screens fall below
    // zero and are clamped to 0.
    return std::clamp((screen.x / screen.y - 1.3333334f) / 0.7777778f, 0.0f, 1.0f);
}

void CanvasDynamicAdjust::Start() {
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = MatchFor(engine::Screen::size());
    }
}

void ResolutionLimiter::Start() {
    engine::Vec2 screen = engine::Screen::size();
    if (screen.x <= static_cast<float>(refWidth)) return;
    // With `refWidth` 1080, a 1440 x 2960 screen becomes 1080 x 2220; a fraction of a pixel is
    // dropped.
    float height = std::trunc(static_cast<float>(refWidth) * screen.y / screen.x);
    engine::Screen::SetSize({static_cast<float>(refWidth), height});
}

void SafeArea::Start() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    w = engine::Screen::width();
    h = engine::Screen::height();
    safeArea = {0, 0, w, h};
    Apply();
    if (w / h < kNineBySixteen) {
        // `extra` is the height beyond a 9:16 screen of this width. At 1080 x 2400 it is 480, so
        // the area starts at 120 and is 2160 high, which gives vertical anchors of 0.05 and 0.95.
        float extra = (w / 1080) * (h * 1080 / w - 1920);
        safeArea = {0, extra / 4, w, h - extra / 2};
        Apply();
    }
}

// Turns pixels into fractions of the screen, so `w` and `h` must be set first.
void SafeArea::Apply() {
    anchorMin = {safeArea.x / w, shouldMoveBottom ? safeArea.y / h : 0};
    anchorMax = {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h};
    if (engine::RectTransform* rect = rectTransform.Get()) {
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
    }
}

void AutoSizeObjects::Start() {
    engine::Vec2 screen = engine::Screen::size();
    Raito =
        ScreenRotation == ::ScreenRotation::Landscape ? screen.x / screen.y : screen.y / screen.x;
    // The factors come from separate tables, and an object in both lists is scaled by both.
    ScaleAll(ListObjects, FactorFor(Raito, SizeAlongRaito));
    ScaleAll(ListOverLayObjects, FactorFor(Raito, OverLaySizeAlongRaito));
}

void AutoFitImage::OnEnable() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0.5f, 0});
    }
}
