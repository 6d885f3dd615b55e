/*
 * Listens for OnLoadingCompleted and then runs MoveOn, which ends by requesting the next scene.
 * Start and OnDestroy pair the subscription, so the bus does not keep a pointer to a destroyed
 * component.
 */
#include "core/AutoLoadScene.h"

#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "restaurant/DecorationDataController.h"

namespace {
// Real time, like every wait that guards a scene change.
constexpr double kBeforeReloadSeconds = 0.1;
constexpr double kBeforeLoadSeconds = 0.01;
}  // namespace

void AutoLoadScene::Start() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
}

void AutoLoadScene::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, this);
}

void AutoLoadScene::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnLoadingCompleted) StartRoutine(MoveOn());
}

// LoadData is called before LoadScene, which follows at least 0.11 s after the message. A
// controller that does not exist by then is skipped.
engine::Routine AutoLoadScene::MoveOn() {
    co_await engine::WaitForSecondsRealtime(kBeforeReloadSeconds);
    if (DecorationDataController* decoration = DecorationDataController::Instance())
        decoration->LoadData();
    co_await engine::WaitForSecondsRealtime(kBeforeLoadSeconds);
    if (SceneController* scenes = SceneController::Instance())
        scenes->LoadScene(sceneName, isCurrentAddressable, isNextAddressable);
}
