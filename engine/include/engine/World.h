#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {

class Component;
class GameObject;

// Owns the scenes and drives the lifecycle of their objects and components.
// Everything here runs on the main thread. Objects are destroyed only at the
// end of a frame (or of a scene unload), so walks over live objects never see
// freed memory, whatever the callbacks destroy.
class World {
public:
    World();
    ~World();

    RoutineScheduler& routines() { return routines_; }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;
    // Builds and activates a scene at once (the first scene of a run).
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(SceneHandle handle);
    Scene* activeScene() const { return active_; }
    void SetActiveScene(SceneHandle handle);
    Scene* GetScene(SceneHandle handle) const;
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;  // without the persistent scene
    // The same scenes, without building a list; `visit` must not load or unload scenes.
    void ForEachLoadedScene(const std::function<void(Scene&)>& visit) const;
    Scene& persistentScene() { return *persistent_; }
    int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    void RemoveSceneLoadedListener(int id);
    // Frames a scene load spends "loading" before it activates (at least 1).
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // --- objects ---
    // Where a new root object goes: the scene being built, else the active one.
    Scene& CreationScene();
    void RequestDestroy(Object* object, float delaySeconds);
    void MoveToPersistent(GameObject* root);
    // Every loaded object of every scene, depth first (for lookups by name).
    GameObject* FindActiveObject(std::string_view name) const;

    // --- frame phases (called by Application) ---
    void StartPending();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void ProgressSceneOperations();
    void ProcessDestroys(double gameTime);
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Tears every scene down (OnDisable, OnDestroy), as at application exit.
    void Shutdown();

    size_t behavingCount() const { return behaving_.size() - vacant_; }

    // --- lifecycle hooks used by GameObject and Component ---
    void OnComponentAttached(Component* component);
    void OnComponentEnabledChanged(Component* component);
    void OnHierarchyActiveChanged(GameObject* object, bool active);

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<SceneLoadOperation> operation;
        int framesDone = 0;
    };
    struct PendingUnload {
        SceneHandle handle;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct DelayedDestroy {
        double when;
        Ref<Object> object;
    };

    Scene* BuildScene(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene* scene);
    void Wake(Component* component);
    void Disable(Component* component);
    void ActivateSubtree(GameObject* object);
    void DeactivateSubtree(GameObject* object);
    void TeardownCallbacks(GameObject* object);
    void MarkSubtreeDestroying(Object* object);
    void Free(Object* object);
    void Register(Component* component);
    void Unregister(Component* component);
    void CompactRegistry();
    template <class Fn>
    void WalkBehaving(Fn&& fn, bool startedOnly);

    RoutineScheduler routines_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    SceneHandle nextHandle_ = 1;
    int loadFrames_ = 2;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    std::map<int, std::function<void(Scene&, LoadSceneMode)>> loadedListeners_;
    int nextListener_ = 1;

    std::vector<Component*> behaving_;
    size_t vacant_ = 0;
    int walking_ = 0;

    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
};

}  // namespace engine
