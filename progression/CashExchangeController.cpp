/*
 * Trades gems for coins by a slider and stays open for further trades. Reset reads the gem balance
 * and fixes the range, OnValueChange turns a slider position into CurrentGem, SetText shows that
 * amount with its coins, and OnBtnExchangeClick moves the balances and calls Reset again.
 * CurrentGem is the amount that counts: the exchange does not read the slider. The range is as old
 * as the last Reset, so the live balance is compared before anything is paid.
 */
#include "progression/CashExchangeController.h"

#include <algorithm>
#include <cmath>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "online/APIController.h"
#include "restaurant/DecorationSkinPanel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{900, 980};
constexpr float kSliderWidth = 640;
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);

// A currency icon with its amount on the right.
engine::Text* AddAmount(GameObject* window, const std::string& name, const char* icon, Vec2 at) {
    GameObject* holder = engine::CreateUiObject(name, window, {0.5f, 0.5f}, at, {300, 160});
    engine::AddImage(holder, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->color = Color::Bytes(0xFF, 0xF3, 0xDC);
    GameObject* picture = engine::CreateUiObject("Icon", holder, {0, 0.5f}, {80, 0}, {110, 110});
    engine::AddImage(picture, art::ItemIconAtlas(), icon)->raycastTarget = false;
    return AddLabel(engine::CreateUiObject("Amount", holder, {1, 0.5f}, {-90, 0}, {170, 90}), "",
                    54, Color::White(), kOutline);
}

}  // namespace

CashExchangeController* CashExchangeController::Spawn() {
    PopupParts popup =
        CreatePopup("CashExchange", kWindowSize, engine::Texts().Get("txt_exchange_title"));
    auto* panel = popup.root->AddComponent<CashExchangeController>();
    GameObject* window = popup.window;
    panel->txtGem = AddAmount(window, "Gems", "icon_Gem", {-200, 180});
    panel->txtCash = AddAmount(window, "Coins", "icon_gold", {200, 180});
    GameObject* arrow = engine::CreateUiObject("Arrow", window, {0.5f, 0.5f}, {0, 180}, {80, 80});
    AddLabel(arrow, ">", 80, Color::Bytes(0xFF, 0xC8, 0x3A), kOutline);

    GameObject* track =
        engine::CreateUiObject("Slider", window, {0.5f, 0.5f}, {0, -20}, {kSliderWidth, 48});
    engine::AddImage(track, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced);
    GameObject* fill = engine::CreateUiObject("Fill", track, {0, 0.5f}, {}, {kSliderWidth, 40});
    // With the pivot on its left edge, a change of width extends the fill to the right from the
    // start of the track.
    fill->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced);
    GameObject* knob = engine::CreateUiObject("Handle", track, {0, 0.5f}, {}, {90, 90});
    engine::AddImage(knob, engine::art::kUiAtlas, ui::kKnob);
    auto* slider = track->AddComponent<engine::Slider>();
    slider->fill = fill->GetComponent<engine::RectTransform>();
    slider->handle = knob->GetComponent<engine::RectTransform>();
    slider->onValueChanged.Add([panel](float t) { panel->OnValueChange(t); }, panel);
    panel->Slider = slider;

    engine::Button* convert =
        AddLabelledButton(window, "BtnConvert", engine::Texts().Get("txt_exchange"),
                          ui::kButtonGreen, {0, -300}, {420, 150});
    convert->onClick.Add([panel] { panel->OnBtnExchangeClick(); }, panel);
    panel->BtnConvert = &convert->gameObject();
    // Stands exactly where the convert button does and has no click handler; Reset shows it in
    // place of that button when there are no gems.
    GameObject* grey =
        engine::CreateUiObject("BtnConvertGray", window, {0.5f, 0.5f}, {0, -300}, {420, 150});
    engine::AddImage(grey, engine::art::kUiAtlas, ui::kButtonGrey, engine::Image::Type::Sliced);
    AddLabel(engine::CreateStretchedUiObject("Label", grey, {0, 0, 0, 10}),
             engine::Texts().Get("txt_exchange"), 54, Color::White(), kOutline);
    panel->BtnConvertGray = grey;
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    // Gives the caller a filled panel; Start repeats it with the balance of that moment.
    panel->Reset();
    return panel;
}

