/*
 * Controls the board screen around the board itself: entry, tutorials, the pointing hand and the
 * ways out. Enabling it starts a delayed routine that subscribes to messages and only then has the
 * board filled. The loading-completed message then leads through two tutorial chains and the level
 * tracking. Two looping hints share one hand; ignoreLoopTutorial holds both back, and isFocusItem
 * keeps the generator hint from starting while the hand is in use for an item. A touch ends the
 * current hint and restarts the board's idle wait.
 */
#include "board/GamePlayState.h"

#include <algorithm>
#include <string>

#include "board/BoardController.h"
#include "board/BoardMessages.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/IngameItemData.h"
#include "board/InventoryHolder.h"
#include "core/DataController.h"
#include "core/DeveloperTools.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/shop/DailyOfferElement.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailytaskUIController.h"
#include "progression/NewTaskUIController.h"
#include "progression/TaskPanelController.h"
#include "restaurant/Tutorial.h"

namespace {

// Enter subscribes and OnDisable unsubscribes from this same list, which keeps the two matched. A
// type added here also needs a case in Handle.
constexpr RuvoMessageType kHandled[] = {RuvoMessageType::OnLoadingCompleted,
                                        RuvoMessageType::OnItemSpawned,
                                        RuvoMessageType::OnItemMerged};

// The inventory hint: the hand waits on the item, glides to the button with
// an ease-in, and the walk repeats on real time.
constexpr double kInventoryHintDelay = 0.5;
constexpr double kInventoryHintGlide = 1.25;
constexpr double kInventoryHintPass = 1.9;

// Where the strip's event card goes when its tutorial points at it.
constexpr int kEventCardIndex = 2;

struct Funnel {
    int level;
    const char* key;
    int priority;
};
// The key serves both as the event name and as the done mark, so renaming one would send it again
// for players who already passed it.
constexpr Funnel kLevelFunnels[] = {
    {2, "lv2_tomerge", 20}, {3, "lv3_tomerge", 29}, {4, "lv4_tomerge", 38}, {5, "lv5_tomerge", 43}};

// Records the done-key and starts the tutorial step.
void StartTutorial(DataController& data, const std::shared_ptr<const engine::Prefab>& step,
                   const std::string& key) {
    // Recorded first, so the step counts as done even when it is unset or the player leaves
    // halfway.
    data.AddDoneTutorial(key);
    Tutorial::Create(step, key);
}

void MoveCard(engine::Component* card) {
    // A missing card is ignored; the tutorial that asked for the move still starts.
    if (card) card->gameObject().SetSiblingIndex(kEventCardIndex);
}

// The item still lies on the board (it may have merged or gone since the
// hint picked it).
bool OnBoard(const IItem* item) {
    GamePlayController* board = GamePlayController::Instance();
    // Compares addresses only and never reads the item, so it also answers for a view that has
    // been destroyed since.
    return item && board &&
           std::find(board->ItemControllers.begin(), board->ItemControllers.end(), item) !=
               board->ItemControllers.end();
}

engine::Vec2 InventoryButtonPosition() {
    GamePlayController* board = GamePlayController::Instance();
    engine::GameObject* button = board ? board->BtnInventory.Get() : nullptr;
    // Without a board or button the hand glides to a default position instead of failing.
    return button ? button->transform().Position() : engine::Vec2{};
}

}  // namespace

void GamePlayState::OnEnable() {
    DataController* data = DataController::Instance();
    // The index of the board in play selects its background; without data the first one is shown.
    const int inPlay = data ? data->CurrentBoard : 0;
    for (size_t i = 0; i < Background.size(); ++i) {
        engine::SetActive(Background[i], static_cast<int>(i) == inPlay);
    }
    StartRoutine(Enter());
}

engine::Routine GamePlayState::Enter() {
    co_await engine::WaitForSecondsRealtime(kEnterDelay);
    if (MessageManager* bus = MessageManager::Instance()) {
        // Subscribing comes before the fill, so messages sent while the board is being filled
        // already reach Handle.
        for (RuvoMessageType type : kHandled) bus->AddSubcriber(type, this);
    }
    if (GamePlayController* board = GamePlayController::Instance()) {
        // The routine is started on the board, so it belongs to the board and not to this state.
        board->StartRoutine(board->InitGameBoard());
    }
    CheckTaskNotification();
    DataController* data = DataController::Instance();
    // The generator hint is for early players who have finished the first task; GeneratorHint
    // checks the level again on each pass and ends itself.
    if (data && data->IsDoneTask("0_1_1") && data->Level() <= kGeneratorHintLastLevel) {
        StartRoutine(GeneratorHint());
    }
    engine::SetActive(cheat, DeveloperTools::IsAvailable());
}

