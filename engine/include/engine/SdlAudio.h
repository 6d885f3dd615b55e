#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/SoundSynth.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL_mixer: music on the mixer's music stream, effects on a
// pool of channels so they overlap. Clips come from a SoundBank, made the
// first time each is played. A clip the bank cannot make is skipped with one
// warning.
class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the audio device; null, with SDL's reason in `error`, when none opens.
    static std::unique_ptr<SdlMixerBackend> Open(SoundBank bank, std::string& error);
    ~SdlMixerBackend() override;

    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::string& clip, float volume) override;

private:
    explicit SdlMixerBackend(SoundBank bank) : bank_(std::move(bank)) {}
    Mix_Chunk* Effect(const std::string& clip);

    SoundBank bank_;
    std::map<std::string, Mix_Chunk*> effects_;
    Mix_Music* music_ = nullptr;
    float musicVolume_ = 1;
};

// The back end for a run: the recorder when headless; otherwise SDL_mixer
// with the assets' sounds, falling back to the recorder (with a warning)
// when no audio device can be opened.
std::unique_ptr<AudioBackend> OpenAudioBackend(bool headless, const AssetCatalog& assets);

}  // namespace engine
