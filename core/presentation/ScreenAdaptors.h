#pragma once

#include <vector>

#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Rect.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Components that fit a scene to the shape of the phone's screen.

// A direction in the scene's three axes.
struct Axis3 {
    float x = 0;
    float y = 0;
    float z = 1;
};

// Whenever it is enabled, the camera on its object draws objects of equal
// sorting order along `renderAxis` (further along it, further behind). The
// world is flat, so the depth axis (the default) sorts by nothing and keeps
// the hierarchy's order.
class CameraSortingAxis : public engine::Component {
public:
    Axis3 renderAxis;

protected:
    void OnEnable() override;
};

// On screens wider than 9:16, the canvas on its object is laid out for
// 1090 x 1950 and matches the screen's height.
class ForceCanvasRatio : public engine::Component {
protected:
    void Start() override;
};

// The canvas on its object matches the screen's width on a 4:3 screen, its
// height on a 17:8 screen and a blend in between, kept within the two.
class CanvasDynamicAdjust : public engine::Component {
public:
    static float MatchFor(engine::Vec2 screen);

protected:
    void Start() override;
};

// Screens wider than `refWidth` pixels are set to `refWidth` wide, keeping
// their shape.
class ResolutionLimiter : public engine::Component {
public:
    int refWidth = 1080;

protected:
    void Start() override;
};

// Keeps the rectangle on its object inside the part of a tall screen that a
// 1080 x 1920 layout fills when scaled to the screen's width: a quarter of
// the extra height comes off the top and, with `shouldMoveBottom`, a quarter
// off the bottom.
class SafeArea : public engine::Component {
public:
    bool shouldMoveBottom = true;
    engine::Rect safeArea;  // pixels, from the bottom-left corner
    engine::Vec2 anchorMin;
    engine::Vec2 anchorMax;
    engine::Ref<engine::RectTransform> rectTransform;
    float w = 0;
    float h = 0;

protected:
    void Start() override;

private:
    void Apply();
};

enum class ScreenRotation { Portrait = 0, Landscape = 1 };

// Scales objects by the screen's aspect ratio: each list's factor is the
// value of its first entry whose key is within 0.1 of the ratio (1 when none
// is).
class AutoSizeObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ListObjects;
    std::vector<KeyValue> SizeAlongRaito;  // aspect ratio -> scale factor
    ::ScreenRotation ScreenRotation = ::ScreenRotation::Portrait;
    float Raito = 1;  // long side over short side, measured at start
    std::vector<engine::Ref<engine::GameObject>> ListOverLayObjects;
    std::vector<KeyValue> OverLaySizeAlongRaito;

protected:
    void Start() override;
};

// Whenever it is enabled, its rectangle's anchored position becomes (0.5, 0).
class AutoFitImage : public engine::Component {
protected:
    void OnEnable() override;
};
