#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Painter.h"
#include "engine/Sprite.h"

// What the modules that paint an atlas of their own share: the drawing names
// they paint with, a table of fixed-size pictures and registering the atlas
// the first time one of its sprites is wanted.
namespace engine::painting {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Sdf;
using engine::Vec2;
namespace sdf = engine::sdf;

inline constexpr float kPi = 3.14159265f;

// A picture of a fixed size and the function that paints it.
struct Recipe {
    int width, height;
    void (*paint)(Painter&);
};
using Recipes = std::map<std::string, Recipe>;

// The sprite `name` painted from its recipe, or null when `recipes` has none.
std::shared_ptr<Sprite> FromRecipes(const Recipes& recipes, const std::string& name);

// Registers the atlas at `address`, its sprites made by `generator`, unless
// it is registered already (a second registration would drop the sprites
// painted so far).
void RegisterOnce(const std::string& address, SpriteAtlas::Generator generator);

}  // namespace engine::painting
