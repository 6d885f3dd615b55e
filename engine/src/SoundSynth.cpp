/*
 * Turns JSON recipes into 16-bit mono WAV data. SoundBank finds a clip's recipe, follows its
 * "like" links, and caches the encoded result or the failure. Render parses each track's note
 * text, adds every note into one floating-point mix, folds the overhang of a loop back to its
 * start, applies the echo, and scales the peak to the wanted volume. Note times are in beats until
 * RenderNote turns them into samples, while envelope times are in seconds throughout. Parsing
 * errors travel up through `error`, and Wav logs them.
 */
#include "engine/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Members of a recipe, or the fallback when absent or of another type.
double Number(const nlohmann::json& object, const char* key, double fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Flag(const nlohmann::json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kMaxEffectSeconds = 10;
constexpr double kMaxLoopSeconds = 120;
constexpr double kVibratoHz = 5.5;
constexpr double kHitPitch = 69;  // the pitch of an "x" (matters only to tonal waves)

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A pitch may be fractional, since transposition is added to it; 69 sounds at 440 Hz.
struct Note {
    double start;   // beats
    double length;  // beats
    double pitch;   // MIDI note number
};

// Envelope times are in seconds, glide and vibrato in semitones, and cutoff in Hz, where 0 leaves
// the wave unfiltered. ParseTrack reuses the envelope values here as its defaults.
struct Track {
    Wave wave = Wave::Sine;
    double volume = 1;
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.1;
    double glide = 0, vibrato = 0, cutoff = 0;
    std::vector<Note> notes;
};

bool ParseWave(const std::string& name, Wave& wave) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square},
                                                      {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    auto it = waves.find(name);
    if (it == waves.end()) return false;
    wave = it->second;
    return true;
}

// "C4" is 60, "A4" 69; a sharp or flat follows the letter.
bool ParsePitch(const std::string& text, double& pitch) {
    // Octave numbers change at C, so A and B sit at the top of their octave. "Bb3" is 11 - 1 = 10
    // semitones above C3, giving 12 * 4 + 10 = 58.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text == "x") {
        pitch = kHitPitch;
        return true;
    }
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return false;
    int semitone = semitones[text[0] - 'A'];
    size_t i = 1;
    if (text[i] == '#' || text[i] == 'b') semitone += text[i++] == '#' ? 1 : -1;
    // Refuses a name such as "C#" that has no octave.
    if (i >= text.size()) return false;
    int octave = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        octave = octave * 10 + (text[i] - '0');
    }
    pitch = 12 * (octave + 1) + semitone;
    return true;
}

// Tokens advance time by `step` beats, or by several with "*": "+" joins a chord, "." rests and
// "-" prolongs the last chord. With step 0.5, "C4*2 - . E4" holds C4 from beat 0 for 1.5 beats,
// rests for 0.5 and starts E4 at beat 2. A bar line "|" takes no time.
bool ParseNotes(const std::string& text, double step, double transpose, std::vector<Note>& notes,
                std::string& error) {
    std::istringstream in(text);
    std::string token;
    double at = 0;
    size_t lastChord = notes.size();  // where the notes of the last token begin
    while (in >> token) {
        if (token == "|") continue;
        int steps = 1;
        if (size_t star = token.find('*'); star != std::string::npos) {
            std::string count = token.substr(star + 1);
            // Three digits at most keep stoi within range. An empty, zero or non-numeric count
            // ends as 0 steps and is refused below.
            bool digits = !count.empty() && count.size() <= 3 &&
                          std::all_of(count.begin(), count.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
            steps = digits ? std::stoi(count) : 0;
            token.resize(star);
            if (steps < 1) {
                error = "bad length in note '" + token + "*" + count + "'";
                return false;
            }
        }
        double length = step * steps;
        if (token == ".") {
        } else if (token == "-") {
            // Before the first chord lastChord equals the size, so a leading "-" only passes time.
            for (size_t k = lastChord; k < notes.size(); ++k) notes[k].length += length;
        } else {
            lastChord = notes.size();
            std::istringstream chord(token);
            std::string name;
            while (std::getline(chord, name, '+')) {
                double pitch;
                if (!ParsePitch(name, pitch)) {
                    error = "bad note '" + name + "'";
                    return false;
                }
                notes.push_back({at, length, pitch + transpose});
            }
        }
        at += length;
    }
    return true;
}

// The envelope of a note held for `held` seconds, at `t` seconds from its start.
double Envelope(const Track& tr, double t, double held) {
    // Rises to 1 over the attack, falls to the sustain level over the decay, then holds.
    // ParseTrack's minimum times keep these divisions away from zero.
    auto sustained = [&](double u) {
        if (u < tr.attack) return u / tr.attack;
        if (u < tr.attack + tr.decay) return 1 - (1 - tr.sustain) * (u - tr.attack) / tr.decay;
        return tr.sustain;
    };
    if (t < held) return sustained(t);
    double after = t - held;
    // Release starts from the level reached at `held`, so a short note does not jump. With an
    // attack of 0.1 seconds, a note held for 0.05 fades out from 0.5.
    return after < tr.release ? sustained(held) * (1 - after / tr.release) : 0;
}

// A small deterministic noise source, so a clip sounds the same every time.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    double Next() {
        // Unsigned arithmetic wraps, which the generator relies on. The upper 24 bits are then
        // scaled to the range from -1 up to, but not including, 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24) * 2 - 1;
    }
};

