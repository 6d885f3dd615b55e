#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

// The first active T of the loaded scenes (the persistent one last), or null.
template <class T>
T* FindInLoadedScenes() {
    engine::World& world = engine::App().world();
    for (engine::Scene* scene : world.LoadedScenes()) {
        for (auto& root : scene->roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
    }
    for (auto& root : world.persistentScene().roots()) {
        if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

// Every active T of the loaded scenes (the persistent one last), in scene order.
template <class T>
std::vector<T*> FindAllInLoadedScenes() {
    std::vector<T*> found;
    engine::World& world = engine::App().world();
    auto collect = [&found](engine::Scene& scene) {
        for (auto& root : scene.roots()) {
            for (T* each : root->GetComponentsInChildren<T>()) found.push_back(each);
        }
    };
    for (engine::Scene* scene : world.LoadedScenes()) collect(*scene);
    collect(world.persistentScene());
    return found;
}
