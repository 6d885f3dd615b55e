/*
 * Tests sound at three levels: the player's rules for music, effects and volumes, the synthesis of
 * clips from JSON recipes, and the choice of an output device. The player tests replace the device
 * with a recorder that lists the calls it receives, and let simulated time run to follow fades.
 * The synthesis tests render clips to WAV bytes, parse them back and measure length, loudness and
 * rough pitch, so they check what can be heard and not exact samples. The device tests steer SDL
 * through an environment variable that must be set before the back end opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "TestWorld.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/SdlAudio.h"
#include "engine/SoundSynth.h"
#include "engine/Time.h"

using engine::AudioChannel;
using engine::AudioFade;
using engine::AudioRecorder;
using engine::Ease;
using testing::ElementsAre;
using testing_support::LogCapture;
using testing_support::TestWorld;
using Kind = engine::AudioRecorder::Call::Kind;

namespace {

struct AudioFixture : testing::Test {
    TestWorld w;
    // Borrowed from the player, which owns its back end. After SetBackend a test must use a
    // pointer to the new back end instead of this one.
    AudioRecorder* recorder = nullptr;

    void SetUp() override {
        w.OpenEmptyScene();
        // The application records until the host gives it a sound device.
        recorder = dynamic_cast<AudioRecorder*>(&audio().backend());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // recorder without checking it again.
        ASSERT_NE(recorder, nullptr);
    }
    engine::AudioPlayer& audio() { return engine::Sound(); }
    int Count(Kind kind) const {
        int n = 0;
        for (auto& c : recorder->calls()) n += c.kind == kind;
        return n;
    }
};

}  // namespace

TEST_F(AudioFixture, MusicThatPlaysIsNotRestartedAndAnotherClipReplacesIt) {
    audio().PlayMusic("music_main", true);
    w.RunFor(1);
    audio().PlayMusic("music_main", true);
    // The second request names the clip that is already playing, so it adds no call to the back
    // end.
    EXPECT_EQ(Count(Kind::PlayMusic), 1);
    audio().PlayMusic("music_dice", false);
    EXPECT_EQ(recorder->music(), "music_dice");
    EXPECT_FALSE(recorder->musicLoops());
    audio().StopMusic();
    EXPECT_FALSE(recorder->musicPlaying());
    EXPECT_EQ(audio().musicClip(), "music_dice") << "the clip is kept for asking again";
    audio().PlayMusic("music_dice", false);
    EXPECT_EQ(Count(Kind::PlayMusic), 3) << "stopped music starts again";
}

TEST_F(AudioFixture, FadesRunOnRealTimeAlsoWhileTheGameIsPaused) {
    // With a time scale of 0 game time stands still, so a fade can advance only if it follows real
    // time.
    engine::Time::SetTimeScale(0);
    audio().SetVolume(AudioChannel::Music, 0.5f);
    audio().PlayMusic("music_main", true, {1.0, Ease::InQuad});
    EXPECT_EQ(recorder->musicVolume(), 0) << "it starts silent";
    struct Sample {
        double after;  // seconds since the last sample
        float volume;
        bool playing;
    };
    // InQuad squares the progress: halfway through, 0.5 * 0.5 = 0.25 of the channel's volume of
    // 0.5, which is 0.125. The last sample lies a second past the end and checks that the volume
    // stays there.
    const Sample fadeIn[] = {{0.5, 0.5f * 0.25f, true}, {0.5, 0.5f, true}, {1, 0.5f, true}};
    for (const Sample& s : fadeIn) {
        w.RunFor(s.after);
        EXPECT_NEAR(recorder->musicVolume(), s.volume, 1e-3);
    }
    audio().StopMusic({1.0, Ease::OutQuad});
    // OutQuad falls quickly and then levels off, leaving (1 - t) squared of the volume. At 0.5
    // seconds that is a quarter, at 0.95 nearly nothing although the music still plays, and at
    // 1.05 the fade is over and the music has stopped.
    const Sample fadeOut[] = {{0.5, 0.5f * 0.25f, true}, {0.45, 0.0f, true}, {0.1, 0, false}};
    for (const Sample& s : fadeOut) {
        w.RunFor(s.after);
        EXPECT_NEAR(recorder->musicVolume(), s.volume, 0.01f);
        EXPECT_EQ(recorder->musicPlaying(), s.playing);
    }
    // The back end is told to stop once, when the fade ends, and not when it is asked for.
    EXPECT_EQ(Count(Kind::StopMusic), 1);
}

TEST_F(AudioFixture, AskingForMusicThatFadesOutFadesItBackIn) {
    audio().PlayMusic("music_main");
    audio().StopMusic({1.0});
    w.RunFor(0.5);
    // The fade-out is half done and the music still plays, so this request must turn the volume
    // round without a second start.
    audio().PlayMusic("music_main", true, {0.5});
    w.RunFor(0.5);
    EXPECT_NEAR(recorder->musicVolume(), 1, 1e-3);
    // This runs well past the moment when the first fade would have ended, so a stop left over
    // from it would show up in the checks below.
    w.RunFor(1);
    EXPECT_TRUE(recorder->musicPlaying());
    EXPECT_EQ(Count(Kind::PlayMusic), 1);
    EXPECT_EQ(Count(Kind::StopMusic), 0);
}

TEST_F(AudioFixture, EffectsOverlapAtTheirChannelsVolume) {
    audio().SetVolume(AudioChannel::Effects, 0.5f);
    audio().PlayEffect("sfx_merge_01");
    audio().PlayEffect("sfx_merge_01");
    audio().PlayEffect("sfx_collect_coins", 0.5f);
    audio().PlayEffect("ui_click", 4);
    // An empty name plays nothing and is not recorded, which leaves four effects.
    audio().PlayEffect("");
    EXPECT_THAT(recorder->effects(),
                ElementsAre("sfx_merge_01", "sfx_merge_01", "sfx_collect_coins", "ui_click"));
    std::vector<float> volumes;
    for (auto& c : recorder->calls()) {
        if (c.kind == Kind::Effect) volumes.push_back(c.volume);
    }
    // The volume given for an effect is multiplied by the channel's 0.5 and then limited to 1: 0.5
    // * 0.5 gives 0.25, while 4 * 0.5 = 2 becomes 1.
    EXPECT_THAT(volumes, ElementsAre(0.5f, 0.5f, 0.25f, 1.0f));
    audio().SetVolume(AudioChannel::Music, 2);
    EXPECT_EQ(audio().volume(AudioChannel::Music), 1) << "volumes stay within 0 and 1";
}

TEST_F(AudioFixture, ANewBackEndPicksUpTheMusicThatPlays) {
    audio().SetVolume(AudioChannel::Music, 0.25f);
    audio().PlayMusic("music_main");
    auto next = std::make_unique<AudioRecorder>();
    // The plain pointer is taken before the move, because `next` is null afterwards.
    AudioRecorder* fresh = next.get();
    audio().SetBackend(std::move(next));
    EXPECT_EQ(fresh->music(), "music_main");
    EXPECT_TRUE(fresh->musicPlaying());
    EXPECT_EQ(fresh->musicVolume(), 0.25f);
}

namespace {

// The fields of a PCM WAV file that matter here.
struct WavInfo {
    bool valid = false;
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Reads a little-endian number of up to four bytes, starting with the highest. The bytes 44 AC 00
// 00 give 0xAC44, which is 44100. The cast to uint8_t keeps bytes above 127 from being extended
// with their sign. The caller must make sure that the bytes exist.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

WavInfo ReadWav(const std::string& b) {
    WavInfo info;
    // The size test comes first so that the reads after it stay inside the string. compare returns
    // 0 for a match, so a non-zero result rejects the file. The length at offset 4 leaves out the
    // first 8 bytes, format 1 is plain PCM, and the length at 40 must cover exactly what follows
    // the 44-byte header.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 8, "WAVEfmt ") ||
        b.compare(36, 4, "data") || Le(b, 4, 4) != b.size() - 8 || Le(b, 20, 2) != 1 ||
        Le(b, 40, 4) != b.size() - 44) {
        return info;
    }
    info.valid = true;
    info.channels = static_cast<int>(Le(b, 22, 2));
    info.rate = static_cast<int>(Le(b, 24, 4));
    info.bits = static_cast<int>(Le(b, 34, 2));
    // Two bytes make a sample. The values are copied with memcpy because the character data need
    // not be aligned for int16_t.
    info.samples.resize((b.size() - 44) / 2);
    std::memcpy(info.samples.data(), b.data() + 44, info.samples.size() * 2);
    return info;
}

// Counts a sample as a moment in time, which holds for clips with one channel, and needs a WavInfo
// that was read as valid.
double Seconds(const WavInfo& w) {
    return double(w.samples.size()) / w.rate;
}

// Loudness as a share of full scale: a constant sample of 16384 gives 0.5. The vector must not be
// empty.
double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t x : s) sum += double(x) * x;
    return std::sqrt(sum / double(s.size())) / 32768;
}

// Zero crossings per second over the first `seconds`: a rough pitch.
double Crossings(const WavInfo& w, double seconds) {
    size_t n = std::min(w.samples.size(), size_t(seconds * w.rate));
    int count = 0;
    // A plain tone changes sign twice in each cycle, so 440 Hz gives about 880. The tests compare
    // these values with each other and do not read them as frequencies.
    for (size_t i = 1; i < n; ++i) count += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    return count / seconds;
}

engine::SoundBank GameSounds() {
    return engine::SoundBank::FromAssets(engine::AssetCatalog(TARNVALE_ASSETS_DIR));
}

}  // namespace

TEST(SoundBank, EveryClipTheGameAsksForIsAShortAudibleWav) {
    const std::vector<std::string> effects = {
        "sfx_merge_01",
        "sfx_merge_02",
        "sfx_merge_03",
        "sfx_merge_04",
        "sfx_merge_05",
        "sfx_merge_06",
        "sfx_merge_07",
        "sfx_merge_08",
        "sfx_spawn_manual",
        "sfx_spawn_auto",
        "sfx_cant_spawn",
        "sfx_bubble_spawn",
        "sfx_bubble_break",
        "sfx_bubble_get",
        "sfx_cowebbed_break",
        "sfx_oven_complete",
        "sfx_activate_timeskip",
        "sfx_collect_coins",
        "sfx_collect_gems",
        "sfx_collect_energy",
        "sfx_collect_experience",
        "sfx_lv_up_available",
        "sfx_lv_up",
        "sfx_firework",
        "dice_coin",
        "ui_click",
    };
    engine::SoundBank bank = GameSounds();
    for (const std::string& name : effects) {
        const std::string* bytes = bank.Wav(name);
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(bytes, nullptr) << name;
        WavInfo wav = ReadWav(*bytes);
        ASSERT_TRUE(wav.valid) << name;
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_GE(Seconds(wav), 0.05) << name;
        EXPECT_LE(Seconds(wav), 2.5) << name;
        EXPECT_GT(Rms(wav.samples), 0.03) << name << " is too quiet";
    }
}

TEST(SoundBank, EveryRecipeInTheAssetsMakesASound) {
    // Capturing starts before the bank is loaded, so warnings from reading the recipes count as
    // well as those from rendering them.
    LogCapture log;
    engine::SoundBank bank = GameSounds();
    std::vector<std::string> names = bank.Names();
    EXPECT_GE(names.size(), 27u);
    for (const std::string& name : names) EXPECT_NE(bank.Wav(name), nullptr) << name;
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0);
}

TEST(SoundBank, TheTunesAreLongSeamlessLoops) {
    engine::SoundBank bank = GameSounds();
    for (const char* name : {"music_main", "music_dice"}) {
        const std::string* bytes = bank.Wav(name);
        ASSERT_NE(bytes, nullptr) << name;
        WavInfo wav = ReadWav(*bytes);
        ASSERT_TRUE(wav.valid) << name;
        EXPECT_GE(Seconds(wav), 10) << name;
        EXPECT_LE(Seconds(wav), 40) << name;
        EXPECT_GT(Rms(wav.samples), 0.05) << name;
        // No click where the loop joins: the last and first samples are close.
        int jump = std::abs(int(wav.samples.back()) - int(wav.samples.front()));
        // 3000 is about a tenth of the largest sample value, 32768.
        EXPECT_LT(jump, 3000) << name;
    }
}

TEST(SoundBank, MergeSoundsRiseInPitchWithTheLevel) {
    engine::SoundBank bank = GameSounds();
    double previous = 0;
    for (int level = 1; level <= 8; ++level) {
        std::string name = "sfx_merge_0" + std::to_string(level);
        double pitch = Crossings(ReadWav(*bank.Wav(name)), 0.06);
        // A semitone raises the pitch by about 6 percent, so a rise of more than 5 percent asks
        // for nearly that much per level. The first level has only to be above zero.
        EXPECT_GT(pitch, previous * 1.05) << name;
        previous = pitch;
    }
}

TEST(SoundSynth, RefusesBrokenOrSilentRecipes) {
    struct Case {
        const char* name;
        const char* recipe;
        const char* error;
    };
    // The time limit follows from the tempo: at 6 beats per minute a beat lasts 10 seconds, so
    // "C5*2" would need 20.
    const Case cases[] = {
        {"no tracks", R"({"tracks": []})", "needs tracks"},
        {"bad note", R"({"tracks": [{"notes": "C5 H5"}]})", "bad note 'H5'"},
        {"bad length", R"({"tracks": [{"notes": "C5*0"}]})", "bad length"},
        {"unknown wave", R"({"tracks": [{"wave": "organ", "notes": "C5"}]})", "unknown wave"},
        {"only rests", R"({"tracks": [{"notes": ". . ."}]})", "silent"},
        {"too long", R"({"bpm": 6, "tracks": [{"notes": "C5*2"}]})", "up to 10 seconds"},
        {"loop without length", R"({"loop": true, "tracks": [{"notes": "C5"}]})", "a loop needs"},
        {"wrong types", R"({"bpm": "fast", "tracks": [{"wave": 3, "notes": "C5"}]})", ""},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> samples;
        std::string error;
        bool ok = engine::synth::Render(nlohmann::json::parse(c.recipe), samples, error);
        if (*c.error) {
            EXPECT_FALSE(ok) << c.name;
            // The expected text has only to appear somewhere in the message, so wording can be
            // added around it.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        } else {
            EXPECT_TRUE(ok) << c.name << ": values of the wrong type fall back";
        }
    }
}

TEST(SoundSynth, AClipLikeAnotherTakesItsSettingsAndAddsItsTransposition) {
    LogCapture log;
    // "up" inherits from "base", "ring" and "round" refer to each other in a circle, and "lost"
    // refers to a clip that does not exist.
    engine::SoundBank bank(nlohmann::json::parse(R"({
        "base": {"bpm": 300, "transpose": 2, "tracks": [{"notes": "A4*2"}]},
        "up": {"like": "base", "transpose": 12},
        "ring": {"like": "round"}, "round": {"like": "ring"},
        "lost": {"like": "nowhere"}
    })"));
    nlohmann::json up;
    std::string error;
    ASSERT_TRUE(bank.Resolve("up", up, error)) << error;
    EXPECT_EQ(up["bpm"], 300);
    // A clip's own transposition is added to the inherited one, 2 + 12, while the tempo is taken
    // over unchanged.
    EXPECT_EQ(up["transpose"], 14);
    // At 300 beats per minute a beat lasts 0.2 seconds, so the two-beat note fills the whole 0.3
    // seconds that are measured.
    double base = Crossings(ReadWav(*bank.Wav("base")), 0.3);
    EXPECT_NEAR(Crossings(ReadWav(*bank.Wav("up")), 0.3) / base, 2, 0.05) << "an octave up";
    EXPECT_EQ(bank.Wav("ring"), nullptr);
    // Asked again on purpose: the failure is remembered, so the count below stays at one warning
    // each for "ring", "lost" and "missing".
    EXPECT_EQ(bank.Wav("ring"), nullptr);
    EXPECT_EQ(bank.Wav("lost"), nullptr);
    EXPECT_EQ(bank.Wav("missing"), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 3) << "each broken clip is reported once";
}

TEST(SoundSynth, WhatRingsPastALoopsEndSoundsAtItsStart) {
    std::vector<int16_t> samples;
    std::string error;
    // At 60 beats per minute the loop lasts 2 seconds: a rest in the first and C5 in the second.
    // The release of 0.5 seconds would run to 2.5, so it is mixed into the first half second
    // instead.
    auto recipe = nlohmann::json::parse(
        R"({"loop": true, "bpm": 60, "beats": 2,
            "tracks": [{"notes": ". C5", "sustain": 1, "release": 0.5}]})");
    ASSERT_TRUE(engine::synth::Render(recipe, samples, error)) << error;
    // The length stays at exactly two seconds, so the release does not make the loop longer.
    ASSERT_EQ(samples.size(), 2u * 44100);
    auto rms = [&](double from, double to) {
        return Rms({samples.begin() + size_t(from * 44100), samples.begin() + size_t(to * 44100)});
    };
    EXPECT_GT(rms(0, 0.1), 0.05) << "the release wrapped round";
    EXPECT_LT(rms(0.6, 1.0), 0.001) << "the rest is silent";
    EXPECT_GT(rms(1.0, 2.0), 0.2);
}

namespace {

// Points SDL at an audio driver for one test.
struct AudioDriver {
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // The destructor also runs when a failed ASSERT leaves the test early, so the driver does not
    // carry over into the next test.
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

}  // namespace

TEST(SdlAudio, PlaysThroughSdlMixerWhenADeviceOpens) {
    AudioDriver driver("dummy");  // SDL's device that plays into nothing
    std::string error;
    auto sdl = engine::SdlMixerBackend::Open(GameSounds(), error);
    ASSERT_NE(sdl, nullptr) << error;
    // Capturing starts after the device has opened, so the count covers playback alone.
    LogCapture log;
    sdl->PlayMusic("music_main", true);
    sdl->SetMusicVolume(0.5f);
    // Twenty effects start with no time between them, and the back end must take them without a
    // warning.
    for (int i = 0; i < 20; ++i) sdl->PlayEffect(i % 2 ? "sfx_merge_01" : "ui_click", 1);
    sdl->PlayEffect("no_such_clip", 1);
    sdl->PlayEffect("no_such_clip", 1);
    sdl->StopMusic();
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1) << "an unknown clip is reported once";
}

TEST(SdlAudio, TheGameFallsBackToTheRecorderWithoutADevice) {
    struct Case {
        bool headless;
        const char* driver;
        bool recorder;
        int warnings;
    };
    // Headless mode does not try a device, so it does not warn. Only a device that was wanted and
    // could not be opened is reported.
    const Case cases[] = {
        {true, "dummy", true, 0},
        {false, "dummy", false, 0},
        {false, "no_such_driver", true, 1},
    };
    engine::AssetCatalog assets(TARNVALE_ASSETS_DIR);
    for (const Case& c : cases) {
        AudioDriver driver(c.driver);
        LogCapture log;
        auto backend = engine::OpenAudioBackend(c.headless, assets);
        EXPECT_EQ(dynamic_cast<AudioRecorder*>(backend.get()) != nullptr, c.recorder) << c.driver;
        EXPECT_EQ(log.Count(engine::log::Level::Warning), c.warnings) << c.driver;
    }
}
