/*
 * Builds the whole shop popup in one pass, then switches its parts on and off. Spawn creates the
 * counters, tabs, cards and item shop while the popup is inactive and keeps references to what
 * later methods change. Once active, Start runs Opening, which selects a tab, subscribes to data
 * changes, starts the countdown and fits the supplies and bundle to the player's level. Tabs,
 * supply variants, their claim states and bundles lie stacked in place, and the Set methods choose
 * which one is seen. ClosePanel ends the subscription, may open the relax panel and plays the
 * popup out.
 */
#include "monetization/shop/ShopPanelController.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/offers/RelaxCornerIcon.h"
#include "monetization/shop/DailyOfferElement.h"
#include "monetization/shop/ItemFreebiesController.h"
#include "monetization/shop/ItemFreebiesElement.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/ShopArt.h"
#include "monetization/shop/ShopOffers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{1020, 1780};
constexpr Vec2 kCardSize{300, 400};
// Distance between column centres. Cards 300 wide leave a gap of 20, and three columns span 2 *
// 320 + 300 = 940, the width of a bundle card.
constexpr float kColumn = 320;
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);
// Indexed by tab ID, the number OnTabClick takes. The names are captions and also parts of object
// names, such as "ShopTab_Gems" and "TabGems", so changing one changes both.
constexpr const char* kTabNames[] = {"Gems", "Coins", "Items"};
constexpr const char* kTabIcons[] = {"icon_Gem", "icon_gold", "icon_Shop"};
// Spawn pairs each id with the amount at the same index in its own list, so the ids, the amounts
// and the loop bound must change together.
constexpr const char* kGemPacks[] = {"halvex.tarnvale.gems1", "halvex.tarnvale.gems2",
                                     "halvex.tarnvale.gems3", "halvex.tarnvale.gems4",
                                     "halvex.tarnvale.gems5"};
constexpr const char* kCoinPacks[] = {"halvex.tarnvale.coins1", "halvex.tarnvale.coins2",
                                      "halvex.tarnvale.coins3"};
// One bundle for each level band: the index is what SetUpDailySupplies passes to SetBundlePack.
constexpr const char* kBundlePacks[] = {"halvex.tarnvale.progress1", "halvex.tarnvale.progress2",
                                        "halvex.tarnvale.progress3"};
constexpr const char* kBoxIds[] = {"201_7_1", "203_7_1"};
// Coins first, then their cost in gems: {250, 10} sells 250 coins for 10 gems. The larger packs
// give more per gem: 25, 26 and 28 coins.
constexpr std::pair<int, int> kCashPacks[] = {{250, 10}, {1300, 50}, {2800, 100}};
constexpr const char* kFreeSupplyKey = "Get_Free";
constexpr const char* kFreeSupplyItem = "205_7_1";
// Both chests offer the same item; separate keys let the claim of each be looked up on its own.
constexpr const char* kEnergyChestKey = "Ad_EnergyChest";
constexpr const char* kEnergyChest2Key = "Ad_EnergyChest_2_22";
// Lower bounds, inclusive: levels below 14 get variant 0, levels 14 to 31 variant 1, and level 32
// onwards variant 2.
constexpr int kSecondVariantLevel = 14;
constexpr int kThirdVariantLevel = 32;

constexpr const char* kEnergyChestItem = "202_4_3";
constexpr float kSupplyRowScale = 0.55f;
// The tab is 1360 high, so a content of 1900 leaves 540 to scroll. Positions in the gems tab are
// derived from this height, so changing it moves the countdown and the pack strip but not the
// cards below them.
constexpr float kGemsContentHeight = 1900;

// No claim state is kept here: each call asks DailyOfferElement again, so the answer is current
// whenever the marks or supplies are set up.
bool ClaimedToday(const std::string& key) {
    return !DailyOfferElement::IsOfferActive(key);
}

engine::Text* AddCaption(GameObject* parent, const std::string& name, const std::string& text,
                         Vec2 at, Vec2 size, float fontSize) {
    return AddLabel(engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size), text, fontSize,
                    kBrown, Color::Clear());
}