// Phase is the position within one cycle, from 0 up to 1, and the waves span -1 to 1. The triangle
// starts at 1, reaches -1 at phase 0.5 and climbs back. Noise ignores the phase and advances the
// shared generator, so the order in which notes are rendered affects its samples.
double Oscillate(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Square:
            return phase < 0.5 ? 1 : -1;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

void RenderNote(const Track& tr, const Note& note, double secondsPerBeat, Noise& noise,
                std::vector<double>& out) {
    double held = note.length * secondsPerBeat;
    size_t first = static_cast<size_t>(note.start * secondsPerBeat * kSampleRate);
    // The release follows the held time, so a note sounds past its written length and may overlap
    // the next one.
    size_t count = static_cast<size_t>((held + tr.release) * kSampleRate);
    if (out.size() < first + count) out.resize(first + count, 0);
    // The weight of a one-pole low-pass filter: lower cutoffs bring it closer to 0 and dull the
    // sound more, while 1 passes the wave unchanged.
    double smoothing = tr.cutoff > 0 ? 1 - std::exp(-kTwoPi * tr.cutoff / kSampleRate) : 1;
    // Gives cycles per sample, doubling every 12 semitones: pitch 69 is 440 Hz and 81 is 880 Hz.
    auto increment = [](double pitch) { return 440 * std::exp2((pitch - 69) / 12) / kSampleRate; };
    bool bends = tr.glide != 0 || tr.vibrato != 0;
    double step = increment(note.pitch);
    double phase = 0, filtered = 0;
    for (size_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / kSampleRate;
        if (bends) {
            // The glide reaches its full shift when the held time ends and stays there during the
            // release.
            step = increment(note.pitch + tr.glide * std::min(1.0, t / held) +
                             tr.vibrato * std::sin(kTwoPi * kVibratoHz * t));
        }
        // Adding up steps keeps the wave continuous while its pitch bends; computing the phase
        // from time and current pitch would make it jump.
        phase += step;
        phase -= std::floor(phase);
        filtered += smoothing * (Oscillate(tr.wave, phase, noise) - filtered);
        // Adds rather than assigns, since chords, tails and other tracks share these samples.
        out[first + n] += filtered * Envelope(tr, t, held) * tr.volume;
    }
}

bool ParseTrack(const nlohmann::json& j, double transpose, Track& tr, std::string& error) {
    if (!j.is_object() || !j.contains("notes") || !j["notes"].is_string()) {
        error = "a track needs its notes";
        return false;
    }
    std::string wave = Text(j, "wave", "sine");
    if (!ParseWave(wave, tr.wave)) {
        error = "unknown wave '" + wave + "'";
        return false;
    }
    tr.volume = Number(j, "volume", 1);
    // Very short edges click; these floors keep every note soft at its ends.
    tr.attack = std::max(0.002, Number(j, "attack", tr.attack));
    tr.decay = std::max(0.001, Number(j, "decay", tr.decay));
    tr.sustain = std::clamp(Number(j, "sustain", tr.sustain), 0.0, 1.0);
    tr.release = std::max(0.005, Number(j, "release", tr.release));
    tr.glide = Number(j, "glide", 0);
    tr.vibrato = Number(j, "vibrato", 0);
    tr.cutoff = std::max(0.0, Number(j, "cutoff", 0));
    double step = Number(j, "step", 1);
    if (step <= 0) {
        error = "a track's step must be positive";
        return false;
    }
    // A non-positive step was refused above, so every note has a positive length, which
    // RenderNote's division by the held time needs.
    return ParseNotes(j["notes"].get<std::string>(), step, transpose, tr.notes, error);
}

// A feedback delay. A loop runs it twice round, so the echo of its end
// sounds at its start.
void Echo(const nlohmann::json& echo, bool loop, std::vector<double>& mix) {
    double delay = Number(echo, "delay", 0);
    // A feedback below 1 makes each repeat quieter than the last, so the echo dies away.
    double feedback = std::clamp(Number(echo, "feedback", 0.3), 0.0, 0.9);
    double wet = std::clamp(Number(echo, "mix", 0.3), 0.0, 1.0);
    size_t d = static_cast<size_t>(delay * kSampleRate);
    if (d == 0 || mix.empty()) return;
    std::vector<double> line(d, 0);
    // The mix is overwritten as it is read, and the second pass of a loop needs the original
    // signal again.
    std::vector<double> dry = mix;
    size_t passes = loop ? 2 : 1;
    for (size_t pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < mix.size(); ++i) {
            // The index runs on across passes, so the delay line carries the loop's end into its
            // start. With 10 samples and a delay of 4, sample 0 of the second pass reads slot 2,
            // last written by sample 6, four samples earlier.
            double& slot = line[(pass * mix.size() + i) % d];
            double echoed = slot;
            slot = dry[i] + echoed * feedback;
            mix[i] = dry[i] + echoed * wet;
        }
    }
}

}  // namespace