void GamePlayState::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type : kHandled) bus->RemoveSubcriber(type, this);
    }
}

void GamePlayState::Handle(const Message& message) {
    DataController* data = DataController::Instance();
    // OnLoadingCompleted's helpers dereference the DataController without a test of their own and
    // rely on this return.
    if (!data) return;
    switch (message.type) {
        case RuvoMessageType::OnItemSpawned: {
            CheckTaskNotification();
            const auto spawned = ReadPayload<ItemSpawnedPayload>(message);
            // A message without a readable payload gives an empty ID, which matches neither
            // tutorial below.
            const std::string id = spawned ? spawned->id : "";
            if (id == "23_6_1" && !data->IsDoneTutorial("23_6_1")) {
                StartTutorial(*data, tutorials.tutorial23_6_1, "23_6_1");
            }
            if (id == "27_4_1" && !data->IsDoneTutorial("27_4_1")) {
                StartTutorial(*data, tutorials.tutorial27_4_1, "27_4_1");
            }
            break;
        }
        case RuvoMessageType::OnItemMerged:
            CheckTaskNotification();
            break;
        case RuvoMessageType::OnLoadingCompleted:
            OnLoadingCompleted();
            break;
        default:
            break;
    }
}

void GamePlayState::OnLoadingCompleted() {
    if (GamePlayController* board = GamePlayController::Instance()) board->ResetPassiveTutorial();
    if (AdsController* ads = AdsController::Instance()) {
        ads->activeBanner = false;
        ads->HideBannerAds();
    }
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->multiTouchEnabled = false;
    }
    // The second chain is skipped only when the first returns true, which happens when the daily
    // tasks were opened.
    if (!StartFirstEntryTutorial()) StartSecondEntryTutorial();
    DailyMissionsController::CheckNotification();
    SendLevelFunnels();
}

// Takes at most one branch per load, in order of priority, so a later step waits until the earlier
// conditions no longer hold. Starting a tutorial still returns false; true is kept for the daily
// branch, which opens a panel of its own.
bool GamePlayState::StartFirstEntryTutorial() {
    DataController& data = *DataController::Instance();
    GamePlayController* board = GamePlayController::Instance();
    const int level = data.Level();
    if (!data.IsDoneTutorial("3_1_3")) {
        StartTutorial(data, tutorials.tutorial3_1_3, "3_1_3");
    } else if (!data.IsDoneTutorial("11100000") && board && board->goInQueue) {
        StartTutorial(data, tutorials.tutorial11100000, "11100000");
    } else if (!data.IsDoneTutorial("GetItemFromInventoryTutorial") && level == 3) {
        // The key is recorded even if the inventory is empty. The step therefore shows only if
        // something is stored the first time this branch is reached at level 3.
        data.AddDoneTutorial("GetItemFromInventoryTutorial");
        if (!data.GetGameData().IIDInInventory.empty()) {
            Tutorial::Create(tutorials.tutorialGetItemFromInventory,
                             "GetItemFromInventoryTutorial");
        }
    } else if (!data.IsDoneTutorial("ShopTutorial") && level == 5 &&
               DailyOfferElement::IsOfferActive("Ad_EnergyChest")) {
        StartTutorial(data, tutorials.tutorialShop, "ShopTutorial");
    } else if (DailytaskUIController* daily = DailytaskUIController::Instance();
               daily && !data.IsDoneTutorial("DailyTutorial") && level > 6) {
        // Opens the daily tasks directly instead of creating a step, and saves locally at once so
        // that the done-key is kept.
        daily->OnBtnInfoClick();
        data.AddDoneTutorial("DailyTutorial");
        data.SaveData(false);
        return true;
    }
    return false;
}

