#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A horizontal list that slides its panel to bring a named entry into place.
// On the list's own object, a drag of the list stops a slide under way.
class ScrollSnapController : public engine::Component, public engine::IBeginDragHandler {
public:
    engine::Ref<engine::RectTransform> panel;    // what slides
    engine::Ref<engine::RectTransform> content;  // the entries' parent
    std::vector<engine::Ref<engine::GameObject>> gOs;
    std::vector<int> goDistance;  // how far the panel slides for each entry
    int minGoNum = 0;             // the entry to slide to
    bool ForceToMove = false;     // a slide is under way

    // Slides to the first entry of that name (to the last target when none
    // has it).
    void MoveToObject(const std::string& name);
    void StarDrag() { ForceToMove = false; }

    void OnBeginDrag(engine::PointerEventData&) override { StarDrag(); }

protected:
    void Start() override;
    void Update() override;
};
