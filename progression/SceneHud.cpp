/*
 * Assembles the restaurant HUD on one managers object: the helper and the hub become its
 * components, then the hub's fields are filled with the caller's play button, a toast and the
 * animator of a new top bar.
 */
#include "progression/SceneHud.h"

#include "core/ResourceHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

ResourceHelper& AddRestaurantHud(engine::GameObject* screen, engine::GameObject* playButton) {
    engine::GameObject* managers = engine::GameObject::Create("RestaurantScreen");
    auto* resources = managers->AddComponent<ResourceHelper>();
    auto* hub = managers->AddComponent<UIController>();
    hub->goBtnPlay = playButton;
    hub->goNotification = UIController::AddToast(screen, {0, 300});
    hub->AniTopRight =
        TopBarController::Create(screen)->gameObject().GetComponent<engine::Animator>();
    return *resources;
}
