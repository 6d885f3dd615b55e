#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Screen.h"

namespace engine {

class Camera;

// The root of an interface drawn over the world. Its rectangle covers the
// screen in canvas units (screen pixels divided by the scale factor), with its
// origin at the bottom-left corner. Canvases draw in `sortingOrder`, after
// everything in the world; a Canvas inside another canvas is part of it,
// unless it overrides the sorting: then it keeps the space of what it sits in
// (the outer canvas, or the world's camera view) and draws, and is hit, at its
// own `sortingOrder` among the canvases.
//
// A root canvas in the Camera render mode is drawn by its `worldCamera` when
// that is the main camera: it still covers the screen, but its visuals draw
// and are hit among the world's, in the sorting layer `sortingLayerName`
// (SortingLayers.h) at `sortingOrder` (in front of world visuals of the same
// layer and order). Canvases that override the sorting inside it draw among
// the world's as well, each in its own layer and order. Without its camera it
// draws over the world like any other.
class Canvas : public Component {
public:
    enum class RenderMode { Overlay, Camera };

    int sortingOrder = 0;
    bool overrideSorting = false;
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    // How far in front of its camera it stands; the orthographic view draws
    // it alike at any distance.
    float planeDistance = 100;
    std::string sortingLayerName{"Default"};

    Canvas() = default;
    // A canvas that overrides the sorting at `order`.
    explicit Canvas(int order) : sortingOrder(order), overrideSorting(true) {}

    // Screen pixels per canvas unit: the CanvasScaler's on this object, else 1.
    float scaleFactor() const;
    Vec2 size() const;
    ScreenMapping mapping() const;
    // Sizes the root rectangle to the screen (the layout pass calls it).
    void FitToScreen();
    // A root canvas the main camera draws among the world's visuals.
    bool DrawnInWorld() const;

protected:
    void Awake() override;
};

// A new root object with a Canvas scaled for a 1080x1920 layout.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0);

// Scales a canvas so a layout made for `referenceResolution` fits the screen,
// matching its width (0), its height (1) or a blend of the two.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    float ScaleFactor(Vec2 screen) const;
};

// Fades a subtree, and can stop it catching touches or its controls being
// used.
class CanvasGroup : public Component, public DrawModifier {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void ModifyDraw(DrawState& state, const ScreenMapping& mapping) const override;
};

// Clips its subtree to its own rectangle (upright).
class RectMask : public Component, public DrawModifier {
public:
    void ModifyDraw(DrawState& state, const ScreenMapping& mapping) const override;
};

}  // namespace engine
