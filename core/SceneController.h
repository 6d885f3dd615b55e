#pragma once

#include <optional>
#include <string>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class LoadingSceneController;

// Performs every scene change, one at a time, and ends each with the message
// OnLoadingCompleted. A change from a built-in scene to a content scene runs
// the start scene's loading bar; the others pass through the curtain of the
// "Loading" scene. The first request of the run waits until the consent step
// has finished and the first app-open ad has been shown or given up, but
// never longer than kFirstChangeWaitSeconds.
class SceneController : public engine::Manager<SceneController> {
public:
    // How long the first change waits for consent and the first app-open ad.
    static constexpr double kFirstChangeWaitSeconds = 15;
    // How long a change to the board waits for it to report it is built.
    static constexpr double kMergeSceneInitWaitSeconds = 10;

    // Set in the start scene: the loading bar's rectangle and the loading
    // screen. The bar grows from its left edge.
    engine::RectTransform* progressBar = nullptr;
    engine::GameObject* loadCanvas = nullptr;

    // A change to `sceneName`; the flags say whether the scene left and the
    // target come from the content catalogue. Ignored while a change runs.
    void LoadScene(const std::string& sceneName, bool currentAddressable, bool nextAddressable);
    // A change that neither waits for the first change's conditions nor is
    // ignored: it stops a change that is still waiting, and follows at once
    // one that is already moving scenes.
    void ForceLoadScene(const std::string& sceneName, bool currentAddressable,
                        bool nextAddressable);

    bool IsLoading() const { return isLoading; }
    // The content scene shown (0 when none).
    engine::SceneHandle CurrentScene() const { return currentScene; }

    bool IsGDPRLoaded() const { return isGDPRLoaded; }
    void SetIsGDPRLoaded(bool loaded) { isGDPRLoaded = loaded; }
    bool IsFirstOpenAds() const { return isFirstOpenAds; }
    void SetIsFirstOpenAds(bool done) { isFirstOpenAds = done; }
    // Set by the board screen once it has built the board.
    void SetIsMergeSceneInit(bool init) { isMergeSceneInit = init; }

protected:
    void Start() override;

private:
    struct Request {
        std::string sceneName;
        bool currentAddressable = false;
        bool nextAddressable = false;
    };

    static bool Acceptable(const Request& request);
    void AskNotificationPermission();
    void SetBar(float progress);
    // Every `step` seconds of real time for `seconds`, the bar's progress
    // moves on from `from` towards `to`.
    engine::Routine RunBar(float from, float to, double seconds, double step);
    engine::Routine IncreaseProgressBarFirstQuater();
    engine::Routine ILoadScene(Request request);
    engine::Routine Dispatch(Request request);
    // The three kinds of change.
    engine::Routine LoadAddressableScene(std::string sceneName);
    engine::Routine LoadAddressableSceneFromNormal(std::string sceneName);
    engine::Routine LoadNormalFromAddressable(std::string sceneName);
    // Loads the curtain scene, lets the curtain close and unloads the content
    // scene shown; OpenCurtain lets it open again and unloads it.
    engine::Routine CloseCurtain();
    engine::Routine OpenCurtain();
    // Ends the change with its completion message.
    void Finish();

    bool isLoading = false;
    engine::SceneHandle currentScene = 0;
    float originWidth = 0;
    float originHeight = 0;
    bool isFirstLoaded = false;
    bool isGDPRLoaded = false;
    bool isFirstOpenAds = false;
    bool isMergeSceneInit = false;

    bool moving_ = false;  // the running change has begun to load or unload scenes
    std::optional<Request> followingForce_;
    engine::SceneHandle curtainScene_ = 0;
    engine::Ref<LoadingSceneController> curtain_;
};
