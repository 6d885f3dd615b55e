/*
 * Builds the inventory popup and refills it from the game data at opening and after a slot is
 * bought or claimed. SetUpData destroys the cells and makes new ones in a fixed order: stored
 * items, empty slots, the slot on sale, the ad slot. LateUpdate places whatever cells are live, so
 * adding or removing one needs no layout call. Taps come back through OnItemClick, OnBuySlot and
 * OnAfterWatchAd. Closing and the ad reward run as routines with waits, and both opening and
 * closing stop running routines first.
 */
#include "board/InventoryPanelController.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "board/BoardMessages.h"
#include "board/BoardScreenArt.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "board/IngameItemData.h"
#include "board/InventoryItemController.h"
#include "board/InventoryRules.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "monetization/offers/FreeGiftConfig.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/APIController.h"
#include "progression/TopBarController.h"
#include "restaurant/Tutorial.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr float kCell = 164;
// The pitch of the grid, 180: a cell and the gap to the next. The view's size and LateUpdate both
// use it, so they stay in step.
constexpr float kStep = kCell + 16;
constexpr int kVisibleRows = 3;
constexpr const char* kOrderInfoTutorial = "TutShowOrderInfo";
constexpr int kOrderInfoTutorialLevel = 3;

void PlaySound(const char* name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySoundGamePlay(name);
}

// The red "NEW" tag at a cell's top right, hidden.
GameObject* AddNewTag(GameObject* cell) {
    GameObject* tag = engine::CreateUiObject("NewTag", cell, {1, 1}, {-30, -14}, {92, 44});
    engine::AddImage(tag, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xE8, 0x3A, 0x2E);
    AddLabel(engine::CreateStretchedUiObject("Text", tag), engine::Texts().Get("txt_new"), 26,
             Color::White(), Color::Bytes(0x7A, 0x14, 0x14));
    tag->SetActive(false);
    return tag;
}

