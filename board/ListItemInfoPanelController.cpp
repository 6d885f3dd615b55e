#include "board/ListItemInfoPanelController.h"

#include <algorithm>

#include "board/BoardArt.h"
#include "board/GamePlayController.h"
#include "board/IItem.h"
#include "board/InfoBarRules.h"
#include "board/IngameItemData.h"
#include "board/InventoryItemController.h"
#include "board/ItemDataBase.h"
#include "core/AudioController.h"
#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "online/APIController.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/DailyMissionsController.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr float kCell = 150;
constexpr float kColumnStep = 200;
constexpr float kRowStep = 230;
constexpr float kDropCell = 120;
constexpr float kDropStep = 136;
constexpr float kSourceStep = 200;
// The window's parts from its top: the ribbon, the levels, the sources and,
// for producers and consumables, the drops or the longer description.
constexpr float kTopMargin = 105;
constexpr float kGap = 20;
constexpr float kSourcesHeight = 260;
constexpr float kLowerHeight = 200;
constexpr float kBottomMargin = 50;
constexpr int kEnergyChain = 202;
constexpr int kShopPurchasesMission = 10;
constexpr const char* kPopupName = "ListItemInfoPanel";
const Color kDarkOutline = Color::Bytes(0x3A, 0x22, 0x10);

std::string SlotItemPref(int slot) {
    return "active_freebies_" + std::to_string(slot);
}

std::string SlotRemainPref(int slot) {
    return "active_freebies_slot_" + std::to_string(slot) + "_remain";
}

const ItemDataBase* Record(const std::string& id) {
    DataController* data = DataController::Instance();
    return data ? data->GetItemDataBase(id) : nullptr;
}

std::string LevelText(int level) {
    return "Lv. " + std::to_string(level);
}

void PlaySound(const char* name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySoundGamePlay(name);
}

// A small button under a level cell: a currency icon and the price.
engine::Text* AddBuyButton(GameObject* cell, const std::string& name, const char* sprite,
                           const char* icon, std::function<void()> onClick,
                           engine::Ref<GameObject>& field, const engine::Component* owner) {
    engine::Button* button =
        AddLabelledButton(cell, name, "", sprite, {0, -kCell / 2 - 30}, {150, 58});
    button->onClick.Add(std::move(onClick), owner);
    engine::AddImage(
        engine::CreateUiObject("Icon", &button->gameObject(), {0, 0.5f}, {28, 2}, {40, 40}),
        art::ItemIconAtlas(), icon)
        ->raycastTarget = false;
    engine::Text* price = AddLabel(
        engine::CreateUiObject("Price", &button->gameObject(), {0.5f, 0.5f}, {18, 2}, {96, 50}), "",
        30, Color::White(), kDarkOutline);
    field = &button->gameObject();
    button->gameObject().SetActive(false);
    return price;
}

void BuildLevelCell(GameObject& cell) {
    auto* rect = cell.AddComponent<engine::RectTransform>();
    rect->Anchor({0.5f, 1}, {}, {kCell, kCell});
    auto* controller = cell.AddComponent<ListItemInfoItemController>();
    DisplayItem* picture = DisplayItem::Create(&cell, "Picture", {}, {kCell, kCell});
    picture->iconNameText->gameObject().SetActive(false);
    controller->picture = picture;
    cell.AddComponent<engine::Image>()->color = Color::Clear();
    cell.AddComponent<engine::Button>()->onClick.Add([controller] { controller->OnClickAmount(); },
                                                     controller);
    GameObject* next = engine::CreateUiObject("Next", &cell, {1, 0.5f}, {24, 0}, {36, 48});
    AddLabel(next, ">", 48, Color::Bytes(0xC9, 0x8A, 0x4B), kDarkOutline);
    controller->goNext = next;
    GameObject* plus = engine::CreateUiObject("AddItemUp", &cell, {0.5f, 0.5f}, {}, {120, 60});
    AddLabel(plus, "+1", 46, Color::Bytes(0x8B, 0xE0, 0x5A), kDarkOutline);
    plus->SetActive(false);
    controller->addIntemUp = plus;
    controller->costGemText = AddBuyButton(
        &cell, "BuyWithGemBtn", ui::kButtonGreen, "icon_Gem",
        [controller] { controller->OnBuyOnGemClick(); }, controller->BuyWithGemBtn, controller);
    controller->costCashText = AddBuyButton(
        &cell, "BuyWithCashBtn", ui::kButtonOrange, "icon_gold",
        [controller] { controller->OnBuyOnCashClick(); }, controller->BuyWithCashBtn, controller);
}