// A counter pill at the top: its icon (where fly-ins land) and its value.
GameObject* AddCounter(GameObject* window, const std::string& name, const std::string& icon,
                       float x, engine::Ref<engine::Text>& value) {
    // Anchored to the window's top edge, so the negative y puts the pill 150 below it whatever the
    // window's height.
    GameObject* pill = engine::CreateUiObject(name, window, {0.5f, 1}, {x, -150}, {280, 84});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)->color =
        Color::Bytes(0x4A, 0x2C, 0x18, 0xD0);
    engine::Image* image = shop_art::AddIcon(pill, name + "Icon", icon, {-120, 0}, {96, 96});
    value = AddLabel(engine::CreateUiObject("Value", pill, {0.5f, 0.5f}, {24, 0}, {200, 80}), "",
                     44, Color::White(), kOutline);
    // The icon's object is returned, not the pill, while the label comes out through `value` for
    // UpdateTextResource to fill.
    return &image->gameObject();
}

// A store pack's card: its currency and amount, and a button opening its
// pack panel, where the purchase itself runs.
void AddStorePack(GameObject* tab, const std::string& productId, const std::string& icon,
                  const std::string& amount, Vec2 at) {
    // The product id is part of the names of both the card and its button, which keeps them
    // distinct within a tab.
    GameObject* card = shop_art::AddCard(tab, "PackRow_" + productId, at, kCardSize);
    GameObject* glow = engine::CreateUiObject("Glow", card, {0.5f, 0.5f}, {0, 70}, {250, 250});
    engine::Image* halo = engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow);
    halo->color = Color::Bytes(0xFF, 0xE7, 0xA0, 0xB0);
    halo->raycastTarget = false;
    shop_art::AddIcon(card, "Icon", icon, {0, 70}, {180, 180});
    AddCaption(card, "Amount", amount, {0, -50}, {280, 60}, 46);
    // The label starts as "Buy" and is then handed to TMPPrice as its price text, so the button
    // has a caption from the start.
    shop_art::PriceButton buy = shop_art::AddPriceButton(card, "ShopPack_" + productId, "", "Buy",
                                                         ui::kButtonGreen, {0, -130}, {240, 100});
    buy.button->gameObject().AddComponent<StorePurchaseButton>()->productId = productId;
    auto* price = buy.button->gameObject().AddComponent<TMPPrice>();
    price->priceText = buy.label;
    // The id is captured by value: callers pass a string literal, so `productId` refers to a
    // temporary string that is gone when this function returns, long before a click.
    buy.button->onClick.Add([productId] { PackController::Spawn(productId); });
}

// A daily offer row of the supplies, shrunk by `scale` to share the card.
void AddSupplyRow(GameObject* parent, const DailyOfferRow& row, Vec2 at, float scale) {
    DailyOfferElement* offer = DailyOfferElement::Spawn(parent, row, at);
    // Only the row itself shrinks; `at` stays in the parent's units. Callers therefore work out
    // their offsets from the scaled row size.
    offer->gameObject().transform().localScale = {scale, scale};
}

// The gems tab scrolls: its content is taller than the tab.
engine::ScrollView* AddScrolledTab(GameObject* tab, float contentHeight) {
    tab->AddComponent<engine::Image>()->color = Color::Clear();
    tab->AddComponent<engine::RectMask>();
    auto* scroll = tab->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", tab);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchored across the tab's top edge with a top pivot, the content hangs down from there. The
    // zero width in sizeDelta means exactly as wide as the tab, as the anchors already stretch it.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, contentHeight};
    scroll->content = rect;
    return scroll;
}

}  // namespace

