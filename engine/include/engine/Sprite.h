#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

// Nine-slice borders in pixels: the parts of a sprite that keep their size
// when it is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture: a region of a texture, with nine-slice borders and its size in
// world units (pixels / pixelsPerUnit) when drawn outside a canvas.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect region;  // pixels of the texture, from its top-left corner
    SpriteBorder border;
    float pixelsPerUnit = 100;

    Vec2 size() const { return region.size(); }
    static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<const Texture> texture,
                                         SpriteBorder border = {});
};

// A named set of sprites. Sprites are made by the atlas's generator the first
// time they are asked for and kept; a name the generator does not know gives
// no sprite.
class SpriteAtlas {
public:
    using Generator = std::function<std::shared_ptr<Sprite>(const std::string& name)>;
    SpriteAtlas(std::string name, Generator generator);

    const std::string& name() const { return name_; }
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName);

private:
    std::string name_;
    Generator generator_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

// The atlases of the game by address. The generated "UI" atlas (panels,
// buttons and frames) is always there; others are registered by the code that
// makes them. Main thread only.
class SpriteAtlases {
public:
    static void Register(const std::string& address, SpriteAtlas::Generator generator);
    // The atlas at once, or null for an unknown address.
    static std::shared_ptr<SpriteAtlas> Get(const std::string& address);
    // The atlas on a later frame (as an asset load would), failing for an
    // unknown address. Completes at once when no application runs.
    static std::shared_ptr<AsyncResult<std::shared_ptr<SpriteAtlas>>> LoadAsync(
        const std::string& address);
    // A sprite of an atlas, or null.
    static std::shared_ptr<Sprite> Find(const std::string& address, const std::string& spriteName);
};

}  // namespace engine
