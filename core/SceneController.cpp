/*
 * Moves the game from scene to scene behind a progress bar or a curtain scene. LoadScene and
 * ForceLoadScene check the request, stop the running routines and start Dispatch, which picks a
 * route by whether the scenes left and entered are addressable; the first LoadScene waits in
 * ILoadScene beforehand. isLoading turns ordinary requests away, while moving_ marks the stretch
 * that must not be interrupted, when a forced request is parked in followingForce_. Each route
 * ends in Finish, which starts the parked change or clears isLoading.
 */
#include "core/SceneController.h"

#include <algorithm>

#include "core/LoadingSceneController.h"
#include "core/MessageManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "online/APIController.h"
#include "platform/Permissions.h"

namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kNotificationPermissionKey = "android_permission_notification";

constexpr float kBarStartWidth = 10;
// The bar's first quarter fills while the start-up loads the game.
constexpr double kFirstQuarterSeconds = 1.5;
constexpr double kFirstQuarterStep = 0.05;
// Its second half fills once the target scene has loaded.
constexpr double kSecondHalfSeconds = 1.5;
constexpr double kSecondHalfStep = 0.1;
// A new content scene settles this long before the curtain opens.
constexpr double kSettleSeconds = 0.25;
constexpr double kMergeSceneInitCheckSeconds = 0.1;

double Now() {
    return engine::Time::realtimeSinceStartup();
}

// A handle without a scene, or a scene without a curtain, gives null; OpenCurtain then skips the
// fade but still unloads the scene.
LoadingSceneController* FindCurtain(engine::SceneHandle handle) {
    engine::Scene* scene = engine::SceneManager::GetScene(handle);
    if (!scene) return nullptr;
    for (auto& root : scene->roots()) {
        if (auto* curtain = root->GetComponentInChildren<LoadingSceneController>(true))
            return curtain;
    }
    return nullptr;
}

}  // namespace

void SceneController::Start() {
    AskNotificationPermission();
    if (progressBar) {
        engine::Vec2 size = progressBar->size();
        // The full width must be read before the bar is shrunk, because SetBar scales it: with a
        // full width of 400, progress 0.25 gives 100.
        originWidth = size.x;
        originHeight = size.y;
        progressBar->SetSize({kBarStartWidth, originHeight});
    }
    StartRoutine(IncreaseProgressBarFirstQuater());
    APIController::TrackingFunnelLoading(1, "1.1_Start_Splash");
}

void SceneController::AskNotificationPermission() {
    engine::Preferences& prefs = engine::Prefs();
    // Once the key is 1 the platform is not consulted again, even if the permission is withdrawn
    // later.
    if (prefs.GetInt(kNotificationPermissionKey, 0) != 0) return;
    if (platform::Permissions::HasUserAuthorizedPermission(kNotificationPermission)) {
        prefs.SetInt(kNotificationPermissionKey, 1);
    } else {
        // The key stays 0, so the question comes again at the next start.
        platform::Permissions::RequestUserPermission(kNotificationPermission);
    }
}

void SceneController::SetBar(float progress) {
    if (progressBar) progressBar->SetSize({progress * originWidth, originHeight});
}

// Progress follows the real clock instead of counting steps, so a late wake-up makes a bigger
// jump, not a longer run. Elapsed time is capped, so the last step lands on `to`: going from 0 to
// 0.25 in 1.5 seconds, 0.75 seconds gives 0.125.
engine::Routine SceneController::RunBar(float from, float to, double seconds, double step) {
    const double start = Now();
    double elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::WaitForSecondsRealtime(step);
        elapsed = std::min(Now() - start, seconds);
        SetBar(from + (to - from) * static_cast<float>(elapsed / seconds));
    }
}

engine::Routine SceneController::IncreaseProgressBarFirstQuater() {
    return RunBar(0, 0.25f, kFirstQuarterSeconds, kFirstQuarterStep);
}