void GamePlayState::StartSecondEntryTutorial() {
    DataController& data = *DataController::Instance();
    GamePlayController* board = GamePlayController::Instance();
    LiveopsController* live = LiveopsController::Instance();
    APIController* api = APIController::Instance();
    // A reference into the save record: the flags set below are stored with it and keep each
    // event's tutorial from starting again.
    LiveopsData& events = data.GetGameData().LiveopsData;
    ::NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    const bool leaderboardLoaded = api && api->IsLoadedLBData;
    const int level = data.Level();
    // At level 92 the first load explains the switch item. Once that key is done, a load with
    // board 1 in play goes on to the second board's step.
    if (!data.IsDoneTutorial("901_10_1_2") && level == 92) {
        StartTutorial(data, tutorials.tutorial901_10_1, "901_10_1_2");
    } else if (!data.IsDoneTutorial("901_10_1_3") && level == 92 && data.CurrentBoard == 1) {
        StartTutorial(data, tutorials.tutorial_board2, "901_10_1_3");
    } else if (live && live->IsInCollectEvent && !events.IsShowCollectTut) {
        events.IsShowCollectTut = true;
        if (strip) MoveCard(strip->EventCollectTask);
        Tutorial::Create(tutorials.tutEventCollect, "tutEventCollect");
    } else if (live && live->IsInLBEvent && leaderboardLoaded && !events.IsShowLBTut && board &&
               !board->IsFullBoard()) {
        // The tutorial needs a ranking token to point at, so one is put into the queue first. The
        // branch requires a free cell, since on a full board the token would have nowhere to go.
        auto token = std::make_shared<IngameItemData>();
        token->ID = "5001_4_1";
        token->ITEM_STATUS = ITEM_STATUS::NONE;
        data.AddItemInQueue(token, true);
        events.IsShowLBTut = true;
        if (strip) MoveCard(strip->EventLBTask);
        Tutorial::Create(tutorials.tutEventLeaderboard, "tutEventLeaderboard");
        FirebaseServiceController::TrackingEventRanking("start");
    } else if (live && live->IsInRushEvent && leaderboardLoaded && !events.IsShowRushTut) {
        events.IsShowRushTut = true;
        if (strip) MoveCard(strip->EventRushTask);
        Tutorial::Create(tutorials.tutEventRush, "tutEventRush");
    } else if (live) {
        // Reached only when no branch above applied, so the end popups don't cover a tutorial
        // started here.
        live->ShowEventEndPopups();
    }
}

void GamePlayState::SendLevelFunnels() {
    DataController& data = *DataController::Instance();
    for (const Funnel& funnel : kLevelFunnels) {
        // Each funnel is sent once, at its own level: a load at level 3 sends "lv3_tomerge" with
        // priority 29, and later loads find the key done.
        if (data.Level() != funnel.level || data.IsDoneTracking(funnel.key)) continue;
        data.AddDoneTracking(funnel.key);
        APIController::TrackingFunnel(funnel.priority, funnel.key);
    }
}

void GamePlayState::CheckTaskNotification() {
    TaskPanelController::ShowCompletableTasks(taskNotification.Get(), totalTask.Get());
}

void GamePlayState::OnClickTaskBtn() {
    TaskPanelController::Spawn();
}

void GamePlayState::OnClickMenuBtn() {
    if (APIController* api = APIController::Instance()) api->GetListEventRanking(false);
    if (LiveopsController* live = LiveopsController::Instance()) live->CheckEvent();
    AdsController* ads = AdsController::Instance();
    // Captures nothing and looks the controllers up again, because as an ad callback it may run
    // when this state is no longer there.
    auto leave = [] {
        MessageManager::Send(Message(RuvoMessageType::OnBackToMergeScene));
        if (SceneController* scenes = SceneController::Instance()) {
            scenes->LoadScene(scene_names::kDecoration, true, true);
        }
        if (AdsController* ads = AdsController::Instance()) ads->ShowStarter = true;
    };
    if (ads) {
        ads->currentToMapCount += 1;
        if (ads->IsInterstitialReady()) {
            // The scene change is handed to the ad as its callback. Calling leave here as well
            // would load the scene twice.
            ads->ShowInterstitial(leave);
        } else {
            leave();
        }
    } else {
        leave();
    }
    if (InMobiPPSController* pps = InMobiPPSController::Instance()) pps->PutPublisherSignals();
}

void GamePlayState::MoveToBoard(int boardIndex) {
    // Set before the load, because the background and the item list are chosen from CurrentBoard
    // when the scene comes up.
    if (DataController* data = DataController::Instance()) data->CurrentBoard = boardIndex;
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->LoadScene(scene_names::kMerge, true, true);
    }
}