// `samples` is written only after the checks have passed, so a failed render leaves it as it was.
bool Render(const nlohmann::json& recipe, std::vector<int16_t>& samples, std::string& error) {
    if (!recipe.is_object() || !recipe.contains("tracks") || !recipe["tracks"].is_array() ||
        recipe["tracks"].empty()) {
        error = "a sound needs tracks";
        return false;
    }
    double bpm = Number(recipe, "bpm", 120);
    if (bpm <= 0) {
        error = "bpm must be positive";
        return false;
    }
    double secondsPerBeat = 60 / bpm;
    double transpose = Number(recipe, "transpose", 0);
    bool loop = Flag(recipe, "loop", false);
    // At 120 bpm a beat lasts half a second, so 16 beats make an 8 second loop. The notes do not
    // set this length.
    double loopSeconds = Number(recipe, "beats", 0) * secondsPerBeat;
    if (loop && (loopSeconds <= 0 || loopSeconds > kMaxLoopSeconds)) {
        error = "a loop needs a length of up to 120 seconds in beats";
        return false;
    }

    std::vector<double> mix;
    Noise noise;
    for (const nlohmann::json& j : recipe["tracks"]) {
        Track tr;
        if (!ParseTrack(j, transpose, tr, error)) return false;
        for (const Note& note : tr.notes) {
            // The release counts towards the limit; an echo's tail, added later, does not.
            double end = (note.start + note.length) * secondsPerBeat + tr.release;
            if (!loop && end > kMaxEffectSeconds) {
                error = "an effect may last up to 10 seconds";
                return false;
            }
            RenderNote(tr, note, secondsPerBeat, noise, mix);
        }
    }
    if (loop) {
        size_t length = static_cast<size_t>(loopSeconds * kSampleRate);
        // Tails that ring past the loop's end are added to its beginning, so the seam sounds
        // continuous. In a loop of 100 samples, sample 130 is added to sample 30. Shorter mixes
        // are padded with silence by the resize.
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
        mix.resize(length, 0);
    }
    if (recipe.contains("echo")) {
        const nlohmann::json& echo = recipe["echo"];
        // Gives an effect room for four delays of fading repeats. A loop keeps its length, as Echo
        // carries its tail round.
        if (!loop) mix.resize(mix.size() + size_t(4 * Number(echo, "delay", 0) * kSampleRate), 0);
        Echo(echo, loop, mix);
    }

    double peak = 0;
    for (double x : mix) peak = std::max(peak, std::abs(x));
    // Also guards the division by `peak` below.
    if (peak < 1e-6) {
        error = "the sound is silent";
        return false;
    }
    // Volume sets the level of the loudest sample, whatever the number of tracks: a peak of 2 with
    // volume 0.8 gives a gain of 0.4.
    double gain = std::clamp(Number(recipe, "volume", 0.8), 0.05, 1.0) / peak;
    samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double x = mix[i] * gain;
        // Loops are not faded, because a dip at the seam would be heard on every round.
        if (!loop) {
            // A few milliseconds of fade at each end keep an effect from clicking.
            double edge = std::min(i, mix.size() - 1 - i) / (0.004 * kSampleRate);
            x *= std::min(1.0, edge);
        }
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    }
    return true;
}

