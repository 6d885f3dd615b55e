#pragma once

#include <vector>

#include "engine/Graphic.h"
#include "engine/Screen.h"

namespace engine {

class Canvas;
class GameObject;
class HitBox;
class World;

// A drawable or touch target of the loaded scenes, with what it inherits.
struct Visual {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;  // null for a bare hit box
    HitBox* hitBox = nullptr;
    Canvas* canvas = nullptr;  // null in the world
    DrawState state;
    ScreenMapping mapping;
};

// Lays out every RectTransform of the loaded scenes, parents first: canvases
// fit the screen, layout groups place their children.
void UpdateLayout(World& world);

// Every visible drawable and touch target, back to front: the world (through
// the main camera) in sorting order, then each canvas in its sorting order.
std::vector<Visual> CollectVisuals(World& world);

// Collects as CollectVisuals does, into buffers it keeps between calls, for
// a caller that collects every frame.
class VisualCollector {
public:
    // Valid until the next call.
    const std::vector<Visual>& Collect(World& world);

    // Sorted by these in turn. A world object's order is its graphic's and
    // its group 0; a canvas's visuals share the canvas's layer, order and
    // group (canvases of equal order keep the order they were found in) and
    // then go by their graphics' orders.
    struct Sorted {
        Visual visual;
        int layer;         // 0 the world (with canvases drawn in it), 1 canvases over it
        int sortingLayer;  // SortingLayers::ValueOf
        int order;
        int group;
        int innerOrder;
        float depth;      // along the camera's sort axis; further draws first
        size_t sequence;  // the hierarchy's order
    };

private:
    std::vector<Sorted> found_;
    std::vector<const Canvas*> canvases_;  // in the order they were found
    std::vector<Visual> visuals_;
};

// Whether a screen point falls on a visual's rectangle (and inside its clip).
bool HitsVisual(const Visual& visual, Vec2 screen);

}  // namespace engine