void GamePlayState::PlayHand(const char* clip) {
    if (engine::SkeletonAnimation* hand = handTutorial.Get()) {
        hand->gameObject().SetActive(true);
        hand->SetAnimation(clip, true);
    }
}

void GamePlayState::ShowHandTutorial(engine::Vec2 position) {
    if (ignoreLoopTutorial) return;
    if (engine::SkeletonAnimation* hand = handTutorial.Get()) {
        // The hand is placed before PlayHand makes it visible, so it doesn't flash at its last
        // position.
        hand->transform().SetPosition(position);
    }
    PlayHand("tap");
    isFocusItem = true;
}

void GamePlayState::HideHandTutorial() {
    if (engine::SkeletonAnimation* hand = handTutorial.Get()) hand->gameObject().SetActive(false);
    // The hand is shared, so the inventory walk has to stop too, or its next pass would go on
    // moving it.
    HideHandInventory();
    isFocusItem = false;
}

void GamePlayState::HideHandInventory() {
    // itemInventory doubles as the sign that a walk is under way; without it there is nothing to
    // stop.
    if (!itemInventory) return;
    StopRoutine(inventoryHint_);
    inventoryHint_ = {};
    tweenInventory.Kill();
    tweenInventory = {};
    itemInventory = nullptr;
}

void GamePlayState::IgnoreLoopTutorial(bool ignore) {
    ignoreLoopTutorial = ignore;
    // Turning the block on clears a hint already showing. Turning it off starts nothing; the hints
    // return with their next pass or request.
    if (ignore) HideHandTutorial();
}

void GamePlayState::OnPointer() {
    if (GamePlayController* board = GamePlayController::Instance()) board->ResetPassiveTutorial();
    HideHandTutorial();
}

void GamePlayState::PassiveDropInventory() {
    // Ends a walk still running, so two routines never pull the hand at once. itemInventory must
    // be set beforehand, or the new walk ends without a pass.
    StopRoutine(inventoryHint_);
    inventoryHint_ = StartRoutine(InventoryHint());
}

engine::Routine GamePlayState::InventoryHint() {
    if (ignoreLoopTutorial) co_return;
    engine::SkeletonAnimation* hand = handTutorial.Get();
    if (!hand) co_return;
    hand->gameObject().SetActive(true);
    // Tested again after each wait, since the item can merge or leave during a pass. Its position
    // is read anew as well, so the hand follows an item that was moved.
    while (!ignoreLoopTutorial && OnBoard(itemInventory)) {
        hand->transform().SetPosition(itemInventory->GetTransform().Position());
        hand->SetAnimation("idle", true);
        // Stops the last glide, which would otherwise compete with the new one for the hand's
        // position.
        tweenInventory.Kill();
        tweenInventory =
            engine::Tweens()
                .Move(hand->transform(), InventoryButtonPosition(), kInventoryHintGlide)
                .SetDelay(kInventoryHintDelay)
                .SetEase(engine::Ease::InQuad)
                .SetOwner(this);
        co_await engine::WaitForSecondsRealtime(kInventoryHintPass);
    }
    // Drops the pointer once the item has left the board, so nothing reads it later.
    if (!OnBoard(itemInventory)) itemInventory = nullptr;
}

engine::Routine GamePlayState::GeneratorHint() {
    co_await engine::WaitForSeconds(kGeneratorHintFirstWait);
    while (true) {
        DataController* data = DataController::Instance();
        if (!data || data->Level() > kGeneratorHintLastLevel) co_return;
        // The wait stands before the continue below, so even a skipped pass suspends and the loop
        // can't spin without yielding.
        co_await engine::WaitForSeconds(kGeneratorHintPass);
        GamePlayController* board = GamePlayController::Instance();
        if (ignoreLoopTutorial || isFocusItem || !board) continue;
        for (IHolder* cell : board->GetItemHoldersContainItem(kHintedGenerator)) {
            auto item = cell->GetChildIngameItemData();
            // Only a generator with drops left is worth a tap. The first such cell gets the hand
            // for one pass, and the break leaves the others for later.
            if (item && item->CurrentItemCandrop > 0) {
                ShowHandTutorial(cell->GetPosition());
                co_await engine::WaitForSeconds(kGeneratorHintPass);
                HideHandTutorial();
                break;
            }
            HideHandTutorial();
        }
    }
}
