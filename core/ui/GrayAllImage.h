#pragma once

#include "engine/Component.h"

// Greys every image of its object's subtree (itself and hidden parts
// included) and gives them their own look back.
class GrayAllImage : public engine::Component {
public:
    static constexpr int kGray = 1;
    static constexpr int kNormal = -991;

    int Status = kNormal;

    // Nothing when already grey.
    void DoGray();
    void UndoGray();

private:
    void SetGray(bool gray);
};
