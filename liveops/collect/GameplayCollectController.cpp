/*
 * Runs the collect event's own merge board on a screen over the main one. Spawn builds the screen
 * and wires its parts; Start takes the cells and launches InitGameBoard, which gives saved records
 * their views and moves those without a free cell to the queue. The queue button then puts waiting
 * items on the board, SpawnReward adds new ones, and merges push the discovery track forward. The
 * saved GameplayCollectData is the state they share: views are borrowed from a pool and handed
 * back on closing, while the records stay.
 */
#include "liveops/collect/GameplayCollectController.h"

#include <algorithm>
#include <sstream>

#include "board/BoardArt.h"
#include "board/BoardLayout.h"
#include "board/BoardMessages.h"
#include "board/EffectItemController.h"
#include "board/GamePlayController.h"
#include "board/ItemDataBase.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/SmartPool.h"
#include "core/ToolHelper.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "core/ui/ScreenCover.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/EventCharacterArt.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/CollectSealArt.h"
#include "liveops/collect/EventCollectTaskController.h"
#include "liveops/collect/ItemCollectController.h"
#include "monetization/ads/AdsController.h"
#include "online/APIController.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace Tarnvale::Liveops::Collect {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr int kSortingOrder = 90;  // over the board screen, under popups
constexpr float kTrackViewWidth = 900;
// How long the queue button stays locked after handing out an item, before the spawn is announced.
constexpr double kSpawnSeconds = 0.16;
// Reaching a new level above this one shows the discovery reward, so level 5 is the first to do
// so.
constexpr int kLevelWithDiscovery = 4;
const Color kInk = Color::Bytes(0x3A, 0x24, 0x16);
// The track's colour in each week's theme.
const Color kThemeColours[] = {Color::Bytes(0xFF, 0x9E, 0xC4), Color::Bytes(0x8E, 0xE0, 0x9A),
                               Color::Bytes(0x9E, 0xD0, 0xFF), Color::Bytes(0xFF, 0xD0, 0x8A)};

// The raw registration slot. It can still point to a board that is being destroyed, which is why
// instance() checks the pointer before giving it out.
GameplayCollectController*& Instance() {
    static GameplayCollectController* board = nullptr;
    return board;
}

LiveopsData* Saved() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

// The order strip's collect card of the board screen, or null.
EventMergeCollectTaskController* CollectCard() {
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    return strip ? strip->EventCollectTask : nullptr;
}

void PlaySfx(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void SetSize(GameObject* object, Vec2 size) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
}

// Built on the first call and shared by the boards that follow, so a change to the template's
// looks after that needs a new build of it.
const std::shared_ptr<const engine::Prefab>& ItemTemplate() {
    static const std::shared_ptr<const engine::Prefab> item = board_art::MakeItemTemplate(
        "ItemCollect",
        [](GameObject& o) -> EffectItemController* {
            return o.AddComponent<EffectItemCollectController>();
        },
        [](GameObject& o) -> ItemController* {
            auto* view = o.AddComponent<ItemCollectController>();
            // Each week's theme seals and cobwebs its items in its own look.
            view->itemStatus6001 = collect_seal_art::Looks(event_character_art::kSkins[0]);
            view->itemStatus6002 = collect_seal_art::Looks(event_character_art::kSkins[1]);
            view->itemStatus6003 = collect_seal_art::Looks(event_character_art::kSkins[2]);
            view->itemStatus6004 = collect_seal_art::Looks(event_character_art::kSkins[3]);
            return view;
        });
    return item;
}

// A view leaves a closing board: its overlays hide and it goes back to the
// pool; its record stays in the save.
void ReturnView(IItem* item) {
    auto* view = dynamic_cast<BaseItemController*>(item);
    if (!view) return;
    if (view->EffectItemController) view->EffectItemController->HideAllEffect();
    view->RemovePlaceHolder();
    // Without a pool the view is merely switched off and stays where it is.
    if (SmartPool* pool = SmartPool::Instance()) {
        pool->Despawn(&view->gameObject());
    } else {
        view->gameObject().SetActive(false);
    }
}

