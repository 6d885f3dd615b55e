/*
 * Builds and runs the dice event's point shop, a scrolling popup with one row per configured stage
 * and one card per item. Spawn makes the window, and Start launches the Open routine, which builds
 * the rows, initialises them from the saved event and scrolls to the current stage. A press on a
 * card ends in OnClickBuy, which takes the points, marks the slot bought, and then either grants a
 * reward in place or leaves for the restaurant with the new piece. Stage progress and bought slots
 * live in the saved event, so running Init again is enough to bring a row up to date.
 */
#include "liveops/dice/Event1001ShopController.h"

#include <algorithm>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "liveops/EventRewardGrant.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/dice/Event1001Controller.h"
#include "progression/RewardRule.h"
#include "restaurant/Tutorial.h"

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

constexpr Vec2 kWindowSize{1000, 1660};
// Two row pitches high, so two stages are in view at a time; the scroll limit in Open is worked
// out from this height.
constexpr Vec2 kViewSize{940, 2 * Event1001ShopController::kRowPitch};
constexpr Vec2 kRowSize{900, 596};
constexpr Vec2 kSlotSize{270, 400};
constexpr float kSlotPitch = 290;
constexpr const char* kPieceAtlas = "SkinsAvatar1001";
// Spawn creates the popup under this name and Current finds it by the same name, so the two must
// keep sharing it.
constexpr const char* kShopName = "Event1001Shop";

