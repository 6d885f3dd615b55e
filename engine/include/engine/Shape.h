#pragma once

#include <optional>

#include "engine/Graphic.h"

namespace engine {

// A filled rectangle (plain, rounded, or an ellipse) over the object's
// rectangle, with an optional top-to-bottom gradient and outline. Corners
// and outlines are anti-aliased at any size.
class Shape : public Graphic {
public:
    enum class Kind { Rectangle, RoundedRectangle, Ellipse };

    Kind shape = Kind::RoundedRectangle;
    float cornerRadius = 24;              // local units
    std::optional<Color> gradientBottom;  // `color` at the top, this at the bottom
    float outlineWidth = 0;               // local units; 0: none
    Color outlineColor = Color::Black();

    DrawKind kind() const override { return DrawKind::Shape; }
    void WriteDetail(std::string& out) const override;
    void Populate(DrawContext& context) const override;
};

}  // namespace engine
