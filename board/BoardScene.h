#pragma once

namespace engine {
class GameObject;
}

// What the testers' tools add to the board screen, given by the code above
// the board that owns them: called with the screen while it is built, it
// returns the object the screen state shows to testers only (the cheat bar).
using BoardTesterTools = engine::GameObject* (*)(engine::GameObject* screen);

// The content of the board scene "Merge": its screen with the tray of the
// main board, the board and its screen state, the scene's UI hub with the
// item info bar, and the registry of the board's templates. The board fills
// itself from the save record once the screen state is entered.
void BuildBoardScene(BoardTesterTools addTesterTools = nullptr);