void PlaySfx(const std::string& clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

// The picture of what a slot sells: a piece's own icon (a plain festival
// booth while its atlas is not there), else the reward's.
std::shared_ptr<engine::Sprite> SlotIcon(const std::string& id, int piece) {
    // A piece id is looked up in the atlas as, for example, "1001_1101_1". Anything with piece 0
    // goes straight to the reward icons.
    if (piece <= 0) return dice_art::RewardIcon(id);
    if (auto own = engine::SpriteAtlases::Find(kPieceAtlas, "1001_" + id + "_1")) return own;
    return engine::SpriteAtlases::Find(dice_art::kAtlas, dice_art::kPiece);
}

// A stall card with its icon, cost, buy button, bought tick and lock.
Event1001ShopItemController* BuildSlot(GameObject* row, Event1001ShopController& shop, int stage,
                                       int slot, float x) {
    GameObject* card = Ui("Slot" + std::to_string(slot), row, {x, -40}, kSlotSize);
    Picture(card, "Stall", dice_art::kAtlas, dice_art::kStall, {}, kSlotSize);
    auto* item = card->AddComponent<Event1001ShopItemController>();
    item->shop = &shop;
    // The order matters: Init takes entry 0 when the player can afford the slot and entry 1 when
    // not.
    item->sprBtnBuys = {ui::kButtonGreen, ui::kButtonGrey};
    item->imgIcon = Picture(card, "Icon", dice_art::kAtlas, dice_art::kPiece, {0, 36}, {150, 150});

    GameObject* price = Ui("Cost", card, {0, -78}, {220, 60});
    item->goPrice = price;
    Picture(price, "Point", dice_art::kAtlas, dice_art::kPoint, {-72, 0}, {60, 60});
    item->txtCost =
        AddLabel(Ui("Value", price, {24, 0}, {150, 60}), "", 44, dice_ui::kBrown, Color::Clear());

    // The button's name carries stage and slot, such as "ShopSlot_1_0", which keeps it distinct
    // among the cards.
    engine::Button* buy =
        AddLabelledButton(card, "ShopSlot_" + std::to_string(stage) + "_" + std::to_string(slot),
                          Text("txt_dice_buy", "Buy"), ui::kButtonGreen, {0, -156}, {220, 92});
    // The callback holds an engine::Ref and tests it, so a press that arrives after the card is
    // gone does nothing.
    buy->onClick.Add([item = engine::Ref<Event1001ShopItemController>(item)] {
        if (item) item->OnClickBuy();
    });
    item->goBuy = &buy->gameObject();
    item->goTick = &Picture(card, "Tick", dice_art::kAtlas, dice_art::kTick, {0, -156}, {100, 100})
                        ->gameObject();
    item->goTick->SetActive(false);

    GameObject* lock = Ui("Lock", card, {}, kSlotSize);
    engine::AddImage(lock, engine::art::kUiAtlas, ui::kPanelDark, Image::Type::Sliced)->color =
        Color(0.1f, 0.08f, 0.16f, 0.55f);
    Picture(lock, "Padlock", dice_art::kAtlas, dice_art::kLock, {0, 10}, {120, 120});
    lock->SetActive(false);
    item->goLock = lock;
    return item;
}

// A row: the stage's ribbon over one slot per configured item.
Event1001ShopElementController* BuildRow(GameObject* content, Event1001ShopController& shop,
                                         const Event1001ShopStageConfig& stage, int index) {
    // y runs downward from the content's top edge. Row 0 is centred at -298, half its height of
    // 596, and each later row lies one kRowPitch lower.
    const float y = -(index * Event1001ShopController::kRowPitch + kRowSize.y / 2);
    GameObject* row =
        Ui("Stage" + std::to_string(stage.Stage), content, {0, y}, kRowSize, {0.5f, 1});
    auto* element = row->AddComponent<Event1001ShopElementController>();
    GameObject* open = Ui("Unlock", row, {}, kRowSize);
    engine::AddImage(open, engine::art::kUiAtlas, ui::kFrame, Image::Type::Sliced)->color =
        Color::Bytes(0xFF, 0xE7, 0xB8);
    GameObject* shut = Ui("Lock", row, {}, kRowSize);
    engine::AddImage(shut, engine::art::kUiAtlas, ui::kFrame, Image::Type::Sliced)->color =
        Color::Bytes(0xC9, 0xBF, 0xB4);
    // Both backgrounds are built and the row's Init shows exactly one of them, so a stage can open
    // without its row being rebuilt.
    element->goUnlock = open;
    element->goLock = shut;

    GameObject* ribbon = Ui("Ribbon", row, {0, kRowSize.y / 2 - 52}, {420, 92});
    engine::AddImage(ribbon, engine::art::kUiAtlas, ui::kHeader, Image::Type::Sliced)
        ->raycastTarget = false;
    element->txtStage =
        AddLabel(Ui("Text", ribbon, {0, 6}, {400, 70}), "", 46, Color::White(), dice_ui::kInk);

    const size_t slots = stage.Items.size();
    for (size_t i = 0; i < slots; ++i) {
        // Centres the cards on the row whatever their number: three items sit at -290, 0 and 290,
        // two at -145 and 145. The division is by 2.0f so that an even count keeps its half step.
        const float x = (static_cast<float>(i) - (slots - 1) / 2.0f) * kSlotPitch;
        element->shopItems.emplace_back(BuildSlot(row, shop, stage.Stage, static_cast<int>(i), x));
    }
    return element;
}

// The row shown once every stage is bought.
void BuildClosingRow(GameObject* content, int index) {
    // Uses the same placement formula as BuildRow, so passing the number of stage rows as the
    // index puts this row right below the last of them.
    const float y = -(index * Event1001ShopController::kRowPitch + kRowSize.y / 2);
    GameObject* row = Ui("ShopDone", content, {0, y}, kRowSize, {0.5f, 1});
    engine::AddImage(row, engine::art::kUiAtlas, ui::kFrame, Image::Type::Sliced)->color =
        Color::Bytes(0xD8, 0xF4, 0xC8);
    Picture(row, "Stall", dice_art::kAtlas, dice_art::kStall, {-250, 0}, {270, 340});
    Picture(row, "Tick", dice_art::kAtlas, dice_art::kTick, {-250, -20}, {140, 140});
    AddBodyText(row, "Text",
                Text("txt_dice_shop_done", "Everything is bought! A new zone opens soon."),
                {150, 0}, {520, 300}, 48);
}

}  // namespace

// --- slot ----------------------------------------------------------------------

