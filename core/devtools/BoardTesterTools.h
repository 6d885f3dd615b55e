#pragma once

namespace engine {
class GameObject;
}

// The testers' tools of the board screen (BoardTesterTools): the cheat bar,
// hidden and returned for the screen state to show to testers, and the
// frame-rate label at the top right, which hides itself from others.
engine::GameObject* AddBoardTesterTools(engine::GameObject* screen);
