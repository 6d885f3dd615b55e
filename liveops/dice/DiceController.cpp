/*
 * Plays a throw as flat pictures: Roll records the call and starts the Tumble routine, which
 * slides, spins and shrinks the dice into place while their faces flicker. The result is passed
 * in, so the random faces drawn on the way are for show and don't affect it. Once the second is
 * over the real faces are set and the caller is told.
 */
#include "liveops/dice/DiceController.h"

#include <cmath>

#include "core/AudioController.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "liveops/dice/DiceArt.h"

namespace {

constexpr double kFaceChangeSeconds = 0.07;

void ShowFace(engine::Image& die, EEvent1001Dice type, int face) {
    die.sprite = engine::SpriteAtlases::Find(dice_art::kAtlas, dice_art::Die(type, face));
}

}  // namespace

void DiceController::Roll(EEvent1001Dice type, const std::vector<int>& faces, float force,
                          std::function<void()> onLanded) {
    ServiceCalls::Record("DiceController::Roll",
                         {{"type", static_cast<int>(type)}, {"faces", faces}, {"force", force}});
    StartRoutine(Tumble(type, faces, force, std::move(onLanded)));
}

// The faces are taken by value because the routine goes on after the caller's vector may be gone.
engine::Routine DiceController::Tumble(EEvent1001Dice type, std::vector<int> faces, float force,
                                       std::function<void()> onLanded) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("dice_roll");
    for (size_t i = 0; i < dice.size(); ++i) {
        engine::GameObject& die = dice[i]->gameObject();
        die.SetActive(i < faces.size());
        engine::Transform& t = die.transform();
        // A single die rests at the tray's centre. For two, restPositions needs an entry for each
        // die. With force 10, die 0 starts 120 left of its rest and 220 below it, die 1 120 to the
        // right.
        const engine::Vec2 rest = faces.size() == 1 ? engine::Vec2{} : restPositions[i];
        engine::Tweens().KillTarget(&die);
        // In from the lower edge of the felt, harder throws from further.
        t.localPosition = rest + engine::Vec2{-120.0f + 240.0f * i, -force * 22};
        t.localScale = {1.25f, 1.25f};
        engine::Tweens().MoveLocal(t, rest, kRollSeconds).SetEase(engine::Ease::OutBack);
        engine::Tweens().Scale(t, 1.0f, kRollSeconds).SetEase(engine::Ease::OutBounce);
        engine::Tweens()
            .RotateLocal(t, (i % 2 ? -1.0f : 1.0f) * (360 + force * 40), kRollSeconds)
            .SetEase(engine::Ease::OutCubic);
    }
    const double end = engine::Time::time() + kRollSeconds;
    // Faces change only while a whole interval is left, so the last random face is followed by a
    // shorter wait up to the landing.
    while (engine::Time::time() + kFaceChangeSeconds < end) {
        for (size_t i = 0; i < faces.size() && i < dice.size(); ++i) {
            ShowFace(*dice[i], type, tumble_.Range(1, 7));
        }
        co_await engine::WaitForSeconds(kFaceChangeSeconds);
    }
    co_await engine::WaitUntil([end] { return engine::Time::time() >= end; });
    for (size_t i = 0; i < faces.size() && i < dice.size(); ++i) {
        ShowFace(*dice[i], type, faces[i]);
        engine::Transform& t = dice[i]->gameObject().transform();
        // A throw of force 10 turns the die by 360 + 400 = 760 degrees, which would leave it
        // tilted by 40; the reset sets it straight.
        t.localRotation = 0;
        engine::Tweens().PunchScale(t, {0.2f, 0.2f}, 0.3);
    }
    if (onLanded) onLanded();
}