ShopPanelController* ShopPanelController::Spawn(const std::string& focusRegion) {
    ServiceCalls::Record("ShopPanelController::Spawn", {{"focusRegion", focusRegion}});
    PopupParts popup = CreatePopup("ShopPanel", kWindowSize, "Shop");
    popup.close->gameObject().SetName("ShopClose");
    // Kept inactive until the end of this method, so the shop does not start running with
    // references still unset.
    popup.root->SetActive(false);
    auto* shop = popup.root->AddComponent<ShopPanelController>();
    shop->focusRegion = focusRegion;
    // The button callbacks hold this reference instead of the raw pointer and test it first, so a
    // click that comes after the shop is gone does nothing.
    engine::Ref<ShopPanelController> self(shop);
    GameObject* window = popup.window;

    // These three keep the counters' icons, while the value labels go to the text fields given as
    // the last argument.
    shop->tfRuby = AddCounter(window, "ShopGems", "icon_Gem", -kColumn, shop->rubyText);
    shop->tfCoin = AddCounter(window, "ShopCoins", "icon_gold", 0, shop->coinText);
    shop->tfEnergy = AddCounter(window, "ShopEnergy", "icon_Energy", kColumn, shop->energyText);
    // Sits just under the energy counter, in the same column. Opening decides whether it shows,
    // and CountDown writes the time into it.
    GameObject* unlimited =
        engine::CreateUiObject("UnlimitedEnergy", window, {0.5f, 1}, {kColumn, -215}, {260, 48});
    engine::AddImage(unlimited, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->color = Color::Bytes(0x3C, 0xB4, 0x4A);
    shop->txtUnlimitedEneryTime = AddLabel(engine::CreateStretchedUiObject("Time", unlimited), "",
                                           30, Color::White(), kOutline);
    shop->goUnlimitedEnery = unlimited;

    for (int k = 0; k < kTabCount; ++k) {
        // Tabs 0, 1 and 2 land at x = -320, 0 and 320.
        const Vec2 at{(k - 1) * kColumn, 600};
        // All three contents share one position and size, so only one may be active at a time;
        // OnTabClick sees to that.
        GameObject* content = engine::CreateUiObject(std::string("Tab") + kTabNames[k], window,
                                                     {0.5f, 0.5f}, {0, -120}, {980, 1360});
        shop->shopElements[k] = content;
        engine::Button* tab = AddLabelledButton(window, std::string("ShopTab_") + kTabNames[k], "",
                                                ui::kButtonBlue, at, {300, 110});
        // Two backgrounds lie over the button, a plain one and a slightly larger highlighted one,
        // and OnTabClick shows one of them. Neither takes raycasts, so clicks still reach the
        // button.
        GameObject* off =
            engine::CreateUiObject("Off", &tab->gameObject(), {0.5f, 0.5f}, {}, {300, 110});
        engine::AddImage(off, engine::art::kUiAtlas, ui::kButtonBlue, engine::Image::Type::Sliced)
            ->raycastTarget = false;
        GameObject* on =
            engine::CreateUiObject("On", &tab->gameObject(), {0.5f, 0.5f}, {}, {320, 124});
        engine::AddImage(on, engine::art::kUiAtlas, ui::kButtonOrange, engine::Image::Type::Sliced)
            ->raycastTarget = false;
        engine::Image* glow =
            engine::AddImage(engine::CreateUiObject("Glow", on, {0.5f, 0.5f}, {0, 0}, {360, 180}),
                             engine::art::kUiAtlas, ui::kGlow);
        glow->color = Color::Bytes(0xFF, 0xE0, 0x80, 0x90);
        glow->raycastTarget = false;
        shop_art::AddIcon(&tab->gameObject(), "Icon", kTabIcons[k], {-100, 4}, {80, 80});
        AddLabel(
            engine::CreateUiObject("Name", &tab->gameObject(), {0.5f, 0.5f}, {30, 4}, {200, 90}),
            kTabNames[k], 44, Color::White(), kOutline);
        shop->tabOff[k] = off;
        shop->tabOn[k] = on;
        // `k` is copied into the callback, so each button keeps its own tab ID after the loop has
        // moved on.
        tab->onClick.Add([self, k] {
            if (!self) return;
            shop_art::Sound(shop_art::kTabSound);
            self->OnTabClick(k);
        });
    }
    // Only the gems tab scrolls. Its cards must be parented to the scroll content, not to the tab,
    // or they would stay put while the rest moves.
    engine::ScrollView* gemsScroll =
        AddScrolledTab(shop->shopElements[0].Get(), kGemsContentHeight);
    shop->verticalScrollbar = gemsScroll;
    GameObject* gems = &gemsScroll->content->gameObject();
    GameObject* coins = shop->shopElements[1].Get();
    GameObject* items = shop->shopElements[2].Get();

    // Gems: the day's pack strip, a free box for an ad, the gem packs and the
    // bundle of the level.
    constexpr float top = kGemsContentHeight / 2;
    // Positions are measured from the content's centre, so with a height of 1900 the top edge is
    // at 950 and this caption is centred at 900.
    shop->txtDailyCountdown2 = AddCaption(gems, "Countdown", "", {0, top - 50}, {900, 60}, 36);
    // The strip is made by its own controller, which takes no position here, so it is moved
    // afterwards, to y = 950 - 330 = 620.
    StarterPackController::Spawn(gems, false)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0, top - 330});
    constexpr float packsTop = 140;  // the first pack row's centre
    // The upper bound is exclusive, so a view grants 5 to 10 gems. This box takes the first place
    // of the grid that the gem packs continue.
    GemCoinShopElement::Create(gems, "Ad_Gem", "Gem", 5, 11, {-kColumn, packsTop});
    for (int i = 0; i < 5; ++i) {
        // Slot 0 belongs to the ad box, so the packs fill slots 1 to 5. Pack 0 in slot 1 stands in
        // the middle column of the first row; pack 2 in slot 3 gives 3 % 3 - 1 = -1, the left
        // column of the second row at 140 - 430 = -290.
        const int slot = i + 1;
        AddStorePack(gems, kGemPacks[i], "icon_Gem",
                     std::to_string(std::array{20, 120, 260, 560, 1500}[i]),
                     {(slot % 3 - 1) * kColumn, slot < 3 ? packsTop : packsTop - 430});
    }
    // All three bundles are built on the same spot; SetBundlePack later leaves one of them
    // visible.
    for (int v = 0; v < 3; ++v) {
        GameObject* bundle =
            shop_art::AddCard(gems, "Bundle" + std::to_string(v), {0, packsTop - 830}, {940, 300});
        shop_art::AddIcon(bundle, "Chest", "icon_Reward", {-340, 0}, {200, 200});
        AddCaption(bundle, "Title", "Bundle " + std::to_string(v + 1), {-20, 70}, {420, 70}, 50);
        AddCaption(bundle, "Detail", "Gems and helpers for the road ahead", {-20, -10}, {440, 90},
                   30);
        // A string of its own for each pass, copied into the click callback, which outlives the
        // loop.
        const std::string id = kBundlePacks[v];
        shop_art::PriceButton buy = shop_art::AddPriceButton(
            bundle, "ShopBundle_" + id, "", "Buy", ui::kButtonGreen, {310, 0}, {260, 110});
        buy.button->gameObject().AddComponent<StorePurchaseButton>()->productId = id;
        buy.button->gameObject().AddComponent<TMPPrice>()->priceText = buy.label;
        buy.button->onClick.Add([id] { PackController::Spawn(id); });
        shop->bundlePacks[v] = bundle;
    }

    // Coins: a free box for an ad, the growing-price boxes, gems for coins
    // and the coin packs.
    GemCoinShopElement::Create(coins, "Ad_Coin", "Coin", 50, 101, {-kColumn, 330});
    for (int i = 0; i < 2; ++i) BoxesShopElement::Create(coins, kBoxIds[i], {i * kColumn, 330});
    for (int i = 0; i < 3; ++i) {
        CashPackController::Create(coins, kCashPacks[i].first, kCashPacks[i].second,
                                   {(i - 1) * kColumn, -100});
    }
    // Matched by index with kCoinPacks; the numbers are used here only as the cards' text.
    const int coinAmounts[] = {1200, 3500, 8000};
    for (int i = 0; i < 3; ++i) {
        AddStorePack(coins, kCoinPacks[i], "icon_gold", std::to_string(coinAmounts[i]),
                     {(i - 1) * kColumn, -530});
    }

    // Items: the daily supplies of the level, then the item shop.
    GameObject* supplies = shop_art::AddCard(items, "DailySupplies", {0, 470}, {960, 330});
    shop->txtDailyCountdown = AddCaption(supplies, "Countdown", "", {0, 130}, {900, 50}, 32);
    const DailyOfferRow freeRow{kFreeSupplyKey, kFreeSupplyItem};
    const DailyOfferRow chestRow{kEnergyChestKey, kEnergyChestItem, 0, true};
    const DailyOfferRow chest2Row{kEnergyChest2Key, kEnergyChestItem, 0, true};
    // Beside the chests the rows are shrunk, two to a line: the free one
    // beside the chest, or above the two chests.
    const float half = 0.5f * kSupplyRowScale * DailyOfferElement::kRowSize.x;
    // Rows centred at +line and -line are 0.55 * (row height + 10) apart, which leaves a gap of
    // 5.5 between the shrunk rows.
    const float line = 0.5f * kSupplyRowScale * (DailyOfferElement::kRowSize.y + 10);
    // The variants lie on top of each other in the supplies card. Each gets its own copy of the
    // free row under the same key, as the layout differs between them.
    auto variant = [&](int v) {
        return engine::CreateUiObject("DailySupplies" + std::to_string(v), supplies, {0.5f, 0.5f},
                                      {0, -20}, {940, 260});
    };
    // Each state of a variant holds the chest rows it shows; a row claimed
    // today shows its claimed look.
    auto state = [](GameObject* parent, const std::string& name) {
        return engine::CreateUiObject(name, parent, {0.5f, 0.5f}, {}, {940, 260});
    };
    // The lowest levels get the free row alone, so it keeps its full size.
    shop->DailySupplies0 = variant(0);
    AddSupplyRow(shop->DailySupplies0.Get(), freeRow, {0, 0}, 1);

    shop->DailySupplies1 = variant(1);
    AddSupplyRow(shop->DailySupplies1.Get(), freeRow, {-half, 0}, kSupplyRowScale);
    // Pointers to the members let the loop fill them in order: i = 0 builds "DailySupplies1_21",
    // shown while the chest is unclaimed, and i = 1 builds "DailySupplies1_22", shown once it is
    // claimed.
    engine::Ref<GameObject>* states1[] = {&shop->DailySupplies1_21, &shop->DailySupplies1_22};
    for (int i = 0; i < 2; ++i) {
        GameObject* chests =
            state(shop->DailySupplies1.Get(), "DailySupplies1_2" + std::to_string(i + 1));
        AddSupplyRow(chests, chestRow, {half, 0}, kSupplyRowScale);
        *states1[i] = chests;
    }

    shop->DailySupplies2 = variant(2);
    AddSupplyRow(shop->DailySupplies2.Get(), freeRow, {0, line}, kSupplyRowScale);
    // In order: first chest unclaimed, only the first claimed, both claimed. SetDailySupplies2
    // addresses them as 1, 2 and 3. The free row stays outside them, since it shows in every
    // state.
    engine::Ref<GameObject>* states2[] = {&shop->DailySupplies2_21, &shop->DailySupplies2_22,
                                          &shop->DailySupplies2_23};
    for (int i = 0; i < 3; ++i) {
        GameObject* chests =
            state(shop->DailySupplies2.Get(), "DailySupplies2_2" + std::to_string(i + 1));
        AddSupplyRow(chests, chestRow, {-half, -line}, kSupplyRowScale);
        AddSupplyRow(chests, chest2Row, {half, -line}, kSupplyRowScale);
        *states2[i] = chests;
    }
    // The parent of the On image is the tab button itself. Hung there, the mark stays visible
    // while another tab is selected and the On image is hidden.
    GameObject* dot =
        engine::CreateUiObject("FreeMark", shop->tabOn[2]->parent(), {1, 1}, {-20, -16}, {56, 56});
    engine::AddImage(dot, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0xE8, 0x32, 0x2A);
    AddLabel(engine::CreateStretchedUiObject("Mark", dot), "!", 40, Color::White(), Color::Clear());
    // Every object in this list is switched by CheckPigNotification, so a further mark only needs
    // to be added here.
    shop->pigNotification.push_back(dot);

    auto* itemShop = items->AddComponent<ItemFreebiesController>();
    for (int i = 0; i < ItemFreebiesController::kSlotCount; ++i) {
        // Slots run left to right, three to a row: slot 4 gives 4 % 3 - 1 = 0, the middle of the
        // second row.
        const Vec2 at{(i % 3 - 1) * kColumn, i < 3 ? 40.0f : -410.0f};
        itemShop->itemElements[i] = ItemFreebiesElement::Create(items, i, at);
    }
    // The refresh buttons get a checked reference for the same reason as `self`: the callbacks may
    // outlive the controller.
    engine::Ref<ItemFreebiesController> itemShopRef(itemShop);
    shop_art::PriceButton refreshGems = shop_art::AddPriceButton(
        items, "ItemShopRefreshGems", "icon_Gem",
        "Refresh " + std::to_string(ItemFreebiesController::kRefreshGemCost), ui::kButtonBlue,
        {-220, -730}, {440, 110});
    refreshGems.button->onClick.Add([itemShopRef] {
        if (itemShopRef) itemShopRef->OnClickRefreshItemList();
    });
    shop_art::PriceButton refreshAd = shop_art::AddPriceButton(
        items, "ItemShopRefreshAd", "icon_Ads", "", ui::kButtonOrange, {240, -730}, {400, 110});
    // The item shop controller changes the ad button's look itself, so it is given each part:
    // button, icon, caption, countdown and quota.
    itemShop->watchAdsBtn = refreshAd.button;
    itemShop->WatchAdsImage = refreshAd.icon;
    itemShop->getFreeText = &refreshAd.label->gameObject();
    refreshAd.label->text = "Refresh";
    GameObject* adWait = engine::CreateUiObject("CoolDown", &refreshAd.button->gameObject(),
                                                {0.5f, 0.5f}, {40, 4}, {260, 90});
    // The label is put on the same object that adsCountDownText holds, so hiding that object hides
    // the remaining time with it.
    itemShop->refreshtxtLeft = AddLabel(adWait, "", 40, Color::White(), kOutline);
    itemShop->adsCountDownText = adWait;
    itemShop->refreshQuotaLeft =
        AddLabel(engine::CreateUiObject("Quota", &refreshAd.button->gameObject(), {0.5f, 1},
                                        {0, 22}, {300, 40}),
                 "", 28, kBrown, Color::Clear());
    refreshAd.button->onClick.Add([itemShopRef] {
        if (itemShopRef) itemShopRef->ClickWatchAd();
    });

    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    // Must stay after the last assignment above: from here on the shop runs and uses the
    // references filled in so far.
    popup.root->SetActive(true);
    return shop;
}

