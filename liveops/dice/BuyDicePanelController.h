#pragma once

#include <array>
#include <string>

#include "core/Message.h"
#include "engine/Object.h"
#include "liveops/dice/DicePanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The dice event's popup that sells white dice for gems, a few times a zone;
// without the gems it leads to the game shop, and its play button to the
// board, where orders give dice.
class BuyDicePanelController : public DicePanel {
public:
    static constexpr int Cost = 120;      // gems, and white dice bought
    static constexpr int Limited = 3;     // purchases per zone
    static constexpr int kShopLevel = 5;  // the game shop opens from this level

    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtDice;
    engine::Ref<engine::Text> txtRemain;
    engine::Ref<engine::Text> txtCostRoll;
    // 0 the buy button, 1 its greyed stand-in once the zone's limit is reached.
    std::array<engine::Ref<engine::GameObject>, 2> goBtnsBuy;
    int costRollWhite = 10;  // white dice one throw takes

    // Opens the popup over the scene shown.
    static BuyDicePanelController* Spawn(int costRollWhite);

    void OnClickBuy();
    // The greyed button: the zone's purchases are used up.
    void OnClickSoldOut();
    void OnClickOpenShop(const std::string& focusRegion);
    void OnClickPlay();
    void Handle(const Message& message) override;

protected:
    void Start() override;

private:
    void ShowButtons();
    void ShowLabels();
};
