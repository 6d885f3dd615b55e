#pragma once

// The content of the board scene "Merge": its screen with the tray of the
// main board, the board and its screen state, the scene's UI hub with the
// item info bar, and the registry of the board's templates. The board fills
// itself from the save record once the screen state is entered.
void BuildBoardScene();
