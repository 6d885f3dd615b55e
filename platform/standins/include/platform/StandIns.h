#pragma once

namespace platform {

// Puts every outside-service stand-in back to its first state (no scripted
// outcomes, nothing recorded), as at the start of a fresh process.
void ResetStandIns();

}  // namespace platform
