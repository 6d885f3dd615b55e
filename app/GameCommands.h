#pragma once

namespace app {

// Adds the game's own script commands: `open-message-panel TEXT...` opens a
// message popup showing the words of TEXT; in builds with the developer
// tools, `tester on|off` makes the installation a tester's or not, as the
// backend's answer would.
void RegisterGameCommands();

}  // namespace app
