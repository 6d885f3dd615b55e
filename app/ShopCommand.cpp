/*
 * Backs the shop forms of open-panel in three steps: IsShopPanel claims the name,
 * ValidateShopPanel checks the words after it, and OpenShopPanel spawns the matching panel. In all
 * argument lists the first word is the panel name, so a list must never be empty. Only "shop"
 * takes a further word, the tab.
 */
#include "ShopCommand.h"

#include "engine/Log.h"
#include "monetization/offers/RelaxCornerController.h"
#include "monetization/shop/RemoveAds.h"
#include "monetization/shop/ShopPanelController.h"

namespace app {

namespace {

constexpr const char* kSinglePanels[] = {"relax-corner", "remove-ads", "remove-ads-popup",
                                         "remove-ads-timer", "before-ads"};

}  // namespace

bool IsShopPanel(const std::string& name) {
    if (name == "shop") return true;
    // This list and the branches of OpenShopPanel have to agree: a name added here without a
    // branch there passes the check and then fails to open.
    for (const char* panel : kSinglePanels) {
        if (name == panel) return true;
    }
    return false;
}

bool ValidateShopPanel(const std::vector<std::string>& args, std::string& error) {
    if (args.size() == 1) return true;
    if (args[0] == "shop" &&
        (args[1] == "GemsShop" || args[1] == "CoinShop" || args[1] == "ItemsShop")) {
        return true;
    }
    // For example, "remove-ads now" is answered with "open-panel remove-ads takes no argument",
    // while "shop Foo" gets the list of tabs.
    error = args[0] == "shop"
                ? "expected open-panel shop [GemsShop|CoinShop|ItemsShop], not '" + args[1] + "'"
                : "open-panel " + args[0] + " takes no argument";
    return false;
}

bool OpenShopPanel(const std::vector<std::string>& args, std::string& error) {
    const std::string& name = args[0];
    bool opened = false;
    if (name == "shop") {
        opened = ShopPanelController::Spawn(args.size() > 1 ? args[1] : "") != nullptr;
    } else if (name == "relax-corner") {
        opened = RelaxCornerController::Spawn() != nullptr;
    } else if (name == "remove-ads") {
        opened = RemoveAdsPanel::Spawn() != nullptr;
    } else if (name == "remove-ads-popup") {
        opened = RemoveAdsPopup::Spawn() != nullptr;
    } else if (name == "remove-ads-timer") {
        opened = RemoveAdsTimerPanel::Spawn(
                     [] { engine::log::Info("open-panel remove-ads-timer: closed"); }) != nullptr;
    } else if (name == "before-ads") {
        opened = BeforeAdsPanelController::Spawn(
                     [] { engine::log::Info("open-panel before-ads: interstitial"); },
                     [] { engine::log::Info("open-panel before-ads: rewarded"); }) != nullptr;
    }
    // A null from Spawn and a name that matched no branch both leave opened false and end in this
    // message.
    if (!opened) error = "the " + name + " panel could not open";
    return opened;
}

}  // namespace app
