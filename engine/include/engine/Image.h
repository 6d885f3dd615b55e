#pragma once

#include <memory>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) over the
// object's rectangle: whole, nine-sliced, or partly filled (a loading bar, a
// recharge clock). The sprite is tinted by `color`, alpha included.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom,
    // 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;

    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    DrawKind kind() const override { return DrawKind::Image; }
    void WriteDetail(std::string& out) const override {
        out.assign(sprite ? std::string_view(sprite->name) : std::string_view());
    }
    void Populate(DrawContext& context) const override;

private:
    void PopulateFilled(DrawContext& context, Rect local, Rect uv) const;
};

// Adds an image of the named sprite of an atlas (none when the atlas has no
// such sprite) to an object.
Image* AddImage(GameObject* object, const std::string& atlas, const std::string& sprite,
                Image::Type type = Image::Type::Simple);

}  // namespace engine