void CashExchangeController::Start() {
    Reset();
}

// With 2500 gems the range ends at 1000; with 40 it ends at 40 and the slider starts at 1/40 =
// 0.025, the position of one gem. With none, MaxGem is 0, so the division is skipped and the
// slider is locked at its full position. CurrentGem is still 1 then, and the texts show the rate
// for one gem, 1 and 25.
void CashExchangeController::Reset() {
    DataController* data = DataController::Instance();
    const int gems = data ? data->Gem() : 0;
    MaxGem = std::min(gems, kMostGems);
    MinGem = 1;
    if (engine::Slider* slider = Slider.Get()) {
        slider->SetValue(gems != 0 ? 1.0f / MaxGem : 1.0f, false);
        slider->interactable = gems != 0;
    }
    engine::SetActive(BtnConvertGray, gems == 0);
    engine::SetActive(BtnConvert, gems > 0);
    CurrentGem = 1;
    SetText();
}

void CashExchangeController::SetText() {
    if (engine::Text* text = txtGem.Get()) text->text = std::to_string(CurrentGem);
    if (engine::Text* text = txtCash.Get()) text->text = std::to_string(CurrentGem * kCoinsPerGem);
}

// Maps a position from 0 to 1 onto whole gems, rounding down: with MaxGem 200, 0.5 gives 100 gems
// and 0.999 gives 199, so the full amount needs the end of the track.
void CashExchangeController::OnValueChange(float t) {
    // With no gems the step below would divide by zero, so the slider is put back to full and the
    // amount is left alone.
    if (MaxGem <= 0) {
        if (engine::Slider* slider = Slider.Get()) slider->SetValue(1, false);
        return;
    }
    if (t <= 0) t = 1.0f / MaxGem;
    // MinGem catches positions that are cut to nothing: 0.004 of 200 is 0.8, which truncates to 0
    // and is raised to 1. The same holds if 1.0f / MaxGem times MaxGem rounds to just under 1.
    CurrentGem = std::max(MinGem, static_cast<int>(std::trunc(t * MaxGem)));
    SetText();
}

// Exchanges the whole chosen amount or nothing: if 50 gems are chosen and 30 are left, no balance
// changes and Reset starts again from the 30.
void CashExchangeController::OnBtnExchangeClick() {
    DataController* data = DataController::Instance();
    // The gems may have been spent elsewhere since the popup took them.
    if (!data || MaxGem <= 0 || CurrentGem > data->Gem()) {
        Reset();
        return;
    }
    // Fixed before Reset puts CurrentGem back to 1, so balances and logs use the same numbers. The
    // largest trade is 1000 gems for 25000 coins.
    const int gems = CurrentGem;
    const int coins = gems * kCoinsPerGem;
    data->SetGem(data->Gem() - gems);
    data->SetGold(data->Gold() + coins);
    // Sent after both balances are written, so a listener that reads them finds the finished
    // exchange.
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    FirebaseServiceController::LogSpend("gem", gems, "gem_spend_coin_convert");
    FirebaseServiceController::LogEarn("coin", coins, "coin_earn_gem_convert");
    APIController::LogResourceSpend("gem", gems, "gameplay", "coin_convert");
    APIController::LogResourceEarn("coin", coins, "feature", "coin_convert");
    Reset();
    // Cells of an open skin panel were set up before the gold changed, so they are set up again,
    // which has to come after SetGold. Children without a SkinElement are passed over.
    if (DecorationSkinPanel* skins = DecorationSkinPanel::OpenPanel()) {
        if (GameObject* cells = skins->content.Get()) {
            for (const auto& cell : cells->children()) {
                if (auto* element = cell->GetComponent<SkinElement>()) element->SetUpData();
            }
        }
    }
}

// hidden_ keeps a second close click from starting the disappearance again.
void CashExchangeController::OnHide() {
    if (hidden_) return;
    hidden_ = true;
    PlayDisappearAndDestroy(gameObject());
}
