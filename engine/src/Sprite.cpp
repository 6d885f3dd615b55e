/*
 * Keeps one table of sprite atlases by address for the whole process; an atlas makes a sprite
 * through its generator when a name is first asked for and then serves the cached one. Find goes
 * from address to atlas to sprite and gives null if either step finds nothing. LoadAsync does the
 * same address lookup but hands the outcome over through an AsyncResult.
 */
#include "engine/Sprite.h"

#include "engine/Application.h"
#include "engine/GeneratedArt.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<SpriteAtlas>>& Registry() {
    // Built on the first call, so the UI atlas is in place before a lookup or a registration
    // touches the table.
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases = [] {
        std::map<std::string, std::shared_ptr<SpriteAtlas>> built;
        built[art::kUiAtlas] = std::make_shared<SpriteAtlas>(art::kUiAtlas, art::MakeUiSprite);
        return built;
    }();
    return atlases;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<const Texture> texture,
                                      SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Reads the size before the move below empties `texture`, which must not be null.
    sprite->region = {0, 0, static_cast<float>(texture->width()),
                      static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

SpriteAtlas::SpriteAtlas(std::string name, Generator generator)
    : name_(std::move(name)), generator_(std::move(generator)) {}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return it->second;
    auto sprite = generator_ ? generator_(spriteName) : nullptr;
    // A null sprite is stored too, so a name the generator refused is not asked for again.
    sprites_[spriteName] = sprite;
    return sprite;
}

void SpriteAtlases::Register(const std::string& address, SpriteAtlas::Generator generator) {
    Registry()[address] = std::make_shared<SpriteAtlas>(address, std::move(generator));
}

std::shared_ptr<SpriteAtlas> SpriteAtlases::Get(const std::string& address) {
    auto& registry = Registry();
    auto it = registry.find(address);
    return it == registry.end() ? nullptr : it->second;
}

std::shared_ptr<AsyncResult<std::shared_ptr<SpriteAtlas>>> SpriteAtlases::LoadAsync(
    const std::string& address) {
    auto result = std::make_shared<AsyncResult<std::shared_ptr<SpriteAtlas>>>();
    // Looks the address up when it runs, not when LoadAsync is called, so an atlas registered in
    // between is found.
    auto deliver = [result, address] {
        if (auto atlas = Get(address)) {
            result->Resolve(atlas);
        } else {
            result->Fail("no sprite atlas at '" + address + "'");
        }
    };
    if (Application* app = Application::Current()) {
        app->Post(deliver);
    } else {
        deliver();
    }
    return result;
}

std::shared_ptr<Sprite> SpriteAtlases::Find(const std::string& address,
                                            const std::string& spriteName) {
    auto atlas = Get(address);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace engine