// A slot's frame that takes taps for its controller.
template <class Controller>
Controller* MakeCell(GameObject& cell, Color tint) {
    // Anchored to the top middle of the content, the point from which LateUpdate measures its
    // offsets.
    auto* rect = cell.AddComponent<engine::RectTransform>();
    rect->Anchor({0.5f, 1}, {}, {kCell, kCell});
    engine::AddImage(&cell, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        tint;
    auto* controller = cell.AddComponent<Controller>();
    auto* button = cell.AddComponent<engine::Button>();
    button->onClick.Add([controller] { controller->OnItemClick(); }, controller);
    return controller;
}

void BuildStoredCell(GameObject& cell) {
    auto* controller = MakeCell<InventoryItemController>(cell, Color::White());
    DisplayItem* picture = DisplayItem::Create(&cell, "Picture", {}, {kCell - 20, kCell - 20});
    picture->backGround->SetEnabled(false);
    picture->txtText->gameObject().parent()->SetActive(false);
    picture->iconNameText->gameObject().SetActive(false);
    controller->picture = picture;
    GameObject* mask = engine::CreateStretchedUiObject("Mask", &cell, {6, 6, 6, 6});
    engine::AddImage(mask, engine::art::kUiAtlas, "rounded_24", engine::Image::Type::Sliced)
        ->color = Color(0.1f, 0.08f, 0.12f, 0.55f);
    engine::AddImage(engine::CreateUiObject("Lock", mask, {0.5f, 0.5f}, {}, {72, 72}),
                     board_screen_art::kAtlas, board_screen_art::kLock)
        ->raycastTarget = false;
    // Hidden until SetUpData finds an item of the other board; the controller also refuses taps by
    // this object's active state.
    mask->SetActive(false);
    controller->mask = mask;
    controller->newTag = AddNewTag(&cell);
}

// With no picture, no mask and no record, a tap here ends at the controller's first check. The tag
// is there for granted slots, which can be empty ones.
void BuildEmptyCell(GameObject& cell) {
    auto* controller = MakeCell<InventoryItemController>(cell, Color(1, 1, 1, 0.55f));
    controller->newTag = AddNewTag(&cell);
}

void BuildBuySlotCell(GameObject& cell) {
    auto* controller =
        MakeCell<InventoryItemBuySlotController>(cell, Color::Bytes(0xD8, 0xF5, 0xC8));
    // The decoration takes no touches, so they reach the button on the frame below it.
    engine::AddImage(engine::CreateUiObject("Plus", &cell, {0.5f, 0.5f}, {0, 22}, {84, 84}),
                     board_screen_art::kAtlas, board_screen_art::kPlus)
        ->raycastTarget = false;
    GameObject* price = engine::CreateUiObject("Price", &cell, {0.5f, 0}, {0, 30}, {132, 46});
    engine::AddImage(price, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::AddImage(engine::CreateUiObject("Gem", price, {0, 0.5f}, {22, 0}, {40, 40}),
                     art::ItemIconAtlas(), "icon_Gem")
        ->raycastTarget = false;
    engine::Text* cost = AddLabel(engine::CreateStretchedUiObject("Cost", price, {40, 8, 2, 2}), "",
                                  30, Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
    controller->txtCost = cost;
}

void BuildAdsSlotCell(GameObject& cell) {
    auto* controller =
        MakeCell<InventoryItemAdsSlotController>(cell, Color::Bytes(0xCF, 0xE6, 0xFF));
    GameObject* content = engine::CreateStretchedUiObject("Content", &cell);
    engine::AddImage(engine::CreateUiObject("Video", content, {0.5f, 0.5f}, {0, 18}, {96, 96}),
                     board_screen_art::kAtlas, board_screen_art::kVideo)
        ->raycastTarget = false;
    GameObject* progress =
        engine::CreateUiObject("Progress", content, {0.5f, 0}, {0, 30}, {132, 46});
    engine::AddImage(progress, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    controller->txtProgress = AddLabel(engine::CreateStretchedUiObject("Text", progress), "", 30,
                                       Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
    content->SetActive(false);
    controller->goChild = content;
}

// The overlay that counts an ad of the ad cell: the reward, a progress bar
// and the claim button, over a veil that takes every touch, so an earned
// slot can only be claimed. Hidden.
void BuildAfterWatchAd(InventoryPanelController& panel, GameObject* popup) {
    GameObject* overlay = engine::CreateStretchedUiObject("AfterWatchAd", popup);
    overlay->AddComponent<engine::Image>()->color = Color(0.1f, 0.06f, 0.03f, 0.75f);
    // The group's alpha fades the whole overlay at once: HideOverlay takes it to 0 and
    // AfterWatchAd sets it back to 1.
    overlay->AddComponent<engine::CanvasGroup>();
    panel.goAfterWatchAd = overlay;

    GameObject* reward = engine::CreateUiObject("Reward", overlay, {0.5f, 0.5f}, {}, {220, 220});
    engine::AddImage(reward, engine::art::kUiAtlas, ui::kGlow)->raycastTarget = false;
    engine::AddImage(
        engine::CreateUiObject("Icon", reward, {0.5f, 0.5f}, {}, {170, 170}), art::ItemIconAtlas(),
        art::kItemIconPrefix + std::string(InventoryItemAdsSlotController::kSlotReward))
        ->raycastTarget = false;
    panel.txtReward =
        AddLabel(engine::CreateUiObject("Amount", reward, {0.5f, 0}, {0, 0}, {200, 70}), "", 56,
                 Color::White(), Color::Bytes(0x4A, 0x2C, 0x1A));
    panel.goReward = reward;

    // The bar is 16 wider than its fill, which starts at 8, leaving an edge of 8 on both sides
    // when full.
    GameObject* progress =
        engine::CreateUiObject("Progress", overlay, {0.5f, 0.5f}, {0, -40},
                               {InventoryPanelController::kProgressWidth + 16, 56});
    engine::AddImage(progress, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* fill = engine::CreateUiObject("Fill", progress, {0, 0.5f}, {8, 0},
                                              {InventoryPanelController::kProgressWidth, 40});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // Pivoted at its left edge, the fill grows to the right when SetProgressWidth changes its
    // width.
    fillRect->pivot = {0, 0.5f};
    engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    panel.imgProgress = fillRect;
    panel.txtProgress = AddLabel(engine::CreateStretchedUiObject("Text", progress), "", 34,
                                 Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
    panel.goProgress = progress;

    engine::Button* claim = AddLabelledButton(overlay, "Claim", engine::Texts().Get("txt_claim"),
                                              ui::kButtonGreen, {0, -160}, {330, 130});
    claim->onClick.Add([&panel] { panel.OnClickClaim(); }, &panel);
    panel.goClaim = &claim->gameObject();

    // Each entry names the panel member that will hold the burst and its offset; the sign of the
    // offset also picks the colour, so the left one is yellow and the right one pink.
    for (auto [name, field, x] :
         {std::tuple{"Firework", &InventoryPanelController::psFirework, -150.0f},
          std::tuple{"Firework1", &InventoryPanelController::psFirework1, 150.0f}}) {
        auto* burst = engine::CreateUiObject(name, overlay, {0.5f, 0.5f}, {x, 120}, {0, 0})
                          ->AddComponent<engine::ParticleBurst>();
        burst->count = 28;
        burst->color = x < 0 ? Color::Bytes(0xFF, 0xD5, 0x4F) : Color::Bytes(0xFF, 0x7A, 0xB0);
        burst->unscaledTime = true;
        panel.*field = burst;
    }
    overlay->SetActive(false);
}

}  // namespace

InventoryPanelController* InventoryPanelController::Create() {
    board_screen_art::Register();
    auto& texts = engine::Texts();
    const Vec2 viewSize{kColumns * kStep, kVisibleRows * kStep};
    // The extra 90 and 330 leave room around the grid for the title, the hint and the mini pack;
    // with 3 rows the window is 540 + 330 = 870 high.
    PopupParts popup = CreatePopup("InventoryPanel", {viewSize.x + 90, viewSize.y + 330},
                                   texts.Get("txt_inventory"));
    auto* panel = popup.root->AddComponent<InventoryPanelController>();
    panel->animator = popup.root->GetComponent<engine::Animator>();
    AddBodyText(popup.window, "Hint", texts.Get("txt_inventory_hint"), {0, viewSize.y / 2 + 40},
                {viewSize.x, 90}, 38);

    GameObject* view =
        engine::CreateUiObject("Slots", popup.window, {0.5f, 0.5f}, {0, -70}, viewSize);
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", view);
    panel->content_ = content->AddComponent<engine::RectTransform>();
    // Stretched across the view and hung from its top edge, the content grows downwards when
    // LateUpdate raises its height; the width of 0 means exactly as wide as the view.
    panel->content_->anchorMin = {0, 1};
    panel->content_->anchorMax = {1, 1};
    panel->content_->pivot = {0.5f, 1};
    panel->content_->sizeDelta = {0, viewSize.y};
    scroll->content = panel->content_;
    panel->TaskContent = content;

    GameObject* miniPack =
        engine::CreateUiObject("MiniPack", popup.window, {0.5f, 0}, {0, 40}, {viewSize.x, 0});
    miniPack->SetActive(false);
    panel->miniPack = miniPack;

    panel->pfItem = std::make_shared<engine::Prefab>("Stored", BuildStoredCell);
    panel->pfEmpty = std::make_shared<engine::Prefab>("Empty", BuildEmptyCell);
    panel->pfBuySlot = std::make_shared<engine::Prefab>("BuySlot", BuildBuySlotCell);
    panel->pfAdsSlot = std::make_shared<engine::Prefab>("AdsSlot", BuildAdsSlotCell);
    BuildAfterWatchAd(*panel, popup.root);
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    popup.root->SetActive(false);
    return panel;
}

void InventoryPanelController::OnShow() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // Only a false flag is written: once a full inventory has set it, an opening that finds it
    // true leaves it so even if room has been made.
    if (!PlayerPrefController::IsDailyInventoryAds()) {
        PlayerPrefController::SetIsDailyInventoryAds(!data->CanPutItemInInventory());
    }
    // A closing still in its wait would hide the panel after this opening.
    StopAllRoutines();
    gameObject().SetActive(true);
    if (engine::Animator* look = animator.Get()) look->Play("Appear");
    SetUpData();
}

InventoryItemController* InventoryPanelController::AddCell(const engine::Prefab& kind) {
    GameObject* cell = kind.Instantiate(TaskContent.Get());
    auto* controller = cell->GetComponent<InventoryItemController>();
    // Set before the caller fills the cell: the ad cell already calls back through panel from its
    // SetUpData.
    controller->panel = this;
    inventoryItemControllers.push_back(controller);
    return controller;
}

void InventoryPanelController::SetUpData() {
    DataController* data = DataController::Instance();
    if (!data) return;
    for (InventoryItemController* cell : inventoryItemControllers) {
        // LateUpdate passes over cells being destroyed, so old and new ones do not share the grid.
        engine::Object::Destroy(&cell->gameObject());
    }
    inventoryItemControllers.clear();
    GameData& record = data->GetGameData();
    for (const auto& item : record.IIDInInventory) {
        InventoryItemController* cell = AddCell(*pfItem);
        cell->gameObject().SetName("stored_" + item->ID);
        cell->SetUpData(item);
    }
    // 3 items in 5 slots give 2 empty cells; with more items than slots none is added and all
    // items stay visible.
    while (static_cast<int>(inventoryItemControllers.size()) < record.InventorySlot) {
        AddCell(*pfEmpty);
    }
    if (const int unseen = InventoryRules::UnseenGrantedSlots(record); unseen > 0) {
        const size_t count = inventoryItemControllers.size();
        // Granted slots are taken to be the last ones: of 5 cells with 2 unseen, indices 3 and 4
        // get the tag. This must run before the sale and ad cells are added, or those would count
        // as the last ones. The min keeps the subtraction from wrapping when unseen exceeds the
        // count.
        for (size_t i = count - std::min<size_t>(count, static_cast<size_t>(unseen)); i < count;
             ++i) {
            inventoryItemControllers[i]->ActiveNewTag();
        }
        InventoryRules::MarkGrantedSlotsSeen(record);
    }
    // Read once and kept; an empty result is read again at the next filling.
    if (prices_.empty()) prices_ = InventoryRules::ReadSlotPrices();
    BuySlotCost = InventoryRules::NextSlotPrice(record, prices_);
    // BuySlotCost is also what OnBuySlot charges, so the price shown is the price paid. Without a
    // next price the cell is left out.
    if (BuySlotCost) AddCell(*pfBuySlot)->SetUpData(std::to_string(*BuySlotCost));
    // The ad cell comes last; it goes by itself when no slot can be earned.
    auto* adsCell = static_cast<InventoryItemAdsSlotController*>(AddCell(*pfAdsSlot));
    // The cast is needed because this SetUpData without arguments exists only in the ad cell. It
    // may already take the cell off the list again.
    isAdsSlot = adsCell->SetUpData();
    ShowMiniPack();
}

void InventoryPanelController::ShowMiniPack() {
    GameObject* place = miniPack.Get();
    if (!place) return;
    for (const auto& child : place->children()) engine::Object::Destroy(child.get());
    StarterPackIcon* offer = StarterPackIcon::Instance();
    if (!offer) {
        place->SetActive(false);
    } else if (offer->SpwanMiniPack(place)) {
        place->SetActive(true);
    }
}

bool InventoryPanelController::OnItemClick(const std::shared_ptr<IngameItemData>& iid) {
    GamePlayController* board = GamePlayController::Instance();
    DataController* data = DataController::Instance();
    if (!board || !data || !iid) return false;
    IHolder* cell = board->GetRandomEmptyItemHolder();
    // Up to here nothing has changed, so false leaves the record stored and the tapped cell in
    // place.
    if (!cell) return false;
    iid->Point = cell->GetPoint();
    // Removing it from the inventory does not end the record: iid belongs to the tapped cell,
    // which lives until this returns.
    data->RemoveItemInventory(iid.get());
    // Before spawning, so that the board's controller starts with the shifted clocks.
    InventoryRules::ShiftClocksForTimeStored(*iid, GlobalTimer::GameNow());
    GameObject* from = BtnInventory.Get();
    board->SpawnItemController(iid, cell,
                               from ? from->transform().Position() : cell->GetPosition());
    // The new empty slot goes after the stored and empty ones, before the
    // slot on sale and the ad cell.
    int firstOffer = 0;
    // With 3 stored, 2 empty, the sale and the ad cell this gives 5. The tapped cell is still
    // counted; it goes after this returns, so the number of slot cells stays 5.
    for (const auto& child : TaskContent->children()) {
        if (child->GetComponent<InventoryItemBuySlotController>() ||
            child->GetComponent<InventoryItemAdsSlotController>()) {
            break;
        }
        ++firstOffer;
    }
    // AddCell puts the new cell at the end, after the offers, so it is moved; LateUpdate lays out
    // by child order, not by the order of the list.
    AddCell(*pfEmpty)->gameObject().SetSiblingIndex(firstOffer);
    MessageManager::Send(MakeMessage(ItemSpawnedPayload{iid->ID, ITEM_STATUS::NONE}));
    PlaySound("sfx_spawn_manual");
    return true;
}

void InventoryPanelController::OnBuySlot() {
    DataController* data = DataController::Instance();
    if (!data || !BuySlotCost) return;
    const int cost = *BuySlotCost;
    if (data->Gem() < cost) {
        if (GameObject* place = miniPack.Get()) place->SetActive(false);
        StarterPackIcon* offer = StarterPackIcon::Instance();
        // Too few gems: an active pack is offered first, else the gem shop opens. Nothing has been
        // charged.
        if (offer && offer->IsPackActive()) {
            offer->OnClick({});
        } else if (TopBarController* top = TopBarController::Instance()) {
            top->OnClickOpenShop("GemsShop");
        }
        return;
    }
    GameData& record = data->GetGameData();
    record.InventorySlot += 1;
    data->SetGem(data->Gem() - cost);
    FirebaseServiceController::LogSpend("gem", cost, "gem_spend_inventory");
    APIController::LogResourceSpend("gem", cost, "gameplay", "inventory_unlock");
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    // Runs after the slot and the gems are changed, so the new cells include the slot bought and
    // the next price; the message below then updates the button's label.
    SetUpData();
    PlaySound("sfx_collect_gems");
    MessageManager::Send(Message(RuvoMessageType::OnUpdateInventory));
}

void InventoryPanelController::OnHide() {
    // Ends an earlier closing, so a second press restarts the wait instead of running two.
    StopAllRoutines();
    StartRoutine(Hide());
}

engine::Routine InventoryPanelController::Hide() {
    DataController* data = DataController::Instance();
    if (data && !data->IsDoneTutorial(kOrderInfoTutorial) &&
        data->Level() == kOrderInfoTutorialLevel) {
        Tutorial::Create(pfOrderInfoTutorial, kOrderInfoTutorial);
        // Marked at once, not at the tutorial's end, so the next closing at level 3 does not
        // create it again.
        data->AddDoneTutorial(kOrderInfoTutorial);
    }
    if (GameObject* place = miniPack.Get()) {
        for (const auto& child : place->children()) engine::Object::Destroy(child.get());
    }
    if (engine::Animator* look = animator.Get()) look->Play("Disappear");
    // The object must stay active for the Disappear animation; it is switched off as the last
    // step.
    co_await engine::WaitForSeconds(kHideSeconds);
    if (data && !data->CanPutItemInInventory()) {
        if (StarterPackIcon* offer = StarterPackIcon::Instance()) offer->SpawnInventoryPack();
    }
    if (GamePlayController* board = GamePlayController::Instance()) board->CheckCanMergeInventory();
    gameObject().SetActive(false);
}

void InventoryPanelController::ForgetCell(const InventoryItemController* cell) {
    std::erase(inventoryItemControllers, cell);
}

void InventoryPanelController::LateUpdate() {
    GameObject* cells = TaskContent.Get();
    if (!cells || !content_) return;
    int index = 0;
    for (const auto& child : cells->children()) {
        // Skipped cells take no index, so the cells after them move up.
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (auto* rect = child->GetComponent<engine::RectTransform>()) {
            const int column = index % kColumns;
            const int row = index / kColumns;
            // Offsets run from the top middle. If kColumns were 5, columns 0 to 4 would lie at
            // -360, -180, 0, 180 and 360; rows 0 and 1 lie at -90 and -270. Dividing by 2.0f keeps
            // the half step for an even number of columns.
            rect->SetAnchoredPosition(
                {(column - (kColumns - 1) / 2.0f) * kStep, -(row + 0.5f) * kStep});
        }
        ++index;
    }
    // Rounds up: with 5 columns, 16 cells would make (16 + 4) / 5 = 4 rows, a height of 720. Fewer
    // than 3 rows still fill the view.
    const int rows = (index + kColumns - 1) / kColumns;
    content_->sizeDelta = {0, std::max(kVisibleRows, rows) * kStep};
}

void InventoryPanelController::OnAfterWatchAd(InventoryItemAdsSlotController* row,
                                              engine::Vec2 position) {
    currentGift = row;
    StartRoutine(AfterWatchAd(position));
}

void InventoryPanelController::SetProgressWidth(float width) {
    if (engine::RectTransform* bar = imgProgress.Get()) {
        bar->sizeDelta = {width, bar->sizeDelta.y};
    }
}

engine::Routine InventoryPanelController::AfterWatchAd(engine::Vec2 position) {
    DataController* data = DataController::Instance();
    InventoryItemAdsSlotController* row = currentGift.Get();
    if (!data || !row || !row->freeGift) co_return;
    // A copy, since the routine sleeps several times and the cell with its pointer may be gone
    // before the counters are stored.
    const FreeGift gift = *row->freeGift;
    const int id = row->ID;
    int progress = data->GetFreeGiftData(id).Progress;
    int claims = data->GetFreeGiftData(id).Quota;
    // At least 1, as it is a divisor below; a gift asking for 0 ads then takes one.
    const int needed = std::max(1, gift.Progress);
    auto& tweens = engine::Tweens();

    GameObject* overlay = goAfterWatchAd.Get();
    overlay->SetActive(true);
    overlay->GetComponent<engine::CanvasGroup>()->alpha = 1;
    goClaim->SetActive(false);
    goProgress->SetActive(false);
    txtReward->text = "x" + gift.Reward.Value;
    engine::Transform& reward = goReward->transform();
    reward.SetPosition(position);
    reward.localScale = {0.4f, 0.4f};
    tweens.MoveLocal(reward, {0, 220}, 0.5).SetOwner(this);
    tweens.Scale(reward, 1.0f, 0.5).SetOwner(this);

    auto progressText = [needed](int watched) {
        return std::to_string(watched) + "/" + std::to_string(needed);
    };
    if (needed > 1) {
        co_await engine::WaitForSeconds(0.4);
        engine::Transform& bar = goProgress->transform();
        goProgress->SetActive(true);
        bar.localScale = {0.4f, 0.4f};
        tweens.NewSequence()
            .Append(tweens.Scale(bar, 1.5f, 0.3))
            .Append(tweens.Scale(bar, 1.4f, 0.2))
            .SetOwner(this);
        txtProgress->text = progressText(progress);
        // After 1 of 3 ads the bar starts at a third of its width and is then drawn out to two
        // thirds. The stored count rises only further down.
        SetProgressWidth(progress * kProgressWidth / needed);
        co_await engine::WaitForSeconds(0.5);
        engine::RectTransform* fill = imgProgress.Get();
        tweens
            .To(
                fill, [fill] { return fill->sizeDelta.x; },
                [this](float width) { SetProgressWidth(width); },
                (progress + 1) * kProgressWidth / needed, 0.5)
            .SetOwner(this);
        // As long as the fill's movement, so the number changes when the bar arrives.
        co_await engine::WaitForSeconds(0.5);
        txtProgress->text = progressText(progress + 1);
        co_await engine::WaitForSeconds(1);
    } else {
        co_await engine::WaitForSeconds(0.2);
    }

    bool claimOpen = false;
    // At 2 of 3 ads and 0 claims, progress becomes 3 and claims 1, and the button opens; at 1 of 3
    // only progress rises. Progress is not set back here: OnClickClaim does that. With the quota
    // already used, the button opens and the counters stay.
    if (claims < gift.Quota) {
        progress += 1;
        if (progress >= needed) {
            claims += 1;
            claimOpen = true;
        }
    } else {
        claimOpen = true;
    }
    // Stored before the button appears, so the ad counts even if the panel closes without a press.
    data->SetFreeGift(id, progress, claims);
    data->SaveData(false);
    if (InventoryItemAdsSlotController* cell = currentGift.Get()) cell->UpdateDisplay();

    if (claimOpen) {
        tweens.Scale(goProgress->transform(), 0.4f, 0.3)
            .OnComplete([this] {
                if (GameObject* bar = goProgress.Get()) bar->SetActive(false);
            })
            .SetOwner(this);
        co_await engine::WaitForSeconds(0.2);
        engine::Transform& button = goClaim->transform();
        goClaim->SetActive(true);
        button.localScale = {0.4f, 0.4f};
        if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(acFirework);
        psFirework->Play();
        psFirework1->Play();
        tweens.NewSequence()
            .Append(tweens.Scale(button, 1.2f, 0.3))
            .Append(tweens.Scale(button, 1.0f, 0.2))
            .SetOwner(this);
        // The overlay stays up until OnClickClaim hides it; without an open claim it fades by
        // itself below.
        co_return;
    }
    co_await engine::WaitForSeconds(1);
    HideOverlay();
}

void InventoryPanelController::HideOverlay() {
    GameObject* overlay = goAfterWatchAd.Get();
    if (!overlay) return;
    auto* group = overlay->GetComponent<engine::CanvasGroup>();
    // Fading alone is not enough: the veil would still take touches while active, so it is
    // switched off at the end.
    engine::Tweens()
        .Fade(
            group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, 0.4)
        .OnComplete([overlay] { overlay->SetActive(false); })
        .SetOwner(this);
}

void InventoryPanelController::OnClickClaim() {
    DataController* data = DataController::Instance();
    InventoryItemAdsSlotController* row = currentGift.Get();
    GameObject* claim = goClaim.Get();
    // One claim per opening: the button goes at the first press.
    if (!data || !row || !row->freeGift || !claim || !claim->activeSelf()) return;
    claim->SetActive(false);
    const FreeGiftData stored = data->GetFreeGiftData(row->ID);
    // When the last claim has been earned, the stored number equals the quota and is raised past
    // it with progress kept: at a quota of 2, progress 3 and claims 2 become 3 and 3. Earlier
    // claims keep their number and restart progress at 0 for the next one.
    if (stored.Quota == row->freeGift->Quota) {
        data->SetFreeGift(row->ID, stored.Progress, stored.Quota + 1);
    } else {
        data->SetFreeGift(row->ID, 0, stored.Quota);
    }
    data->SaveData(false);
    row->UpdateDisplay();
    HideOverlay();
    GameData& record = data->GetGameData();
    record.InventorySlot += 1;
    record.InventorySlotBought += 1;
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    // Destroys row along with the other cells, so row must not be used after this.
    SetUpData();
    MessageManager::Send(Message(RuvoMessageType::OnUpdateInventory));
    FirebaseServiceController::LogEarn("inventorySlot", 1, "inventorySlot_earn_free_gift");
}
