/*
 * Shows the player's place in the rush and pays its reward on the claim click. Spawn builds the
 * panel, and Init must follow to hand the place, text and rewards to the base's Show. A paying
 * claim grants first, then marks the rush as over in the save and the hub, saves, and tells the
 * task strip or else the menu.
 */
#include "liveops/rush/EventRushEndPanelController.h"

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/ranking/RaceRewards.h"
#include "online/APIController.h"
#include "progression/MainMenuState.h"
#include "progression/NewTaskUIController.h"

EventRushEndPanelController* EventRushEndPanelController::Spawn() {
    engine::GameObject* root = engine::GameObject::Create("EventRushEndPanel");
    auto* panel = root->AddComponent<EventRushEndPanelController>();
    Build(*panel, engine::Texts().Get("txt_event_rush"), "RushEndClaim");
    return panel;
}

void EventRushEndPanelController::Init(int place, const std::string& rewards) {
    // The text key carries the place: place 3 reads end_event_rush_3.
    const std::string description = engine::Localization::FormatText(
        engine::Texts().Get("end_event_rush_" + std::to_string(place)), {});
    Show(place, description, rewards, "rush place " + std::to_string(place));
}

void EventRushEndPanelController::OnClickClaim() {
    if (isClick) return;
    isClick = true;
    LiveopsController* hub = LiveopsController::Instance();
    DataController* data = DataController::Instance();
    APIController* api = APIController::Instance();
    // The hub is asked as well, because isClick guards just this one panel: a second panel for a
    // rush already ended must not pay again.
    if (hasReward && data && hub && !hub->IsEndRush()) {
        GrantAndShowChest("rush");
        LiveopsData& saved = data->LiveopsData();
        saved.IsEndRush = true;
        if (api && api->EventRunningData) race_rewards::Settle(saved, api->EventRunningData->id);
        hub->IsInRushEvent = false;
        // The grant does not save by itself, so this has to come after both the grant and the
        // marks in the saved record.
        data->SaveData(false);
        GamePlayController* board = GamePlayController::Instance();
        if (NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr) {
            strip->OnEndEventRush();
        } else if (MainMenuState* menu = MainMenuState::Current()) {
            menu->OnEndEventRush();
        }
    } else if (hasReward) {
        engine::log::Warning("the rush reward was claimed before; nothing granted");
    } else if (callBack) {
        callBack();
    }
    // Reached from each branch above, with or without a reward; isClick keeps it to one count per
    // panel.
    if (top == 1) {
        APIController::CounterLogEvent({"win", 1},
                                       static_cast<int>(APIController::CounterEventGroup::Rush));
    }
    OnClose();
}
