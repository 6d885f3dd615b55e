#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AssetCatalog;

// Sounds made by code from recipes. A clip is tracks of notes, each played by
// one simple voice (waveform, envelope, pitch glide, vibrato, low-pass
// filter); the tracks are mixed, given an echo and scaled to the clip's peak
// volume. A recipe is a JSON object:
//   {"bpm": 600, "volume": 0.8, "echo": {"delay": 0.1, "feedback": 0.3, "mix": 0.3},
//    "loop": false, "beats": 32, "like": "another clip", "transpose": 2,
//    "tracks": [{"wave": "triangle", "notes": "C5 E5 G5*2 . C6+E6", "step": 1,
//                "volume": 1, "attack": 0.005, "decay": 0.1, "sustain": 0.5,
//                "release": 0.1, "glide": 0, "vibrato": 0, "cutoff": 0}]}
// Waves: sine, triangle, square, saw, noise. Each note token lasts `step`
// beats: a name with its octave (C4, F#5, Bb3), "x" (a hit, for noise), "."
// a rest, "-" holding the notes before; "+" joins notes into a chord and "*N"
// makes a token last N steps; "|" (a bar line) is skipped. `glide` bends each
// note by that many semitones over its length, `vibrato` wobbles it by that
// many semitones. A recipe "like" another takes the other's settings under its
// own and adds its `transpose` (semitones) to the other's. A loop lasts
// exactly `beats` beats and what rings past its end sounds at its start, so
// it repeats without a seam.
namespace synth {

constexpr int kSampleRate = 44100;

// Renders a recipe to mono 16-bit samples at kSampleRate. Returns false with
// `error` for a recipe that is broken or comes out silent.
bool Render(const nlohmann::json& recipe, std::vector<int16_t>& samples, std::string& error);
// A PCM WAV file (mono, 16-bit) holding the samples.
std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);

}  // namespace synth

// The game's clips by name, made from their recipes at the first ask.
class SoundBank {
public:
    SoundBank() = default;
    // `recipes`: an object of clip name to recipe.
    explicit SoundBank(nlohmann::json recipes);
    // Reads the recipes asset; an empty bank (logged) when it is missing or broken.
    static SoundBank FromAssets(const AssetCatalog& assets,
                                const std::string& address = "audio/sounds");

    std::vector<std::string> Names() const;
    // The clip's recipe with the recipes it is like folded in.
    bool Resolve(const std::string& clip, nlohmann::json& recipe, std::string& error) const;
    // The clip as a WAV file, kept after it is made. Null for an unknown clip
    // or a broken recipe (logged once).
    const std::string* Wav(const std::string& clip);

private:
    bool Resolve(const std::string& clip, nlohmann::json& recipe, std::string& error,
                 int depth) const;

    nlohmann::json recipes_ = nlohmann::json::object();
    std::map<std::string, std::string> wavs_;
    std::set<std::string> failed_;
};

}  // namespace engine
