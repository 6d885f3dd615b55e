#include "progression/MainMenuState.h"

#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ServiceCalls.h"
#include "monetization/ads/AdsController.h"

namespace {
constexpr const char* kDecorationState = "MenuDecorationState";
}

void MainMenuState::OnEnterState() {
    MessageManager::Send(Message(RuvoMessageType::ShowTaskPopUp));
}

void MainMenuState::OnExitState() {
    MessageManager::Send(Message(RuvoMessageType::HideTaskPopUp));
}

void MainMenuState::OnClickStartBtn() {
    if (SceneController* scenes = SceneController::Instance())
        scenes->LoadScene(scene_names::kMerge, true, true);
}

void MainMenuState::OnClickDecorationBtn() {
    AdsController* ads = AdsController::Instance();
    if (ads) ads->currentDecorCount += 1;
    engine::Ref<MainMenuState> self = this;
    auto enter = [self] {
        if (MainMenuState* state = self.Get()) {
            if (engine::StateMachine* m = state->machine()) m->ChangeState(kDecorationState);
        }
    };
    if (ads && ads->IsInterstitialReady()) {
        ads->ShowInterstitial(enter);
    } else {
        enter();
    }
}

bool MainMenuState::CheckEvent1001Tutorial(bool force) {
    ServiceCalls::Record("MainMenuState::CheckEvent1001Tutorial", {{"force", force}});
    return false;
}

void MainMenuState::CheckShowStory_OpenRes2() {
    ServiceCalls::Record("MainMenuState::CheckShowStory_OpenRes2");
}

void MainMenuState::CheckTutDecorationEvent1001Tutorial() {
    ServiceCalls::Record("MainMenuState::CheckTutDecorationEvent1001Tutorial");
}

void MainMenuState::ShowRateUsPanel() {
    ServiceCalls::Record("MainMenuState::ShowRateUsPanel");
}
