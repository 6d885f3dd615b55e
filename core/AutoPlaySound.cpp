/*
 * Each activation starts its own wait, then plays the sound if a controller exists by then.
 */
#include "core/AutoPlaySound.h"

#include "core/AudioController.h"

void AutoPlaySound::OnEnable() {
    StartRoutine(PlayLater());
}

engine::Routine AutoPlaySound::PlayLater() {
    // Dividing by 1000.0 keeps the fraction: 250 waits 0.25 s, not 0.
    co_await engine::WaitForSecondsRealtime(delayMilisec / 1000.0);
    AudioController* audio = AudioController::Instance();
    if (audio && !Audio.empty()) audio->PlaySfx(Audio);
}