bool SceneController::Acceptable(const Request& request) {
    // Dispatch has no route for this pair: its last branch would treat the request as one leaving
    // an addressable scene.
    if (!request.currentAddressable && !request.nextAddressable) {
        engine::log::Error(engine::Cat("a change from a built-in scene to the built-in scene '",
                                       request.sceneName, "' is refused"));
        return false;
    }
    if (!engine::SceneManager::IsRegistered(request.sceneName)) {
        engine::log::Error(
            engine::Cat("a change to the unknown scene '", request.sceneName, "' is refused"));
        return false;
    }
    return true;
}

void SceneController::LoadScene(const std::string& sceneName, bool currentAddressable,
                                bool nextAddressable) {
    // A request made during a change is dropped, not queued, and the caller is not told.
    if (isLoading) return;
    Request request{sceneName, currentAddressable, nextAddressable};
    if (!Acceptable(request)) return;
    isLoading = true;
    // This also ends the first-quarter bar if it is still filling. It has to precede StartRoutine,
    // or it would stop the new change as well.
    StopAllRoutines();
    if (isFirstLoaded) {
        StartRoutine(Dispatch(std::move(request)));
        return;
    }
    // Set before the wait, so if a forced change replaces the waiting one, later calls go straight
    // to Dispatch.
    isFirstLoaded = true;
    StartRoutine(ILoadScene(std::move(request)));
}

void SceneController::ForceLoadScene(const std::string& sceneName, bool currentAddressable,
                                     bool nextAddressable) {
    Request request{sceneName, currentAddressable, nextAddressable};
    if (!Acceptable(request)) return;
    // While ILoadScene is still waiting, moving_ is false, so a forced change replaces the waiting
    // one instead of following it.
    if (moving_) {
        // Stopping a change halfway would leave its curtain, or a target
        // still loading, behind.
        engine::log::Info(engine::Cat("the change to '", sceneName,
                                      "' follows the change that is moving scenes"));
        // Only the latest request is kept: forcing B and then C during a change to A leads from A
        // to C.
        followingForce_ = std::move(request);
        return;
    }
    isLoading = true;
    StopAllRoutines();
    StartRoutine(Dispatch(std::move(request)));
}

// The request is held by value because the routine outlives the call that started it. Both flags
// together end the wait early; otherwise the deadline does, so missing consent or a missing ad
// cannot block the first change forever.
engine::Routine SceneController::ILoadScene(Request request) {
    const double giveUpAt = Now() + kFirstChangeWaitSeconds;
    co_await engine::WaitUntil(
        [this, giveUpAt] { return (isGDPRLoaded && isFirstOpenAds) || Now() >= giveUpAt; });
    if (!isGDPRLoaded) engine::log::Warning("the first scene change goes on without consent");
    if (!isFirstOpenAds)
        engine::log::Warning("the first scene change goes on without the first app-open ad");
    co_await Dispatch(std::move(request));
}

engine::Routine SceneController::Dispatch(Request request) {
    moving_ = true;
    if (request.currentAddressable && request.nextAddressable) {
        co_await LoadAddressableScene(std::move(request.sceneName));
    } else if (request.nextAddressable) {
        co_await LoadAddressableSceneFromNormal(std::move(request.sceneName));
    } else {
        co_await LoadNormalFromAddressable(std::move(request.sceneName));
    }
}

engine::Routine SceneController::LoadAddressableScene(std::string sceneName) {
    const bool toBoard = sceneName == scene_names::kMerge;
    // Cleared before loading starts, so a true left by an earlier visit cannot end the wait below,
    // while one set during loading still counts.
    if (toBoard) isMergeSceneInit = false;
    co_await CloseCurtain();
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    co_await engine::WaitFor(load);
    engine::SceneManager::SetActiveScene(load->scene());
    co_await engine::WaitForSecondsRealtime(kSettleSeconds);
    if (toBoard) {
        // Bounded in real time, so it ends also while the game stands still.
        const double giveUpAt = Now() + kMergeSceneInitWaitSeconds;
        // When time runs out the curtain opens anyway, whether or not the flag was set.
        while (!isMergeSceneInit && Now() < giveUpAt)
            co_await engine::WaitForSecondsRealtime(kMergeSceneInitCheckSeconds);
    }
    // CloseCurtain unloads whatever is recorded here at the next change.
    currentScene = load->scene();
    co_await OpenCurtain();
    co_await engine::NextFrame();
    Finish();
}

