/*
 * Start records the children of the content and, at the same index, how far the panel travels for
 * each. MoveToObject picks an index and raises the flag, and Update then moves the panel a share
 * of the way each frame until it is close. Both lists must stay in step, and children added after
 * Start are not known to it.
 */
#include "core/presentation/ScrollSnapController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace {

constexpr float kEntryOffset = 250;  // where an entry rests, from the list's first
constexpr float kSlideRate = 2.5f;   // of the way left, per second
constexpr float kCloseEnough = 20;

float AnchoredX(engine::GameObject* entry) {
    auto* rect = entry ? entry->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition().x : 0;
}

}  // namespace

void ScrollSnapController::Start() {
    gOs.clear();
    goDistance.clear();
    if (!content) return;
    for (auto& child : content->gameObject().children()) gOs.emplace_back(child.get());
    for (size_t i = 0; i < gOs.size(); ++i) {
        // With the first entry at 100 and another at 900, the distance is 900 - 100 - 250 = 550,
        // and the panel slides to -550.
        float offset = AnchoredX(gOs[i].Get()) - AnchoredX(gOs[0].Get()) - kEntryOffset;
        goDistance.push_back(i == 0 ? 0 : static_cast<int>(std::fabs(offset)));
    }
}

void ScrollSnapController::MoveToObject(const std::string& name) {
    for (size_t i = 0; i < gOs.size(); ++i) {
        if (gOs[i] && gOs[i]->name() == name) {
            minGoNum = static_cast<int>(i);
            break;
        }
    }
    ForceToMove = true;
}

void ScrollSnapController::Update() {
    if (!ForceToMove) return;
    engine::RectTransform* moving = panel.Get();
    // A missing panel or an index without a distance, as in an empty list, drops the request.
    if (!moving || minGoNum < 0 || minGoNum >= static_cast<int>(goDistance.size())) {
        ForceToMove = false;
        return;
    }
    float target = static_cast<float>(-goDistance[minGoNum]);
    engine::Vec2 at = moving->anchoredPosition();
    // At 60 frames a second the share is about 0.04. The clamp makes a frame longer than 0.4 s
    // land on the target instead of passing it.
    float share =
        std::clamp(static_cast<float>(engine::Time::deltaTime()) * kSlideRate, 0.0f, 1.0f);
    at.x += (target - at.x) * share;
    moving->SetAnchoredPosition(at);
    // The steps shrink as the panel nears, so the slide ends within 20 units of the target.
    if (std::fabs(target - at.x) < kCloseEnough) ForceToMove = false;
}
