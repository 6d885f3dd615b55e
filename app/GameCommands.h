#pragma once

namespace app {

// Adds the game's own script commands: `open-message-panel TEXT...` opens a
// message popup showing the words of TEXT.
void RegisterGameCommands();

}  // namespace app
