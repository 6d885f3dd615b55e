/*
 * Builds the first scene in code: one object that carries the managers, then the splash with its
 * loading bar. BuildStartScene adds the managers in a fixed order, since some of them reach others
 * through static instances or subscriptions. BuildSplash returns the bar's fill, which goes to the
 * SceneController together with the splash object, so that controller holds what it needs to show
 * progress. At the end both roots are marked to survive scene changes.
 */
#include "core/startup/StartScene.h"

#include <string>

#include "backend_client/services/ZTRAdjustInfo.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/DeveloperTools.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MainThreadQueue.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/SceneController.h"
#include "core/ScreenArt.h"
#include "core/SmartPool.h"
#include "core/art/ItemIconArt.h"
#include "core/devtools/FPSDisplay.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/GDPRController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXAdsController.h"
#include "monetization/ads/OpenAdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/IAPSilentProcesser.h"
#include "monetization/shop/IAPTransactionStatus.h"
#include "online/APIController.h"
#include "online/AppleSignInController.h"
#include "online/FacebookController.h"
#include "online/LanguagesPanel.h"
#include "online/PushNotificationController.h"
#include "platform/AttributionSdk.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "restaurant/DecorationDataController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
namespace ui = engine::art::ui;

// Over every content scene, under the curtain.
constexpr int kSplashSortingOrder = 100;
constexpr float kMusicVolume = 0.5f;
// Sizes both the bar and its fill, so a change here keeps the two in step.
constexpr engine::Vec2 kBarSize{760, 56};

// Adds the audio controller and gives it its sound names. The channel volume is set first, before
// the controller exists.
void AddAudio(GameObject* managers) {
    // The music source's volume, which switching music on fades back to.
    engine::Sound().SetVolume(engine::AudioChannel::Music, kMusicVolume);
    auto* audio = managers->AddComponent<AudioController>();
    audio->acBG = "music_main";
    // The source gets the same track name as acBG, so the two agree from the start.
    audio->musicSource.clip = audio->acBG;
    audio->soundGameplays = {
        "sfx_merge_01",           "sfx_merge_02",        "sfx_merge_03",       "sfx_merge_04",
        "sfx_merge_05",           "sfx_merge_06",        "sfx_merge_07",       "sfx_merge_08",
        "sfx_spawn_manual",       "sfx_spawn_auto",      "sfx_cant_spawn",     "sfx_bubble_spawn",
        "sfx_bubble_break",       "sfx_bubble_get",      "sfx_cowebbed_break", "sfx_oven_complete",
        "sfx_activate_timeskip",  "sfx_collect_coins",   "sfx_collect_gems",   "sfx_collect_energy",
        "sfx_collect_experience", "sfx_lv_up_available", "sfx_lv_up",
    };
    audio->soundEvent1001s = {"dice_coin"};
}

// The splash: the game's name over a few of its items, and the loading bar
// (whose fill is returned).
engine::RectTransform* BuildSplash(GameObject* splash) {
    GameObject* glow = engine::CreateUiObject("Glow", splash, {0.5f, 0.5f}, {0, 260}, {980, 980});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xF4, 0xC8, 0xE0);
    const char* items[] = {"icon_1_1_4", "icon_206_4_4", "icon_204_4_5"};
    // The count must match the items array. The items stand at x = -230, 0 and 230, and the middle
    // one is raised by 50, to 420 instead of 370.
    for (int i = 0; i < 3; ++i) {
        float x = (i - 1) * 230.0f;
        float y = i == 1 ? 420.0f : 370.0f;
        GameObject* item = engine::CreateUiObject("Item", splash, {0.5f, 0.5f}, {x, y}, {210, 210});
        // The pictures are decoration and must not catch taps.
        engine::AddImage(item, art::ItemIconAtlas(), items[i])->raycastTarget = false;
    }
    GameObject* title =
        engine::CreateUiObject("Title", splash, {0.5f, 0.5f}, {0, 140}, {1000, 260});
    AddLabel(title, "Tarnvale", 180, Color::Bytes(0xFF, 0xF8, 0xE8),
             Color::Bytes(0x6B, 0x2F, 0x12));

    // Anchored to the bottom edge, 300 up. The caption below uses the same anchor at 390, so it
    // stays 90 above the bar on any screen.
    GameObject* bar = engine::CreateUiObject("LoadingBar", splash, {0.5f, 0}, {0, 300}, kBarSize);
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kBarBack, Image::Type::Sliced);
    // The fill is inset by 6 on each side: 760 by 56 leaves 748 by 44, starting 6 in from the
    // bar's left end.
    GameObject* fill =
        engine::CreateUiObject("Fill", bar, {0, 0.5f}, {6, 0}, {kBarSize.x - 12, kBarSize.y - 12});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // With the pivot on the left edge, the offset of 6 places that edge, and a change of width or
    // horizontal scale moves only the right end. A centred pivot would make the fill grow both
    // ways.
    fillRect->pivot = {0, 0.5f};
    engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, Image::Type::Sliced);
    GameObject* label = engine::CreateUiObject("Loading", splash, {0.5f, 0}, {0, 390}, {800, 80});
    AddLabel(label, "Loading...", 52, Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
    return fillRect;
}

}  // namespace

