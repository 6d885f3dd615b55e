/*
 * Climbs the parent links from the component's object and hands the topmost one to
 * DontDestroyOnLoad.
 */
#include "core/KeepThroughSceneChanges.h"

#include "engine/GameObject.h"

void KeepThroughSceneChanges(engine::Component& component) {
    engine::GameObject* root = &component.gameObject();
    while (root->parent()) root = root->parent();
    engine::GameObject::DontDestroyOnLoad(root);
}
