/*
 * Passes the tutorial's taps on to the dice event, looking up its controllers, data and scene
 * objects at the moment of use, so a tap whose target is missing does nothing. Free dice go into
 * the saved data before the screen and the log hear of them. The wait and the menu markers run as
 * routines, while the shop pointer is placed anew every frame.
 */
#include "restaurant/tutorial/DiceTutorialSteps.h"

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/Event1001Controller.h"
#include "liveops/dice/Event1001ShopController.h"
#include "online/APIController.h"
#include "progression/MainMenuState.h"

namespace {

constexpr double kBeforeWatchSeconds = 0.2;
// The pointer's pieces a shop step places over the slot.
constexpr const char* kPointerParts[] = {"FocusFrame", "BtnTutorialBuy", "Arrow"};

engine::GameObject* FindActive(const std::string& name) {
    return engine::App().world().FindActiveObject(name);
}

}  // namespace

void Event1001Tutorial::OnClickRoll() {
    if (Event1001Controller* play = Event1001Controller::Instance()) play->OnClickRoll();
}

void Event1001Tutorial::OnClickShopBtn() {
    if (Event1001Controller* play = Event1001Controller::Instance()) play->OnClickShopBtn();
}

// Only the data is required: without the event's controller the dice are still added, saved,
// announced and logged, and just the popup is left out. The message follows the add so that its
// listeners read the new count.
void Event1001Tutorial::OnFreeDice() {
    DataController* data = DataController::Instance();
    if (!data) return;
    data->LiveopsData().Event1001.AddDice(EEvent1001Dice::White, kFreeDice);
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    if (Event1001Controller* play = Event1001Controller::Instance())
        play->ShowRewardPopup(LiveopsController::DiceWhiteID, kFreeDice);
    APIController::LogResourceEarn("dice", kFreeDice, "gameplay", "tutorial");
}

void Event1001WaitRollTutorial::OnEnterState() {
    StartRoutine(WaitForThrow());
}

engine::Routine Event1001WaitRollTutorial::WaitForThrow() {
    // The throw may not have set IsRolling yet when the step begins; without this pause the wait
    // below could pass before the throw starts.
    co_await engine::WaitForSeconds(kBeforeWatchSeconds);
    co_await engine::WaitUntil([] {
        Event1001Controller* play = Event1001Controller::Instance();
        // A missing controller ends the wait too, or the tutorial would stay on this step.
        return !play || !play->IsRolling;
    });
    Next();
}

void Event1001ShopTutorial::OnClickBuyItem() {
    if (Event1001ShopController* shop = Event1001ShopController::Current()) {
        shop->OnBuyItemTutorial();
    }
}

void Event1001ShopTutorial::LateUpdate() {
    // While no active slot is found, the pieces keep their last position.
    engine::GameObject* slot = FindActive(kFirstSlot);
    if (!slot) return;
    const engine::Vec2 at = slot->transform().Position();
    for (const char* name : kPointerParts) {
        if (engine::GameObject* part = gameObject().Find(name)) part->transform().SetPosition(at);
    }
}

void Event1001BtnTutorial::Start() {
    StartRoutine(PlaceMarkers());
}

engine::Routine Event1001BtnTutorial::PlaceMarkers() {
    co_await engine::NextFrame();
    MainMenuState* menu = MainMenuState::Current();
    engine::GameObject* button = menu ? menu->GetTfEvent1001Btn() : nullptr;
    if (!button) co_return;
    for (auto& marker : tfFocus) {
        if (engine::GameObject* m = marker.Get())
            m->transform().SetPosition(button->transform().Position());
    }
}

void Event1001BtnTutorial::OnClickEvent1001Btn() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEvent1001Btn();
}