void BuildDropCell(GameObject& cell) {
    auto* rect = cell.AddComponent<engine::RectTransform>();
    rect->Anchor({0.5f, 0.5f}, {}, {kDropCell, kDropCell});
    auto* controller = cell.AddComponent<InventoryItemController>();
    DisplayItem* picture = DisplayItem::Create(&cell, "Picture", {}, {kDropCell, kDropCell});
    picture->txtText->gameObject().parent()->SetActive(false);
    picture->iconNameText->gameObject().SetActive(false);
    controller->picture = picture;
    GameObject* web = engine::CreateStretchedUiObject("Cobweeb", &cell, {4, 4, 4, 4});
    engine::AddImage(web, board_art::kAtlas, "cobweb")->raycastTarget = false;
    web->SetActive(false);
    controller->Cobweeb = web;
}

void BuildSourceRow(GameObject& row) {
    auto* rect = row.AddComponent<engine::RectTransform>();
    rect->Anchor({0.5f, 0.5f}, {}, {180, 200});
    auto* controller = row.AddComponent<ListItemInfoSourceController>();
    DisplayItem* picture = DisplayItem::Create(&row, "Picture", {0, 30}, {120, 120});
    picture->txtText->gameObject().parent()->SetActive(false);
    picture->iconNameText->gameObject().SetActive(false);
    controller->picture = picture;
    controller->txtLevel =
        AddLabel(engine::CreateUiObject("Level", &row, {0.5f, 0.5f}, {0, -44}, {170, 36}), "", 28,
                 Color::Bytes(0x6B, 0x4A, 0x2E), Color::Clear());
    engine::Button* find = AddLabelledButton(&row, "btnFind", engine::Texts().Get("txt_find"),
                                             ui::kButtonBlue, {0, -86}, {140, 52});
    find->gameObject().SetActive(false);
    controller->btnFind = &find->gameObject();
}

// A section caption in the window's brown.
void AddCaption(GameObject* parent, const std::string& name, const std::string& text, Vec2 at) {
    engine::Text* caption = AddBodyText(parent, name, text, at, {820, 44}, 32);
    caption->bold = true;
}

ListItemInfoPanelController* FirstPanel() {
    GameObject* popup = engine::App().world().FindActiveObject(kPopupName);
    return popup ? popup->GetComponent<ListItemInfoPanelController>() : nullptr;
}

}  // namespace

// --- the popup ---

