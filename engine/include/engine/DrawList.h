#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

// A corner of a triangle on screen: logical pixels from the top-left corner
// (y downwards), a colour that multiplies the texture, and a texture position
// from 0 to 1.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Triangles that share one texture (none: plain colour).
struct DrawBatch {
    std::shared_ptr<const Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

enum class DrawLayer { World, Canvas };
enum class DrawKind { Image, Text, Shape, Particles };

// What one drawable put on screen in a frame, in drawing order.
struct DrawCommand {
    DrawKind kind = DrawKind::Image;
    DrawLayer layer = DrawLayer::Canvas;
    std::string object;  // the drawable's object
    std::string detail;  // the sprite's name, the text without tags, the shape
    Rect bounds;         // on screen
    Color color;         // the drawable's colour, alpha included
    int sortingOrder = 0;
    bool grayscale = false;
    std::optional<Rect> clip;  // on screen
    std::vector<DrawBatch> batches;
};

// One frame's picture: what a back end draws, and what tests read.
struct DrawList {
    Vec2 size{1080, 1920};  // the logical screen
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;

    // The first command of the object of that name, or null.
    const DrawCommand* Find(std::string_view object) const;
    std::vector<std::string> Objects() const;
};

}  // namespace engine
