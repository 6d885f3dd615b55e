/*
 * Runs the main menu: its event buttons and countdowns, the play hint, and what happens once
 * loading has finished. The OnLoadingCompleted message starts AfterLoading, which first settles a
 * finished level (level, rewards, furniture, save) and then lets AfterLoadingDecisions choose what
 * to open. Independently, CountDown copies the event flags from LiveopsController and refreshes
 * the timers once a second. Controllers are fetched through Instance() when needed and mostly
 * checked for null, so parts of the menu simply stay idle without them. Callbacks that may outlive
 * the menu hold it by Ref.
 */
#include "progression/MainMenuState.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/MessagePayloads.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/presentation/VirtualCameraPinchScale.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Gestures.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/offers/FreeGiftPanelController.h"
#include "monetization/shop/DailyOfferElement.h"
#include "monetization/shop/Pack.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "online/LoginPanelController.h"
#include "online/RateUsController.h"
#include "platform/Device.h"
#include "progression/DailyMissionBtn.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"
#include "progression/TaskPanelController.h"
#include "progression/TaskRewards.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/DecorationState.h"
#include "restaurant/MenuDecorationState.h"
#include "restaurant/RestaurantEventHelper.h"
#include "restaurant/Tutorial.h"

namespace {

constexpr const char* kDecorationState = "MenuDecorationState";
// Tutorial names double as the keys under which they are marked done. Changing one makes a
// tutorial that was already shown count as new.
constexpr const char* kFirstRunTutorial = "10000000";
constexpr const char* kSecondStory = "Story_2";
// Furniture references are compared as whole strings with the finished level's FunitureID, so they
// must match the level data exactly, last part included.
constexpr const char* kFirstPiece = "1_112_1";
constexpr const char* kOpensLevelPopup = "3_343_1";
constexpr const char* kOpensDecorate = "0_2_1";
constexpr const char* kDecorEvent1001Tutorial = "tut_decor_event_1001";
constexpr const char* kStoryOpenRes2 = "Story_OpenRes2";
// Template keys of the dice event's tutorials that have no done-key.
constexpr const char* kEvent1001BtnTutorial = "Event1001BtnTutorial";
constexpr const char* kEvent1001DecorTutorial2 = "tut_decor_event_1001_2";
// The dice event's pieces that bring the second decoration tutorial when
// they have no skin to choose.
constexpr int kEvent1001TutorialPieces[] = {1211, 1301, 1401, 1501};
// The ad icon is for players who have not spent much.
constexpr int kAdIconLevel = 6;
// An exclusive limit: classes 0 to 3 see the ad icon, class 4 does not.
constexpr int kAdIconMaxClass = 4;
constexpr int kFreeGiftLevel = 6;
constexpr int kEvent1001LockFromLevel = 2;
constexpr double kFreeGiftAdPoll = 2;
constexpr double kStarterGapSeconds = 60;
// The shop opens on its own once a run, at most every six hours.
constexpr double kShopOpenGapSeconds = 21600;
// Seconds from 1970 to 2000-01-01, the epoch of the saved time stamps.
constexpr double kEpoch2000 = 946684800;

// A progress report that is sent when the level whose furniture reference equals `furniture` is
// completed.
struct Funnel {
    const char* furniture;
    int priority;
    const char* key;
};
constexpr Funnel kDecorFunnels[] = {{"1_115_1", 28, "lv2_decor"},
                                    {"1_113_1", 37, "lv3_decor"},
                                    {"1_117_1", 42, "lv4_decor"},
                                    {"1_114_1", 48, "lv5_decor"}};

// The menu started last. Being a Ref, it reads as null once that menu is gone, and Current()
// passes that null on.
engine::Ref<MainMenuState> g_current;

// A time stamp saved as text: read the same way whatever the locale; an
// unreadable text counts as "0".
double ReadStamp(const std::string& key) {
    return ParseDouble(engine::Prefs().GetString(key, "0")).value_or(0);
}

// Game time in seconds since 2000. The saved stamps are written from this same function, so they
// must be compared with it and not with GameNow() directly, which would be off by thirty years.
double Now2000() {
    return GlobalTimer::GameNow() - kEpoch2000;
}

// Whole seconds from `now` to `end`, both read as time stamps.
int SecondsLeft(DateTime end, DateTime now) {
    // Negative once `end` has passed: an end 5 seconds ago gives -5, which is how the countdowns
    // notice that an event is over. Both arguments must come from the same kind of clock.
    return static_cast<int>(ToolHelper::ConvertToUnixTime(end) -
                            ToolHelper::ConvertToUnixTime(now));
}

DateTime DeviceUtcNow() {
    return engine::App().clock().UtcNow();
}

std::string LocalizedOr(const std::string& key, const char* fallback) {
    return engine::Texts().Has(key) ? engine::Texts().Get(key) : fallback;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// The object holding a place text.
void SetHolderActive(const engine::Ref<engine::Text>& text, bool active) {
    // Switches the text's parent and not the text itself, so the crown behind the number goes with
    // it.
    engine::Text* t = text.Get();
    if (t && t->gameObject().parent()) t->gameObject().parent()->SetActive(active);
}

// Null both when there is no icon and when its pack is not active, so callers need a single check.
StarterPackIcon* ActiveStarterPack() {
    StarterPackIcon* icon = StarterPackIcon::Instance();
    return icon && icon->IsPackActive() ? icon : nullptr;
}

// An object that is gone yields the origin, not an error.
engine::Vec2 PositionOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->transform().Position() : engine::Vec2{};
}

}  // namespace

