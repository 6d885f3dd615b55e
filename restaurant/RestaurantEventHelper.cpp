/*
 * Lists the positions of the riverside's zone plots, but only when the active riverside carries a
 * RestaurantEventHelper.
 */
#include "restaurant/RestaurantEventHelper.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

std::vector<engine::Vec2> EventZoneFocusPoints() {
    std::vector<engine::Vec2> points;
    engine::GameObject* riverside = engine::App().world().FindActiveObject(kRiversideName);
    if (!riverside || !riverside->GetComponent<RestaurantEventHelper>()) return points;
    // Zone numbers must have no gaps: with EventZone_1 and EventZone_3, only the first is
    // returned.
    for (int zone = 1;; ++zone) {
        engine::GameObject* plot = riverside->Find("EventZone_" + std::to_string(zone));
        if (!plot) return points;
        points.push_back(plot->transform().Position());
    }
}
