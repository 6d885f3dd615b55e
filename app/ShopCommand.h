#pragma once

#include <string>
#include <vector>

namespace app {

// The shop's forms of open-panel: "shop [GemsShop|CoinShop|ItemsShop]" (the
// gems tab without one, as the top bar's shop button opens it),
// "relax-corner", "remove-ads", "remove-ads-popup", "remove-ads-timer" and
// "before-ads" (the last two log how they ended).
bool IsShopPanel(const std::string& name);
bool ValidateShopPanel(const std::vector<std::string>& args, std::string& error);
bool OpenShopPanel(const std::vector<std::string>& args, std::string& error);

}  // namespace app
