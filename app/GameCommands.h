#pragma once

namespace app {

// Adds the game's own script commands: `open-message-panel TEXT...` opens a
// message popup showing the words of TEXT; `tap-cell X_Y` taps a cell of the
// board shown and `drag-cell X_Y X_Y [SECONDS]` drags from one cell to
// another (0.25 s unless told); `enter-dice-event` enters the dice event as
// its menu button does and `dice-state` logs one line of its play state
// ("dice-state zone=... step=..."); in builds with the developer tools,
// `tester on|off` makes the installation a tester's or not, as the backend's
// answer would.
void RegisterGameCommands();

}  // namespace app