engine::Routine SceneController::LoadAddressableSceneFromNormal(std::string sceneName) {
    float progress = 0.25f;
    // Taken before loading, because once the new scene is active this call would return that one,
    // and the unload below would remove it.
    engine::Scene* left = engine::SceneManager::GetActiveScene();
    const engine::SceneHandle leftHandle = left ? left->handle() : 0;
    if (loadCanvas) loadCanvas->SetActive(true);
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (!load->isDone()) {
        // Loading covers the bar up to one half, and the maximum keeps it from moving back: load
        // progress 0.4 gives 0.2, so the bar stays at 0.25, while 0.8 moves it to 0.4.
        progress = std::max(progress, load->progress() * 0.5f);
        SetBar(progress);
        co_await engine::NextFrame();
    }
    engine::SceneManager::SetActiveScene(load->scene());
    currentScene = load->scene();
    co_await RunBar(0.5f, 1, kSecondHalfSeconds, kSecondHalfStep);
    if (leftHandle) co_await engine::WaitFor(engine::SceneManager::UnloadSceneAsync(leftHandle));
    APIController::TrackingFunnelLoading(1, "1.2_End_Splash");
    APIController::TrackingFunnelLoading(2, "2.1_Start_GamePlay");
    if (loadCanvas) loadCanvas->SetActive(false);
    Finish();
}

engine::Routine SceneController::LoadNormalFromAddressable(std::string sceneName) {
    co_await CloseCurtain();
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    co_await engine::WaitFor(load);
    // currentScene stays 0 here, as CloseCurtain left it. A change out of a built-in scene takes
    // the route that unloads the active scene instead.
    engine::SceneManager::SetActiveScene(load->scene());
    co_await engine::NextFrame();
    co_await OpenCurtain();
    Finish();
}

engine::Routine SceneController::CloseCurtain() {
    auto load = engine::SceneManager::LoadSceneAsync(scene_names::kLoading,
                                                     engine::LoadSceneMode::Additive);
    co_await engine::WaitFor(load);
    curtainScene_ = load->scene();
    // The curtain closes by itself as its scene starts.
    co_await engine::WaitForSecondsRealtime(LoadingSceneController::kCurtainSeconds);
    curtain_ = FindCurtain(curtainScene_);
    // The old scene goes only after the curtain has had time to close, so its removal stays
    // hidden. Zero means nothing is recorded; resetting it below prevents a second unload of the
    // same scene.
    if (currentScene)
        co_await engine::WaitFor(engine::SceneManager::UnloadSceneAsync(currentScene));
    currentScene = 0;
}

engine::Routine SceneController::OpenCurtain() {
    if (LoadingSceneController* curtain = curtain_.Get()) curtain->FadeOut();
    co_await engine::WaitForSecondsRealtime(LoadingSceneController::kCurtainSeconds);
    // The unload is started but not awaited, so the change may finish while the curtain scene is
    // still going away.
    if (curtainScene_) engine::SceneManager::UnloadSceneAsync(curtainScene_);
    curtainScene_ = 0;
    curtain_ = {};
}

void SceneController::Finish() {
    moving_ = false;
    if (followingForce_) {
        // The forced change begins at once, so the completion below cannot
        // start another one in between.
        Request next = std::move(*followingForce_);
        // Moving the request out leaves the optional engaged, so without this reset the next
        // Finish would dispatch an emptied request.
        followingForce_.reset();
        StartRoutine(Dispatch(std::move(next)));
    } else {
        isLoading = false;
    }
    // Sent after the state is settled: with nothing parked, a listener may call LoadScene right
    // away. With a forced change following, isLoading is still true, so the message does not prove
    // that the game has come to rest.
    if (MessageManager* bus = MessageManager::Instance())
        bus->SendMessage(Message(RuvoMessageType::OnLoadingCompleted));
}
