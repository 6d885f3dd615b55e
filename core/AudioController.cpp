/*
 * Plays music and effects according to two stored switches. Start copies the switches into the
 * mute flags, which the play methods test, and SetMusic and SetSFX update preference and flag
 * together. The music source remembers its clip while muted, so switching music on can start it
 * again.
 */
#include "core/AudioController.h"

#include "core/KeepThroughSceneChanges.h"
#include "engine/Audio.h"
#include "engine/Engine.h"

namespace {

constexpr const char* kMusicKey = "music_audio";
constexpr const char* kSfxKey = "sfx_audio";
constexpr float kPlayVolume = 0.5f;
constexpr engine::AudioFade kMusicOnFade{1, engine::Ease::InQuad};
constexpr engine::AudioFade kMusicOffFade{1, engine::Ease::OutQuad};

bool SwitchedOn(const char* key) {
    // Any stored value other than 1 counts as off.
    return engine::Prefs().GetInt(key, 1) == 1;
}

}  // namespace

bool AudioController::Music() const {
    return SwitchedOn(kMusicKey);
}

bool AudioController::SFX() const {
    return SwitchedOn(kSfxKey);
}

void AudioController::SetMusic(bool on) {
    engine::Prefs().SetInt(kMusicKey, on ? 1 : 0);
    isMusicMute = !on;
    engine::AudioPlayer& sound = engine::Sound();
    if (on) {
        // Set before the music starts, because PlayMusic may have left the channel at kPlayVolume.
        sound.SetVolume(engine::AudioChannel::Music, originVol);
        sound.PlayMusic(musicSource.clip, musicSource.loop, kMusicOnFade);
    } else {
        sound.StopMusic(kMusicOffFade);
    }
}

void AudioController::SetSFX(bool on) {
    engine::Prefs().SetInt(kSfxKey, on ? 1 : 0);
    // Only later effects are held back, since the flag is tested when a clip is about to play.
    isSfxMute = !on;
}

void AudioController::OnEnable() {
    originVol = engine::Sound().volume(engine::AudioChannel::Music);
}

void AudioController::Start() {
    isMusicMute = !Music();
    isSfxMute = !SFX();
    KeepThroughSceneChanges(*this);
    if (!isMusicMute) engine::Sound().PlayMusic(musicSource.clip, musicSource.loop);
}

void AudioController::PlaySfx(const std::string& clip) {
    if (isSfxMute) return;
    engine::AudioPlayer& sound = engine::Sound();
    sound.SetVolume(engine::AudioChannel::Effects, kPlayVolume);
    sound.PlayEffect(clip);
}

void AudioController::PlayMusic(const std::string& clip, bool loop) {
    if (musicSource.clip == clip) return;
    engine::AudioPlayer& sound = engine::Sound();
    sound.SetVolume(engine::AudioChannel::Music, kPlayVolume);
    // Stored even while muted, so SetMusic(true) later starts the clip asked for last.
    musicSource = {clip, loop};
    if (!isMusicMute) sound.PlayMusic(clip, loop);
}

void AudioController::PlayByName(const std::vector<std::string>& clips, const std::string& name) {
    if (isSfxMute) return;
    // The list acts as a filter: a name that is not in it plays nothing, and one listed twice
    // plays twice.
    for (const std::string& clip : clips) {
        if (clip == name) PlaySfx(clip);
    }
}

void AudioController::PlaySoundGamePlay(const std::string& name) {
    PlayByName(soundGameplays, name);
}

void AudioController::PlaySoundEvent1001(const std::string& name) {
    PlayByName(soundEvent1001s, name);
}