std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    std::string out;
    auto put = [&](uint32_t value, int bytes) {
        // Writes the lowest byte first, as WAV requires on any machine; the value 16 in four bytes
        // becomes 16, 0, 0, 0.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The size that follows "RIFF" leaves out the first 8 bytes of the 44 byte header: 4 for
    // "WAVE", 24 for the format block and 8 for the data heading make 36.
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);  // format block size
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(static_cast<uint32_t>(sampleRate), 4);
    put(static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    put(2, 2);                                      // bytes per frame
    put(16, 2);                                     // bits per sample
    out += "data";
    put(dataBytes, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace synth

SoundBank::SoundBank(nlohmann::json recipes) {
    if (recipes.is_object()) {
        recipes_ = std::move(recipes);
    } else {
        log::Error("sound recipes are not a JSON object");
    }
}

SoundBank SoundBank::FromAssets(const AssetCatalog& assets, const std::string& address) {
    auto text = assets.LoadText(address);
    if (!text) {
        log::Error(Cat("sound recipes '", address, "' not found"));
        return SoundBank();
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is tested next.
    nlohmann::json recipes = nlohmann::json::parse(*text, nullptr, false);
    if (recipes.is_discarded()) {
        log::Error(Cat("sound recipes '", address, "' are not valid JSON"));
        return SoundBank();
    }
    return SoundBank(std::move(recipes));
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (auto& [name, recipe] : recipes_.items()) names.push_back(name);
    return names;
}

bool SoundBank::Resolve(const std::string& clip, nlohmann::json& recipe, std::string& error) const {
    return Resolve(clip, recipe, error, 0);
}

// Resolves the recipe named by "like" first, then lays this clip's own members over it. Members
// are replaced whole, so a clip with its own "tracks" keeps none of the other's. On failure
// `error` names the cause.
bool SoundBank::Resolve(const std::string& clip, nlohmann::json& recipe, std::string& error,
                        int depth) const {
    constexpr int kMaxLikeDepth = 8;
    auto it = recipes_.find(clip);
    if (it == recipes_.end()) {
        error = "no recipe '" + clip + "'";
        return false;
    }
    if (!it->is_object()) {
        error = "the recipe of '" + clip + "' is not an object";
        return false;
    }
    const nlohmann::json& own = *it;
    if (!own.contains("like")) {
        recipe = own;
        return true;
    }
    // The limit allows eight links in a row and also ends recipes that refer to each other in a
    // circle.
    if (depth >= kMaxLikeDepth || !own["like"].is_string()) {
        error = "'" + clip + "' is like a recipe that cannot be followed";
        return false;
    }
    if (!Resolve(own["like"].get<std::string>(), recipe, error, depth + 1)) return false;
    // Read before the loop, which may overwrite it. Transpositions add up along the chain: 2 in
    // the base and -5 here give -3.
    double transpose = Number(recipe, "transpose", 0);
    for (auto& [key, value] : own.items()) {
        if (key != "like") recipe[key] = value;
    }
    recipe["transpose"] = transpose + Number(own, "transpose", 0);
    return true;
}

const std::string* SoundBank::Wav(const std::string& clip) {
    if (auto it = wavs_.find(clip); it != wavs_.end()) return &it->second;
    // Failures are remembered, so a clip that cannot be made is tried, and warned about, only
    // once.
    if (failed_.count(clip)) return nullptr;
    nlohmann::json recipe;
    std::vector<int16_t> samples;
    std::string error;
    if (!Resolve(clip, recipe, error) || !synth::Render(recipe, samples, error)) {
        log::Warning(Cat("sound '", clip, "' cannot be made: ", error));
        failed_.insert(clip);
        return nullptr;
    }
    // The pointer refers to the string cached in wavs_, which the bank owns.
    return &wavs_.emplace(clip, synth::EncodeWav(samples)).first->second;
}

}  // namespace engine
