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

// Whether a screen point falls on a visual's rectangle (and inside its clip).
bool HitsVisual(const Visual& visual, Vec2 screen);

}  // namespace engine
