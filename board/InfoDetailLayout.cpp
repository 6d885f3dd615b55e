/*
 * Builds the info bar's objects once and hands them to InfoDetailController, which fills and
 * switches them afterwards. Create makes the root, adds the controller to it, then uses the
 * helpers to hang texts and buttons below and stores what the controller must reach later in its
 * members. A click travels the other way: each button holds a pointer to a controller method and
 * calls it on that bar. Buttons start hidden, and the closing SetUpData call needs the members in
 * place, so new parts belong before it.
 */
#include <functional>
#include <string>

#include "board/BoardScreenArt.h"
#include "board/InfoDetailController.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

// The bar's look: a wooden strip with the item's picture, its name and
// description on the left and the action buttons on the right. The buttons
// share two places; the bar never shows two buttons of one place together.

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kBarSize{1040, 136};
constexpr Vec2 kButtonSize{196, 108};
// Centres of the two button places, measured from the middle of the bar. With 196-wide buttons the
// right place covers 312 to 508, inside the bar's half width of 520, and the left one 102 to 298,
// which leaves a gap of 14. A wider button or bar means working these out again.
constexpr float kRightPlace = 410;
constexpr float kLeftPlace = 200;
const Color kBrown = Color::Bytes(0x5A, 0x37, 0x1E);
const Color kDarkOutline = Color::Bytes(0x3A, 0x22, 0x10);

using Action = void (InfoDetailController::*)();

// Carries a new button's parts from the helpers to Create, which copies those it needs into the
// bar; it owns nothing. The price stays null for a plain button without an icon, and an ad button
// keeps its count-down label there instead.
struct BarButton {
    GameObject* object;
    engine::Text* title;
    engine::Text* price;
};

// A button with a title over a price row (an icon and a number), or with its
// title alone when `priceIcon` is null. Hidden.
BarButton AddBarButton(InfoDetailController& bar, GameObject* parent, const std::string& name,
                       const char* sprite, float x, const std::string& title, const char* priceIcon,
                       Action action) {
    // A priced button gets an empty built-in label, because its title is a separate, higher text;
    // otherwise the two would be drawn over each other.
    engine::Button* button =
        AddLabelledButton(parent, name, priceIcon ? "" : title, sprite, {x, 0}, kButtonSize);
    GameObject* object = &button->gameObject();
    // The handler refers to the bar instead of copying it, so the bar has to be alive whenever a
    // click arrives. The action takes no argument, so a method shared by several buttons is not
    // told which one was pressed.
    button->onClick.Add([&bar, action] { (bar.*action)(); }, &bar);
    // This lookup comes before further texts are added, so it finds the built-in label. For a
    // priced button the result is replaced just below.
    BarButton result{object, object->GetComponentInChildren<engine::Text>(true), nullptr};
    if (priceIcon) {
        result.title =
            AddLabel(engine::CreateUiObject("Title", object, {0.5f, 1}, {0, -30}, {180, 40}), title,
                     28, Color::White(), kDarkOutline);
        // The row is placed 36 above the bottom edge and the title 30 below the top; on a button
        // 108 high that puts them 42 apart.
        GameObject* row = engine::CreateUiObject("Price", object, {0.5f, 0}, {0, 36}, {180, 48});
        engine::AddImage(engine::CreateUiObject("Icon", row, {0.5f, 0.5f}, {-46, 0}, {44, 44}),
                         art::ItemIconAtlas(), priceIcon)
            ->raycastTarget = false;
        result.price =
            AddLabel(engine::CreateUiObject("Amount", row, {0.5f, 0.5f}, {22, 0}, {110, 48}), "",
                     36, Color::White(), kDarkOutline);
    }
    object->SetActive(false);
    return result;
}

// An ad button: the video mark, the title and a line under it (a count-down).
BarButton AddAdButton(InfoDetailController& bar, GameObject* parent, const std::string& name,
                      float x, const std::string& title, Action action) {
    BarButton button = AddBarButton(bar, parent, name, ui::kButtonBlue, x, title, nullptr, action);
    engine::AddImage(engine::CreateUiObject("Video", button.object, {0, 1}, {20, -16}, {44, 44}),
                     board_screen_art::kAtlas, board_screen_art::kVideo)
        ->raycastTarget = false;
    // The title came from a lookup that may find nothing, hence the check.
    if (engine::Text* label = button.title) label->fontSize = 30;
    button.price =
        AddLabel(engine::CreateUiObject("CountDown", button.object, {0.5f, 0}, {0, 20}, {180, 34}),
                 "", 24, Color::White(), kDarkOutline);
    return button;
}