void ShopPanelController::Start() {
    StartRoutine(Opening());
}

engine::Routine ShopPanelController::Opening() {
    // The frame's wait lets the caller finish its own work on the returned shop before the tab is
    // chosen, so a focusRegion changed right after Spawn still counts.
    co_await engine::NextFrame();
    // The gems tab comes first as the default, because ChooseShopElement leaves the tab alone for
    // a name it does not know.
    OnTabClick(0);
    ChooseShopElement(focusRegion);
    if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
    SetUpDailySupplies();
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
        // Set only when the subscription was really made, so that ClosePanel and OnDestroy know
        // whether there is one to remove.
        subscribed_ = true;
    }
    // Handle only runs on later changes, so the counters need this first fill.
    UpdateTextResource();
    StartRoutine(CountDown());
    CheckPigNotification();
    DataController* data = DataController::Instance();
    engine::SetActive(goUnlimitedEnery, data && data->IsInfinityEnergy);
}

engine::Routine ShopPanelController::CountDown() {
    // The target is fixed once when the routine starts, so the time left runs down to zero and the
    // routine ends there instead of moving on to the next day.
    const double midnight = ToolHelper::NextMidnightAfter(ToolHelper::ConvertToUnixTimeNow());
    while (true) {
        // The clock is read anew on each pass, not counted down by one, so late or skipped frames
        // do not add up to an error.
        const double left = midnight - ToolHelper::ConvertToUnixTimeNow();
        if (left <= 0) co_return;
        const std::string text = ToolHelper::GetTextTime(left);
        if (engine::Text* label = txtDailyCountdown.Get()) label->text = "New supplies in " + text;
        if (engine::Text* label = txtDailyCountdown2.Get()) label->text = "Offers renew in " + text;
        DataController* data = DataController::Instance();
        if (data && data->IsInfinityEnergy) {
            if (engine::Text* label = txtUnlimitedEneryTime.Get())
                label->text = ToolHelper::GetTextTime(data->GetInfinityEnergyRemain());
        }
        // Waits in real time, so the labels keep moving even if the game's time scale is stopped.
        co_await engine::WaitForSecondsRealtime(1);
    }
}