// Where the discovery track's content sits in its view: it moves by whole
// steps so that only whole icons show, the first half a step in from the
// view's left edge; from level 4 on, the highest level reached shows third.
float TrackScroll(int maxLevel, int total) {
    constexpr int kIconsShown =
        static_cast<int>(kTrackViewWidth / GameplayCollectController::kTrackStep);
    // Level 5 on a long chain gives first = 2, so the content sits at -1.5 steps: the icon of
    // level 3 lands half a step in and that of level 5 is the third. The upper bound stops the
    // scroll at the chain's end, and a chain shorter than the view does not scroll.
    const int first = std::clamp(maxLevel - 3, 0, std::max(total - kIconsShown, 0));
    return GameplayCollectController::kTrackStep * (0.5f - static_cast<float>(first));
}

GameObject* LeftBar(GameObject* parent, const std::string& name, const char* sprite, Vec2 at,
                    Vec2 size) {
    GameObject* bar = engine::CreateUiObject(name, parent, {0, 0.5f}, at, size);
    // With the pivot on the left edge, a change of width lets the bar grow to the right while its
    // start stays put.
    bar->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    engine::AddImage(bar, engine::art::kUiAtlas, sprite, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    return bar;
}

}  // namespace

// --- the queue button ---

void ItemCollectInQueueController::SetUpData(std::shared_ptr<IngameItemData> item) {
    iid = std::move(item);
    if (DisplayItem* shown = icon.Get()) shown->SetUpData("icon_" + iid->ID, "", true);
    UpDateNumber();
}

void ItemCollectInQueueController::UpDateNumber() {
    const LiveopsData* saved = Saved();
    const size_t n = saved ? saved->GameplayCollectData.ListItemInQueue.size() : 0;
    if (txtNumber) txtNumber->text = std::to_string(n);
    // The badge appears from two waiting items on; a single one is already shown by the icon.
    if (notification) notification->SetActive(n > 1);
}

void ItemCollectInQueueController::PlayAnim() {
    engine::TweenManager& tweens = engine::Tweens();
    tweens.NewSequence()
        .Append(tweens.Scale(transform(), 0.9f, 0.08))
        .Append(tweens.Scale(transform(), 1.05f, 0.08))
        .Append(tweens.Scale(transform(), 1.0f, 0.08));
}

void ItemCollectInQueueController::OnClick() {
    GameplayCollectController* board = GameplayCollectController::instance();
    LiveopsData* saved = Saved();
    // isSpawning turns away taps until ISpawn has finished, so one record cannot be handed out
    // twice.
    if (isSpawning || !board || !saved || !iid) return;
    IHolder* cell = board->GetRandomEmptyItemHolder();
    // A full board or an empty queue answers with a sound and changes nothing.
    if (!cell || saved->GameplayCollectData.ListItemInQueue.empty()) {
        PlaySfx("sfx_cant_spawn");
        return;
    }
    StartRoutine(ISpawn(cell));
}

// Moves the shown record from the queue to the given cell. Everything up to the wait runs in one
// go, so the cell picked by OnClick is still free when it is filled.
engine::Routine ItemCollectInQueueController::ISpawn(IHolder* cell) {
    GameplayCollectController* board = GameplayCollectController::instance();
    isSpawning = true;
    PlayAnim();
    // A copy of its own keeps the record alive once the queue lets go of it, and keeps it apart
    // from iid, which InitInQueueItem sets to the next record below.
    std::shared_ptr<IngameItemData> item = iid;
    Saved()->GameplayCollectData.RemoveItemInQueue(item.get());
    board->SpawnItemController(item, cell, transform().Position());
    PlaySfx("sfx_spawn_manual");
    co_await engine::WaitForSeconds(kSpawnSeconds);
    MessageManager::Send(MakeMessage(ItemSpawnedPayload{item->ID, ITEM_STATUS::NONE}));
    // The record has already left the queue, so this shows the next one or hides the button when
    // none is left.
    board->InitInQueueItem();
    UIController* hub = UIController::Instance();
    if (hub && hub->IsInGameplay) {
        if (EventMergeCollectTaskController* card = CollectCard()) card->UpdateAmount();
    }
    // Taking the last waiting item may leave the board without a move, which is when the play
    // button has to appear.
    board->CheckCanMergeBtn();
    isSpawning = false;
}