int Event1001ShopItemController::CostOf(int value) {
    // The configured price is scaled by the multiplier, which counts as 1 without a
    // DataController. The result is cut to a whole number: 45 at a factor of 1.5 is 67.5 and costs
    // 67. A configured value of exactly 15 is never scaled.
    DataController* data = DataController::Instance();
    const float factor = data ? data->MultiplierConfig.Event_1001_Shop_Cost : 1.0f;
    if (factor == 1.0f || value == 15) return value;
    return static_cast<int>(factor * static_cast<float>(value));
}

void Event1001ShopItemController::Init(const std::string& id, int value, bool isUnlock,
                                       int stageIndex, int slotIndex) {
    // Stored before the locked case returns, because OnClickBuy checks them to refuse a stage that
    // isn't open yet.
    stage = stageIndex;
    slot = slotIndex;
    engine::SetActive(goLock, !isUnlock);
    // A locked stage keeps what it sells a surprise.
    if (Image* icon = imgIcon.Get()) icon->gameObject().SetActive(isUnlock);
    engine::SetActive(goPrice, isUnlock);
    // A locked card returns without taking over its id, cost or piece number; those are filled in
    // when Init runs again with the stage unlocked.
    if (!isUnlock) {
        engine::SetActive(goBuy, false);
        engine::SetActive(goTick, false);
        return;
    }
    ID = id;
    // The scaled cost is kept, so the label, the affordability check and the amount taken by
    // OnClickBuy all use the same number.
    cost = CostOf(value);
    decorationID = shop1001::PieceOf(id);
    if (Image* icon = imgIcon.Get()) icon->sprite = SlotIcon(id, decorationID);
    if (engine::Text* label = txtCost.Get()) label->text = std::to_string(cost);
    Event1001Data* event = SavedEvent();
    if (event && event->IsBoughtShopItem(stage, slot)) {
        ShowBought();
        return;
    }
    engine::SetActive(goTick, false);
    engine::SetActive(goBuy, true);
    // This chooses only the button's look. A grey button can still be pressed, and OnClickBuy then
    // handles the shortage of points.
    const bool affordable = event && event->Point >= cost;
    if (GameObject* button = goBuy.Get()) {
        if (auto* look = button->GetComponent<Image>()) {
            look->sprite =
                engine::SpriteAtlases::Find(engine::art::kUiAtlas, sprBtnBuys[affordable ? 0 : 1]);
        }
    }
}

void Event1001ShopItemController::ShowBought() {
    engine::SetActive(goBuy, false);
    engine::SetActive(goTick, true);
    if (GameObject* tick = goTick.Get()) {
        tick->transform().localScale = {0.4f, 0.4f};
        engine::Tweens().Scale(tick->transform(), 1.0f, 0.3).SetEase(engine::Ease::OutBack);
    }
}

