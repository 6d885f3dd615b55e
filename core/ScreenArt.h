#pragma once

#include <string>

#include "engine/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The building blocks the game's screens share, in the interface skin.

// A bold label over its object's rectangle, with an outline unless
// `outline` is clear; it catches no touches.
engine::Text* AddLabel(engine::GameObject* object, const std::string& text, float size,
                       engine::Color color, engine::Color outline);

// A new full-screen canvas drawn at `sortingOrder`, with the skin's
// backdrop tinted by `tint`.
engine::GameObject* CreateScreen(const std::string& name, int sortingOrder, engine::Color tint);

// A title ribbon at the top of a screen.
engine::GameObject* AddTitleRibbon(engine::GameObject* screen, const std::string& title);
