/*
 * Checks the two popups that spend gems: the exchange into coins with its slider, and the energy
 * purchase with its rising price. The tests set balance, level, tutorials and prefs before they
 * spawn a popup, since these decide what it shows and where closing it leads. They then call the
 * click handlers and read balances, labels and the number of recorded shop openings.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/PlayerPrefController.h"
#include "core/ToolHelper.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "platform/Permissions.h"
#include "progression/BuyEnergyController.h"
#include "progression/CashExchangeController.h"

using testing_support::RecordedCalls;

namespace {

// An unset reference counts as hidden, so a check that a widget is shown fails on a missing one
// instead of crashing.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

TEST_F(HudFixture, TheExchangeSlidesFromOneGemToAThousandAndResetsAfterEachExchange) {
    // With 2500 gems the range is capped at 1000, and the 1500 left after the exchange still reach
    // the cap, so MaxGem reads 1000 both times.
    data().SetGem(2500);
    CashExchangeController* popup = CashExchangeController::Spawn();
    w.Frame();
    EXPECT_EQ(popup->MaxGem, 1000);
    EXPECT_EQ(popup->txtGem->text, "1");
    // One gem buys 25 coins, hence 25000 at the full end of the slider.
    EXPECT_EQ(popup->txtCash->text, "25");
    EXPECT_TRUE(Shown(popup->BtnConvert));
    popup->Slider->SetValue(0);
    EXPECT_EQ(popup->CurrentGem, 1) << "the low end is one gem";
    popup->Slider->SetValue(1);
    EXPECT_EQ(popup->txtCash->text, "25000");
    popup->OnBtnExchangeClick();
    EXPECT_EQ(data().Gem(), 1500);
    EXPECT_EQ(data().Gold(), 100 + 25000);
    EXPECT_EQ(popup->MaxGem, 1000);
    EXPECT_EQ(popup->CurrentGem, 1);
}

TEST_F(HudFixture, WithoutGemsTheExchangeIsGreyedAndItsSliderLocked) {
    data().SetGem(0);
    CashExchangeController* popup = CashExchangeController::Spawn();
    w.Frame();
    EXPECT_TRUE(Shown(popup->BtnConvertGray));
    EXPECT_FALSE(Shown(popup->BtnConvert));
    EXPECT_FLOAT_EQ(popup->Slider->value(), 1);
    EXPECT_FALSE(popup->Slider->interactable);
    // Calls the handler directly although its button is hidden, so the handler itself must refuse
    // an exchange without gems.
    popup->OnBtnExchangeClick();
    EXPECT_EQ(data().Gem(), 0);
    EXPECT_EQ(data().Gold(), 100);
}

// --- energy for gems ---

TEST_F(HudFixture, TheEnergyPriceDoublesEachPurchaseUpTo320AndCostsAtLeastOneGem) {
    struct Case {
        float factor;
        std::vector<int> prices;
    };
    // The base price is 5 times the factor, cut to a whole number before the doubling: 1.5 gives
    // 7.5, then 7, and the second price is 14, not 15. The seventh price would be 7 * 64 = 448 and
    // stops at 320. A factor that cuts the base to 0 falls back to 5.
    const Case cases[] = {{1, {5, 10, 20, 40, 80, 160, 320, 320}},
                          {1.5f, {7, 14, 28, 56, 112, 224, 320}},
                          {0.1f, {5, 10, 20}}};  // trunc(0.5) would make energy free
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        data().MultiplierConfig.Start_Energy_Cost = c.factor;
        for (size_t bought = 0; bought < c.prices.size(); ++bought) {
            EXPECT_EQ(BuyEnergyController::CostOf(static_cast<int>(bought)), c.prices[bought]);
        }
    }
    EXPECT_EQ(BuyEnergyController::CostOf(1000), 320) << "no overflow however many";
}

TEST_F(HudFixture, BuyingEnergyWithExactlyThePriceAddsAHundredAndRaisesThePrice) {
    // Marks the popup's tutorial as done, so the popup opens in its ordinary form.
    record().Tutorials.push_back("FirstBuyEnergy");
    record().Level = 6;
    data().SetGem(5);
    BuyEnergyController* popup = BuyEnergyController::Spawn(true);
    w.Frame();
    EXPECT_EQ(popup->txtGem->text, "x5");
    popup->OnBtngemClick();
    // The second click must do nothing at all: no second purchase, and no way into the shop
    // although the gems are now at 0.
    popup->OnBtngemClick();
    EXPECT_EQ(data().Gem(), 0);
    // The record starts with 100 energy, and a single purchase adds 100.
    EXPECT_EQ(data().Energy(), 200);
    EXPECT_EQ(record().BuyEnergyByGem, 1);
    w.RunFor(1);
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 0u) << "a purchase runs no follow-up";

    BuyEnergyController* again = BuyEnergyController::Spawn(true);
    w.Frame();
    EXPECT_EQ(again->txtGem->text, "x10");
    data().SetGem(9);
    again->OnBtngemClick();
    EXPECT_EQ(data().Energy(), 200) << "one gem short buys nothing";
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 1u) << "the gem shop opens instead";
}

TEST_F(HudFixture, ClosingTheEnergyPopupOffersThePromptBelowLevelFiveElseTheGemShop) {
    record().Tutorials.push_back("FirstBuyEnergy");
    record().Level = 4;
    platform::Permissions::Reset();
    engine::Prefs().SetInt("permission_notification", 0);
    // Puts the last suggestion 50000 s back, so that it does not count as recent and hold the
    // prompt back.
    PlayerPrefController::SetSuggestNotiTimeStamp(
        static_cast<float>(ToolHelper::ConvertToUnixTimeNow() - 50000));
    BuyEnergyController::Spawn(true)->OnHide();
    EXPECT_EQ(testing_support::PermissionPrompts().size(), 1u);
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 0u);

    engine::Prefs().SetInt("permission_notification", 1);  // the prompt declines itself
    record().Level = 5;
    BuyEnergyController::Spawn(true)->OnHide();
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 1u);
}

TEST_F(HudFixture, TheFirstEnergyPopupShowsItsTutorialAndItsCloseLeadsNowhere) {
    // Above level five an ordinary close would open the gem shop. The tutorial is not in the
    // record here, so the missing shop call comes from the tutorial alone.
    record().Level = 6;
    BuyEnergyController* popup = BuyEnergyController::Spawn(true);
    w.Frame();
    EXPECT_TRUE(popup->isTutorial);
    popup->OnHide();
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 0u);
}
