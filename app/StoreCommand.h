#pragma once

#include <string>
#include <vector>

namespace app {

class ScriptCommands;

// Adds the script commands that drive the store stand-in:
//   store next success|cancel|pending|fail REASON   (what the next purchase does)
//   store approve      (the oldest pending payment completes)
//   store redeliver    (the last completed transaction is reported again)
//   store restore      (every unconfirmed transaction is reported again)
void RegisterStoreCommands(ScriptCommands& commands);

// The "pack PRODUCT_ID" form of open-panel: its check and its run.
bool ValidatePackPanel(const std::vector<std::string>& args, std::string& error);
bool OpenPackPanel(const std::string& productId, std::string& error);

// The offer panels of open-panel: "free-gift", "daily-pack", "offer" (the
// running timed pack offer) and "inventory-pack".
bool IsOfferPanel(const std::string& name);
bool OpenOfferPanel(const std::string& name, std::string& error);

}  // namespace app