void ShopPanelController::ChooseShopElement(const std::string& name) {
    if (name == "CoinShop") {
        OnTabClick(1);
    } else if (name == "GemsShop") {
        OnTabClick(0);
    } else if (name == "ItemsShop") {
        OnTabClick(2);
    }
}

void ShopPanelController::OnTabClick(int ID) {
    currentTab_ = ID;
    // Exactly one tab ends up on when ID is 0 to 2; content, highlight and plain background are
    // switched together so that they cannot disagree.
    for (int k = 0; k < kTabCount; ++k) {
        engine::SetActive(shopElements[k], k == ID);
        engine::SetActive(tabOn[k], k == ID);
        engine::SetActive(tabOff[k], k != ID);
    }
    if (ID == 0) {
        // A vertical position of 1 is the top, so each visit to the gems tab starts at the pack
        // strip, even when the tab was already open.
        if (engine::ScrollView* scroll = verticalScrollbar.Get())
            scroll->SetNormalizedPosition({0, 1});
    }
}

void ShopPanelController::Handle(const Message&) {
    UpdateTextResource();
}

void ShopPanelController::UpdateTextResource() {
    DataController* data = DataController::Instance();
    // Without player data the labels keep the text they have.
    if (!data) return;
    if (engine::Text* text = rubyText.Get()) text->text = std::to_string(data->Gem());
    if (engine::Text* text = coinText.Get()) text->text = std::to_string(data->Gold());
    if (engine::Text* text = energyText.Get()) text->text = std::to_string(data->Energy());
}

