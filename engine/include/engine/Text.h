#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label in DejaVu Sans, laid out in the object's rectangle: wrapped at its
// width (or on one line), aligned, with rich-text tags (<color=#RRGGBB>,
// <b>) unless `richText` is off, and an optional outline.
class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 40;  // local units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    float outlineWidth = 0;  // local units; 0: none
    Color outlineColor = Color::Black();

    std::string plainText() const;

    DrawKind kind() const override { return DrawKind::Text; }
    std::string Detail() const override { return plainText(); }
    void Populate(DrawContext& context) const override;

  private:
    std::vector<TextSpan> Spans() const;
};

}  // namespace engine