MainMenuState* MainMenuState::Current() {
    return g_current.Get();
}

// The token is read from the settings by level, under "level_7_token" for level 7, for example.
// CompleteLevel calls this for levels 7 to 9 only.
void MainMenuState::LogLevelAttribution(int level) {
    FirebaseServiceController::LogEventLevel(engine::GameSettings().GetString(
        "attribution", "level_" + std::to_string(level) + "_token"));
}

bool MainMenuState::IsMilestoneDue() {
    DataController* data = DataController::Instance();
    const MilestonesData* day = data ? data->GetCurrentMilestonesData() : nullptr;
    if (!day || data->Level() >= kLastMilestoneLevel) return false;
    const int level = data->Level();
    // The comparison is strict: with required levels 5 and 8, a player at level 8 is not due yet
    // and one at level 9 is. An empty list counts as met.
    return std::all_of(day->LevelRequire.begin(), day->LevelRequire.end(),
                       [level](int L) { return L < level; });
}

void MainMenuState::Start() {
    g_current = this;
    DataController* data = DataController::Instance();
    PlayerClassifyController* classes = PlayerClassifyController::Instance();
    // Needs a network, a level of 7 or more and a low spender class. Without a classifier the
    // class condition counts as met, whereas missing player data hides the icon.
    engine::SetActive(goZTRAdsIcon,
                      platform::Device::IsNetworkReachable() && data &&
                          data->Level() > kAdIconLevel &&
                          (!classes || classes->GetPlayerClassifyLevel() < kAdIconMaxClass));
    CheckFreeGift();
    Subscribe(true);
    LiveopsController* live = LiveopsController::Instance();
    // A dice-event piece is waiting to be placed. A duration of 0 sets the camera at once, so the
    // zoom is already in place when AfterLoadingDecisions puts the piece down.
    if (live && live->Event1001DecorationID > 0) ZoomCamera(kEvent1001Zoom, 0);
}

void MainMenuState::OnDestroy() {
    // Cleared only if it still points here: when a new menu has started before the old one is
    // destroyed, the new one stays current.
    if (g_current.Get() == this) g_current = nullptr;
    Subscribe(false);
    if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
}

void MainMenuState::Subscribe(bool on) {
    MessageManager* bus = MessageManager::Instance();
    // The flag makes repeated calls harmless: a second subscribe would otherwise register the menu
    // twice, and an unsubscribe without a subscribe is skipped.
    if (!bus || subscribed_ == on) return;
    subscribed_ = on;
    // Adding and removing walk the same list, so a message type added here is also removed on
    // destroy.
    for (RuvoMessageType type :
         {RuvoMessageType::OnLoadingCompleted, RuvoMessageType::OnChangeFurnitureSkin,
          RuvoMessageType::OnBannerStateChange}) {
        if (on) {
            bus->AddSubcriber(type, this);
        } else {
            bus->RemoveSubcriber(type, this);
        }
    }
}

void MainMenuState::OnEnterState() {
    DataController* data = DataController::Instance();
    engine::SetActive(decorationBtn, data && data->IsDoneTask(kOpensDecorate));
    AdsController* ads = AdsController::Instance();
    // The banner may already be showing when the state is entered, and the message reports only
    // changes, so the layout is set from the present state first.
    OnBannerAdsStateChange(ads && ads->IsBannerShowwed());
    MessageManager::Send(Message(RuvoMessageType::ShowTaskPopUp));
    StartRoutine(CountDown());
}

void MainMenuState::OnExitState() {
    MessageManager::Send(Message(RuvoMessageType::HideTaskPopUp));
}

