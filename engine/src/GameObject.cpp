/*
 * Keeps the tree of game objects: creation, parenting, sibling order, active state and lookup by
 * name. A parent owns its children through unique_ptr and a scene owns its roots, while parent_
 * and scene_ are plain pointers back up. An object therefore sits in exactly one list, chosen by
 * whether parent_ is null, and methods that move it must change list and pointers together. Active
 * state is worked out by walking up the tree, and the world is told when a change to an object
 * flips the result.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

World& CurrentWorld() {
    return Application::Current()->world();
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// The returned pointer does not own the object; the parent or scene does. It stays valid when the
// unique_ptr moves into the list, since the object itself does not move. A child takes its
// parent's scene, a root the world's creation scene.
GameObject* GameObject::Create(std::string name, GameObject* parent, bool active) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->activeSelf_ = active;
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = CurrentWorld().CreationScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return raw;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent_) {
        log::Warning(
            Cat("DontDestroyOnLoad needs a root object; '", object->name_, "' has a parent"));
        return;
    }
    CurrentWorld().MoveToPersistent(object);
}

// True when this object and all its ancestors are active and the root's scene is loaded. An active
// child under an inactive parent gives false.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
        if (!o->parent_) return o->scene_ && o->scene_->isLoaded();
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Compared before and after, because the flag alone does not decide: switching on a child
    // whose parent is off leaves both results false, and the world hears nothing.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) CurrentWorld().OnHierarchyActiveChanged(this, now);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused as
    // well. A cycle would leave the branch owning itself and make the upward walks endless.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            log::Error(Cat("cannot parent '", name_, "' under its own descendant"));
            return;
        }
    }
    // Must be read before the move, while parent_ and scene_ still describe the old place.
    bool was = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase; erasing a slot that still held the object would
    // destroy it in the middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        if (parent->scene_ != scene_) AssignScene(parent->scene_);
    } else {
        parent_ = nullptr;
        // An object that loses its parent becomes a root of the scene it is already in.
        scene_->roots_.push_back(std::move(self));
    }
    bool now = activeInHierarchy();
    if (was != now) CurrentWorld().OnHierarchyActiveChanged(this, now);
}

// Every object stores its own scene pointer, so the whole subtree has to be updated.
void GameObject::AssignScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->AssignScene(scene);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    // The list holds at least this object here, so the upper bound is never below zero.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts positions after the removal, so it needs no correction. Moving A from 0 to
    // 2 in A B C D leaves B C D, then gives B C A D.
    list.insert(list.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn this large number into the last position.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Matches one path part per level, starting with the children, not this object. If the first child
// named "a" has no "b", "a/b" goes on to later siblings also named "a". Inactive objects are
// found; those being destroyed are skipped.
GameObject* GameObject::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : "";
    for (auto& child : children_) {
        if (child->IsDestroying() || child->name_ != head) continue;
        if (rest.empty()) return child.get();
        if (GameObject* found = child->Find(rest)) return found;
    }
    return nullptr;
}

// Searches depth first, starting with this object. An object that is skipped hides its whole
// subtree, and only its own flag is tested, not those of its ancestors.
GameObject* GameObject::FindInSubtree(std::string_view name, bool includeInactive) {
    if (IsDestroying() || (!includeInactive && !activeSelf_)) return nullptr;
    if (name_ == name) return this;
    for (auto& child : children_) {
        if (GameObject* found = child->FindInSubtree(name, includeInactive)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before the world is told, so the world sees it
    // fully attached.
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    CurrentWorld().OnComponentAttached(raw);
}

}  // namespace engine
