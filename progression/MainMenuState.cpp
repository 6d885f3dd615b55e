#include "progression/MainMenuState.h"

#include <algorithm>

#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Settings.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/shop/DailyOfferElement.h"
#include "monetization/shop/Pack.h"
#include "online/APIController.h"
#include "online/RateUsController.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"
#include "progression/TaskPanelController.h"
#include "progression/TaskRewards.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/DecorationState.h"
#include "restaurant/Tutorial.h"

namespace {

constexpr const char* kDecorationState = "MenuDecorationState";
constexpr const char* kFirstRunTutorial = "10000000";
constexpr const char* kSecondStory = "Story_2";
constexpr const char* kFirstPiece = "1_112_1";
constexpr const char* kOpensLevelPopup = "3_343_1";
// The shop opens on its own once a run, at most every six hours.
constexpr double kShopOpenGapSeconds = 21600;
// Seconds from 1970 to 2000-01-01, the epoch of the saved time stamps.
constexpr double kEpoch2000 = 946684800;

struct Funnel {
    const char* furniture;
    int priority;
    const char* key;
};
constexpr Funnel kDecorFunnels[] = {{"1_115_1", 28, "lv2_decor"},
                                    {"1_113_1", 37, "lv3_decor"},
                                    {"1_117_1", 42, "lv4_decor"},
                                    {"1_114_1", 48, "lv5_decor"}};

engine::Ref<MainMenuState> g_current;

// A time stamp saved as text: read the same way whatever the locale; an
// unreadable text counts as "0".
double ReadStamp(const std::string& key) {
    return ParseDouble(engine::Prefs().GetString(key, "0")).value_or(0);
}

double Now2000() {
    return GlobalTimer::GameNow() - kEpoch2000;
}

engine::Vec2 PositionOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->transform().Position() : engine::Vec2{};
}

}  // namespace

MainMenuState* MainMenuState::Current() {
    return g_current.Get();
}

void MainMenuState::LogLevelAttribution(int level) {
    FirebaseServiceController::LogEventLevel(engine::GameSettings().GetString(
        "attribution", "level_" + std::to_string(level) + "_token"));
}

bool MainMenuState::IsMilestoneDue() {
    DataController* data = DataController::Instance();
    const MilestonesData* day = data ? data->GetCurrentMilestonesData() : nullptr;
    if (!day || data->Level() >= kLastMilestoneLevel) return false;
    const int level = data->Level();
    return std::all_of(day->LevelRequire.begin(), day->LevelRequire.end(),
                       [level](int L) { return L < level; });
}

void MainMenuState::Start() {
    g_current = this;
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
        subscribed_ = true;
    }
}

void MainMenuState::OnDestroy() {
    if (g_current.Get() == this) g_current = nullptr;
    if (!subscribed_) return;
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
}

void MainMenuState::OnEnterState() {
    MessageManager::Send(Message(RuvoMessageType::ShowTaskPopUp));
}

void MainMenuState::OnExitState() {
    MessageManager::Send(Message(RuvoMessageType::HideTaskPopUp));
}

void MainMenuState::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnLoadingCompleted) return;
    if (AdsController* ads = AdsController::Instance()) {
        ads->activeBanner = true;
        ads->ShowBannerAds();
    }
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->multiTouchEnabled = true;
    }
    DataController* data = DataController::Instance();
    if (data && !data->IsDoneTutorial(kFirstRunTutorial)) {
        FirebaseServiceController::LogEvent("tutorial_begin");
        Tutorial::Create(pfTutorial10000000, kFirstRunTutorial);
        data->AddDoneTutorial(kFirstRunTutorial);
        FirebaseServiceController::LogUserGuideByStep("1_game_start");
    }
    // The decisions outlive a change to the decoration states (a skin choice
    // opening on the completed piece), so they run on the machine.
    engine::Component* owner = machine();
    if (!owner) owner = this;
    owner->StartRoutine(AfterLoading());
}

engine::Routine MainMenuState::AfterLoading() {
    bool levelRose = false;
    co_await CheckFinishAllTask(levelRose);
    AfterLoadingDecisions(levelRose);
}

