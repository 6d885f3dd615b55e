#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Easing.h"

namespace engine {

// Where sound goes: a sound device, or a recorder. Clips are named; volumes
// are from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` from its beginning in place of any music.
    virtual void PlayMusic(const std::string& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Plays `clip` once, over whatever else plays.
    virtual void PlayEffect(const std::string& clip, float volume) = 0;
};

// A back end that plays nothing and remembers what it was asked, for the
// headless game, tests and machines without a sound device.
class AudioRecorder final : public AudioBackend {
public:
    struct Call {
        enum class Kind { PlayMusic, StopMusic, MusicVolume, Effect };
        Kind kind;
        std::string clip;
        bool loop = false;
        float volume = 0;
    };

    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::string& clip, float volume) override;

    // Every call in order (the oldest are dropped past kMaxCalls).
    const std::vector<Call>& calls() const { return calls_; }
    // The effects played, in order.
    std::vector<std::string> effects() const;
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    bool musicPlaying() const { return musicPlaying_; }
    float musicVolume() const { return musicVolume_; }
    void Clear() { calls_.clear(); }

    static constexpr size_t kMaxCalls = 4096;

private:
    void Record(Call call);

    std::vector<Call> calls_;
    std::string music_;
    bool musicLoops_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
};

enum class AudioChannel { Music, Effects };

// How a change of music volume runs: over `seconds` of real time along `ease`.
struct AudioFade {
    double seconds = 0;
    Ease ease = Ease::Linear;
};

// The game's sound: one piece of music at a time with fades, one-shot
// effects that overlap, and a volume per channel. The music's volume is its
// channel's volume times its fade. Fades run on real time, so they go on at
// time scale 0. The application owns one and updates it every frame;
// engine::Sound() reaches it. It records until it is given a back end.
class AudioPlayer {
public:
    explicit AudioPlayer(std::function<double()> realSeconds);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Replaces the back end; music that plays starts over on the new one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Plays `clip`, fading in from silence. The clip that already plays is
    // not restarted: if it is fading out, it fades back in instead.
    void PlayMusic(const std::string& clip, bool loop = true, AudioFade fadeIn = {});
    // Stops the music, at once or at the end of a fade out. The clip stays
    // the music's clip, so it can be asked for again.
    void StopMusic(AudioFade fadeOut = {});
    const std::string& musicClip() const { return musicClip_; }
    bool musicLoops() const { return musicLoops_; }
    // Started and not stopped (a fade out still plays).
    bool musicPlaying() const { return musicPlaying_; }

    // Plays `clip` once at the effects volume times `volumeScale`.
    void PlayEffect(const std::string& clip, float volumeScale = 1);

    void SetVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const;

    // Called by the frame loop: moves a running fade on.
    void Update();

private:
    void StartFade(float to, AudioFade fade, bool stopAtEnd);
    void ApplyMusicVolume();

    std::function<double()> realSeconds_;
    std::unique_ptr<AudioBackend> backend_;
    std::string musicClip_;
    bool musicLoops_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    float fadeLevel_ = 1;
    float sentMusicVolume_ = -1;

    struct Fade {
        bool running = false;
        bool stopAtEnd = false;
        float from = 0;
        float to = 0;
        double start = 0;
        double seconds = 0;
        Ease ease = Ease::Linear;
    } fade_;
};

}  // namespace engine
