#pragma once

namespace app {

class ScriptCommands;

// Adds the script command `ads`, which drives the ad mediation stand-in and
// the ad buttons of the game:
//   ads fill rewarded|interstitial|banner|app-open on|off
//   ads next FORMAT watch|close|fail|repeat|hold   (what the next show does)
//   ads click                                      (the ad shown, else the banner)
//   ads revenue USD                                (revenue of later impressions)
//   ads init fail                                  (the mediation's start fails)
//   ads watch PLACEMENT   (an ad button of that placement: logs "ads watch
//                          PLACEMENT: earned", ": closed" or ": refused: quota",
//                          "cooldown" or "not ready")
void RegisterAdsCommand(ScriptCommands& commands);

}  // namespace app