ListItemInfoPanelController* ListItemInfoPanelController::Spawn(const std::string& itemID) {
    board_art::BoardTemplates();  // the cobweb's atlas
    auto& texts = engine::Texts();
    const Vec2 levels{kPerRow * kColumnStep, ListItemInfoPanelController::kVisibleRows * kRowStep};
    PopupParts popup = CreatePopup(kPopupName, {levels.x + 100, 1460}, texts.Get("txt_item_chain"));
    auto* panel = popup.root->AddComponent<ListItemInfoPanelController>();
    GameObject* window = popup.window;

    GameObject* view = engine::CreateUiObject("Levels", window, {0.5f, 1}, {}, levels);
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", view);
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, levels.y};
    scroll->content = contentRect;
    panel->TaskContent = content;

    GameObject* sources =
        engine::CreateUiObject("Sources", window, {0.5f, 1}, {}, {levels.x, kSourcesHeight});
    AddCaption(sources, "Caption", texts.Get("txt_info_source"), {0, 110});
    panel->Source =
        engine::CreateUiObject("Rows", sources, {0.5f, 0.5f}, {0, -30}, {levels.x, 200});

    GameObject* drops =
        engine::CreateUiObject("Drops", window, {0.5f, 1}, {}, {levels.x, kLowerHeight});
    AddCaption(drops, "Caption", texts.Get("txt_info_drops"), {0, 70});
    panel->TaskContentType6 =
        engine::CreateUiObject("Cells", drops, {0.5f, 0.5f}, {0, -30}, {levels.x, kDropCell});

    GameObject* more =
        engine::CreateUiObject("MoreInfo", window, {0.5f, 1}, {}, {levels.x, kLowerHeight});
    panel->txtMoreInfo = AddBodyText(more, "Text", "", {}, {levels.x - 40, 190}, 30);
    more->SetActive(false);

    panel->pfItem = std::make_shared<engine::Prefab>("Level", BuildLevelCell);
    panel->pfDrop = std::make_shared<engine::Prefab>("Drop", BuildDropCell);
    panel->pfSource = std::make_shared<engine::Prefab>("Source", BuildSourceRow);
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    panel->OnShow(itemID);
    return panel;
}

void ListItemInfoPanelController::OnShow(const std::string& ID) {
    if (GameObject* section = TaskContentType6 ? TaskContentType6->parent() : nullptr) {
        section->SetActive(false);
    }
    gameObject().SetActive(true);
    SetUpData(ID);
    if (GameObject* content = TaskContent.Get()) {
        if (auto* rect = content->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, 0});
        }
    }
}

void ListItemInfoPanelController::OnHide() {
    PlayDisappearAndDestroy(gameObject());
}

void ListItemInfoPanelController::ClearChildren(GameObject* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) engine::Object::Destroy(child.get());
}

void ListItemInfoPanelController::SetUpData(const std::string& IDItem) {
    DataController* data = DataController::Instance();
    const ItemDataBase* record = Record(IDItem);
    if (record && data) {
        for (const TipSpawnConfig& tip : data->ListTipSpawnConfig) {
            if (tip.Key == record->ItemTypeID) listTipSource = tip.Value;
        }
    }
    ClearChildren(TaskContent.Get());
    itemInfoItemControllers.clear();
    ClearChildren(Source.Get());
    const KeyValueMaxLevel* entry =
        record && data ? data->GetInfoMaxLevel(record->ItemTypeID) : nullptr;
    // An item without a chain entry is shown alone, without sources.
    const std::vector<std::string> chain =
        entry ? info_bar::SplitCommas(entry->Value) : std::vector<std::string>{IDItem};
    if (entry) AddSources(entry->Source);
    const int highest = record && data ? data->GetCurrentUnlockItemLevel(record->ItemTypeID) : 0;

    for (size_t j = 0; j < chain.size(); ++j) {
        const std::string& id = chain[j];
        const int level = static_cast<int>(j) + 1;
        GameObject* cell = pfItem->Instantiate(TaskContent.Get());
        const int column = static_cast<int>(j) % kPerRow;
        const int row = static_cast<int>(j) / kPerRow;
        cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(column - (kPerRow - 1) / 2.0f) * kColumnStep, -(row * kRowStep + kCell / 2 + 10)});
        auto* controller = cell->GetComponent<ListItemInfoItemController>();
        controller->panel = this;
        itemInfoItemControllers.push_back(controller);
        const std::string label = ShowIDS ? id : std::to_string(level);
        const bool next = level % kPerRow != 0 && j + 1 < chain.size();
        controller->masked = level > highest && id != IDItem;
        if (id == IDItem) {
            controller->SetUpData(id, label, next, true);
        } else if (controller->masked) {
            controller->picture->SetUpData(DisplayItem::kQuestionMark, label, false);
            controller->Init(id, next);
        } else {
            controller->SetUpData(id, label, next, false);
        }
    }
    if (GameObject* content = TaskContent.Get()) {
        const int rows = (static_cast<int>(chain.size()) + kPerRow - 1) / kPerRow;
        content->GetComponent<engine::RectTransform>()->sizeDelta = {0, rows * kRowStep};
    }
    const int itemType = record ? record->ItemType : 0;
    FitWindow(static_cast<int>(chain.size()),
              itemType == 4 || itemType == 5 || itemType == 6 || itemType == 7);
    ShowDrops(IDItem, itemType);
    if (GameObject* more = txtMoreInfo ? txtMoreInfo->gameObject().parent() : nullptr) {
        const bool consumable = record && record->ItemType == 4;
        more->SetActive(consumable);
        const auto& texts = engine::Texts();
        txtMoreInfo->text = texts.Has("des_" + IDItem) ? texts.Get("des_" + IDItem) : "";
    }
}

