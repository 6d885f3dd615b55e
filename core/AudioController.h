#pragma once

#include <string>
#include <vector>

#include "engine/Manager.h"

// The game's music and sound effects for the whole run. Music and effects are
// switched on and off separately (the settings panel), stored in the
// preferences "music_audio" and "sfx_audio" (1 on, 0 off, on when absent).
// Gameplay code asks for most effects by clip name.
class AudioController : public engine::Manager<AudioController> {
public:
    // The clip the music source holds (kept while muted or stopped) and
    // whether it loops. Set in the scene to the clip the run starts with.
    struct MusicSource {
        std::string clip;
        bool loop = true;
    };

    bool isSfxMute = false;
    bool isMusicMute = false;
    MusicSource musicSource;
    std::vector<std::string> soundGameplays;   // effects asked for by name
    std::vector<std::string> soundEvent1001s;  // the dice-board event's effects
    std::string acBG;                          // the main background music
    // The music volume switching music on fades back to; read from the music
    // channel each time the controller is enabled.
    float originVol = 1;

    bool Music() const;
    // Stores the switch; music fades in to originVol, or out and stops, over
    // 1 s of real time.
    void SetMusic(bool on);
    bool SFX() const;
    // Stores the switch; effects already playing finish.
    void SetSFX(bool on);

    // Plays `clip` once at half volume, over any effect still playing.
    void PlaySfx(const std::string& clip);
    // Puts `clip` into the music source and starts it, unless the source
    // holds it already (then nothing changes, even when it is stopped).
    void PlayMusic(const std::string& clip, bool loop);
    // Plays every clip of soundGameplays (soundEvent1001s) with that name.
    void PlaySoundGamePlay(const std::string& name);
    void PlaySoundEvent1001(const std::string& name);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void PlayByName(const std::vector<std::string>& clips, const std::string& name);
};