engine::Text* AddBarText(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                         float fontSize, bool bold) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, position, size);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = bold;
    text->color = kBrown;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    return text;
}

// Returns the text as it is at this moment. The labels keep that string until something writes to
// them again.
std::string Say(const char* key) {
    return engine::Texts().Get(key);
}

}  // namespace

InfoDetailController* InfoDetailController::Create(GameObject* parent, Vec2 position) {
    GameObject* root = engine::CreateUiObject("InfoDetail", parent, {0.5f, 0}, position, kBarSize);
    engine::AddImage(root, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // The controller has to exist before the buttons, since their handlers are bound to it.
    auto* bar = root->AddComponent<InfoDetailController>();

    // Holds the picture, the texts and the small chain button. The action buttons hang on the root
    // instead, so switching this object off does not hide them.
    GameObject* info = engine::CreateStretchedUiObject("Info", root);
    bar->Info = info;
    GameObject* intro = engine::CreateStretchedUiObject("IntroduceText", info);
    AddBarText(intro, "Text", {-40, 0}, {900, 110}, 34, false)->text = Say("txt_info_introduce");
    bar->IntroduceText = intro;
    DisplayItem* picture = DisplayItem::Create(info, "Picture", {-452, 0}, {112, 112});
    // Hides the label's parent, and so whatever else sits in that holder, while the name text
    // below is hidden by itself.
    picture->txtText->gameObject().parent()->SetActive(false);
    picture->iconNameText->gameObject().SetActive(false);
    bar->imgItem = picture;
    bar->txtInfoName = AddBarText(info, "txtInfoName", {-125, 46}, {460, 40}, 30, true);
    bar->txtInfoDes = AddBarText(info, "txtInfoDes", {-125, -16}, {460, 96}, 19, false);

    GameObject* undo = engine::CreateStretchedUiObject("UndoSell", info);
    // Takes the description's room but leaves the name free: it reaches from -60 to 24 in height,
    // the description from -64 to 32, and the name starts at 26. Showing it together with a
    // description would overlap the two.
    AddBarText(undo, "Text", {-125, -18}, {460, 84}, 26, false)->text = Say("txt_info_sold");
    undo->SetActive(false);
    bar->UndoSell = undo;

    // The round "i" on the picture's corner opens the item's chain.
    engine::Button* more =
        AddLabelledButton(info, "BtnInfoDetail", "i", ui::kButtonOrange, {-410, 42}, {48, 48});
    more->onClick.Add([bar] { bar->OnBtnInfoClick(); }, bar);
    more->gameObject().SetActive(false);
    bar->BtnInfoDetail = &more->gameObject();

    const char* gem = "icon_Gem";
    const char* coin = "icon_gold";
    BarButton sell = AddBarButton(*bar, root, "BtnSell", ui::kButtonOrange, kRightPlace,
                                  Say("txt_sell"), coin, &InfoDetailController::OnBtnSellClick);
    bar->BtnSell = sell.object;
    bar->txtSellPreice = sell.price;
    // Same place, look and handler as the first sell button, but with its own price label, so an
    // amount written to one does not appear on the other.
    BarButton sell2 = AddBarButton(*bar, root, "BtnSell2", ui::kButtonOrange, kRightPlace,
                                   Say("txt_sell"), coin, &InfoDetailController::OnBtnSellClick);
    bar->BtnSell2 = sell2.object;
    bar->txtSellPreice1 = sell2.price;
    bar->BtnSellConfirm =
        AddBarButton(*bar, root, "BtnSellConfirm", ui::kButtonOrange, kRightPlace, Say("txt_sell"),
                     nullptr, &InfoDetailController::OnBtnSellClick)
            .object;
    // Removing runs the sell handler too, so any difference between the two has to come from the
    // bar's state.
    bar->BtnRemove = AddBarButton(*bar, root, "BtnRemove", ui::kButtonRed, kRightPlace,
                                  Say("txt_remove"), nullptr, &InfoDetailController::OnBtnSellClick)
                         .object;
    bar->BtnUndo = AddBarButton(*bar, root, "BtnUndo", ui::kButtonBlue, kRightPlace,
                                Say("txt_undo"), nullptr, &InfoDetailController::OnBtnUndoSellClick)
                       .object;

    BarButton speedUp = AddBarButton(*bar, root, "btnRechargeOrSpeedUp", ui::kButtonGreen,
                                     kRightPlace, Say("txt_Speed_Up"), gem,
                                     &InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp);
    bar->btnRechargeOrSpeedUp = speedUp.object;
    // The title is kept because this one button serves both speed-up and recharge; the text given
    // here is only its first value.
    bar->txtBtnSpeedUpTitle = speedUp.title;
    bar->txtSpeedUpCost = speedUp.price;
    BarButton unlock =
        AddBarButton(*bar, root, "btnUnlock", ui::kButtonGreen, kRightPlace, Say("txt_Unlock"), gem,
                     &InfoDetailController::OnBtnUnlockClick);
    bar->btnUnlock = unlock.object;
    // This is the title label itself, so writing a time to it replaces the unlock wording.
    bar->txtbtnUnlockCooldown = unlock.title;
    bar->txtUnlockCost = unlock.price;
    BarButton open =
        AddBarButton(*bar, root, "BtnOpenChest", ui::kButtonGreen, kRightPlace, Say("txt_open"),
                     nullptr, &InfoDetailController::OnBtnBtnOpenChestClick);
    bar->BtnOpenChest = open.object;
    // On a label stretched over its parent the size is relative, so -40 leaves 68 of the button's
    // 108 units in height.
    open.title->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {0, -40};
    bar->txtOpenTime =
        AddLabel(engine::CreateUiObject("Time", open.object, {0.5f, 0}, {0, 24}, {180, 36}), "", 28,
                 Color::White(), kDarkOutline);
    // Shares its click method with the bubble's unlock button but has a separate price label.
    BarButton gift = AddBarButton(*bar, root, "btnUnlockLuckyGifGem", ui::kButtonGreen, kRightPlace,
                                  Say("txt_Unlock"), gem, &InfoDetailController::OnBtnUnlockClick);
    bar->btnUnlockLuckyGifGem = gift.object;
    bar->txtUnlockLuckyGiftCost = gift.price;

    // Ad buttons use the left place, so a gem button can stand beside them on the right as the
    // paid choice.
    BarButton rechargeAd = AddAdButton(*bar, root, "btnRechargeAds", kLeftPlace, Say("txt_free"),
                                       &InfoDetailController::OnBtnSpeedAdsClick);
    bar->btnRechargeAds = rechargeAd.object;
    BarButton bubbleAd = AddAdButton(*bar, root, "btnUnlockBubbleAds", kLeftPlace, Say("txt_free"),
                                     &InfoDetailController::OnBtnUnlockBubbleAdsClick);
    bar->btnUnlockBubbleAds = bubbleAd.object;
    bar->bubbleAdsCountDownText = bubbleAd.price;
    BarButton giftAd = AddAdButton(*bar, root, "BtnAdsUnlockLuckyGift", kLeftPlace, Say("txt_free"),
                                   &InfoDetailController::OnClickUnlockLuckyGift);
    bar->BtnAdsUnlockLuckyGift = giftAd.object;
    bar->txtAdsUnlockLuckyGiftCountDown = giftAd.price;
    bar->btnPopBubbleAds =
        AddBarButton(*bar, root, "btnPopBubbleAds", ui::kButtonRed, kLeftPlace, Say("txt_pop"),
                     nullptr, &InfoDetailController::OnBtnPopBubbleAdsClick)
            .object;
    bar->BtnUseType4 =
        AddBarButton(*bar, root, "BtnUseType4", ui::kButtonBlue, kLeftPlace, Say("txt_use"),
                     nullptr, &InfoDetailController::OnBtnUseType4Click)
            .object;
    // Runs last because it works on the members filled above; null puts the new bar in its
    // introduction state.
    bar->SetUpData(nullptr);
    return bar;
}
