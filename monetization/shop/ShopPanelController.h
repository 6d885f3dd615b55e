#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class ScrollView;
class Text;
}  // namespace engine

// The shop: a popup with three tabs, gems (0: gem packs, bundles and an ad
// box), coins (1: coin packs, boxes, gems for coins and an ad box) and items
// (2: the daily supplies and the item shop); the gems tab scrolls and opens
// on the day's pack strip. It shows the player's gems, coins and energy
// (where earned currency flies while it is open) and the time to midnight. Closing it without a
// purchase may offer the relax corner.
class ShopPanelController : public engine::Component,
                            public SceneInstance<ShopPanelController>,
                            public IMessageHandle {
public:
    static constexpr const char* kRelaxOpenKey = "relax_open_timestamp";
    static constexpr double kRelaxGapSeconds = 1800;
    static constexpr int kTabCount = 3;

    engine::Ref<engine::GameObject> DailySupplies0, DailySupplies1, DailySupplies2;
    engine::Ref<engine::GameObject> DailySupplies1_21, DailySupplies1_22;
    engine::Ref<engine::GameObject> DailySupplies2_21, DailySupplies2_22, DailySupplies2_23;
    engine::Ref<engine::ScrollView> verticalScrollbar;  // the gems tab's, set to the top there
    std::array<engine::Ref<engine::GameObject>, kTabCount> shopElements;
    std::array<engine::Ref<engine::GameObject>, kTabCount> tabOff, tabOn;
    std::array<engine::Ref<engine::GameObject>, 3> bundlePacks;
    std::vector<engine::Ref<engine::GameObject>> pigNotification;
    engine::Ref<engine::Text> rubyText, coinText, energyText;
    engine::Ref<engine::Text> txtDailyCountdown, txtDailyCountdown2;
    engine::Ref<engine::GameObject> tfCoin;
    engine::Ref<engine::GameObject> tfRuby;
    engine::Ref<engine::GameObject> tfEnergy;
    std::string focusRegion;
    bool actionAfterClose = true;
    engine::Ref<engine::GameObject> goUnlimitedEnery;
    engine::Ref<engine::Text> txtUnlimitedEneryTime;

    // Opens the shop on the tab named `focusRegion` ("CoinShop", "GemsShop",
    // "ItemsShop"; the gems tab for any other). Each opening is also recorded.
    static ShopPanelController* Spawn(const std::string& focusRegion);

    // "CoinShop", "GemsShop" or "ItemsShop" opens that tab; other names do nothing.
    void ChooseShopElement(const std::string& name);
    void OnTabClick(int ID);
    int CurrentTab() const { return currentTab_; }
    void SetActionAfterClose(bool action) { actionAfterClose = action; }
    void Handle(const Message& message) override;
    void UpdateTextResource();
    // The free daily offer's marks show while it is still to claim today.
    void CheckPigNotification();
    // The daily supplies and bundle variant of the player's level.
    void SetUpDailySupplies();
    void SetDailySupplies(int index);
    // 1, 2, 3 show the states of variant 2; 0 hides them all.
    void SetDailySupplies2(int index);
    void SetBundlePack(int index);
    void OnClickClose();
    // Offers the relax corner when the shop closes without a purchase, at
    // most once in kRelaxGapSeconds.
    void ClosePanel();

protected:
    void Awake() override { TakeInstancePlace(); }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    engine::Routine CountDown();

    int currentTab_ = -1;
    bool closing_ = false;
    bool subscribed_ = false;
};
