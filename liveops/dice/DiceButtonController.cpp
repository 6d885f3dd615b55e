/*
 * Turns a press and its release into one of four calls on Event1001Controller: stop auto-play,
 * answer a press that can't roll, throw, or start auto-play. Press settles the first two at once
 * and otherwise begins a hold, Update times the hold and fills the bar, and Release ends it.
 */
#include "liveops/dice/DiceButtonController.h"

#include <algorithm>

#include "core/AudioController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "liveops/dice/Event1001Controller.h"

void DiceButtonController::Press() {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(acClick);
    transform().localScale = {0.95f, 0.95f};
    Event1001Controller* play = Event1001Controller::Instance();
    if (!play) return;
    if (play->IsAutoPlay) {
        play->OnStopAutoPlay();
        return;
    }
    if (!play->CanRoll()) {
        play->OnClickCantRoll();
        return;
    }
    // Only a press that gets this far counts as a hold, so the release after stopping auto-play
    // just restores the button's size.
    timeStamp = engine::Time::time();
    isHolding = true;
}

void DiceButtonController::Update() {
    if (!isHolding) return;
    if (!isShowProcess) {
        if (engine::Time::time() - timeStamp < kHoldSeconds) return;
        currentPower = minPower;
        if (imgProcess) imgProcess->fillAmount = 0;
        if (engine::GameObject* bar = goProcess.Get()) bar->SetActive(true);
        isShowProcess = true;
        return;
    }
    // From 0 to 4 at 4 per second takes one second, so by default auto-play starts about 1.5 s
    // after the press. The clamp stops exactly at maxPower, which lets Fill() be compared with 1.
    currentPower =
        std::clamp(currentPower + powerIncreaseRate * static_cast<float>(engine::Time::deltaTime()),
                   minPower, maxPower);
    if (imgProcess) imgProcess->fillAmount = Fill();
    Event1001Controller* play = Event1001Controller::Instance();
    if (Fill() == 1 && play && !play->IsAutoPlay) {
        transform().localScale = {1, 1};
        if (engine::GameObject* bar = goProcess.Get()) bar->SetActive(false);
        play->OnAutoPlay();
    }
}

void DiceButtonController::Release() {
    transform().localScale = {1, 1};
    if (!isHolding) return;
    isHolding = false;
    Event1001Controller* play = Event1001Controller::Instance();
    // No bar yet means a short press, which throws; a bar let go before it is full does neither.
    if (!isShowProcess) {
        if (play) play->OnClickRoll();
        return;
    }
    if (engine::GameObject* bar = goProcess.Get()) bar->SetActive(false);
    isShowProcess = false;
    if (Fill() == 1 && play && !play->IsAutoPlay) play->OnAutoPlay();
}

float DiceButtonController::Fill() const {
    return maxPower > minPower ? (currentPower - minPower) / (maxPower - minPower) : 1;
}
