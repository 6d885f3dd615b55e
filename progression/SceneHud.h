#pragma once

namespace engine {
class GameObject;
}
class ResourceHelper;

// The HUD of the restaurant screen over `screen`: the top bar, the UI hub
// (whose fly-ins of queued items head for `playButton`) with its toast, and
// the amount tables the rewards read, which it returns.
ResourceHelper& AddRestaurantHud(engine::GameObject* screen, engine::GameObject* playButton);