// Creates the managers first and the splash last, then joins the two through the SceneController.
// Keep the order of the AddComponent calls when adding a manager: a component that looks for
// another while it registers needs that one added before it.
void BuildStartScene() {
    ApplySavedLanguage();
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<MessageManager>();
    // The clock starts before the player data, which subscribes to it.
    managers->AddComponent<GlobalTimer>();
    managers->AddComponent<MainThreadQueue>();
    managers->AddComponent<DataController>();
    // Its start-up ends in a load through DataController::Instance(), so the DataController has to
    // be there by then; without one the load only logs an error.
    managers->AddComponent<FirebaseServiceController>();
    // Kept in a variable because its bar and canvas can be set only once the splash is built,
    // further down.
    auto* scenes = managers->AddComponent<SceneController>();
    AddAudio(managers);
    managers->AddComponent<DailyTasksManager>();
    managers->AddComponent<DailyMissionsController>();
    managers->AddComponent<DecorationDataController>();
    managers->AddComponent<PlayerClassifyController>();
    managers->AddComponent<AdsController>();
    // The ads controller's sources are the children of its object.
    GameObject::Create("MAXAds", managers)->AddComponent<MAXAdsController>();
    managers->AddComponent<APIController>();
    managers->AddComponent<FacebookController>();
    GameObject::Create("AppleSignIn", managers)->AddComponent<AppleSignInController>();
    managers->AddComponent<PushNotificationController>();
    managers->AddComponent<LiveopsController>();
    managers->AddComponent<InMobiPPSController>();
    managers->AddComponent<IAPSilentProcesser>();
    IAPTransactionStatus::Create();
    managers->AddComponent<GDPRController>();
    managers->AddComponent<OpenAdsController>();
    // The attribution SDK's object and the backend client's bridge to it.
    GameObject::Create("Adjust", managers)->AddComponent<platform::AttributionComponent>();
    // The handler is set before the ZTRAdjustInfo component is created below, so a report made as
    // early as its creation already reaches the player preferences.
    ZTR::ZTRAdjustInfo::OnUserOrganic = [](bool organic) {
        PlayerPrefController::SetIsUserOrganic(organic);
    };
    GameObject::Create("ZTRAdjust")->AddComponent<ZTR::ZTRAdjustInfo>();
    // Copies given back to the pool wait under its own object.
    GameObject::Create("Pool", managers)->AddComponent<SmartPool>();

    GameObject* splash = CreateScreen("LoadingScreen", kSplashSortingOrder, Color::White());
    // Hands over the fill, not the whole bar, so the frame around it keeps its size while progress
    // changes.
    scenes->progressBar = BuildSplash(splash);
    scenes->loadCanvas = splash;

    // The managers and the loading screen live for the whole run.
    GameObject::DontDestroyOnLoad(managers);
    // The splash is a root of its own, not a child of the managers, so it needs its own call to
    // outlive the scene.
    GameObject::DontDestroyOnLoad(splash);
    if (DeveloperTools::kBuilt) FPSDisplay::Create();
}
