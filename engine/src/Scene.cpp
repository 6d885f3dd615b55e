/*
 * Finds objects in a scene by a path with slashes, and forwards the static scene calls to the
 * current application's world. The static calls keep no state and look the world up anew each
 * time.
 */
#include "engine/Scene.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name, SceneHandle handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    // "a/b/c" splits into "a" and "b/c". Without a slash the whole path is the head and the rest
    // is empty; "a/" also has an empty rest and finds the root itself.
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : "";
    for (auto& root : roots_) {
        if (root->IsDestroying() || root->name() != head) continue;
        if (rest.empty()) return root.get();
        // Several roots may share a name, so a miss below one goes on to the next.
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

namespace {
// Needs a current Application, and so do the static calls that go through it.
World& CurrentWorld() {
    return Application::Current()->world();
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    CurrentWorld().RegisterScene(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) {
    return CurrentWorld().IsRegistered(name);
}
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    return CurrentWorld().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(SceneHandle scene) {
    return CurrentWorld().UnloadSceneAsync(scene);
}
Scene* SceneManager::GetActiveScene() {
    return CurrentWorld().activeScene();
}
void SceneManager::SetActiveScene(SceneHandle scene) {
    CurrentWorld().SetActiveScene(scene);
}
Scene* SceneManager::GetScene(SceneHandle scene) {
    return CurrentWorld().GetScene(scene);
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
    return CurrentWorld().GetSceneByName(name);
}
std::vector<Scene*> SceneManager::LoadedScenes() {
    return CurrentWorld().LoadedScenes();
}
// The returned id is the one to pass to RemoveSceneLoadedListener.
int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    return CurrentWorld().AddSceneLoadedListener(std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(int id) {
    CurrentWorld().RemoveSceneLoadedListener(id);
}

}  // namespace engine