void ListItemInfoPanelController::FitWindow(int levels, bool lowerSection) {
    GameObject* view = TaskContent ? TaskContent->parent() : nullptr;
    GameObject* window = view ? view->parent() : nullptr;
    if (!window) return;
    const int rows = std::clamp((levels + kPerRow - 1) / kPerRow, 1, kVisibleRows);
    const float levelsHeight = rows * kRowStep;
    auto place = [](GameObject* part, float top, float height) {
        if (!part) return;
        auto* rect = part->GetComponent<engine::RectTransform>();
        rect->sizeDelta.y = height;
        rect->SetAnchoredPosition({0, -(top + height / 2)});
    };
    float top = kTopMargin;
    place(view, top, levelsHeight);
    top += levelsHeight + kGap;
    place(Source ? Source->parent() : nullptr, top, kSourcesHeight);
    top += kSourcesHeight + kGap;
    place(TaskContentType6 ? TaskContentType6->parent() : nullptr, top, kLowerHeight);
    place(txtMoreInfo ? txtMoreInfo->gameObject().parent() : nullptr, top, kLowerHeight);
    if (lowerSection) top += kLowerHeight + kGap;
    auto* frame = window->GetComponent<engine::RectTransform>();
    frame->sizeDelta.y = top + kBottomMargin;
}

void ListItemInfoPanelController::AddSources(const std::string& sources) {
    const std::vector<std::string> entries = info_bar::SplitCommas(sources);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& s = entries[i];
        GameObject* row = pfSource->Instantiate(Source.Get());
        row->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(i) - (entries.size() - 1) / 2.0f) * kSourceStep, 0});
        auto* source = row->GetComponent<ListItemInfoSourceController>();
        if (s.find('_') == std::string::npos) {
            // A named source: only its picture.
            source->picture->SetUpData(art::kItemIconPrefix + s);
            continue;
        }
        const ItemDataBase* kind = Record(s);
        source->picture->SetUpData(art::kItemIconPrefix + s);
        source->txtLevel->text = kind ? LevelText(kind->ItemLevel) : "";
        UIController* hub = UIController::Instance();
        GamePlayController* board = GamePlayController::Instance();
        if (!hub || !hub->IsInGameplay || !board) continue;
        for (const std::string& tip : listTipSource) {
            IItem* found = board->GetItemUpperLevel(tip, ITEM_STATUS::NONE);
            if (!found) continue;
            const ItemDataBase* onBoard = found->GetItemDataBase();
            if (tip == s && onBoard) {
                source->picture->SetUpData(art::kItemIconPrefix + onBoard->ID);
                source->txtLevel->text = LevelText(onBoard->ItemLevel);
            }
            const std::string instanceID =
                found->GetIngameItemData() ? found->GetIngameItemData()->InstanceID : "";
            engine::Ref<ListItemInfoPanelController> self = this;
            source->Init([self, instanceID] {
                GamePlayController* b = GamePlayController::Instance();
                IItem* target = b ? b->GetItemController(instanceID) : nullptr;
                if (target) b->ShowPassiveFocusPosition(target->GetTransform().Position());
                if (ListItemInfoPanelController* panel = self.Get()) panel->OnHide();
            });
            break;
        }
    }
}

void ListItemInfoPanelController::ShowDrops(const std::string& IDItem, int itemType) {
    GameObject* cells = TaskContentType6.Get();
    GameObject* section = cells ? cells->parent() : nullptr;
    if (!section) return;
    if (itemType != 5 && itemType != 6 && itemType != 7) {
        section->SetActive(true);
        StartRoutine(SettleDropSection());
        return;
    }
    ClearChildren(cells);
    itemInventoryItemControllers.clear();
    section->SetActive(true);
    const ItemDataBase* record = Record(IDItem);
    const size_t count = record ? record->DropItem.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        GameObject* cell = pfDrop->Instantiate(cells);
        cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(i) - (count - 1) / 2.0f) * kDropStep, 0});
        auto* drop = cell->GetComponent<InventoryItemController>();
        drop->SetUpData(record->DropItem[i].Key, itemType == 5);
        itemInventoryItemControllers.push_back(drop);
    }
}

engine::Routine ListItemInfoPanelController::SettleDropSection() {
    co_await engine::WaitForSeconds(0.1);
    GameObject* cells = TaskContentType6.Get();
    if (GameObject* section = cells ? cells->parent() : nullptr) section->SetActive(false);
}

// --- a level cell ---

void ListItemInfoItemController::SetUpData(const std::string& id, const std::string& label,
                                           bool ShowNext) {
    if (DisplayItem* shown = picture.Get()) {
        shown->SetUpData(Record(id) ? art::kItemIconPrefix + id : DisplayItem::kQuestionMark, label,
                         false);
    }
    Init(id, ShowNext);
}

void ListItemInfoItemController::SetUpData(const std::string& id, const std::string& label,
                                           bool ShowNext, bool showSubObject) {
    SetUpData(id, label, ShowNext);
    if (DisplayItem* shown = picture.Get()) shown->SetActiveSub(showSubObject);
}

void ListItemInfoItemController::Init(const std::string& id, bool ShowNext) {
    itemsConfig = ReadConfigTable<std::vector<ShopItemConfig>>(
                      "Shop_Item_Config", &FirebaseServiceController::GetShopItemConfig)
                      .value_or(std::vector<ShopItemConfig>{});
    if (GameObject* arrow = goNext.Get()) arrow->SetActive(ShowNext);
    iid = id;
    SetUpShopData();
}

bool ListItemInfoItemController::CanBuyInShop(const std::string& ID) const {
    DataController* data = DataController::Instance();
    if (!data || data->Level() <= kShopLevel) return false;
    return slotInShop(ID) != 0;
}

int ListItemInfoItemController::slotInShop(const std::string& ID) const {
    const engine::Preferences& prefs = engine::Prefs();
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (prefs.GetString(SlotItemPref(slot)) == ID && prefs.GetInt(SlotRemainPref(slot)) > 0) {
            return slot;
        }
    }
    return 0;
}

int ListItemInfoItemController::GetCost(const std::string& id, const std::string& key) const {
    for (const ShopItemConfig& config : itemsConfig) {
        if (config.ID != id) continue;
        std::optional<KeyValue> cost = config.GetCost(key);
        return cost ? cost->GetValueToInt() : 0;
    }
    return 0;
}

void ListItemInfoItemController::SetUpShopData() {
    GameObject* gem = BuyWithGemBtn.Get();
    GameObject* cash = BuyWithCashBtn.Get();
    if (gem) gem->SetActive(false);
    if (cash) cash->SetActive(false);
    if (masked || !Record(iid) || !CanBuyInShop(iid)) return;
    const bool forGems = slotInShop(iid) < kFirstCoinSlot;
    const int price = GetCost(iid, forGems ? "Gem" : "Coin");
    // Without a positive price in the slot's currency the item is not for sale.
    if (price <= 0) return;
    if (forGems) {
        GemCost = price;
        if (costGemText) costGemText->text = std::to_string(price);
        if (gem) gem->SetActive(true);
    } else {
        CashCost = price;
        if (costCashText) costCashText->text = std::to_string(price);
        if (cash) cash->SetActive(true);
    }
}

