#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Event.h"
#include "engine/Screen.h"

namespace engine {

class Transform;
struct Sprite;

// What an object's subtree inherits while it is drawn and touched: faded,
// greyed, clipped, or not catching touches.
struct DrawState {
    float alpha = 1;
    bool grayscale = false;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // on screen
};

// A component that changes how its object's subtree is drawn and touched
// (a CanvasGroup, a mask, a disabled button).
class DrawModifier {
public:
    virtual ~DrawModifier() = default;
    virtual void ModifyDraw(DrawState& state, const ScreenMapping& mapping) const = 0;
};

// What a drawable writes its triangles through: its object's space mapped to
// the screen, the inherited fading, and the command being filled.
class DrawContext {
public:
    // Writes the command's batches afresh, reusing the buffers of the ones
    // it held; the batches left unused go when the context does.
    DrawContext(DrawCommand& command, const Transform& transform, const ScreenMapping& mapping,
                float alpha);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    Vec2 ToScreen(Vec2 local) const;
    // Screen pixels per unit of the object's space (for text and masks).
    float PixelScale() const;
    Color Tint(Color c) const { return c.WithAlpha(c.a * alpha_); }
    bool inCanvas() const { return command_.layer == DrawLayer::Canvas; }
    // Local units per pixel of a sprite: 1 in a canvas, 1 / pixelsPerUnit in the world.
    float UnitsPerSpritePixel(const Sprite& sprite) const;

    // A quad with corners in the object's space (bottom-left, bottom-right,
    // top-right, top-left) and their texture positions and colours.
    void Quad(const std::shared_ptr<const Texture>& texture, const Vec2 corners[4],
              const Vec2 uvs[4], const Color colors[4]);
    // An upright rectangle with a texture region (0..1, from the top-left).
    void Quad(const std::shared_ptr<const Texture>& texture, Rect local, Rect uv, Color color);
    // A convex polygon fanned from its first point.
    void Fan(const std::shared_ptr<const Texture>& texture, std::span<const Vec2> local,
             std::span<const Vec2> uvs, Color color);

private:
    DrawBatch& BatchFor(const std::shared_ptr<const Texture>& texture);

    DrawCommand& command_;
    const Transform& transform_;
    const ScreenMapping& mapping_;
    float alpha_;
    size_t used_ = 0;  // batches written
};

// Base of the drawables: images, shapes, text and particles. Inside a canvas
// they draw in the hierarchy's order (children over parents, later siblings
// over earlier ones), raised by `sortingOrder`; in the world they are ordered
// by `sortingOrder`, then by the camera's sort axis, then the hierarchy.
// Their rectangle is their RectTransform's, or `size` centred on the object.
// Each drawn frame tells them whether they showed on the screen.
class Graphic : public Component {
public:
    Color color = Color::White();
    int sortingOrder = 0;
    // Inside a canvas: catches touches (objects behind it get none).
    bool raycastTarget = true;
    bool grayscale = false;
    Vec2 size{100, 100};

    Rect LocalRect() const;
    virtual DrawKind kind() const = 0;
    // Writes what the draw list names the drawable by (a sprite's name, a
    // text) over `out`, whose memory the draw list keeps from frame to frame.
    virtual void WriteDetail(std::string& out) const { out.clear(); }
    virtual void Populate(DrawContext& context) const = 0;

    // Drew something on the screen in the last frame drawn.
    bool isVisible() const { return visible_; }
    // Raised with true when it comes onto the screen, false when it leaves
    // it (moved off, hidden, switched off or faded out).
    Event<bool> visibilityChanged;

private:
    friend class Presentation;
    bool visible_ = false;
};

}  // namespace engine