void ShopPanelController::CheckPigNotification() {
    const bool toClaim = !ClaimedToday(kFreeSupplyKey);
    for (auto& mark : pigNotification) engine::SetActive(mark, toClaim);
}

void ShopPanelController::SetUpDailySupplies() {
    // Starts from a known state: variant 0 and no chest state. The branches below then change only
    // what their level needs.
    SetDailySupplies(0);
    SetDailySupplies2(0);
    DataController* data = DataController::Instance();
    // With no data the player counts as level 1, which leads to the first variant and bundle.
    const int level = data ? data->Level() : 1;
    if (level < kSecondVariantLevel) {
        SetBundlePack(0);
        SetDailySupplies(0);
    } else if (level < kThirdVariantLevel) {
        SetBundlePack(1);
        SetDailySupplies(1);
        const bool claimed = ClaimedToday(kEnergyChestKey);
        engine::SetActive(DailySupplies1_21, !claimed);
        engine::SetActive(DailySupplies1_22, claimed);
    } else {
        SetBundlePack(2);
        SetDailySupplies(2);
        SetDailySupplies2(1);
        // The second chest only matters once the first is claimed: neither claimed gives state 1,
        // the first alone 2, both 3. If only the second is claimed, state 1 stays, whose rows
        // still show each chest's own look.
        if (ClaimedToday(kEnergyChestKey))
            SetDailySupplies2(ClaimedToday(kEnergyChest2Key) ? 3 : 2);
    }
}