void Event1001ShopItemController::OnClickBuy() {
    DataController* data = DataController::Instance();
    LiveopsController* hub = LiveopsController::Instance();
    Event1001Data* event = SavedEvent();
    if (!data || !hub || !event) return;
    // A second press (or one while the restaurant loads) must not pay again.
    if ((shop && shop->IsLeaving()) || stage > event->CurrentStage() ||
        event->IsBoughtShopItem(stage, slot)) {
        engine::log::Warning(engine::Cat("dice-shop slot ", stage, "_", slot,
                                         " is bought or not open; the purchase was refused"));
        return;
    }
    // With too few points nothing is changed or saved: the shop closes and the event's controller,
    // if there is one, shows its hand hint. Holding exactly the cost is enough to buy.
    if (event->Point < cost) {
        PlaySfx(acClicks[1]);
        if (Event1001Controller* play = Event1001Controller::Instance()) play->ShowHandTutorial();
        if (shop) shop->OnClickClose();
        return;
    }
    // The points go down before OnDataChange is sent, because Handle reads the balance back from
    // the saved event. The slot is marked bought before CheckDoneStage, so that the check counts
    // this purchase.
    event->Point -= cost;
    event->OnBuyShopItem(slot);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    const bool done = event->CheckDoneStage();
    ShowBought();
    // A reward is granted and shown while the shop stays open. The rows are initialised again only
    // if this purchase finished the stage, which is when the next one can unlock.
    if (decorationID <= 0) {
        const std::vector<KeyValue> reward{KeyValue(ID, "1")};
        reward_rule::GrantAll(reward, reward_rule::Variant{"event_1001", "event", "dice", true});
        ShowEventRewards(reward);
        if (done && shop) shop->UpdateElements();
    } else {
        // A piece isn't granted here; its number is left in the hub and in the preferences before
        // the shop hands over to the restaurant scene.
        hub->Event1001DecorationID = decorationID;
        engine::Prefs().SetInt("last_buy_item1001", decorationID);
        engine::Prefs().Save();
    }
    // Saving comes after the points, the bought mark and any reward, so the saved data covers the
    // whole purchase.
    data->SaveData(false);
    PlaySfx(acClicks[0]);
    hub->UpdateLisCurrentItem1001();
    if (decorationID > 0) {
        // The shop is put into its leaving state before the scene change is requested; the
        // IsLeaving check at the top then turns away further presses.
        if (shop) shop->Leave();
        hub->OnClickBack1001Btn(scene_names::kDecoration);
    }
}

// --- row -----------------------------------------------------------------------

void Event1001ShopElementController::Init(const Event1001ShopStageConfig& config) {
    Event1001Data* event = SavedEvent();
    if (engine::Text* label = txtStage.Get()) {
        label->text = Text("txt_stage", "Stage") + " " + std::to_string(config.Stage);
    }
    // Finished stages stay unlocked. With current stage 2, rows 1 and 2 are open and row 3 is
    // locked; without a saved event every row is locked.
    const bool unlocked = event && event->CurrentStage() >= config.Stage;
    engine::SetActive(goUnlock, unlocked);
    engine::SetActive(goLock, !unlocked);
    for (size_t i = 0; i < shopItems.size(); ++i) {
        Event1001ShopItemController* item = shopItems[i].Get();
        // A slot needs both an item and a value. The bounds check keeps a shorter list in the
        // configuration from being read past its end.
        if (!item || i >= config.Items.size() || i >= config.Value.size()) continue;
        item->Init(config.Items[i], config.Value[i], unlocked, config.Stage, static_cast<int>(i));
    }
}

// --- shop ----------------------------------------------------------------------

Event1001ShopController* Event1001ShopController::Spawn() {
    PopupParts popup = CreatePopup(kShopName, kWindowSize, Text("txt_dice_shop", "Festival Shop"));
    auto* shop = popup.root->AddComponent<Event1001ShopController>();
    popup.close->gameObject().SetName("BtnShopClose");
    popup.close->onClick.Add([self = engine::Ref<Event1001ShopController>(shop)] {
        if (self) self->OnClickClose();
    });

    GameObject* points = Ui("Points", popup.window, {0, kWindowSize.y / 2 - 190}, {360, 96});
    engine::AddImage(points, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)->color =
        dice_ui::kPill;
    Picture(points, "Icon", dice_art::kAtlas, dice_art::kPoint, {-140, 0}, {110, 110});
    shop->txtPoint =
        AddLabel(Ui("Value", points, {30, 2}, {260, 80}), "0", 54, Color::White(), dice_ui::kInk);

    GameObject* view = Ui("Rows", popup.window, {0, -110}, kViewSize);
    view->AddComponent<Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->movement = engine::ScrollView::Movement::Clamped;
    GameObject* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // The content is pinned to the view's top edge and spans its width, so it grows downward as
    // rows are added and needs only a height from Open.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    scroll->content = rect;
    shop->scrollRect = scroll;
    return shop;
}

// Searches active objects only, and gives null when no shop is open.
Event1001ShopController* Event1001ShopController::Current() {
    GameObject* shop = engine::App().world().FindActiveObject(kShopName);
    return shop ? shop->GetComponent<Event1001ShopController>() : nullptr;
}

