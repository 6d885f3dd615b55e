#pragma once

namespace app {

class ScriptCommands;

// Adds the script commands that drive the store stand-in and open pack panels:
//   store next success|cancel|pending|fail REASON   (what the next purchase does)
//   store approve      (the oldest pending payment completes)
//   store redeliver    (the last completed transaction is reported again)
//   store restore      (every unconfirmed transaction is reported again)
//   open-panel pack PRODUCT_ID
void RegisterStoreCommands(ScriptCommands& commands);

}  // namespace app
