#pragma once

namespace app {

class ScriptCommands;

// Adds the script command that answers the next sign-in dialog:
//   signin facebook|google|apple ACCOUNT|cancel|fail TEXT
void RegisterSignInCommand(ScriptCommands& commands);

}  // namespace app