void MainMenuState::AfterLoadingDecisions(bool levelRose) {
    DailyMissionsController::CheckNotification();
    DataController* data = DataController::Instance();
    LiveopsController* live = LiveopsController::Instance();
    if (!data) return;
    const int level = data->Level();
    if (levelRose) {
        if (live && (level == 7 || level == 8 || level == 11)) live->CheckEvent();
        if (live && (level == 7 || level == 11)) live->ShowEventPopups(0);
        if (level == 6) ServiceCalls::Record("MainMenuState::CheckFreeGift");
        return;
    }
    if (live && live->CanShowEndLeaderboard({})) return;
    if (live && live->Event1001DecorationID > 0) {
        ServiceCalls::Record("MainMenuState::PlaceEvent1001Decoration",
                             {{"id", live->Event1001DecorationID}});
        return;
    }
    if (level < 6) return;
    if (data->FirstCheckOpen) {
        data->FirstCheckOpen = false;
        if (DailyOfferElement::IsOfferActive("Ad_EnergyChest_1") &&
            Now2000() - ReadStamp("FirstCheckOpenShop") >= kShopOpenGapSeconds) {
            engine::Prefs().SetString("FirstCheckOpenShop",
                                      std::to_string(static_cast<long long>(Now2000())));
            if (TopBarController* top = TopBarController::Instance()) {
                top->OnClickOpenShop("ItemsShop");
            }
            engine::Prefs().Save();
            return;
        }
    }
    if (CheckEvent1001Tutorial(false)) return;
    AdsController* ads = AdsController::Instance();
    if (ads && ads->ShowStarter) {
        if (Now2000() - ReadStamp("StarterPackAfterBFM") < 60) {
            ServiceCalls::Record("LiveopsController::ShowEventEndPopups");
        } else {
            engine::Prefs().SetString("StarterPackAfterBFM",
                                      std::to_string(static_cast<long long>(Now2000())));
            engine::Prefs().Save();
            ServiceCalls::Record("MainMenuState::ShowStarterPackAfterInter");
        }
        return;
    }
    if (live) live->ShowEventPopups(0);
}

engine::Routine MainMenuState::CheckFinishAllTask(bool& result) {
    result = false;
    DataController* data = DataController::Instance();
    if (!data) co_return;
    const PlayerLevelData* found = data->GetPlayerLevelData(data->Level());
    const bool complete =
        found && std::all_of(found->TaskRequire.begin(), found->TaskRequire.end(),
                             [data](const std::string& id) { return data->IsDoneTask(id); });
    if (complete) {
        const PlayerLevelData completed = *found;
        CompleteLevel(completed.Level);
        for (int time = 0; time < data->x2Rewards; ++time) ClaimReward(completed.Rewards);
        data->x2Rewards = 1;
        co_await engine::WaitForSecondsRealtime(kStepPause);
        if (std::optional<int> skinned = UnlockLevelFurniture(completed.FunitureID)) {
            DecorationDataController* decoration = DecorationDataController::Instance();
            DecorationState* state =
                decoration ? decoration->GetDecorationState(*skinned) : nullptr;
            if (state && state->skins.size() > 2) {
                MessageManager::Send(Message(RuvoMessageType::ActiveSelectSkin, {*skinned}));
                co_await engine::WaitForSecondsRealtime(kStepPause);
                if (DecorationSkinPanel* panel = DecorationSkinPanel::OpenPanel()) {
                    panel->callBackWhenClose = true;
                }
            }
        }
        if (completed.FunitureID == kFirstPiece && !data->IsDoneTutorial(kSecondStory)) {
            Tutorial::Create(pfStory_2, kSecondStory);
            data->AddDoneTutorial(kSecondStory);
            APIController::TrackingFunnel(19, "lv1_decor");
            if (engine::GameObject* holder = tutPlayHolder.Get();
                holder && !holder->children().empty()) {
                holder->children().front()->SetActive(false);
            }
        }
        for (const Funnel& funnel : kDecorFunnels) {
            if (completed.FunitureID == funnel.furniture) {
                APIController::TrackingFunnel(funnel.priority, funnel.key);
            }
        }
        engine::log::Info("CheckFinishAllTask");
        data->SaveData(true);
        MessageManager::Send(Message(RuvoMessageType::OnDataChange));
        if (completed.FunitureID == kOpensLevelPopup) {
            if (TopBarController* top = TopBarController::Instance()) top->OnClickLevelBtn();
        }
        result = true;
    }
    co_await engine::WaitForSecondsRealtime(kStepPause);
    if (HandOutGift()) result = true;
}

