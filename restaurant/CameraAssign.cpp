/*
 * Ties a canvas to the main camera, and the camera on a component's own object to the character,
 * refreshing the room bounds each frame from where the followed object stands.
 */
#include "restaurant/CameraAssign.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "restaurant/CharacterAI.h"

void CanvasCameraAssign::OnEnable() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->renderMode = engine::Canvas::RenderMode::Camera;
    // Read on each enable, so a canvas switched back on takes the camera that is main by then.
    canvas->worldCamera = engine::Camera::main();
    canvas->planeDistance = planeDistance;
    if (shouldOverrideSorting) {
        canvas->sortingLayerName = sortingLayerName;
        canvas->sortingOrder = sortingOrder;
    }
}

void CharacterVirtualCameraAssign::Start() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    CharacterAI* character = CharacterAI::Instance();
    if (!camera || !character) return;
    camera->followTarget = &character->gameObject();
    camera->followSmoothTime = kFollowSmoothTime;
    // Sets the first bounds at once, so the follow doesn't start without them.
    Update();
}

void CharacterVirtualCameraAssign::Update() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    engine::GameObject* target = camera->followTarget.Get();
    if (!target) return;
    // Outside every room the last bounds stay in force.
    if (const engine::Rect* room = RoomAt(target->transform().Position()))
        camera->followBounds = *room;
}

const engine::Rect* CharacterVirtualCameraAssign::RoomAt(engine::Vec2 point) const {
    for (const engine::Rect& room : rooms) {
        // Where rooms overlap, the earlier one wins. The pointer is valid until `rooms` changes.
        if (room.Contains(point)) return &room;
    }
    return nullptr;
}
