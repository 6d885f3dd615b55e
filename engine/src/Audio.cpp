/*
 * Plays music and effects through a replaceable backend, and works out the music volume from the
 * channel volume and a fade level. The starting backend is a recorder that just logs the calls it
 * receives. PlayMusic and StopMusic set up fades, but a fade moves on, and a fading stop is
 * carried out, when Update runs. Music volume changes go through ApplyMusicVolume, which drops
 * repeats of the last value sent.
 */
#include "engine/Audio.h"

#include <algorithm>

namespace engine {

// --- AudioRecorder ---

void AudioRecorder::Record(Call call) {
    // A long headless run keeps the latest calls only.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

void AudioRecorder::PlayMusic(const std::string& clip, bool loop) {
    music_ = clip;
    musicLoops_ = loop;
    musicPlaying_ = true;
    Record({Call::Kind::PlayMusic, clip, loop, musicVolume_});
}

void AudioRecorder::StopMusic() {
    musicPlaying_ = false;
    Record({Call::Kind::StopMusic, music_, musicLoops_, musicVolume_});
}

void AudioRecorder::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Record({Call::Kind::MusicVolume, music_, musicLoops_, volume});
}

void AudioRecorder::PlayEffect(const std::string& clip, float volume) {
    Record({Call::Kind::Effect, clip, false, volume});
}

std::vector<std::string> AudioRecorder::effects() const {
    std::vector<std::string> names;
    for (const Call& c : calls_) {
        if (c.kind == Call::Kind::Effect) names.push_back(c.clip);
    }
    return names;
}

// --- AudioPlayer ---

AudioPlayer::AudioPlayer(std::function<double()> realSeconds)
    : realSeconds_(std::move(realSeconds)), backend_(std::make_unique<AudioRecorder>()) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    backend_ = std::move(backend);
    // -1 differs from the volume in use, so ApplyMusicVolume sends it to the new backend before
    // any music is started there.
    sentMusicVolume_ = -1;
    ApplyMusicVolume();
    if (musicPlaying_) backend_->PlayMusic(musicClip_, musicLoops_);
}

void AudioPlayer::PlayMusic(const std::string& clip, bool loop, AudioFade fadeIn) {
    if (clip.empty()) return;
    // Asking for the clip that is already playing does not restart it. If it was fading out to a
    // stop, the stop is called off: the level climbs back from where it is, say 0.4 to 1, or jumps
    // to 1 without a fade time.
    if (clip == musicClip_ && musicPlaying_) {
        if (fade_.running && fade_.stopAtEnd) {
            if (fadeIn.seconds > 0) {
                StartFade(1, fadeIn, false);
            } else {
                fade_.running = false;
                fadeLevel_ = 1;
                ApplyMusicVolume();
            }
        }
        return;
    }
    musicClip_ = clip;
    musicLoops_ = loop;
    musicPlaying_ = true;
    fade_.running = false;
    fadeLevel_ = fadeIn.seconds > 0 ? 0 : 1;
    ApplyMusicVolume();  // before it starts, so it never blares for a moment
    backend_->PlayMusic(clip, loop);
    if (fadeIn.seconds > 0) StartFade(1, fadeIn, false);
}

void AudioPlayer::StopMusic(AudioFade fadeOut) {
    if (!musicPlaying_) return;
    if (fadeOut.seconds > 0) {
        // musicPlaying_ stays true while fading out, so PlayMusic can still rescue the clip;
        // Update clears it at the end.
        StartFade(0, fadeOut, true);
        return;
    }
    fade_.running = false;
    musicPlaying_ = false;
    backend_->StopMusic();
}

void AudioPlayer::PlayEffect(const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    // The product is clamped, so an effects volume of 0.5 with a scale of 3 plays at 1, not 1.5.
    backend_->PlayEffect(clip, std::clamp(effectsVolume_ * volumeScale, 0.0f, 1.0f));
}

void AudioPlayer::SetVolume(AudioChannel channel, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (channel == AudioChannel::Effects) {
        effectsVolume_ = volume;
        return;
    }
    musicVolume_ = volume;
    ApplyMusicVolume();
}

float AudioPlayer::volume(AudioChannel channel) const {
    return channel == AudioChannel::Music ? musicVolume_ : effectsVolume_;
}

// Starts from the current level, so interrupting a fade causes no jump. The duration must be above
// zero because Update divides by it; callers check that first.
void AudioPlayer::StartFade(float to, AudioFade fade, bool stopAtEnd) {
    fade_ = {true, stopAtEnd, fadeLevel_, to, realSeconds_(), fade.seconds, fade.ease};
}

void AudioPlayer::Update() {
    if (!fade_.running) return;
    // Halfway through a linear 2 second fade from 1 to 0, p is 0.5 and so is the level. Evaluate
    // clamps p, so a late frame still lands on the end of the curve before the fade is closed
    // below.
    double p = (realSeconds_() - fade_.start) / fade_.seconds;
    float e = Evaluate(fade_.ease, static_cast<float>(p));
    fadeLevel_ = fade_.from + (fade_.to - fade_.from) * e;
    ApplyMusicVolume();
    if (p < 1) return;
    fade_.running = false;
    if (fade_.stopAtEnd) {
        musicPlaying_ = false;
        backend_->StopMusic();
    }
}

void AudioPlayer::ApplyMusicVolume() {
    float volume = musicVolume_ * fadeLevel_;
    if (volume == sentMusicVolume_) return;
    sentMusicVolume_ = volume;
    backend_->SetMusicVolume(volume);
}

}  // namespace engine
