#pragma once

#include <functional>

// The dice event's end panel: the points the player made and the energy they
// bring.
class Event1001EndPanelController {
public:
    // Opens the panel for `point` points; `callBack` runs once it is closed.
    // Until the panel is built the opening is recorded and it counts as
    // closed at once.
    static void Spawn(int point, const std::function<void()>& callBack);
};