void Event1001ShopController::Start() {
    StartRoutine(Open());
}

// Fills the popup in steps. The hub's configuration is loaded first if it isn't there yet, then
// the balance is written once and kept current through data messages. If there is still no
// configuration, the routine ends with the balance shown and no rows.
engine::Routine Event1001ShopController::Open() {
    LiveopsController* hub = LiveopsController::Instance();
    Event1001Data* event = SavedEvent();
    if (!hub || !event) co_return;
    if (!hub->Event1001ShopConfig) hub->UpdateShopConfig();
    if (engine::Text* label = txtPoint.Get()) label->text = std::to_string(event->Point);
    FollowDataChanges();
    shopConfig = hub->Event1001ShopConfig;
    engine::ScrollView* scroll = scrollRect.Get();
    if (!shopConfig || !scroll || !scroll->content) co_return;

    GameObject* content = &scroll->content->gameObject();
    const int current = event->CurrentStage();
    int index = 0;
    for (size_t i = 0; i < shopConfig->Stages.size(); ++i) {
        Event1001ShopElementController* row =
            BuildRow(content, *this, shopConfig->Stages[i], static_cast<int>(i));
        row->Init(shopConfig->Stages[i]);
        ListElement.emplace_back(row);
        // Remembers the row of the current stage as the scroll target. It stays 0 if no row
        // matches, a case told apart below.
        if (shopConfig->Stages[i].Stage == current) index = static_cast<int>(i);
    }
    int rows = static_cast<int>(shopConfig->Stages.size());
    // Index 0 means either that the first row matched or that none did; a current stage other than
    // 1 is taken as the latter. With stages 1 to 4 and current stage 5, the closing row goes in at
    // index 4 and the count becomes 5.
    if (index == 0 && current != 1) {
        BuildClosingRow(content, rows);
        index = rows;
        rows += 1;
    }
    scroll->content->sizeDelta = {0, rows * kRowPitch};

    co_await engine::NextFrame();
    // Limits the scroll so that the view never runs past the last row. With five rows the reach is
    // three pitches, so a target index of 4 stops at 3 and shows the last two rows. With one or
    // two rows the reach is 0.
    const float reach = std::max(0.0f, rows * kRowPitch - kViewSize.y);
    scroll->SetContentPosition({0, std::min(index * kRowPitch, reach)});

    // The tutorial appears each time the shop opens until slot 0 of stage 1 is bought. Zone 1 has
    // its own prefab and variant, and later zones share the other.
    if (!event->IsBoughtShopItem(1, 0)) {
        const bool firstZone = event->Zone == 1;
        Tutorial::Create(firstZone ? pfShopTutorial : pfShopTutorial1,
                         firstZone ? kTutorialZone1 : kTutorialLater);
    }
}

// The message's content is ignored; whatever arrives, the balance is read afresh from the saved
// event.
void Event1001ShopController::Handle(const Message&) {
    const Event1001Data* event = SavedEvent();
    if (engine::Text* label = txtPoint.Get(); label && event) {
        label->text = std::to_string(event->Point);
    }
}

// Initialises the existing rows again without building any. Row i belongs to Stages[i], since Open
// adds them in that order.
void Event1001ShopController::UpdateElements() {
    if (!shopConfig) return;
    for (size_t i = 0; i < ListElement.size() && i < shopConfig->Stages.size(); ++i) {
        if (Event1001ShopElementController* row = ListElement[i].Get()) {
            row->Init(shopConfig->Stages[i]);
        }
    }
}

// Presses the first card of the first row through the ordinary OnClickBuy, so the tutorial's
// purchase passes the same checks and costs the same points. Does nothing before Open has built
// the rows.
void Event1001ShopController::OnBuyItemTutorial() {
    if (ListElement.empty() || !ListElement.front()) return;
    const auto& items = ListElement.front()->shopItems;
    if (!items.empty() && items.front()) items.front()->OnClickBuy();
}