void MainMenuState::OnBannerAdsStateChange(bool shown) {
    PlaceBottomRegions(bottomRegions, shown ? kBannerY : kNoBannerY);
}

void MainMenuState::Update() {
    const double now = engine::Time::time();
    DataController* data = DataController::Instance();
    // The hint needs a full kPlayHintSeconds without a touch and a level above 1. The
    // isShowTutPlay flag limits the switching to the moment of change, not every frame.
    if (!isShowTutPlay && now - timeStampPlay > kPlayHintSeconds && data && data->Level() > 1) {
        isShowTutPlay = true;
        engine::SetActive(goTutPlay, true);
    }
    engine::Gestures* gestures = engine::Gestures::Current();
    if (!gestures) return;
    for (const engine::Finger* finger : gestures->GetFingers()) {
        // Lifted and simulated fingers do not count as activity. A finger that is held down renews
        // the time stamp on each frame, so the hint cannot appear under it.
        if (!finger->down || finger->simulated) continue;
        timeStampPlay = now;
        if (isShowTutPlay) {
            isShowTutPlay = false;
            engine::SetActive(goTutPlay, false);
        }
        break;
    }
}

void MainMenuState::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnBannerStateChange) {
        if (auto banner = ReadPayload<BannerStatePayload>(message))
            OnBannerAdsStateChange(banner->shown);
        return;
    }
    // Everything below belongs to the end of loading; other message types stop here.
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
        // Marked as done as soon as it is created, not when it is finished, so a later load does
        // not begin it a second time.
        data->AddDoneTutorial(kFirstRunTutorial);
        FirebaseServiceController::LogUserGuideByStep("1_game_start");
    }
    // The idle time for the play hint starts anew here, so time spent loading is not counted as
    // hesitation.
    timeStampPlay = engine::Time::time();
    // The decisions outlive a change to the decoration states (a skin choice
    // opening on the completed piece), so they run on the machine.
    engine::Component* owner = machine();
    if (!owner) owner = this;
    owner->StartRoutine(AfterLoading());
}

// `levelRose` lives in this routine's frame, which stays alive while CheckFinishAllTask is
// awaited. That is what lets the inner routine write its result through a reference across its
// pauses.
engine::Routine MainMenuState::AfterLoading() {
    bool levelRose = false;
    co_await CheckFinishAllTask(levelRose);
    AfterLoadingDecisions(levelRose);
}