void ListItemInfoItemController::OnClickAmount() {
    if (GamePlayController* board = GamePlayController::Instance()) {
        board->ShowFocusItemByItemID(iid);
    }
    if (ListItemInfoPanelController* first = FirstPanel()) first->OnHide();
}

void ListItemInfoItemController::OnBuyOnGemClick() {
    Buy(true);
}

void ListItemInfoItemController::OnBuyOnCashClick() {
    Buy(false);
}

void ListItemInfoItemController::Buy(bool gems) {
    DataController* data = DataController::Instance();
    if (!data || masked || !CanBuyInShop(iid)) return;
    const int price = gems ? GemCost : CashCost;
    if (price <= 0) return;
    const int have = gems ? data->Gem() : data->Gold();
    if (have >= price) {
        const char* currency = gems ? "gem" : "coin";
        if (gems) {
            data->SetGem(have - price);
        } else {
            data->SetGold(have - price);
        }
        FirebaseServiceController::LogSpend(currency, price,
                                            gems ? "gem_spend_item_buy" : "coin_spend_item_buy");
        APIController::LogResourceSpend(currency, price, "gameplay", "item_buy");
        Grant();
        if (gems) platform::FirebaseAnalytics::LogEvent("buy_item_gem", {{"source", iid}});
        DailyMissionsController::OnAddDailyMissionsDataValue(kShopPurchasesMission, 1);
        PlaySound("sfx_reward_item");
        Refresh();
    } else if (!isShowShop) {
        isShowShop = true;
        if (TopBarController* top = TopBarController::Instance()) {
            top->OnClickOpenShop(gems ? "GemsShop" : "CoinShop");
        }
        if (panel) panel->OnHide();
    }
    Refresh();
}

void ListItemInfoItemController::Grant() {
    DataController* data = DataController::Instance();
    const ItemDataBase* record = Record(iid);
    const int slot = slotInShop(iid);
    engine::Preferences& prefs = engine::Prefs();
    prefs.SetInt(SlotRemainPref(slot), prefs.GetInt(SlotRemainPref(slot)) - 1);
    ResourceHelper* resources = ResourceHelper::Instance();
    if (record && record->ItemTypeID == kEnergyChain && resources && record->ItemLevel >= 1 &&
        record->ItemLevel <= static_cast<int>(resources->EnergyItem.size())) {
        data->AddEnergy(resources->EnergyItem[record->ItemLevel - 1], false);
    } else {
        data->AddItemInQueue(std::make_shared<IngameItemData>(iid, Point{}), true);
    }
    data->SaveData(false);
    if (GameObject* plus = addIntemUp.Get()) {
        plus->transform().localPosition = {0, 0};
        plus->SetActive(true);
        engine::Ref<GameObject> marker = plus;
        engine::Tweens()
            .MoveLocal(plus->transform(), {0, 20}, 0.5)
            .SetOwner(this)
            .OnComplete([marker] {
                if (GameObject* m = marker.Get()) m->SetActive(false);
            });
    }
}

void ListItemInfoItemController::Refresh() {
    SetUpShopData();
    if (DataController* data = DataController::Instance()) data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    MessageManager::Send(Message(RuvoMessageType::OnItemInShopChange));
}

// --- a source row ---

void ListItemInfoSourceController::Init(std::function<void()> action) {
    GameObject* find = btnFind.Get();
    if (!find) return;
    find->SetActive(true);
    find->GetComponent<engine::Button>()->onClick.Add(std::move(action), this);
}

// --- an info button ---

void OnBtnInfoClick::OnClickInfoBtn() {
    ListItemInfoPanelController::Spawn(itemID);
}
