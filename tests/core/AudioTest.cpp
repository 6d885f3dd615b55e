/*
 * Runs the audio component against a recording backend, so the tests read back which clips were
 * started, how loud the music is and whether it is playing. The fixture stores the two switches
 * and the volume, creates the component, fills in its clips and only then runs a frame. From there
 * the tests flip switches, tap buttons, show popups and let time pass, then compare the recorded
 * calls. Music switches take effect through a fade, so those checks depend on how long the world
 * has run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/AudioController.h"
#include "core/AutoPlaySound.h"
#include "core/ButtonClickAudio.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

using engine::AudioRecorder;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;

namespace {

// The audio component of a first scene, its switches stored beforehand
// (absent when -1).
struct AudioFixture {
    // The switches go into the stored preferences before the component exists, so that it comes up
    // with them. A value of -1 leaves the key absent, which is a different case from a stored 0.
    explicit AudioFixture(int musicPref = -1, int sfxPref = -1) {
        w.OpenEmptyScene();
        if (musicPref >= 0) engine::Prefs().SetInt("music_audio", musicPref);
        if (sfxPref >= 0) engine::Prefs().SetInt("sfx_audio", sfxPref);
        // Half volume rather than full, so a fade that ends at the wrong level shows up in the
        // later comparisons with 0.5.
        engine::Sound().SetVolume(engine::AudioChannel::Music, 0.5f);
        audio = GameObject::Create("Audio")->AddComponent<AudioController>();
        audio->acBG = "music_main";
        audio->musicSource.clip = "music_main";
        // The merge clip is listed twice on purpose: a request by name is expected to play each
        // matching entry.
        audio->soundGameplays = {"sfx_merge_01", "sfx_lv_up", "sfx_merge_01"};
        audio->soundEvent1001s = {"dice_coin"};
        w.Frame();
    }
    // The cast holds only while the test world's sound backend is the recorder.
    AudioRecorder& recorder() { return static_cast<AudioRecorder&>(engine::Sound().backend()); }

    TestWorld w;
    AudioController* audio = nullptr;
};

// Uses the fixture's defaults, so these tests start with no stored switches. Tests that need
// stored values build an AudioFixture of their own instead.
struct AudioTest : testing::Test, AudioFixture {};

}  // namespace

TEST(AudioSwitchesTest, WithNothingStoredMusicAndEffectsAreOn) {
    AudioFixture game;
    EXPECT_TRUE(game.audio->Music());
    EXPECT_TRUE(game.audio->SFX());
    EXPECT_FALSE(game.audio->isMusicMute);
    EXPECT_FALSE(game.audio->isSfxMute);
    EXPECT_TRUE(game.recorder().musicPlaying());
    EXPECT_EQ(game.recorder().music(), "music_main");
}

TEST(AudioSwitchesTest, EachSwitchSilencesOnlyItsOwnSounds) {
    struct Case {
        int music;
        int sfx;
    };
    // All four combinations are run, each with a new world, so a switch that also silenced the
    // other kind of sound would fail in one of the mixed cases.
    for (const Case& c : {Case{1, 1}, Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", effects " << c.sfx);
        AudioFixture game(c.music, c.sfx);
        AudioController& audio = *game.audio;

        GameObject* canvas = engine::CreateCanvas("Canvas");
        GameObject* button = engine::CreateUiObject("Button", canvas, {0.5f, 0.5f}, {}, {300, 120});
        engine::AddImage(button, engine::art::kUiAtlas, "button_green");
        button->AddComponent<ButtonClickAudio>()->btnClickAudio = "ui_click";
        // Created inactive, so that its sound belongs to the later SetActive and not to the
        // creation.
        GameObject* popup = GameObject::Create("Popup", nullptr, false);
        popup->AddComponent<AutoPlaySound>()->Audio = "sfx_lv_up_available";
        game.w.Frame();

        audio.PlaySfx("sfx_collect_coins");
        audio.PlaySoundGamePlay("sfx_merge_01");  // listed twice: plays twice
        audio.PlaySoundGamePlay("sfx_unknown");   // listed nowhere: plays nothing
        audio.PlaySoundEvent1001("dice_coin");
        // The button is anchored at the middle of the canvas, and the tap is aimed at it there.
        game.w.Tap({540, 960});
        popup->SetActive(true);
        game.w.Frame();

        std::vector<std::string> effects = game.recorder().effects();
        // Six sounds come from five sources: one direct effect, the merge clip twice, the event
        // clip, the button click and the popup. The unknown name adds none, and the order is the
        // order of the requests above.
        if (c.sfx) {
            EXPECT_THAT(effects, ElementsAre("sfx_collect_coins", "sfx_merge_01", "sfx_merge_01",
                                             "dice_coin", "ui_click", "sfx_lv_up_available"));
            // The fixture set 0.5 on the music channel only; with effects on, their channel is
            // expected to stand at the same level.
            EXPECT_FLOAT_EQ(engine::Sound().volume(engine::AudioChannel::Effects), 0.5f);
        } else {
            EXPECT_THAT(effects, IsEmpty());
        }
        EXPECT_EQ(game.recorder().musicPlaying(), c.music == 1);
    }
}

TEST_F(AudioTest, PlayingTheClipTheMusicHoldsDoesNotRestartIt) {
    // The count of all backend calls is compared, not just the clip name, because a restart of the
    // same clip would leave the name unchanged.
    size_t starts = recorder().calls().size();
    audio->PlayMusic("music_main", true);
    EXPECT_EQ(recorder().calls().size(), starts);

    audio->PlayMusic("music_dice", true);
    EXPECT_EQ(recorder().music(), "music_dice");
    EXPECT_FLOAT_EQ(engine::Sound().volume(engine::AudioChannel::Music), 0.5f);

    // Muted, a new clip is only put in place; asking for it again changes nothing.
    audio->SetMusic(false);
    // A little longer than the one-second fade, so the music has really stopped before the next
    // clip is asked for.
    w.RunFor(1.1);
    EXPECT_FALSE(recorder().musicPlaying());
    // The music last held "music_dice", so the first call swaps the clip and the second finds it
    // already in place. Neither may start playback while the switch is off.
    audio->PlayMusic(audio->acBG, true);
    audio->PlayMusic(audio->acBG, true);
    EXPECT_FALSE(recorder().musicPlaying());
    EXPECT_EQ(audio->musicSource.clip, "music_main");
    // Switching on starts the clip that was put in place while muted, not the one that was playing
    // before.
    audio->SetMusic(true);
    EXPECT_TRUE(recorder().musicPlaying());
    EXPECT_EQ(recorder().music(), "music_main");
}

TEST_F(AudioTest, MusicSwitchesFadeOverASecondOfRealTimeAndAreStored) {
    engine::Time::SetTimeScale(0);  // the fades go on while the game stands still
    audio->SetMusic(false);
    // The stored value and the mute flag change at once; only the sound itself takes the second to
    // follow.
    EXPECT_EQ(engine::Prefs().GetInt("music_audio"), 0);
    EXPECT_TRUE(audio->isMusicMute);
    // Halfway through the fade the music still plays, at a volume strictly between 0 and the
    // starting 0.5.
    w.RunFor(0.5);
    EXPECT_TRUE(recorder().musicPlaying());
    EXPECT_GT(recorder().musicVolume(), 0.0f);
    EXPECT_LT(recorder().musicVolume(), 0.5f);
    // 0.5 and 0.6 make 1.1 seconds, just past the end of the fade.
    w.RunFor(0.6);
    EXPECT_FALSE(recorder().musicPlaying());

    audio->SetMusic(true);
    EXPECT_EQ(engine::Prefs().GetInt("music_audio"), 1);
    // Fading in, the music starts at once and rises, while fading out it stops only at the end.
    EXPECT_TRUE(recorder().musicPlaying());
    w.RunFor(0.5);
    EXPECT_LT(recorder().musicVolume(), 0.5f);
    w.RunFor(0.6);
    EXPECT_FLOAT_EQ(recorder().musicVolume(), audio->originVol);

    audio->SetSFX(false);
    EXPECT_EQ(engine::Prefs().GetInt("sfx_audio"), 0);
    EXPECT_TRUE(audio->isSfxMute);
    // Switching effects off must leave the music alone.
    EXPECT_TRUE(recorder().musicPlaying());
}

TEST_F(AudioTest, AButtonShrinksWhilePressedUnlessToldNotToAndClicksEitherWay) {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    for (bool isNotScale : {false, true}) {
        SCOPED_TRACE(isNotScale ? "without press feedback" : "with press feedback");
        // The recorder is shared by both rounds, so it is emptied to let each one expect exactly
        // one click.
        recorder().Clear();
        GameObject* button = engine::CreateUiObject("Button", canvas, {0.5f, 0.5f}, {}, {300, 120});
        engine::AddImage(button, engine::art::kUiAtlas, "button_green");
        // A resting scale other than 1 shows whether the release restores the button's own scale
        // instead of resetting it to 1.
        button->transform().localScale = {1.2f, 1.2f};
        auto* click = button->AddComponent<ButtonClickAudio>();
        click->btnClickAudio = "ui_click";
        click->isNotScale = isNotScale;
        w.Frame();

        w.Pointer(engine::PointerEvent::Type::Down, {540, 960});
        w.Frame();
        // With feedback, 1.2 goes down to 1.1 while the pointer is held; without it the scale
        // stays at 1.2. The click sound is expected in both rounds.
        engine::Vec2 pressed = isNotScale ? engine::Vec2{1.2f, 1.2f} : engine::Vec2{1.1f, 1.1f};
        EXPECT_NEAR(button->transform().localScale.x, pressed.x, 1e-5);
        EXPECT_NEAR(button->transform().localScale.y, pressed.y, 1e-5);
        w.Pointer(engine::PointerEvent::Type::Up, {540, 960});
        w.Frame();
        EXPECT_EQ(button->transform().localScale, (engine::Vec2{1.2f, 1.2f}));
        EXPECT_THAT(recorder().effects(), ElementsAre("ui_click"));
        // Both buttons are made at the same place, so the first has to be gone before the second
        // is tapped.
        engine::Object::Destroy(button);
        w.Frame();
    }
}

TEST_F(AudioTest, AnAppearanceSoundPlaysItsDelayAfterEachShowing) {
    GameObject* popup = GameObject::Create("Popup", nullptr, false);
    auto* sound = popup->AddComponent<AutoPlaySound>();
    sound->Audio = "sfx_lv_up_available";
    sound->delayMilisec = 300;
    GameObject* silent = GameObject::Create("Silent", nullptr, false);
    // Stands beside the real popup to show that a component without a clip adds nothing to the
    // count.
    silent->AddComponent<AutoPlaySound>()->delayMilisec = 0;  // no clip set
    recorder().Clear();
    for (int showing = 1; showing <= 2; ++showing) {
        popup->SetActive(true);
        silent->SetActive(true);
        w.RunFor(0.25);
        // The delay is 300 ms, so at 0.25 s only the earlier showings have sounded, and at 0.35 s
        // this one has as well: 0 then 1 in the first round, 1 then 2 in the second.
        EXPECT_EQ(recorder().effects().size(), static_cast<size_t>(showing - 1));
        w.RunFor(0.1);
        EXPECT_EQ(recorder().effects().size(), static_cast<size_t>(showing));
        popup->SetActive(false);
        silent->SetActive(false);
    }
}
