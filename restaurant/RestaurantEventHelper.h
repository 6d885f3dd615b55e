#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

inline constexpr const char* kRiversideName = "Riverside";

// Marks the dice event's festival riverside in the restaurant scene.
class RestaurantEventHelper : public engine::Component {};

// Where the camera frames each dice zone's plot of the riverside, in zone
// order; empty while no riverside is built.
std::vector<engine::Vec2> EventZoneFocusPoints();
