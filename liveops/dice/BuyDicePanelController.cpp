/*
 * Builds and runs the popup that sells white dice for gems. Spawn lays out the window and wires
 * its buttons, and Start fills the texts and picks the price button to show. A purchase changes
 * the saved record, saves it, and then lets the dice fly to their counter; the data message sent
 * at the end of the flight is what redraws that counter. Cost is both the gem price and the number
 * of dice, and Limited caps the purchases counted in BuyDiceByGem.
 */
#include "liveops/dice/BuyDicePanelController.h"

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/DiceArt.h"
#include "monetization/shop/ShopPanelController.h"
#include "online/APIController.h"
#include "progression/UIController.h"

namespace {

using dice_ui::Picture;
using dice_ui::SavedEvent;
using dice_ui::Text;
using dice_ui::Ui;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{900, 1180};

// A brown pill with an icon and a number.
engine::Text* Counter(GameObject* parent, const std::string& name, Vec2 at, const char* atlas,
                      const std::string& icon) {
    GameObject* pill = Ui(name, parent, at, {300, 96});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)->color =
        dice_ui::kPill;
    Picture(pill, "Icon", atlas, icon, {-118, 0}, {100, 100});
    return AddLabel(Ui("Value", pill, {30, 2}, {220, 80}), "0", 50, Color::White(), dice_ui::kInk);
}

// A price button: the gem icon and "120".
engine::Button* PriceButton(GameObject* window, const std::string& name, const char* look) {
    // The button's own label stays empty because the price is a separate text beside the gem. Both
    // price buttons are built at the same spot, so ShowButtons has to keep exactly one of them
    // active.
    engine::Button* button = AddLabelledButton(window, name, "", look, {0, -150}, {440, 160});
    Picture(&button->gameObject(), "Gem", art::ItemIconAtlas(), "icon_Gem", {-80, 6}, {96, 96});
    AddLabel(Ui("Price", &button->gameObject(), {50, 6}, {200, 96}),
             std::to_string(BuyDicePanelController::Cost), 64, Color::White(), dice_ui::kInk);
    return button;
}

}  // namespace

BuyDicePanelController* BuyDicePanelController::Spawn(int costRollWhite) {
    dice_art::Register();
    PopupParts popup = CreatePopup("BuyDicePanel", kWindowSize, Text("txt_buy_dice", "More Dice"));
    auto* panel = popup.root->AddComponent<BuyDicePanelController>();
    panel->costRollWhite = costRollWhite;
    // The click handlers capture this reference and test it, so a click that arrives after the
    // panel is gone does nothing.
    engine::Ref<BuyDicePanelController> self = panel;
    GameObject* window = popup.window;
    popup.close->gameObject().SetName("BtnBuyDiceClose");
    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });

    panel->txtDice = Counter(window, "Dice", {-170, 400}, dice_art::kAtlas,
                             dice_art::Die(EEvent1001Dice::White, 5));
    panel->txtGem = Counter(window, "Gems", {170, 400}, art::ItemIconAtlas(), "icon_Gem");

    // A heap of white dice with the amount bought.
    GameObject* heap = Ui("Heap", window, {0, 170}, {420, 260});
    const Vec2 places[] = {{-110, -50}, {0, -60}, {110, -50}, {-55, 40}, {55, 40}};
    // The five dice use the values 1 to 5 and fan out evenly: the turn is (i - 2) * 9, so -18, -9,
    // 0, 9 and 18, with the middle one of the list upright.
    for (int i = 0; i < 5; ++i) {
        GameObject* die = Ui("Die" + std::to_string(i), heap, places[i], {130, 130});
        engine::AddImage(die, dice_art::kAtlas, dice_art::Die(EEvent1001Dice::White, 1 + i))
            ->raycastTarget = false;
        die->transform().localRotation = (i - 2) * 9.0f;
    }
    AddLabel(Ui("Amount", window, {0, 10}, {400, 90}), "x" + std::to_string(Cost), 70,
             dice_ui::kGold, dice_ui::kInk);

    engine::Button* buy = PriceButton(window, "BtnBuyDice", ui::kButtonGreen);
    buy->onClick.Add([self] {
        if (self) self->OnClickBuy();
    });
    engine::Button* soldOut = PriceButton(window, "BtnBuyDiceSoldOut", ui::kButtonGrey);
    soldOut->onClick.Add([self] {
        if (self) self->OnClickSoldOut();
    });
    // The order matters: ShowButtons and OnClickBuy take index 0 as the buying button and index 1
    // as the sold-out one.
    panel->goBtnsBuy = {&buy->gameObject(), &soldOut->gameObject()};
    panel->txtRemain = AddBodyText(window, "Remain", "", {0, -270}, {600, 60}, 40);
    panel->txtCostRoll = AddBodyText(window, "CostRoll", "", {0, -340}, {760, 60}, 36);

    engine::Button* play =
        AddLabelledButton(window, "BtnBuyDicePlay", Text("txt_dice_play_for_dice", "Play for dice"),
                          ui::kButtonOrange, {0, -460}, {440, 130});
    play->onClick.Add([self] {
        if (self) self->OnClickPlay();
    });
    return panel;
}

