#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Screen.h"

namespace engine {

// The root of an interface drawn over the world. Its rectangle covers the
// screen in canvas units (screen pixels divided by the scale factor), with its
// origin at the bottom-left corner. Canvases draw in `sortingOrder`, after
// everything in the world; a Canvas inside another canvas is part of it,
// unless it overrides the sorting: then it keeps the space of what it sits in
// (the outer canvas, or the world's camera view) and draws, and is hit, at its
// own `sortingOrder` among the canvases.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas() = default;
    // A canvas that overrides the sorting at `order`.
    explicit Canvas(int order) : sortingOrder(order), overrideSorting(true) {}

    // Screen pixels per canvas unit: the CanvasScaler's on this object, else 1.
    float scaleFactor() const;
    Vec2 size() const;
    ScreenMapping mapping() const;
    // Sizes the root rectangle to the screen (the layout pass calls it).
    void FitToScreen();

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
