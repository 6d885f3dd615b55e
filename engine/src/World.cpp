/*
 * Owns the scenes and drives the life of the objects in them, from waking through per-frame calls
 * to destruction. Scenes come from registered builder functions, either at once or through queues
 * that ProgressSceneOperations advances. Components that are awake and enabled stand in a flat
 * registry, which the update walks follow. Destruction has two stages: a request marks objects at
 * once, and ProcessDestroys later runs their callbacks and frees them, together with unloaded
 * scenes.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// The persistent scene is kept apart from scenes_, so handle and name lookups do not find it and a
// Single load does not unload it.
World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
    persistent_->loaded_ = true;
}

World::~World() {
    Shutdown();
}

// --- scenes ---

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool World::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

Scene* World::BuildScene(const std::string& name, LoadSceneMode mode) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return nullptr;
    auto owned = std::make_unique<Scene>(name, nextHandle_++);
    Scene* scene = owned.get();
    scenes_.push_back(std::move(owned));

    // CreationScene returns building_ while it is set, which sends the builder's new objects into
    // this scene. The old value is restored because a builder may itself load another scene.
    Scene* outer = building_;
    building_ = scene;
    it->second(*scene);
    building_ = outer;

    // The old scenes are torn down only after the new one is built, but before any of its objects
    // wake.
    if (mode == LoadSceneMode::Single) {
        for (auto& other : scenes_) {
            if (other.get() != scene && !other->unloading_) UnloadNow(other.get());
        }
    }
    scene->loaded_ = true;
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    // A snapshot: an Awake may move its root to the persistent scene.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene->roots_) roots.emplace_back(root.get());
    for (auto& ref : roots) {
        if (GameObject* root = ref.Get()) ActivateSubtree(root);  // waking twice is harmless
    }
    // Iterates over a copy, so a listener can add or remove listeners during the call. One removed
    // in this round is still called.
    auto listeners = loadedListeners_;
    for (auto& [id, listener] : listeners) listener(*scene, mode);
    return scene;
}

Scene* World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    Scene* scene = BuildScene(name, mode);
    if (!scene) log::Error(Cat("scene '", name, "' is not registered"));
    return scene;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    if (!IsRegistered(name)) {
        log::Error(Cat("scene '", name, "' is not registered"));
        op->Fail(Cat("scene '", name, "' is not registered"));
        return op;
    }
    loads_.push_back({name, mode, op, 0});
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(SceneHandle handle) {
    auto op = std::make_shared<AsyncOperation>();
    Scene* scene = GetScene(handle);
    if (!scene || scene->unloading_) {
        op->Fail(Cat("no loaded scene with handle ", handle));
        return op;
    }
    // Set at once, so a second request for the same scene fails and lookups by name skip it,
    // though the teardown itself waits for ProgressSceneOperations.
    scene->unloading_ = true;
    unloads_.push_back({handle, op});
    return op;
}

// Runs the callbacks but frees nothing. Having unloading_ set and loaded_ cleared is the mark by
// which ProcessDestroys erases the scene, so pointers to it last until then.
void World::UnloadNow(Scene* scene) {
    scene->unloading_ = true;
    for (size_t i = 0; i < scene->roots_.size(); ++i) {
        TeardownCallbacks(scene->roots_[i].get());
    }
    scene->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
}

void World::ProgressSceneOperations() {
    // Unloads requested last frame finish first, so a reload by handle can
    // swap the old instance for the new one.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (auto& u : unloads) {
        Scene* scene = GetScene(u.handle);
        if (scene) UnloadNow(scene);  // freed with the frame's destruction
        if (!active_) {
            for (auto& s : scenes_) {
                if (s->loaded_ && !s->unloading_) {
                    active_ = s.get();
                    break;
                }
            }
        }
        u.operation->Complete();
    }

    for (size_t i = 0; i < loads_.size();) {
        PendingLoad& load = loads_[i];
        if (load.framesDone < loadFrames_) {
            ++load.framesDone;
            // Progress stops at 0.9 until activation: with loadFrames_ at 3 it reads 0.3, 0.6,
            // 0.9. A load held back by allowSceneActivation stays in the queue without blocking
            // those behind it.
            load.operation->SetProgress(0.9f * load.framesDone / loadFrames_);
        }
        if (load.framesDone < loadFrames_ || !load.operation->allowSceneActivation) {
            ++i;
            continue;
        }
        // Moved out and erased before building, because the builder or an Awake may queue another
        // load and so invalidate the reference. The next entry slides into slot i, hence no
        // increment.
        PendingLoad done = std::move(load);
        loads_.erase(loads_.begin() + i);
        Scene* scene = BuildScene(done.name, done.mode);
        done.operation->scene_ = scene ? scene->handle() : 0;
        done.operation->Complete();
    }
}

void World::SetActiveScene(SceneHandle handle) {
    if (Scene* scene = GetScene(handle); scene && scene->loaded_) active_ = scene;
}

Scene* World::GetScene(SceneHandle handle) const {
    for (auto& s : scenes_) {
        if (s->handle() == handle) return s.get();
    }
    return nullptr;
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_) {
        if (s->loaded_ && !s->unloading_ && s->name() == name) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    ForEachLoadedScene([&](Scene& scene) { loaded.push_back(&scene); });
    return loaded;
}

void World::ForEachLoadedScene(const std::function<void(Scene&)>& visit) const {
    for (auto& s : scenes_) {
        if (s->loaded_ && !s->unloading_) visit(*s);
    }
}

int World::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    int id = nextListener_++;
    loadedListeners_[id] = std::move(listener);
    return id;
}

void World::RemoveSceneLoadedListener(int id) {
    loadedListeners_.erase(id);
}

// --- objects ---

Scene& World::CreationScene() {
    if (building_) return *building_;
    if (active_) return *active_;
    return *persistent_;
}

void World::MoveToPersistent(GameObject* root) {
    Scene* from = root->scene();
    if (!from || from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](auto& p) { return p.get() == root; });
    // Only roots can move; a child is not in the list and is left where it is.
    if (it == from->roots_.end()) return;
    bool was = root->activeInHierarchy();
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->AssignScene(persistent_.get());
    // A root of a scene still being built wakes now, with the persistent scene.
    if (!was && root->activeInHierarchy()) ActivateSubtree(root);
}

GameObject* World::FindActiveObject(std::string_view name) const {
    auto search = [&](const Scene& scene) -> GameObject* {
        if (!scene.loaded_ || scene.unloading_) return nullptr;
        for (auto& root : scene.roots_) {
            if (GameObject* found = root->FindInSubtree(name)) return found;
        }
        return nullptr;
    };
    for (auto& s : scenes_) {
        if (GameObject* found = search(*s)) return found;
    }
    return search(*persistent_);
}

void World::RequestDestroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive() || object->IsDestroying()) return;
    if (delaySeconds > 0) {
        Application* app = Application::Current();
        // A delayed request does not mark the object, which carries on as normal until its time.
        // At time 5 with a delay of 2 it falls due at 7. The Ref copes with the object being gone
        // by then.
        delayedDestroy_.push_back({(app ? app->time() : 0) + delaySeconds, Ref<Object>(object)});
        return;
    }
    MarkSubtreeDestroying(object);
    pendingDestroy_.emplace_back(object);
}

// Marks the whole subtree straight away, so the walks skip it in the same frame even though its
// callbacks come later.
void World::MarkSubtreeDestroying(Object* object) {
    object->MarkDestroying();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        for (auto& c : go->components_) c->MarkDestroying();
        for (auto& child : go->children_) MarkSubtreeDestroying(child.get());
    }
}

void World::OnComponentAttached(Component* component) {
    if (component->owner_->activeInHierarchy()) Wake(component);
}

void World::OnComponentEnabledChanged(Component* component) {
    // Before Awake a change of enabled_ needs no action, since Wake reads the flag when the time
    // comes.
    if (!component->awoken_ || component->IsDestroying()) return;
    if (component->enabled_ && !component->behaving_ && component->owner_->activeInHierarchy()) {
        component->behaving_ = true;
        Register(component);
        component->OnEnable();
    } else if (!component->enabled_ && component->behaving_) {
        Disable(component);
    }
}

void World::OnHierarchyActiveChanged(GameObject* object, bool active) {
    if (active) {
        ActivateSubtree(object);
    } else {
        DeactivateSubtree(object);
    }
}

void World::Wake(Component* c) {
    if (c->IsDestroying()) return;
    if (!c->awoken_) {
        // Set before the call, so waking the component again from inside its own Awake does not
        // run Awake twice.
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is checked again because Awake may have disabled, deactivated or destroyed the
    // component. It is registered before OnEnable, so an OnEnable that disables it finds an entry
    // to remove.
    if (c->enabled_ && !c->behaving_ && !c->IsDestroying() && c->owner_->activeInHierarchy()) {
        c->behaving_ = true;
        Register(c);
        c->OnEnable();
    }
}

void World::Disable(Component* c) {
    // Cleared first, so disabling it again from within OnDisable does nothing.
    c->behaving_ = false;
    Unregister(c);
    routines_.StopAll(c);
    c->OnDisable();
}

void World::ActivateSubtree(GameObject* object) {
    if (!object->activeSelf() || object->IsDestroying()) return;
    // Index walks: callbacks may add components and children.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        // Rechecked at every step, as a callback may have switched the object off.
        if (!object->activeInHierarchy()) return;
        Wake(object->components_[i].get());
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        if (!object->activeInHierarchy()) return;
        ActivateSubtree(object->children_[i].get());
    }
}

void World::DeactivateSubtree(GameObject* object) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->behaving_) Disable(c);
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        if (child->activeSelf()) DeactivateSubtree(child);
    }
}

// Two passes: every component of the object is disabled before the first OnDestroy runs.
// Components that never woke get no OnDestroy, and clearing awoken_ makes a repeated teardown
// harmless. Parents go before their children.
void World::TeardownCallbacks(GameObject* object) {
    object->MarkDestroying();
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->behaving_) Disable(c);
        c->MarkDestroying();
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        TeardownCallbacks(object->children_[i].get());
    }
}

void World::Free(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
        if (it == list.end()) return;
        // Taken out of the list before it dies, so the destructor runs with the list already
        // consistent.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        auto& list = c->owner_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it == list.end()) return;
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void World::ProcessDestroys(double gameTime) {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (delayedDestroy_[i].when <= gameTime) {
            if (Object* o = delayedDestroy_[i].object.Get(); o && !o->IsDestroying()) {
                MarkSubtreeDestroying(o);
                pendingDestroy_.emplace_back(o);
            }
            delayedDestroy_.erase(delayedDestroy_.begin() + i);
        } else {
            ++i;
        }
    }
    // Callbacks may request more destruction, so batches repeat until none is left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                TeardownCallbacks(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->behaving_) Disable(c);
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->OnDestroy();
                }
            }
        }
        // Freeing waits until the whole batch has had its callbacks, so they can still reach each
        // other's objects. Freeing a parent takes its children along, and their Refs then yield
        // null.
        for (auto& ref : batch) {
            if (Object* o = ref.Get()) Free(o);
        }
    }
    std::erase_if(scenes_, [](auto& s) { return s->unloading_ && !s->loaded_; });
    CompactRegistry();
}

// --- registry and walks ---

void World::Register(Component* c) {
    c->registryIndex_ = static_cast<int>(behaving_.size());
    behaving_.push_back(c);
}

void World::Unregister(Component* c) {
    if (c->registryIndex_ < 0) return;
    // The slot is emptied, not erased, so the indices of a running walk and of other components
    // stay valid.
    behaving_[c->registryIndex_] = nullptr;
    c->registryIndex_ = -1;
    ++vacant_;
}

void World::CompactRegistry() {
    // Slots must not shift under a walk; walking_ is a counter, so nested walks are covered too.
    if (vacant_ == 0 || walking_ > 0) return;
    size_t out = 0;
    for (Component* c : behaving_) {
        if (!c) continue;
        c->registryIndex_ = static_cast<int>(out);
        // Packs in place and keeps the order: [a, null, c] becomes [a, c], and c's index goes from
        // 2 to 1.
        behaving_[out++] = c;
    }
    behaving_.resize(out);
    vacant_ = 0;
}

// Shared by the per-frame calls and the broadcasts. The former pass startedOnly, so no component
// is updated before its Start; pause, focus and quit also reach those not yet started. Entries are
// read by index because a callback may make the registry grow and reallocate.
template <class Fn>
void World::WalkBehaving(Fn&& fn, bool startedOnly) {
    ++walking_;
    size_t end = behaving_.size();  // components enabled during the walk wait a frame
    for (size_t i = 0; i < end; ++i) {
        Component* c = behaving_[i];
        if (!c || !c->behaving_ || c->IsDestroying()) continue;
        if (startedOnly && !c->started_) continue;
        fn(c);
    }
    --walking_;
}

void World::StartPending() {
    ++walking_;
    // Components enabled by another's Start also start in this pass.
    for (size_t i = 0; i < behaving_.size(); ++i) {
        Component* c = behaving_[i];
        if (!c || c->started_ || !c->behaving_ || c->IsDestroying()) continue;
        // Set before the call and not cleared on disabling, so Start runs once even if the
        // component is later switched off and on.
        c->started_ = true;
        c->Start();
    }
    --walking_;
}

void World::FixedUpdate() {
    WalkBehaving([](Component* c) { c->FixedUpdate(); }, true);
}

void World::Update() {
    WalkBehaving([](Component* c) { c->Update(); }, true);
}

void World::LateUpdate() {
    WalkBehaving([](Component* c) { c->LateUpdate(); }, true);
}

void World::BroadcastPause(bool paused) {
    WalkBehaving([&](Component* c) { c->OnApplicationPause(paused); }, false);
}

void World::BroadcastFocus(bool focused) {
    WalkBehaving([&](Component* c) { c->OnApplicationFocus(focused); }, false);
}

void World::BroadcastQuit() {
    WalkBehaving([](Component* c) { c->OnApplicationQuit(); }, false);
}

// All callbacks run first, the persistent scene's last, while every scene still exists. Only then
// are the queues and objects dropped. A second call, as from the destructor, finds empty lists and
// does nothing.
void World::Shutdown() {
    for (auto& s : scenes_) UnloadNow(s.get());
    for (size_t i = 0; i < persistent_->roots_.size(); ++i) {
        TeardownCallbacks(persistent_->roots_[i].get());
    }
    loads_.clear();
    unloads_.clear();
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    scenes_.clear();
    persistent_->roots_.clear();
    behaving_.clear();
    vacant_ = 0;
}

}  // namespace engine