void BuyDicePanelController::Start() {
    ShowLabels();
    FollowDataChanges();
    ShowButtons();
    if (engine::Text* label = txtCostRoll.Get()) {
        label->text = engine::Localization::FormatText(
            Text("txt_dice_per_roll", "Needs {0} dices for 1 roll"),
            {std::to_string(costRollWhite)});
    }
}

// When the player data or the event record is absent, both counters keep the text they had.
void BuyDicePanelController::ShowLabels() {
    DataController* data = DataController::Instance();
    const Event1001Data* event = SavedEvent();
    if (!data || !event) return;
    if (engine::Text* label = txtDice.Get()) {
        label->text = std::to_string(event->GetDiceAmount(EEvent1001Dice::White));
    }
    if (engine::Text* label = txtGem.Get()) label->text = std::to_string(data->Gem());
}

void BuyDicePanelController::ShowButtons() {
    const Event1001Data* event = SavedEvent();
    // A missing event record counts as nothing bought, so the buying button shows, but OnClickBuy
    // then returns without charging. The two conditions below are exact opposites, and a count
    // equal to Limited already shows the sold-out button.
    const int bought = event ? event->BuyDiceByGem : 0;
    engine::SetActive(goBtnsBuy[0], bought < Limited);
    engine::SetActive(goBtnsBuy[1], bought >= Limited);
    if (engine::Text* label = txtRemain.Get()) {
        label->text = std::to_string(bought) + "/" + std::to_string(Limited);
    }
}

// Redraws the two counters for whatever message arrives. The price buttons and the purchase count
// are left alone, as OnClickBuy refreshes them itself.
void BuyDicePanelController::Handle(const Message&) {
    ShowLabels();
}

void BuyDicePanelController::OnClickBuy() {
    DataController* data = DataController::Instance();
    Event1001Data* event = SavedEvent();
    // A panel that is already closing takes no more purchases, so a late tap cannot spend gems.
    if (!data || !event || IsClosing()) return;
    // The limit is tested before the gems, so a player who has reached it gets the refusal and is
    // not sent to the shop, however few gems are left.
    if (event->BuyDiceByGem >= Limited) {
        OnClickSoldOut();
        return;
    }
    // Exactly Cost gems are enough and leave 0.
    if (data->Gem() < Cost) {
        OnClickOpenShop("");
        return;
    }
    // Gems, dice and purchase count change together before SaveData, and all of it before the
    // animation, so what is saved does not depend on the flight finishing.
    data->SetGem(data->Gem() - Cost);
    event->AddDice(EEvent1001Dice::White, Cost);
    event->BuyDiceByGem += 1;
    ShowButtons();
    // The gem counter drops at once, while the dice counter waits for the data message, so it
    // rises when the dice arrive.
    if (engine::Text* label = txtGem.Get()) label->text = std::to_string(data->Gem());
    data->SaveData(false);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("dice_shop_buy");
    GameObject* from = goBtnsBuy[0].Get();
    engine::Text* to = txtDice.Get();
    UIController* hub = UIController::Instance();
    if (hub && from && to) {
        // The callback captures nothing from the panel, so it can still run after the panel has
        // closed.
        hub->SpawnItemRewardPool(LiveopsController::DiceWhiteID, Cost, &gameObject(),
                                 from->transform().Position(), to->transform().Position(), [] {
                                     MessageManager::Send(Message(RuvoMessageType::OnDataChange));
                                 });
    } else {
        // With no hub or no end point for the flight there is nothing to wait for, so the message
        // goes out at once; without it the dice counter would keep the old number.
        MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    }
    APIController::LogResourceEarn("dice", Cost, "gameplay", "dice_buy");
}

void BuyDicePanelController::OnClickSoldOut() {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("dice_shop_refuse");
    if (engine::Text* label = txtRemain.Get()) {
        // Quick taps can come while the last punch is still running. Stopping it and setting the
        // scale back to 1 lets each new punch start from the normal size, so the label does not
        // end up enlarged.
        engine::Tweens().KillTarget(&label->gameObject());
        label->gameObject().transform().localScale = {1, 1};
        engine::Tweens().PunchScale(label->gameObject().transform(), {0.2f, 0.2f}, 0.3);
    }
}

void BuyDicePanelController::OnClickOpenShop(const std::string& focusRegion) {
    DataController* data = DataController::Instance();
    // Below kShopLevel the call ends here, before the notification preference is touched.
    if (!data || data->Level() < kShopLevel) return;
    engine::Prefs().SetInt("should_show_top_notification", 0);
    ShopPanelController::Spawn(focusRegion);
}

void BuyDicePanelController::OnClickPlay() {
    if (LiveopsController* hub = LiveopsController::Instance()) {
        // The hub makes the change to the merge scene; the panel does not close itself here.
        hub->OnClickBack1001Btn(scene_names::kMerge);
    }
}
