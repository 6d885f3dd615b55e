/*
 * Builds sprites by name from painting recipes, giving null for an unknown name, and registers an
 * atlas generator only while its address yields no atlas.
 */
#include "engine/PaintedAtlas.h"

namespace engine::painting {

std::shared_ptr<Sprite> FromRecipes(const Recipes& recipes, const std::string& name) {
    auto it = recipes.find(name);
    if (it == recipes.end()) return nullptr;
    return PaintedSprite(name, it->second.width, it->second.height, it->second.paint);
}

void RegisterOnce(const std::string& address, SpriteAtlas::Generator generator) {
    if (!SpriteAtlases::Get(address)) SpriteAtlases::Register(address, std::move(generator));
}

}  // namespace engine::painting