// --- the discovery track ---

void ItemCollectShadowController::Init(const std::string& itemID, int level, int maxLevel) {
    // Set before the other Init runs, since that one compares it with the highest level reached.
    itemLevel = level;
    if (auto* widget = gameObject().GetComponent<DisplayItem>())
        widget->SetUpData("icon_" + itemID);
    Init(maxLevel);
}

void ItemCollectShadowController::Init(int maxLevel) {
    if (engine::Image* image = imgIcon.Get()) {
        // The highest level reached counts as discovered: with maxLevel 3, icons 1 to 3 are shown
        // in full and icon 4 as a dark shape.
        image->color = itemLevel > maxLevel ? Color(0, 0, 0, 0.7f) : Color::White();
    }
}

// --- the board ---

GameplayCollectController* GameplayCollectController::instance() {
    GameplayCollectController* board = Instance();
    // A board on its way out counts as none, so callers get null and Start can register a new
    // board in its place.
    return board && !board->IsDestroying() && board->IsAlive() ? board : nullptr;
}

GameplayCollectController* GameplayCollectController::Spawn() {
    auto& texts = engine::Texts();
    LiveopsController* hub = LiveopsController::Instance();
    // Also the index into kThemeColours, which has four entries, hence the clamp to 0 to 3.
    const int theme = hub ? std::clamp(hub->CollectIndex, 0, 3) : 0;
    GameObject* screen = CreateScreen("GameplayCollect", kSortingOrder, Color(1, 1, 1, 1));
    // The backdrop catches taps that miss this screen's own parts, so they do not reach the board
    // screen below.
    screen->Find("Background")->GetComponent<engine::Image>()->raycastTarget = true;
    auto* animator = screen->AddComponent<engine::Animator>();
    animator->AddState({"Appear", 0.3f, ""});
    animator->AddState({"Disappear", kPopupCloseSeconds, ""});
    // The opaque backdrop covers the board screen from the first frame; the
    // board's parts on it pop in with the screen's states.
    GameObject* body = engine::CreateStretchedUiObject("CollectBody", screen);
    body->AddComponent<engine::CanvasGroup>();
    auto* bodyStates = body->AddComponent<engine::Animator>();
    bodyStates->AddState({"Appear", 0.35f, ""});
    bodyStates->AddState({"Disappear", kPopupCloseSeconds, ""});
    // The body repeats whatever state the screen enters, so playing a state on the screen's
    // animator moves both.
    animator->stateEntered.Add([bodyStates](const std::string& state) { bodyStates->Play(state); },
                               bodyStates);
    auto* look = body->AddComponent<PopAnimation>();
    look->target = body;
    look->showSound = "sfx_bubble_get";
    // The board screen under it is hidden whole: it need not be drawn.
    screen->AddComponent<ScreenCover>();
    AddTitleRibbon(body, texts.Get("txt_event_collect"));

    // Created inactive and switched on at the end of Spawn, so that Start and OnEnable find the
    // fields filled in between.
    GameObject* boardObject = GameObject::Create("GameplayCollectController", screen, false);
    auto* board = boardObject->AddComponent<GameplayCollectController>();
    board_layout::BuildTray(body, *board, {0, -90},
                            [](GameObject& cell) { cell.AddComponent<ItemCollectHolder>(); });
    board->pfIem = ItemTemplate();
    board->ItemsEffect = board_art::BoardTemplates().effects;

    // The points card heads the board; a tap opens the prize track.
    board->pointsCard = EventCollectTaskController::Create(body, {0, 640});

    GameObject* close =
        engine::CreateUiObject("CollectClose", body, {1, 1}, {-90, -150}, {110, 110});
    engine::AddImage(close, engine::art::kUiAtlas, ui::kClose);
    close->AddComponent<engine::Button>()->onClick.Add([board] { board->OnClickClose(); }, board);

    // The countdown shows on the points card.
    board->txtTime = board->pointsCard->txtTime;

    // The discovery track: the chain's icons in a strip that scrolls with
    // the highest level reached.
    GameObject* view = engine::CreateUiObject("CollectTrack", body, {0.5f, 0.5f}, {0, 390},
                                              {kTrackViewWidth, 150});
    view->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.25f);
    view->AddComponent<engine::RectMask>();
    GameObject* content = engine::CreateUiObject("Content", view, {0, 0.5f}, {}, {1500, 150});
    content->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    board->tfContent = content;
    // Both bars start with no width; InitListCollectItem sizes this one to the chain, and
    // UpdateProgress sizes the fill to the level reached.
    board->rtProgressBG = LeftBar(content, "TrackBack", ui::kBarBack, {0, 0}, {0, 45});
    board->imgProgressBG = board->rtProgressBG->GetComponent<engine::Image>();
    board->imgProgressBG->color = kThemeColours[theme];
    board->rtProgress = LeftBar(content, "TrackFill", ui::kBarFill, {0, 0}, {0, 45});
    board->tfListItemCollect = engine::CreateUiObject("Icons", content, {0, 0.5f}, {}, {0, 150});

    // The queue button and the hint that sends the player back to play.
    GameObject* queue =
        engine::CreateUiObject("CollectQueue", body, {0.5f, 0.5f}, {-380, -620}, {170, 170});
    engine::AddImage(queue, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    auto* button = queue->AddComponent<ItemCollectInQueueController>();
    button->icon = DisplayItem::Create(queue, "Icon", {}, {140, 140});
    GameObject* badge = engine::CreateUiObject("Badge", queue, {1, 1}, {-10, -10}, {64, 64});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    button->txtNumber =
        AddLabel(engine::CreateStretchedUiObject("Number", badge), "", 34, Color::White(), kInk);
    button->notification = badge;
    queue->AddComponent<engine::Button>()->onClick.Add([button] { button->OnClick(); }, button);
    // Hidden until InitInQueueItem finds a waiting record or SpawnReward needs the button as a
    // target.
    queue->SetActive(false);
    board->itemInQueue = button;
    engine::Button* play = AddLabelledButton(body, "CollectPlay", texts.Get("txt_play"),
                                             ui::kButtonGreen, {200, -620}, {360, 120});
    // Play does the same as the close button; CheckCanMergeBtn decides when it is offered.
    play->onClick.Add([board] { board->OnClickClose(); }, board);
    play->gameObject().SetActive(false);
    board->goBtnPlay = &play->gameObject();

    // The testers' box: an item id to put on a free cell.
    GameObject* cheat =
        engine::CreateUiObject("CollectCheat", body, {0.5f, 0}, {0, 90}, {700, 100});
    board->ifCheat = AddTextField(cheat, "CollectCheatId", "6001_1_1", {-120, 0}, {420, 90});
    AddLabelledButton(cheat, "CollectCheatAdd", "+", ui::kButtonOrange, {230, 0}, {120, 90})
        ->onClick.Add([board] { board->OnClickAddCheat(); }, board);
    board->goCheat = cheat;

    boardObject->SetActive(true);
    animator->Play("Appear");
    return board;
}

