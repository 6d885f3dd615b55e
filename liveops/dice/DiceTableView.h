#pragma once

#include <string>
#include <vector>

#include "engine/Graphic.h"

class DiceController;

// Draws the dice world through the dice camera: the tray's felt and rim, a
// soft shadow under each die that shrinks and fades as it rises, and each
// shown die as its visible faces, farthest first, lit from above.
class DiceTableView : public engine::Graphic {
public:
    // A face of a die as drawn: the die's roller order, the face number and
    // its corners on the view (bottom-left, bottom-right, top-right, top-left).
    struct DrawnFace {
        int die = 0;
        int face = 0;
        engine::Vec2 corners[4];
        float dieDepth = 0;  // the die's centre from the eye
        float depth = 0;     // the face's centre from the eye
        float light = 1;
    };

    DiceController* dice = nullptr;

    // The faces of the shown dice that face the camera: the farther die
    // first, and each die's faces farthest first.
    std::vector<DrawnFace> VisibleFaces() const;

    engine::DrawKind kind() const override { return engine::DrawKind::Shape; }
    // "dice" and the drawn faces, die by die: "dice 2,3,4 | 5,1,4".
    void WriteDetail(std::string& out) const override;
    void Populate(engine::DrawContext& context) const override;

private:
    void PopulateTray(engine::DrawContext& context, bool nearSide) const;
    void PopulateShadows(engine::DrawContext& context) const;
};