void MainMenuState::CompleteLevel(int completed) {
    DataController& data = *DataController::Instance();
    const int level = completed + 1;
    data.SetLevel(level);
    APIController::TrackingLevel(level);
    if (AdsController* ads = AdsController::Instance()) ads->CheckLoadAds();
    const int days = engine::Prefs().GetInt("days_playedcount", 0);
    FirebaseServiceController::LogEventLevelStartDay(level, days);
    FirebaseServiceController::LogEventLevelEndDay(completed, days);
    if (level == 4) engine::Prefs().SetInt("should_open_starter", 1);
    if (level >= 7 && level <= 9) LogLevelAttribution(level);
    data.ReCheckGameTask();
}

std::optional<int> MainMenuState::UnlockLevelFurniture(const std::string& furnitureRef) {
    const std::optional<int> id = FurnitureIdOf(furnitureRef);
    if (!id) {
        engine::log::Warning("level furniture '" + furnitureRef + "' names no piece; skipped");
        return std::nullopt;
    }
    DecorationDataController* decoration = DecorationDataController::Instance();
    if (!decoration) {
        engine::log::Warning("no furniture manager: level furniture '" + furnitureRef +
                             "' stays locked");
        return std::nullopt;
    }
    decoration->UnlockDecoration(*id);
    if (FurnitureRefParts(furnitureRef) > 2) {
        const std::optional<int> skin = FurnitureRefPart(furnitureRef, 2);
        if (!skin) {
            engine::log::Warning("level furniture '" + furnitureRef + "' names no skin");
            return std::nullopt;
        }
        decoration->SetDecorationSkin(*id, *skin, false);
        return id;
    }
    if (ResourceHelper::CanShowRateSuggest()) ShowRateUsPanel();
    return std::nullopt;
}

bool MainMenuState::HandOutGift() {
    DataController* data = DataController::Instance();
    if (!data || data->Level() != kGiftLevel || data->IsDoneTutorial(kGiftItem)) return false;
    IngameItemList& queue = data->GetGameData().ListItemInQueue;
    queue.insert(queue.begin(), std::make_shared<IngameItemData>(kGiftItem, Point{}));
    data->AddDoneTutorial(kGiftItem);
    Pack gift;
    gift.Items = {{kGiftItem, "1"}};
    RewardPanelController::Spawn({}, gift, false);
    return true;
}

void MainMenuState::ClaimReward(const std::vector<KeyValue>& rewards) {
    UIController* hub = UIController::Instance();
    const engine::Vec2 from = hub ? PositionOf(hub->goBtnPlay) : engine::Vec2{};
    const engine::Vec2 queueAt = hub && hub->tfInQueue ? PositionOf(hub->tfInQueue) : from;
    task_rewards::Grant(
        rewards, [from](size_t) { return from; }, queueAt, "Task");
}

void MainMenuState::OnClickStartBtn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->CheckEvent();
    if (IsMilestoneDue()) {
        if (TopBarController* top = TopBarController::Instance()) top->OnClickLevelBtn();
        return;
    }
    if (InMobiPPSController* signals = InMobiPPSController::Instance()) {
        signals->PutPublisherSignals();
    }
    if (SceneController* scenes = SceneController::Instance())
        scenes->LoadScene(scene_names::kMerge, true, true);
}

void MainMenuState::OnClickDecorationBtn() {
    AdsController* ads = AdsController::Instance();
    if (ads) ads->currentDecorCount += 1;
    engine::Ref<MainMenuState> self = this;
    auto enter = [self] {
        if (MainMenuState* state = self.Get()) {
            if (engine::StateMachine* m = state->machine()) m->ChangeState(kDecorationState);
        }
    };
    if (ads && ads->IsInterstitialReady()) {
        ads->ShowInterstitial(enter);
    } else {
        enter();
    }
}

void MainMenuState::OnClickTaskBtn() {
    TaskPanelController::Spawn();
}

bool MainMenuState::CheckEvent1001Tutorial(bool force) {
    ServiceCalls::Record("MainMenuState::CheckEvent1001Tutorial", {{"force", force}});
    return false;
}

void MainMenuState::CheckShowStory_OpenRes2() {
    ServiceCalls::Record("MainMenuState::CheckShowStory_OpenRes2");
}

void MainMenuState::CheckTutDecorationEvent1001Tutorial() {
    ServiceCalls::Record("MainMenuState::CheckTutDecorationEvent1001Tutorial");
}

void MainMenuState::ShowRateUsPanel() {
    // Five stars given once stop the suggestion for good.
    RateUsController::Spawn(false);
}
