#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Rect.h"

// Hands the canvas on its object to the main camera whenever it is enabled:
// the camera draws the canvas among the world's visuals (at `sortingOrder`
// in `sortingLayerName` when `shouldOverrideSorting`, else at the canvas's
// own).
class CanvasCameraAssign : public engine::Component {
public:
    bool shouldOverrideSorting = false;
    std::string sortingLayerName{"Default"};
    int sortingOrder = 1;
    float planeDistance = 7;

protected:
    void OnEnable() override;
};

// Makes the camera on its object follow the restaurant's character from the
// start, the view kept inside the room the character stands in (one of
// `rooms`, world rectangles), so the follow never shows the space between
// rooms. Nothing happens without a camera or a character. A camera move of
// CameraFurnitureFocus ends the follow.
class CharacterVirtualCameraAssign : public engine::Component {
public:
    static constexpr float kFollowSmoothTime = 0.4f;

    std::vector<engine::Rect> rooms;

    // The room holding `point`, or null.
    const engine::Rect* RoomAt(engine::Vec2 point) const;

protected:
    void Start() override;
    void Update() override;
};
