#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class GameObject;

using SceneHandle = int;

// A loaded (or loading) scene: a named set of root objects. Several instances
// of one scene may be loaded at once; the handle tells them apart.
class Scene {
public:
    Scene(std::string name, SceneHandle handle);
    ~Scene();

    const std::string& name() const { return name_; }
    SceneHandle handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A root by name, or a path from a root ("Canvas/Panel").
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;

    std::string name_;
    SceneHandle handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. Progress rises to 0.9 while "loading"; the scene is
// then built and activated (unless activation is held back) and the operation
// completes. `scene()` is valid once done.
class SceneLoadOperation : public AsyncOperation {
public:
    bool allowSceneActivation = true;
    SceneHandle scene() const { return scene_; }

private:
    friend class World;
    SceneHandle scene_ = 0;
};

// Fills a new scene with its objects. Objects created by GameObject::Create
// inside a builder land in that scene and wake when it activates.
using SceneBuilder = std::function<void(Scene&)>;

// The game's face of scene management (the running application's world).
class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(SceneHandle scene);
    static Scene* GetActiveScene();
    static void SetActiveScene(SceneHandle scene);
    static Scene* GetScene(SceneHandle scene);
    // The first loaded scene of that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    // Called after a scene has activated, with the scene and how it was loaded.
    static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine
