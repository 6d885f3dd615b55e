#pragma once

namespace engine {
class World;
}

// Registers every scene of the game under its name (core/SceneNames.h): the
// first scene with the managers and the loading screen, the restaurant, the
// board, the dice-board event, the curtain scene and the restart scene.
void RegisterGameScenes(engine::World& world);