// Works down a list of priorities and returns at the first one that applies, so that popups do not
// pile up: a risen level, the leaderboard's end, a waiting dice piece, the shop, the dice
// tutorial, the starter pack, and last the event popups. Moving a block changes which one wins.
// Below level 6 nothing after the dice piece is considered.
void MainMenuState::AfterLoadingDecisions(bool levelRose) {
    DailyMissionsController::CheckNotification();
    DataController* data = DataController::Instance();
    LiveopsController* live = LiveopsController::Instance();
    if (!data) return;
    const int level = data->Level();
    if (levelRose) {
        // LiveopsController must re-evaluate its events before the menu's own CheckEvent further
        // down, which copies its flags. Level 8 refreshes the buttons without a popup; levels 7
        // and 11 do both.
        if (live && (level == 7 || level == 8 || level == 11)) live->CheckEvent();
        if (live && (level == 7 || level == 11)) live->ShowEventPopups(0);
        if (level == 7 || level == 8 || level == 11) CheckEvent();
        if (level == 6) {
            // Level 6 is where the free gift begins, so its button is checked again now; at Start
            // the level was still too low.
            CheckFreeGift();
            if (DailyMissionBtn* button = dailyMissionBtn.Get()) button->CheckTutorial();
        }
        // A risen level ends the decisions even when none of the levels above matched.
        return;
    }
    if (live && live->CanShowEndLeaderboard({})) return;
    if (live && live->Event1001DecorationID > 0) {
        PlaceEvent1001Decoration(live->Event1001DecorationID);
        // Cleared so that the next time loading completes, the decisions move on past this branch.
        live->Event1001DecorationID = 0;
        return;
    }
    if (level < 6) return;
    if (data->FirstCheckOpen) {
        // Cleared before the conditions are tested, so the shop gets a single chance per run even
        // if the offer is inactive or the gap has not passed.
        data->FirstCheckOpen = false;
        // With a stamp of 1000 the shop may open again from 22600 on. A player without a stamp
        // reads as 0 and passes straight away.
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
    // True means the dice event has taken this turn, so neither the starter pack nor the event
    // popups follow.
    if (CheckEvent1001Tutorial(false)) return;
    AdsController* ads = AdsController::Instance();
    if (ads && ads->ShowStarter) {
        CheckStarterAfterBoard();
        return;
    }
    if (StarterPackIcon* starter = ActiveStarterPack()) {
        starter->CheckOpenPanelStater();
    } else if (live) {
        live->ShowEventPopups(0);
    }
}

void MainMenuState::CheckStarterAfterBoard() {
    // Less than a minute after the last stamp the starter pack is passed over and the events' end
    // popups get the turn. The stamp is renewed only when the gap has passed, so repeated quick
    // returns do not push it further away.
    if (Now2000() - ReadStamp("StarterPackAfterBFM") < kStarterGapSeconds) {
        if (LiveopsController* live = LiveopsController::Instance()) live->ShowEventEndPopups();
        return;
    }
    engine::Prefs().SetString("StarterPackAfterBFM",
                              std::to_string(static_cast<long long>(Now2000())));
    engine::Prefs().Save();
    engine::Ref<MainMenuState> self = this;
    ShowStarterPackAfterInter([self] {
        if (MainMenuState* menu = self.Get()) menu->CallBackShowRelax();
    });
}

bool MainMenuState::ShowStarterPackAfterInter(const std::function<void()>& callBackShowRelax) {
    // What follows an interstitial is still open: the hook keeps the action
    // to run after it and shows nothing.
    (void)callBackShowRelax;
    ServiceCalls::Record("MainMenuState::ShowStarterPackAfterInter");
    return false;
}

void MainMenuState::CallBackShowRelax() {
    if (StarterPackIcon* starter = ActiveStarterPack()) starter->OnClick({});
}

void MainMenuState::PlaceEvent1001Decoration(int id) {
    DecorationDataController* decoration = DecorationDataController::Instance();
    if (!decoration) {
        engine::log::Warning("no furniture manager: the dice event's piece " + std::to_string(id) +
                             " waits");
        return;
    }
    // Unlocking comes before the skin, and skin 1 is set before the choice opens, so the piece has
    // a look even if the player picks nothing.
    decoration->UnlockDecoration(id);
    decoration->SetDecorationSkin(id, 1, false);
    const DecorationState* state = decoration->GetDecorationState(id);
    // A choice opens only from three skins up. A piece that has one returns here and never reaches
    // the tutorial below, even if its id is in the list.
    if (state && state->skins.size() > 2) {
        MessageManager::Send(Message(RuvoMessageType::ActiveSelectSkin, {id}));
        if (DecorationSkinPanel* panel = DecorationSkinPanel::OpenPanel()) {
            panel->callBackWhenClose = true;
        }
        return;
    }
    if (std::find(std::begin(kEvent1001TutorialPieces), std::end(kEvent1001TutorialPieces), id) !=
        std::end(kEvent1001TutorialPieces)) {
        Tutorial::Create(pfEvent1001DecorTutorial2, kEvent1001DecorTutorial2);
    }
}

// Settles the current level if all its tasks are done, then hands out the gift if it is due.
// `result` is set to false first and becomes true if either happened; the caller must keep it
// alive until the routine ends.
engine::Routine MainMenuState::CheckFinishAllTask(bool& result) {
    result = false;
    DataController* data = DataController::Instance();
    if (!data) co_return;
    const PlayerLevelData* found = data->GetPlayerLevelData(data->Level());
    // An unknown level is never complete, while a level with an empty task list is complete at
    // once.
    const bool complete =
        found && std::all_of(found->TaskRequire.begin(), found->TaskRequire.end(),
                             [data](const std::string& id) { return data->IsDoneTask(id); });
    if (complete) {
        // Copied because the level changes on the next line and the routine then pauses several
        // times; the rest of this block must keep using the finished level's record, not whatever
        // `found` points to by then.
        const PlayerLevelData completed = *found;
        CompleteLevel(completed.Level);
        // x2Rewards is a repeat count: 1 claims the rewards once, 2 claims them twice. It is put
        // back to 1 afterwards, so a doubling is spent on a single level.
        for (int time = 0; time < data->x2Rewards; ++time) ClaimReward(completed.Rewards);
        data->x2Rewards = 1;
        co_await engine::WaitForSecondsRealtime(kStepPause);
        // An id comes back only when the reference named a skin; a plain piece is unlocked as well
        // but skips the skin choice.
        if (std::optional<int> skinned = UnlockLevelFurniture(completed.FunitureID)) {
            DecorationDataController* decoration = DecorationDataController::Instance();
            DecorationState* state =
                decoration ? decoration->GetDecorationState(*skinned) : nullptr;
            if (state && state->skins.size() > 2) {
                // The message selects the piece, and the panel is opened after a pause. Opening it
                // can change the decoration state, which is why this routine runs on the machine.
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
                // The first story takes over here, so the first child of the play hint's holder is
                // hidden; an empty holder is left alone.
                holder->children().front()->SetActive(false);
            }
        }
        for (const Funnel& funnel : kDecorFunnels) {
            if (completed.FunitureID == funnel.furniture) {
                APIController::TrackingFunnel(funnel.priority, funnel.key);
            }
        }
        engine::log::Info("CheckFinishAllTask");
        // Saved after the level, rewards, furniture and story mark have changed, so one save
        // covers them all. Listeners are told only afterwards and find the finished data.
        data->SaveData(true);
        MessageManager::Send(Message(RuvoMessageType::OnDataChange));
        if (completed.FunitureID == kOpensLevelPopup) {
            if (TopBarController* top = TopBarController::Instance()) top->OnClickLevelBtn();
        }
        result = true;
    }
    co_await engine::WaitForSecondsRealtime(kStepPause);
    // A gift alone also reports true, so AfterLoadingDecisions then takes its risen-level branch
    // and opens no further popup over the reward panel.
    if (HandOutGift()) result = true;
}

// Moves the player to the level after `completed` and reports it: finishing 6 sets level 7, logs a
// start for 7 and an end for 6. The caller must have checked that DataController exists, as it is
// dereferenced unchecked.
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
    // Comes after SetLevel, so the tasks are checked again for the new level and not for the
    // finished one.
    data.ReCheckGameTask();
}

