#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Message.h"
#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class PackController;
struct PackTimer;

// A level progress pack: the level from which it opens, its product.
struct ProgressPackEntry {
    int level = 0;
    std::string productId;
};

// The icon and opener of the time-limited pack offers, and the one place
// that decides which runs: the starter packs from level 4 until one is
// bought, then the level progress packs of "config/ProgressPackConfig", the
// inventory packs when the inventory is full, and the mini cards other
// panels place. Each screen has its copy: the one of a scene that replaces
// another takes the place, a second one in the same screen removes itself.
class StarterPackIcon : public engine::Component,
                        public IMessageHandle,
                        public SceneInstance<StarterPackIcon> {
public:
    static constexpr const char* SHOULD_OPEN_STARTER = "should_open_starter";

    const std::array<std::string, 2> packIds{"halvex.tarnvale.starter1",
                                             "halvex.tarnvale.starter2"};
    // The panels it opens, by product id: the starter packs by index, the
    // progress packs by number, the inventory packs in order.
    std::vector<std::string> starterPackTemplates{packIds.begin(), packIds.end()};
    std::vector<std::string> progressPackTemplates{
        "halvex.tarnvale.progress1", "halvex.tarnvale.progress2", "halvex.tarnvale.progress3"};
    std::vector<std::string> inventoryPackTemplates{
        "halvex.tarnvale.inventory1", "halvex.tarnvale.inventory2", "halvex.tarnvale.inventory3",
        "halvex.tarnvale.inventory4"};
    std::array<int, 2> saleValues{75, 90};
    engine::Ref<engine::Text> saleText;
    engine::Ref<engine::Text> coundownText;
    engine::Ref<engine::GameObject> StarterpackBtn;
    engine::Ref<engine::GameObject> ClockCountDown;
    std::vector<engine::Ref<engine::GameObject>> ProgressBtn;
    engine::Ref<engine::GameObject> goBtnPackMenu;
    float packLifeTime = 0;  // seconds left of the running offer
    bool isInMergePlay = false;
    bool hasPackActive = true;

    // The icon under `parent`: the starter pack button ("StarterPackIcon")
    // with its sale label and clock, and one button per progress pack
    // ("ProgressPack_" + number). The board screen's copy (`isInMergePlay`)
    // shows nothing and only opens the offers.
    static StarterPackIcon* Spawn(engine::GameObject* parent, bool isInMergePlay);

    // A starter pack is on offer: neither is bought and the player's level
    // is above 3.
    bool IsStarterPackActive() const;
    // A starter pack or a level progress pack is on offer.
    bool IsPackActive() const;
    // 0 while the first starter pack's window runs, else 1.
    int GetActivePack() const;
    // The seconds left of starter pack `index`; 0 (logged) when it has no
    // window.
    double StarterSecondsLeft(int index) const;

    void Handle(const Message& message) override;
    void SetIconActive(bool active);
    void SetClockStarterPack();
    // Opens, runs or ends the level progress packs.
    void SetProgressPack();

    // Opens the offer on show; `callbackWhenClose`, when given, runs when it
    // closes.
    void OnClick(std::function<void()> callbackWhenClose);
    void OnClickOpen() { OnClick({}); }
    void OnBtnProgressPackClick(int packNo);
    // Places a small version of the offer under `parent`; false when it
    // placed none.
    bool SpwanMiniPack(engine::GameObject* parent);
    // Opens the inventory pack offer when its cooldown has passed.
    void SpawnInventoryPack();
    void SpawnItemPack(const std::string&) {}
    // Once per run, after a short delay, opens the starter pack by itself;
    // its close shows the live-ops event popups.
    void CheckOpenPanelStater();

    // The readable entries of "config/ProgressPackConfig" in order; an entry
    // whose level is no whole number is skipped (logged).
    static std::vector<ProgressPackEntry> ReadProgressPacks();
    // Whether the product is one of the level progress packs (read at each
    // call).
    static bool IsBuyProgressPack(const std::string& productId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine CountDown();
    engine::Routine OpenStarterLater();
    // Opens the panel of `productId` from `templates`; null (logged) when it
    // is missing.
    PackController* OpenPanel(const std::vector<std::string>& templates, int index,
                              std::optional<PackTimer> timer);
    void ShowOffer();
};