void ShopPanelController::SetDailySupplies(int index) {
    const engine::Ref<GameObject>* variants[] = {&DailySupplies0, &DailySupplies1, &DailySupplies2};
    // An index outside 0 to 2 would hide all the variants.
    for (int i = 0; i < 3; ++i) engine::SetActive(*variants[i], i == index);
}

void ShopPanelController::SetDailySupplies2(int index) {
    const engine::Ref<GameObject>* states[] = {&DailySupplies2_21, &DailySupplies2_22,
                                               &DailySupplies2_23};
    // States are numbered from 1, hence i + 1; with index 0 nothing matches and all three are
    // hidden.
    for (int i = 0; i < 3; ++i) engine::SetActive(*states[i], i + 1 == index);
}

void ShopPanelController::SetBundlePack(int index) {
    for (int i = 0; i < static_cast<int>(bundlePacks.size()); ++i)
        engine::SetActive(bundlePacks[i], i == index);
}

void ShopPanelController::OnClickClose() {
    ClosePanel();
}

void ShopPanelController::ClosePanel() {
    // The close animation leaves the popup alive for a while, so a second click could come in;
    // without this guard it could offer the relax panel and start closing again.
    if (closing_) return;
    closing_ = true;
    const double now = ToolHelper::ConvertToUnixTimeNow();
    // The gap must be exceeded, not just reached: with a stamp of 5000, closing at 6800 offers
    // nothing, while 6801 does. The new stamp is stored before the panel opens, so the next gap
    // counts from this offer.
    if (actionAfterClose && RelaxCornerIcon::CanShowRelaxCornerAds() &&
        now - PlayerPrefController::TimeStamp(kRelaxOpenKey) > kRelaxGapSeconds) {
        PlayerPrefController::SetTimeStamp(kRelaxOpenKey, now);
        RelaxCornerIcon::SpawnPanel();
    }
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // Opening hides the banner in any scene, but it is brought back only when the shop closes over
    // the decoration scene.
    if (scene && scene->name() == scene_names::kDecoration) {
        if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
    }
    if (subscribed_) {
        if (MessageManager* bus = MessageManager::Instance())
            bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
        // Cleared so that OnDestroy, which follows the closing animation, does not unsubscribe a
        // second time.
        subscribed_ = false;
    }
    PlayDisappearAndDestroy(gameObject());
}

void ShopPanelController::OnDestroy() {
    // Covers a shop destroyed without ClosePanel, for example with its scene; otherwise the bus
    // would keep a pointer to a dead handler.
    if (!subscribed_) return;
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
}
