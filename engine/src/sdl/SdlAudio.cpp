/*
 * Plays music and sound effects through SDL_mixer from clips held in memory by a SoundBank. One
 * music track is loaded at a time and replaced by the next, while effects are decoded on first
 * use, cached by name and played on a fixed set of channels. OpenAudioBackend picks this backend,
 * or an AudioRecorder when running headless or when the device cannot be opened.
 */
#include "engine/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;

// Mixer volumes run from 0 to 128, so 0.5 gives 64 and 1.7 is clamped to 128. A negative number
// would only query the volume, which the clamp rules out.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The stream reads the string's own memory without a copy, so the string must outlive it. Callers
// pass 1 to the loaders, which then close the stream.
SDL_RWops* ReadFrom(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(SoundBank bank, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(bank)));
}

// Playback stops before the music and chunks are freed, and they are freed before the mixer
// closes.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::PlayMusic(const std::string& clip, bool loop) {
    StopMusic();
    const std::string* wav = bank_.Wav(clip);
    if (!wav) return;
    // The bank keeps the bytes for as long as the music reads them.
    music_ = Mix_LoadMUS_RW(ReadFrom(*wav), 1);
    if (!music_) {
        log::Warning(Cat("music '", clip, "' cannot be loaded: ", Mix_GetError()));
        return;
    }
    Mix_VolumeMusic(MixerVolume(musicVolume_));
    // -1 repeats without end, 1 plays once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        log::Warning(Cat("music '", clip, "' cannot play: ", Mix_GetError()));
    }
}

void SdlMixerBackend::StopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlMixerBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Mix_VolumeMusic(MixerVolume(volume));
}

void SdlMixerBackend::PlayEffect(const std::string& clip, float volume) {
    Mix_Chunk* chunk = Effect(clip);
    if (!chunk) return;
    // A free channel, else the one that has played longest.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // With all 16 channels busy, a further effect cuts off the oldest one.
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    if (channel < 0) return;
    // A channel keeps its volume from the last effect, so it is set before each play.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

// The cache owns the chunk and keeps it until the destructor, so several channels can play it at
// once. Null is cached too, also for a clip the bank does not have.
Mix_Chunk* SdlMixerBackend::Effect(const std::string& clip) {
    if (auto it = effects_.find(clip); it != effects_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const std::string* wav = bank_.Wav(clip)) {
        chunk = Mix_LoadWAV_RW(ReadFrom(*wav), 1);
        if (!chunk) log::Warning(Cat("sound '", clip, "' cannot be loaded: ", Mix_GetError()));
    }
    effects_.emplace(clip, chunk);  // a clip that failed is not tried again
    return chunk;
}

std::unique_ptr<AudioBackend> OpenAudioBackend(bool headless, const AssetCatalog& assets) {
    if (headless) return std::make_unique<AudioRecorder>();
    std::string error;
    if (auto sdl = SdlMixerBackend::Open(SoundBank::FromAssets(assets), error)) return sdl;
    log::Warning(Cat("no sound: the audio device cannot be opened (", error, ")"));
    return std::make_unique<AudioRecorder>();
}

}  // namespace engine