void GameplayCollectController::Start() {
    // A live board that is already registered keeps its place; this one takes over only when there
    // is none.
    if (!instance()) Instance() = this;
    // The main board keeps its place in the registry: the main cells read it.
    TakeCells();
    StartRoutine(InitGameBoard());
    APIController* api = APIController::Instance();
    if (goCheat) goCheat->SetActive(api && api->isTester);
    ResourceHelper* resources = ResourceHelper::Instance();
    // A difference in size is logged and nothing more: the board goes on with its own list.
    if (resources && resources->ItemsEffect.size() != ItemsEffect.size()) {
        engine::log::Error("Check Item Effect Size");
    }
}

void GameplayCollectController::OnEnable() {
    if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void GameplayCollectController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void GameplayCollectController::OnDestroy() {
    // Cleared only if it is still this board's entry: after CloseNow a new board may have
    // registered before this one is destroyed.
    if (Instance() == this) Instance() = nullptr;
    BoardController::OnDestroy();
}

engine::Routine GameplayCollectController::InitGameBoard() {
    DataController* data = DataController::Instance();
    LiveopsController* hub = LiveopsController::Instance();
    if (!data || !hub) co_return;
    GameplayCollectData& saved = data->LiveopsData().GameplayCollectData;
    // Points the board's lists at the saved ones, so that what happens on the board is written to
    // the save's own records. It comes first because the steps below read IIDOnBoard.
    InitInGameData(saved.IIDOnBoard, saved.ListItemInQueue, noInventory_,
                   saved.CurrentUnlockItemLevel, data->GetGameData().ListInitItemIDs);
    // A repeated run stops here with the lists bound again, so items are not placed twice.
    if (isInit) co_return;
    // The week's theme comes first: the views take its seals and cobwebs.
    if (CollectID != hub->CollectID) {
        CollectID = hub->CollectID;
        // At least 1, so the first icon of the track is lit even before anything has been
        // unlocked.
        maxLevel = std::max(GetCurrentUnlockItemLevel(CollectID), 1);
        InitListCollectItem();
    }
    ResetIndexDefault();
    ItemControllers.clear();
    IngameItemList setAside;
    // The loop walks a copy, so a change to the saved list while views are being set up cannot
    // upset it.
    const IngameItemList records = *IIDOnBoard;
    for (const auto& iid : records) {
        IHolder* cell = GetItemHolder(iid->Point);
        // No cell means a point off the board; a filled one means an earlier record already holds
        // the same point. The first record in the list keeps the cell.
        if (!cell || !cell->IsEmptyHolder()) {
            setAside.push_back(iid);
            continue;
        }
        BaseItemController* view = TakeView(cell);
        if (!view) continue;
        // Position and scale are set afresh, because ReturnView hands views to the pool without
        // resetting them.
        view->transform().localPosition = {};
        view->transform().localScale = {1, 1};
        view->SetUpData(iid);
        cell->SetIItem(view);
        view->gameObject().SetName(view->itemData->ID);
        ItemControllers.push_back(view);
    }
    co_await engine::WaitForSeconds(0.1);
    // Records off the board or on a taken cell wait in the queue instead.
    for (const auto& iid : setAside) {
        engine::log::Info("Same Posision: " + iid->Point.ToString());
        // The record joins the queue before it leaves the board's list, so at no moment is it
        // missing from both.
        saved.AddItemInQueue(iid);
        saved.RemoveIngameItemData(iid.get());
    }
    OnDeselectCurrentItem();
    CurrentSelectedItem = nullptr;
    RerangeIHChildIndex();
    // Comes after the set-aside records were queued, so the button counts them too.
    InitInQueueItem();
    if (engine::Image* back = imgProgressBG.Get()) {
        back->color = kThemeColours[std::clamp(hub->CollectIndex, 0, 3)];
    }
    CheckCanMergeBtn();
    isInit = true;
    // Fills in the countdown at once instead of leaving it blank until the timer's next tick.
    OnTick();
}

void GameplayCollectController::RerangeIHChildIndex() {
    // Moving the cells to the end one after the other leaves the siblings in the order of
    // ItemHolders.
    for (IHolder* cell : ItemHolders) cell->GetTransform().gameObject().SetAsLastSibling();
}

void GameplayCollectController::InitListCollectItem() {
    DataController* data = DataController::Instance();
    const KeyValueMaxLevel* chain = data ? data->GetInfoMaxLevel(CollectID) : nullptr;
    std::vector<std::string> ids;
    if (chain) {
        // The chain is a comma-separated list in level order: "a,b,c" gives levels 1, 2 and 3 at
        // 0, 1 and 2 track steps. An unknown chain leaves the track empty.
        std::stringstream list(chain->Value);
        for (std::string id; std::getline(list, id, ',');) ids.push_back(id);
    }
    GameObject* parent = tfListItemCollect.Get();
    for (size_t i = 0; i < ids.size() && parent; ++i) {
        DisplayItem* widget =
            DisplayItem::Create(parent, "Level_" + std::to_string(i + 1),
                                {static_cast<float>(i) * kTrackStep, 0}, {120, 120});
        auto* icon = widget->gameObject().AddComponent<ItemCollectShadowController>();
        icon->imgIcon = widget->image;
        icon->Init(ids[i], static_cast<int>(i) + 1, maxLevel);
        listItem.push_back(icon);
    }
    const int n = static_cast<int>(ids.size());
    // The bar runs from the first icon to the last, so n icons span n - 1 steps; the max keeps an
    // empty chain from giving a negative width.
    SetSize(rtProgressBG.Get(), {std::max(n - 1, 0) * kTrackStep, 45});
    totalItem = n;
    UpdateProgress();
}

void GameplayCollectController::UpdateProgress() {
    // The fill ends at the icon of the highest level: level 1 gives no width, level 4 three steps.
    SetSize(rtProgress.Get(), {std::max(maxLevel - 1, 0) * kTrackStep, 45});
    const float x = TrackScroll(maxLevel, totalItem);
    if (GameObject* content = tfContent.Get()) {
        auto* rect = content->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

void GameplayCollectController::OnItemMerge(const std::string& itemID, int level) {
    // Merges up to the level already reached change nothing, so the track only moves forward and a
    // level is celebrated once.
    if (level <= maxLevel) return;
    maxLevel = level;
    for (ItemCollectShadowController* icon : listItem) icon->Init(maxLevel);
    UpdateProgress();
    if (level > kLevelWithDiscovery) {
        if (UIController* hub = UIController::Instance()) hub->ShowDiscoveryReward(itemID, 0);
    }
}

// Tells whether a merge is left on the board. It groups the items that could take part by ID and
// looks for a group of two or more with at least one free item. The groups stay in dicIcs after
// the call.
bool GameplayCollectController::CheckCanMerge() {
    dicIcs.clear();
    for (IItem* item : ItemControllers) {
        auto record = item->GetIngameItemData();
        if (!record || item->IsMaxLevel()) continue;
        // Items wanted by an order or the daily game are held back and do not count as merge
        // material.
        const bool free = record->ITEM_STATUS == ITEM_STATUS::NONE && !item->TaskRequired() &&
                          !item->DailyGameTaskRequired();
        if (free || record->ITEM_STATUS == ITEM_STATUS::COBWEBBED)
            dicIcs[record->ID].push_back(item);
    }
    // One free and one cobwebbed item of the same ID make a merge; two cobwebbed ones do not, as
    // neither can be moved onto the other.
    return std::any_of(dicIcs.begin(), dicIcs.end(), [](const auto& group) {
        return group.second.size() > 1 &&
               std::any_of(group.second.begin(), group.second.end(), [](IItem* item) {
                   return item->GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::NONE;
               });
    });
}

void GameplayCollectController::CheckCanMergeBtn() {
    if (GameObject* play = goBtnPlay.Get()) {
        // Play is offered when the player is stuck: nothing waits in the queue and nothing on the
        // board can merge. Before the lists are bound the button stays hidden.
        play->SetActive(ListItemInQueue && ListItemInQueue->empty() && !CheckCanMerge());
    }
}

void GameplayCollectController::InitInQueueItem() {
    ItemCollectInQueueController* button = itemInQueue.Get();
    if (!button || !ListItemInQueue) return;
    if (ListItemInQueue->empty()) {
        button->gameObject().SetActive(false);
        return;
    }
    button->gameObject().SetActive(true);
    // The last record in the list is the one on offer, so the queue is emptied from its end.
    button->SetUpData(ListItemInQueue->back());
}

void GameplayCollectController::SpawnReward(const std::string& rewardID, Vec2 from,
                                            bool ajustSpawnPos) {
    LiveopsData* saved = Saved();
    if (!saved) return;
    // The reward is in the save before its flight starts, so closing the board midway does not
    // lose it. The default Point stands in until a cell is chosen.
    saved->GameplayCollectData.AddItemInQueue(std::make_shared<IngameItemData>(rewardID, Point()));
    ItemCollectInQueueController* button = itemInQueue.Get();
    if (!button) return InitInQueueItem();
    // Switched on early because the prop flies to its position; icon and number follow on landing,
    // through InitInQueueItem.
    button->gameObject().SetActive(true);
    GameObject* prop = ItemDoneTaskController::Template()->Instantiate(&gameObject());
    prop->transform().SetPosition(from);
    // The flight may outlast the board, so the callback holds a Ref and checks it rather than
    // capturing this.
    engine::Ref<GameplayCollectController> self(this);
    prop->GetComponent<ItemDoneTaskController>()->SetUpData(
        rewardID, button->transform().Position(),
        [self] {
            if (GameplayCollectController* board = self.Get()) board->InitInQueueItem();
        },
        ajustSpawnPos, false);
}

void GameplayCollectController::OnClickClose() {
    // The screen lives on while it plays its closing animation, and a second tap in that time must
    // not close it again.
    if (closing_) return;
    closing_ = true;
    // Views go back before the screen is destroyed, or they would go down with it and be lost to
    // the pool. The loop uses a copy in case returning a view changes the list.
    for (IItem* item : std::vector<IItem*>(ItemControllers)) ReturnView(item);
    ItemControllers.clear();
    PlaySfx("sfx_bubble_break");
    if (GameObject* screen = gameObject().parent()) PlayDisappearAndDestroy(*screen);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // OnEnable hid the banner; it comes back here when the active scene is the decoration scene,
    // and otherwise stays hidden.
    if (scene && scene->name() == scene_names::kDecoration) {
        if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
    }
}

void GameplayCollectController::CloseNow() {
    for (IItem* item : std::vector<IItem*>(ItemControllers)) ReturnView(item);
    ItemControllers.clear();
    // Unregistered at once rather than in OnDestroy, so instance() gives null right away and a new
    // board can register.
    if (Instance() == this) Instance() = nullptr;
    // The parent is the screen built by Spawn, so destroying it takes the whole screen along,
    // without a closing animation.
    engine::Object::Destroy(gameObject().parent() ? gameObject().parent() : &gameObject());
}

void GameplayCollectController::OnTick() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub) return;
    const double left = hub->LocalSecondsLeft(hub->CollectEndTime);
    if (left >= 0) {
        if (engine::Text* text = txtTime.Get()) text->text = ToolHelper::GetTextTime(left);
        return;
    }
    // This label is the points card's own, shared through Spawn, so hiding it here hides the
    // card's countdown as well.
    if (engine::Text* text = txtTime.Get()) text->gameObject().SetActive(false);
    if (ResourceHelper* resources = ResourceHelper::Instance();
        resources && resources->BoardController) {
        // The end is handed to the board held by ResourceHelper, and the flag set below records on
        // the hub that the end is still to be shown.
        resources->BoardController->OnEndEventCollect();
    }
    hub->IsShowEndCollect = true;
}

void GameplayCollectController::SetCheatText(const std::string& text) {
    if (engine::InputField* field = ifCheat.Get()) field->SetText(text, false);
}

void GameplayCollectController::OnClickAddCheat() {
    engine::InputField* field = ifCheat.Get();
    IHolder* cell = GetRandomEmptyItemHolder();
    // Nothing happens without a free cell or with an empty box.
    if (!field || !cell || field->text().empty()) return;
    const std::string id = field->text();
    SpawnItemController(id, cell, field->transform().Position(), ITEM_STATUS::NONE);
    // Sends the same spawn message as the queue button does, so listeners treat the item like a
    // normal spawn.
    MessageManager::Send(MakeMessage(ItemSpawnedPayload{id, ITEM_STATUS::NONE}));
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
    CheckCanMergeBtn();
}

}  // namespace Tarnvale::Liveops::Collect