// Unlocks the piece a level brings and returns its id only if the reference also carries a valid
// skin, which is the caller's sign that a skin choice may follow. A reference that names no piece
// is logged and skipped, so the level still completes.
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
        // Parts are counted from 0, so a reference with more than two parts has its skin in part
        // 2. If that part cannot be read, the piece stays unlocked but its skin is not set.
        const std::optional<int> skin = FurnitureRefPart(furnitureRef, 2);
        if (!skin) {
            engine::log::Warning("level furniture '" + furnitureRef + "' names no skin");
            return std::nullopt;
        }
        decoration->SetDecorationSkin(*id, *skin, false);
        return id;
    }
    // Only a piece without a skin part gets here, so the rating request does not compete with a
    // skin choice.
    if (ResourceHelper::CanShowRateSuggest()) ShowRateUsPanel();
    return std::nullopt;
}

bool MainMenuState::HandOutGift() {
    DataController* data = DataController::Instance();
    // The item's id also serves as its done-key, which limits the gift to one. The level must
    // match exactly: a player already past kGiftLevel gets nothing here.
    if (!data || data->Level() != kGiftLevel || data->IsDoneTutorial(kGiftItem)) return false;
    IngameItemList& queue = data->GetGameData().ListItemInQueue;
    // Inserted at the front, ahead of items that were already waiting.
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
    // Rewards start at the play button. Without a queue object the flight to the queue has the
    // same start and end, and without the hub both fall back to the origin.
    const engine::Vec2 queueAt = hub && hub->tfInQueue ? PositionOf(hub->tfInQueue) : from;
    task_rewards::Grant(
        rewards, [from](size_t) { return from; }, queueAt, "Task");
}

void MainMenuState::OnClickStartBtn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->CheckEvent();
    // A due milestone takes the click: the level popup opens and the board is not loaded. The
    // events were refreshed just before, so that happens either way.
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
    // The state change sits in a callback because with an interstitial ready it is left to
    // ShowInterstitial to run it; otherwise it runs at once. The menu is looked up again inside,
    // since it may be gone by then.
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

void MainMenuState::OnClickFreeGiftBtn() {
    FreeGiftPanelController::Spawn();
}

void MainMenuState::OnClickEventLBBtn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEventLBBtn();
}

void MainMenuState::OnClickEventCollectBtn() {
    if (LiveopsController* live = LiveopsController::Instance())
        live->OnClickEventCollectBtnIntro();
}

void MainMenuState::OnClickEventRushBtn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEventRushBtn();
}

void MainMenuState::OnClickEventAchievementBtn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEventAchievementBtn();
}

void MainMenuState::OnClickEvent1001Btn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEvent1001Btn();
}

void MainMenuState::OnClickEvent1001BtnLock() {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowNotification(engine::Texts().Format("txt_lock_event", kEvent1001LockLevel));
    }
}

