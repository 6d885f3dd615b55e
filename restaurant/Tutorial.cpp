/*
 * Instantiates a tutorial from the template passed in, or else from the one TutorialTemplates
 * holds for the key; a passed template wins.
 */
#include "restaurant/Tutorial.h"

#include "core/ServiceCalls.h"
#include "engine/Prefab.h"
#include "restaurant/tutorial/TutorialTemplates.h"

engine::GameObject* Tutorial::Create(const std::shared_ptr<const engine::Prefab>& tutorialTemplate,
                                     const std::string& key) {
    std::shared_ptr<const engine::Prefab> made =
        tutorialTemplate ? tutorialTemplate : TutorialTemplates::Get(key);
    if (!made) {
        ServiceCalls::Record("Tutorial::Create", {{"key", key}});
        return nullptr;
    }
    return made->Instantiate();
}