// Takes over the event flags from LiveopsController and sets buttons, places and fixed texts to
// match. The menu's own flags then mean "this countdown is running": they are cleared for finished
// events so that UpdateCountdowns leaves "Completed" in place.
void MainMenuState::CheckEvent() {
    LiveopsController* live = LiveopsController::Instance();
    DataController* data = DataController::Instance();
    if (!live || !data) return;
    isInCollectEvent = live->IsInCollectEvent;
    isInLBEvent = live->IsInLBEvent;
    isInRushEvent = live->IsInRushEvent;
    isInAchievementEvent = live->IsInAchievementEvent;
    isInEvent1001 = live->IsInEvent1001;
    engine::SetActive(goBtnEventCollect, isInCollectEvent && !live->IsEndCollect());
    engine::SetActive(goBtnEventLB, isInLBEvent);
    engine::SetActive(goBtnEventRush, isInRushEvent);
    engine::SetActive(goBtnEventAchievement, isInAchievementEvent && !live->IsEndAchievement());
    engine::SetActive(goBtnEvent1001, isInEvent1001);
    // The locked button advertises the dice event from level 2 on, while the event is neither
    // running nor over.
    engine::SetActive(goBtnEvent1001Lock, !isInEvent1001 &&
                                              data->Level() >= kEvent1001LockFromLevel &&
                                              !live->IsEndEvent1001());
    APIController* api = APIController::Instance();
    const bool boardLoaded = api && api->IsLoadedLBData;
    const std::string coming = LocalizedOr("txt_btn_coming", "Coming soon");
    const std::string completed = LocalizedOr("txt_completed", "Completed");
    if (isInLBEvent) {
        // The place is written only once the board data has loaded; until then the text keeps what
        // it had.
        if (boardLoaded) SetText(txtLBTop, std::to_string(api->LeaderboardRunningData.top));
    } else if (live->IsPreLeaderboard()) {
        // Before a race begins its button already shows, with "Coming soon" in place of a time and
        // no crown. isInLBEvent is false here, so the countdown does not overwrite the text.
        engine::SetActive(goBtnEventLB, true);
        SetText(txtEventLBTime, coming);
        SetHolderActive(txtLBTop, false);
    }
    if (isInRushEvent) {
        if (boardLoaded) SetText(txtRushTop, std::to_string(api->LeaderboardRunningData.top));
        if (live->IsEndRush()) {
            SetText(txtEventRushTime, completed);
            // Without this the next tick would replace "Completed" with a time, or hide the button
            // once the time is below zero.
            isInRushEvent = false;
        }
    } else if (live->IsPreRush()) {
        engine::SetActive(goBtnEventRush, true);
        SetText(txtEventRushTime, coming);
        SetHolderActive(txtRushTop, false);
    }
    if (live->IsEndCollect()) {
        SetText(txtEventCollectTime, completed);
        isInCollectEvent = false;
    }
    if (live->IsEndAchievement()) {
        SetText(txtEventAchievementTime, completed);
        isInAchievementEvent = false;
    }
    // Has to come last: it sets the rush button again from the saved IsEndRush, overriding the
    // value given above.
    CheckEventNotif();
}

void MainMenuState::CheckEventNotif() {
    LiveopsController* live = LiveopsController::Instance();
    DataController* data = DataController::Instance();
    if (!live || !data) return;
    const LiveopsData& saved = data->LiveopsData();
    if (live->IsInRushEvent) {
        engine::SetActive(goEventRushNotif,
                          !saved.IsEndRush && saved.LBPoint >= LiveopsController::RushTarget);
        engine::SetActive(goBtnEventRush, !saved.IsEndRush);
    }
    if (live->IsInAchievementEvent) {
        const auto& thresholds = live->EventAchievementConfig.RewardThresholds;
        const int next = saved.AchievementThreshold;
        bool dot = false;
        // The next reward's index is checked against the list before use: with three thresholds,
        // index 3 means none is left, and only CheckAchievementDone can still light the dot. A
        // finished event never shows it.
        if (!live->IsEndAchievement()) {
            dot = live->CheckAchievementDone() ||
                  (next >= 0 && next < static_cast<int>(thresholds.size()) &&
                   saved.AchievementPoint >= thresholds[static_cast<size_t>(next)].Point);
        }
        engine::SetActive(goEventAchievementNotif, dot);
    }
}

void MainMenuState::OnEndEventRush() {
    LiveopsController* live = LiveopsController::Instance();
    engine::SetActive(goBtnEventRush, live && !live->IsEndRush());
}

engine::Routine MainMenuState::CountDown() {
    // The flags must be taken over before the first tick, because a countdown whose flag is false
    // is skipped.
    CheckEvent();
    while (true) {
        UpdateCountdowns();
        co_await engine::WaitForSeconds(1);
    }
}

// Two clocks are in use. The collect and achievement events end by the device's local time, the
// two races by server time, which is device UTC plus the offset held by APIController (0 without
// one). Swapping them would shift an end by the player's time zone.
void MainMenuState::UpdateCountdowns() {
    LiveopsController* live = LiveopsController::Instance();
    if (!live) return;
    DateTime localNow = ToolHelper::LocalNow();
    // The extra days move only the local clock, so the races are not affected by them.
    if (live->CheatDay() > 0) localNow += std::chrono::days(live->CheatDay());
    APIController* api = APIController::Instance();
    const DateTime serverNow = DeviceUtcNow() + std::chrono::seconds(api ? api->DiffTime : 0);
    // A countdown below zero hides its button; `markEnd` makes the event's
    // end popup due.
    auto count = [](bool& inEvent, const engine::Ref<engine::GameObject>& button,
                    const engine::Ref<engine::Text>& text, int left, bool* markEnd) {
        if (!inEvent) return;
        // Zero seconds left is still shown as a time; the button goes at -1. Clearing the flag
        // makes this happen once per event and not on each tick.
        if (left < 0) {
            engine::SetActive(button, false);
            inEvent = false;
            if (markEnd) *markEnd = true;
            return;
        }
        SetText(text, ToolHelper::GetTextTime(left));
    };
    // The end mark is passed only while the event is not already recorded as ended, so a finished
    // event does not make its end popup due again.
    count(isInCollectEvent, goBtnEventCollect, txtEventCollectTime,
          SecondsLeft(live->CollectEndTime, localNow),
          live->IsEndCollect() ? nullptr : &live->IsShowEndCollect);
    count(isInLBEvent, goBtnEventLB, txtEventLBTime, SecondsLeft(live->LBEndTime, serverNow),
          nullptr);
    count(isInRushEvent, goBtnEventRush, txtEventRushTime,
          SecondsLeft(live->RushEndTime, serverNow),
          live->IsEndRush() ? nullptr : &live->IsShowEndRush);
    count(isInAchievementEvent, goBtnEventAchievement, txtEventAchievementTime,
          SecondsLeft(live->AchievementEndTime, localNow),
          live->IsEndAchievement() ? nullptr : &live->IsShowEndAchievement);
}

void MainMenuState::CheckFreeGift() {
    DataController* data = DataController::Instance();
    if (!data || data->Level() < kFreeGiftLevel) {
        engine::SetActive(goBtnFreeGift, false);
        return;
    }
    GameData& record = data->GetGameData();
    // A negative type means no tier has been chosen yet. The old list is cleared along with the
    // choice, because its entries are matched to the tier's gifts by index.
    if (record.FreeType < 0) {
        record.FreeType = data->GetFreeGiftType();
        record.ListFreeGift.clear();
    }
    const std::vector<FreeGifts>& tiers = data->FreeGiftConfig.FreeGifts;
    const auto tier = std::find_if(tiers.begin(), tiers.end(),
                                   [&](const FreeGifts& t) { return t.Type == record.FreeType; });
    if (tier != tiers.end()) {
        for (size_t i = 0; i < tier->Items.size(); ++i) {
            const FreeGift& gift = tier->Items[i];
            const FreeGiftData& saved = data->GetFreeGiftData(static_cast<int>(i));
            // For a gift with quota 3 and progress 5, a saved quota of 2 is available at any
            // progress, and a saved quota of 3 only with progress at exactly 5.
            const bool available = saved.Quota < gift.Quota ||
                                   (saved.Quota == gift.Quota && saved.Progress == gift.Progress);
            if (!available) continue;
            engine::SetActive(goBtnFreeGift, true);
            // The earlier wait is stopped first, since CheckFreeGift can run again, for example on
            // reaching level 6, and two polls would otherwise run side by side.
            StopRoutine(freeGiftWait_);
            freeGiftWait_ = StartRoutine(WaitRewardVideoForFreeGift());
            // One available gift is enough to show the button; the remaining ones are not
            // examined.
            return;
        }
    }
    engine::SetActive(goBtnFreeGift, false);
}

// Looks for a ready reward video every two seconds and lights the gift's dot at the first one
// found, then ends. A missing ads controller is simply tried again.
engine::Routine MainMenuState::WaitRewardVideoForFreeGift() {
    while (true) {
        AdsController* ads = AdsController::Instance();
        if (ads && ads->IsRewardVideoAdsReady()) {
            engine::SetActive(goNotifFreeGift, true);
            co_return;
        }
        co_await engine::WaitForSeconds(kFreeGiftAdPoll);
    }
}

void MainMenuState::CheckTaskNotification() {
    TaskPanelController::ShowCompletableTasks(taskNotification.Get(), totalTask.Get());
}

// Returns true when the dice event has something to show, which tells the caller to open nothing
// else. `force` skips both the check that the event is running and the one that its step is still
// 0.
bool MainMenuState::CheckEvent1001Tutorial(bool force) {
    LiveopsController* live = LiveopsController::Instance();
    DataController* data = DataController::Instance();
    if (!live || !data) return false;
    if (force || (live->IsInEvent1001 && data->LiveopsData().Event1001.Step == 0)) {
        engine::Ref<MainMenuState> self = this;
        // The focus may start while the skin panel is the machine's state.
        live->ShowEndEvent1001([self] {
            // Runs when LiveopsController calls back, possibly much later, so the menu is looked
            // up again before its routine is started.
            MainMenuState* menu = self.Get();
            if (!menu) return;
            engine::Component* owner = menu->machine();
            (owner ? owner : menu)->StartRoutine(menu->FocusEvent1001());
        });
        return true;
    }
    return live->ShowFinishEvent1001();
}

engine::Routine MainMenuState::FocusEvent1001() {
    Tutorial::Create(pfEvent1001BtnTutorial, kEvent1001BtnTutorial);
    // An empty list is filled from the built-in points and kept, so this happens once per menu.
    if (listPosEvent1001.empty()) listPosEvent1001 = EventZoneFocusPoints();
    DataController* data = DataController::Instance();
    const int zone = data ? data->LiveopsData().Event1001.Zone : 0;
    std::optional<engine::Vec2> point;
    // Zones count from 1 and the list from 0: zone 3 uses entry 2. Zones 0 and 1, and any beyond
    // the list, fall to the first point.
    if (zone - 1 > 0 && zone - 1 < static_cast<int>(listPosEvent1001.size())) {
        point = listPosEvent1001[static_cast<size_t>(zone - 1)];
    } else if (!listPosEvent1001.empty()) {
        point = listPosEvent1001.front();
    } else {
        engine::log::Warning("the dice event's zones have no focus points; the camera stays");
    }
    co_await engine::WaitForSeconds(0.2);
    ZoomCamera(kEvent1001Zoom, 0.5f);
    // Slightly longer than the 0.5 s zoom, so the camera starts to move only after its size has
    // settled.
    co_await engine::WaitForSeconds(0.55);
    CameraFurnitureFocus* focus = CameraFurnitureFocus::Instance();
    if (focus && point) focus->FocusPosition(*point);
}

void MainMenuState::ZoomCamera(float newSize, float time) {
    engine::Camera* camera = cvCamera.Get();
    if (!camera) return;
    engine::Ref<engine::Camera> target = camera;
    // Besides the exact end size, the pinch component's target is brought into line, so it does
    // not hold on to the size from before the zoom. An animated zoom does this only on completion.
    auto settle = [target, newSize] {
        engine::Camera* c = target.Get();
        if (!c) return;
        c->orthographicSize = newSize;
        if (auto* pinch = c->gameObject().GetComponent<VirtualCameraPinchScale>())
            pinch->targetCameraSize = newSize;
    };
    // A zoom still in progress is dropped first; two tweens on one camera would both write its
    // size.
    engine::Tweens().KillTarget(camera);
    if (time <= 0) {
        settle();
        return;
    }
    engine::Tweens()
        .To(
            camera, [target] { return target ? target->orthographicSize : 0.f; },
            [target](float size) {
                if (engine::Camera* c = target.Get()) c->orthographicSize = size;
            },
            newSize, time)
        .SetEase(engine::Ease::Linear)
        .OnComplete(settle);
}

// Shows this story once per player: the done mark is set together with its creation.
// CheckTutDecorationEvent1001Tutorial follows the same rule.
void MainMenuState::CheckShowStory_OpenRes2() {
    DataController* data = DataController::Instance();
    if (!data || data->IsDoneTutorial(kStoryOpenRes2)) return;
    Tutorial::Create(pfStoryOpenRes2, kStoryOpenRes2);
    data->AddDoneTutorial(kStoryOpenRes2);
}

void MainMenuState::CheckTutDecorationEvent1001Tutorial() {
    DataController* data = DataController::Instance();
    if (!data || data->IsDoneTutorial(kDecorEvent1001Tutorial)) return;
    data->AddDoneTutorial(kDecorEvent1001Tutorial);
    Tutorial::Create(pfEvent1001DecorTutorial, kDecorEvent1001Tutorial);
}

void MainMenuState::ShowRateUsPanel() {
    RateUsController::Spawn(true);
}

void MainMenuState::ShowLoginPanel() {
    if (!AccountTransactionController::IsLoggedIn()) LoginPanelController::Spawn();
}
