/*
 * Makes a physical throw end on faces chosen beforehand. Roll starts ThrowRoutine, which brings
 * the dice home, lets CalculateTrajectory record the whole throw within one frame and then
 * corrects each model's rotation inside its body. FixedUpdate plays the recording back, and Update
 * lands the dice after a short delay or when the watchdog time has passed. The pending callbacks
 * onComplete_ and hideDone_ are shared by these paths, and each is cleared before it is called so
 * that it can't run twice.
 */
#include "liveops/dice/DiceRoller.h"

#include <algorithm>
#include <cmath>

#include "core/AudioController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "liveops/dice/DiceFaces.h"
#include "liveops/dice/Event1001Controller.h"

namespace {

constexpr double kShrinkSeconds = 0.25;
// Slightly longer than the shrink, so the models have vanished before they are put back at full
// size.
constexpr double kHideWaitSeconds = 0.26;
constexpr double kOriginWaitSeconds = 0.5;
constexpr double kRollSoundDelay = 0.45;

// One NaN or infinity makes the sum non-finite, and opposite infinities add up to NaN, so a single
// test covers the components.
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x + v.y + v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x + q.y + q.z + q.w);
}

float Sign(bool plus) {
    return plus ? 1.0f : -1.0f;
}

bool MissingBox(const std::optional<ColliderBox>& box) {
    if (box) return false;
    engine::log::Error("BoxCollider component is missing.");
    return true;
}

}  // namespace

namespace dice_points {

// Each axis moves the point one unit to either side of the centre; the box's size changes only the
// odds of the side. With s.y = 2, draws of 0.8 and 0.5 give 0.4 and so +1, while 0.8 and 0.9 give
// 0.72 and so -1.
glm::vec3 OneDie(const std::optional<ColliderBox>& box, DiceRandom& random) {
    if (MissingBox(box)) return glm::vec3(0);
    const glm::vec3 s = box->size;
    const float ox = Sign(random.Value() < 0.5f);
    const float oy = Sign(random.Range(0.25f * s.y, 0.5f * s.y) * random.Value() < 0.5f);
    const float oz = Sign(random.Range(0.25f * s.z, 0.5f * s.z) * random.Value() < 0.5f);
    return box->center + glm::vec3(ox, oy, oz);
}

glm::vec3 TwoDice(const std::optional<ColliderBox>& box, DiceRandom& random) {
    if (MissingBox(box)) return glm::vec3(0);
    const glm::vec3 s = box->size;
    const float ox = Sign(random.Range(0.25f * s.x, 0.5f * s.x) * random.Value() < 0.5f);
    // Unlike the other two axes this is a real distance: a box 4 high gives a height from -1 to 1
    // around its centre.
    const float oy = random.Range(-0.25f * s.y, 0.25f * s.y);
    const float oz = Sign(random.Range(0.25f * s.z, 0.5f * s.z) * random.Value() < 0.5f);
    return box->center + glm::vec3(ox, oy, oz);
}

}  // namespace dice_points

// The body's rotation is applied after the model's own, an order that the correction in
// ThrowRoutine relies on.
glm::quat RolledDie::ModelWorldRotation() const {
    return (rb ? rb->rotation() : glm::quat(1, 0, 0, 0)) * modelRotation;
}

float RolledDie::ModelScale() const {
    engine::GameObject* model = tfDice.Get();
    return model ? model->transform().localScale.x : 1;
}

bool RolledDie::ModelShown() const {
    engine::GameObject* model = tfDice.Get();
    return model && model->activeSelf();
}

// Needed before the first throw, since each throw and hide puts the dice back on these places;
// without it they would go to the world's origin.
void DiceRollerBase::CaptureOrigins() {
    for (RolledDie& die : dice) {
        if (die.rb) die.originPos = die.rb->position();
    }
}

void DiceRollerBase::Roll(std::vector<int> faces, float force, std::function<void()> onComplete) {
    for (int& face : faces) {
        if (face < 1 || face > 6) {
            engine::log::Warning(engine::Cat("a dice face out of 1..6 was clamped: ", face));
            face = std::clamp(face, 1, 6);
        }
    }
    // Fits the list to the dice: {4} with two dice becomes {4, 4}, an empty list becomes all ones,
    // and surplus faces are dropped.
    faces.resize(dice.size(), faces.empty() ? 1 : faces.back());
    if (!std::isfinite(force)) {
        engine::log::Warning("a dice throw's force was not finite; the weakest throw is used");
        force = 6.5f;
    }
    // A throw or hide still under way ends before the next throw starts.
    FlushHide();
    Complete();
    onComplete_ = std::move(onComplete);
    watchdogAt_ = -1;
    // The previous landing leaves this timer at or below zero; if it stayed there, Update would
    // land the new throw on its next frame.
    timerDisappear = 9999;
    forceAmount = force;
    // A hidden roller is switched off, so it is switched on before the routine starts. Stopping
    // the older routines keeps an interrupted hide from switching it off again later.
    gameObject().SetActive(true);
    StopAllRoutines();
    StartRoutine(ThrowRoutine(std::move(faces)));
}

engine::Routine DiceRollerBase::ThrowRoutine(std::vector<int> faces) {
    isReplaying = false;
    // Kinematic bodies stay where they are while the models shrink and wait; they become dynamic
    // again just before the recording.
    for (RolledDie& die : dice) die.rb->SetKinematic(true);
    ShrinkModels();
    co_await engine::WaitForSeconds(kShrinkSeconds);
    ReturnToOrigin();
    co_await engine::WaitForSeconds(kOriginWaitSeconds);

    const Event1001Controller* play = Event1001Controller::Instance();
    const int skin = play ? static_cast<int>(play->CurrentDice) - 1 : 0;
    std::vector<glm::vec3> directions;
    for (RolledDie& die : dice) {
        die.skin = skin;
        die.rb->SetKinematic(false);
        // The aim runs from the die to a point in its target box; only its direction matters,
        // since the strength comes from forceAmount.
        directions.push_back(PickPoint(die.throwVector) - die.rb->position());
        if (engine::GameObject* model = die.tfDice.Get()) model->SetActive(false);
    }
    CalculateTrajectory(directions);

    double longest = 0;
    for (size_t i = 0; i < dice.size(); ++i) {
        RolledDie& die = dice[i];
        die.rb->SetPose(die.originPos, glm::quat(1, 0, 0, 0));
        const glm::quat last = die.rotations.empty() ? glm::quat(1, 0, 0, 0) : die.rotations.back();
        // At the last pose the body's rotation cancels the inverse, leaving just FaceRotation. For
        // a chosen 4 that is 90 degrees about z, which brings the +x face up. Setting it before
        // the replay means the model never jumps to another face in flight.
        die.modelRotation = glm::inverse(last) * dice_faces::FaceRotation(faces[i]);
        if (engine::GameObject* model = die.tfDice.Get()) model->SetActive(true);
        longest = std::max(longest, die.positions.size() * static_cast<double>(timeStep));
    }
    // A recording of 100 poses at 0.02 s allows 2 s plus the slack of 2 s. If nothing was recorded
    // the replay doesn't start, and this limit is what completes the throw.
    watchdogAt_ = engine::Time::time() + longest + kWatchdogSlack;
    if (!dice.empty() && !dice[0].positions.empty()) {
        replayIndex = 0;
        isReplaying = true;
        playbackStartTime = engine::Time::time();
    }
    co_await engine::WaitForSeconds(kRollSoundDelay);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(acRoll);
}

void DiceRollerBase::CalculateTrajectory(const std::vector<glm::vec3>& directions) {
    // Only the explicit steps below may move the world, or the recording would miss part of the
    // motion.
    world->autoSimulation = false;
    for (size_t i = 0; i < dice.size(); ++i) {
        RolledDie& die = dice[i];
        die.positions.clear();
        die.rotations.clear();
        die.rb->SetVelocities(glm::vec3(0), glm::vec3(0));
        die.rb->SetPose(die.rb->position(), die.rb->rotation());
        std::optional<ColliderBox> own = die.boxCollider;
        // The copy gets the die's current centre, and the stored box keeps only its size. Pushing
        // at a point away from the centre lets the throw add spin.
        if (own) own->center = die.rb->position();
        const glm::vec3 point = PickPoint(own);
        // Normalizing a vector of no length would divide by zero and fill the bodies with NaN, so
        // such a die gets no push.
        const glm::vec3 d = i < directions.size() && glm::length(directions[i]) > 0.00001f
                                ? glm::normalize(directions[i])
                                : glm::vec3(0);
        die.rb->AddVelocityChangeAt(d * forceAmount, point);
    }
    const auto record = [this] {
        for (RolledDie& die : dice) {
            const glm::vec3 p = die.rb->position();
            const glm::quat q = die.rb->rotation();
            if (!Finite(p) || !Finite(q)) return false;
            die.positions.push_back(p);
            die.rotations.push_back(q);
        }
        return true;
    };
    const auto allAsleep = [this] {
        return std::all_of(dice.begin(), dice.end(),
                           [](const RolledDie& die) { return die.rb->sleeping(); });
    };
    // The starting pose is recorded before the first step, so the replay begins where the dice
    // stand.
    bool finite = record();
    // Dice that never fall asleep stop at 1000 poses, 20 s at the default step; the last pose then
    // counts as the result.
    while (finite && !dice.empty() && dice[0].positions.size() < kMaxPoses) {
        world->Step(timeStep);
        const size_t before = dice[0].positions.size();
        finite = record();
        if (!finite) {
            // Keep the recordings the same length: drop the part of this pose taken.
            for (RolledDie& die : dice) {
                die.positions.resize(before);
                die.rotations.resize(before);
            }
            engine::log::Warning("a dice throw turned non-finite; it ends at its last pose");
            break;
        }
        if (allAsleep()) break;
    }
}

// Blends from the pose at replayIndex to the next one. With 0.01 s elapsed at speed 1.5, t is
// 0.015 and the blend 0.75 of a 0.02 s step. On reaching 1 the index moves by one and the clock
// restarts, so a slow frame delays the replay instead of skipping poses.
void DiceRollerBase::FixedUpdate() {
    if (!isReplaying || dice.empty()) return;
    const size_t n = dice[0].positions.size();
    if (replayIndex >= static_cast<int>(n) - 1) return;
    const double now = engine::Time::time();
    const double t = std::fmod(playbackSpeed * (now - playbackStartTime), timeStep * n);
    const int next = std::min(replayIndex + 1, static_cast<int>(n) - 1);
    const float f = static_cast<float>(t / timeStep);
    const float k = std::clamp(f, 0.0f, 1.0f);
    for (RolledDie& die : dice) {
        if (next >= static_cast<int>(die.positions.size())) continue;
        die.rb->SetPose(glm::mix(die.positions[replayIndex], die.positions[next], k),
                        glm::slerp(die.rotations[replayIndex], die.rotations[next], k));
    }
    if (f >= 1) {
        replayIndex = next;
        playbackStartTime = now;
    }
    if (replayIndex >= static_cast<int>(n) - 1) {
        isReplaying = false;
        // Starts the countdown that Update turns into the landing; until now the timer stood near
        // 9999 and couldn't run out.
        timerDisappear = kLandingDelay;
        for (RolledDie& die : dice) die.rb->SetVelocities(glm::vec3(0), glm::vec3(0));
        world->autoSimulation = true;
    }
}

void DiceRollerBase::Update() {
    if (timerDisappear > 0) {
        timerDisappear -= engine::Time::deltaTime();
    } else {
        world->autoSimulation = false;
        if (onComplete_) Land();
    }
    // A landing just above has already cleared onComplete_, and a throw started by it has no limit
    // until its length is known, so this can't end either by mistake.
    if (onComplete_ && watchdogAt_ >= 0 && engine::Time::time() > watchdogAt_) {
        engine::log::Warning("a dice throw's replay stalled; the dice are put on their last pose");
        isReplaying = false;
        for (RolledDie& die : dice) {
            if (!die.positions.empty()) die.rb->SetPose(die.positions.back(), die.rotations.back());
        }
        Land();
    }
}

void DiceRollerBase::Land() {
    for (RolledDie& die : dice) {
        die.rb->SetKinematic(true);
        if (pfEffectDice) pfEffectDice(die.rb->position());
    }
    // Comes last because the callback may start a new throw, which must find this one finished.
    Complete();
}

void DiceRollerBase::Complete() {
    watchdogAt_ = -1;
    if (!onComplete_) return;
    // Cleared before the call: the completion may start the next throw.
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    done();
}

// A roller that is off runs no routine, so its caller is answered at once. Otherwise an earlier
// hide and a throw under way are completed first, and only then is the new callback stored.
void DiceRollerBase::HideDice(std::function<void()> onComplete) {
    if (!gameObject().activeSelf()) {
        if (onComplete) onComplete();
        return;
    }
    isReplaying = false;
    FlushHide();
    Complete();
    StopAllRoutines();
    hideDone_ = std::move(onComplete);
    StartRoutine(HideRoutine());
}

engine::Routine DiceRollerBase::HideRoutine() {
    for (RolledDie& die : dice) die.rb->SetKinematic(true);
    ShrinkModels();
    co_await engine::WaitForSeconds(kHideWaitSeconds);
    ReturnToOrigin();
    // The caller is answered before the roller goes off, so OnDisable finds no hide left to
    // finish.
    FlushHide();
    gameObject().SetActive(false);
}

void DiceRollerBase::FlushHide() {
    if (!hideDone_) return;
    std::function<void()> done = std::move(hideDone_);
    hideDone_ = nullptr;
    done();
}

void DiceRollerBase::ShrinkModels() {
    for (RolledDie& die : dice) {
        if (engine::GameObject* model = die.tfDice.Get()) {
            engine::Tweens().KillTarget(model);
            engine::Tweens().Scale(model->transform(), 0.0f, kShrinkSeconds);
        }
    }
}

void DiceRollerBase::ReturnToOrigin() {
    for (RolledDie& die : dice) {
        die.rb->SetPose(die.originPos, glm::quat(1, 0, 0, 0));
        die.modelRotation = glm::quat(1, 0, 0, 0);
        if (engine::GameObject* model = die.tfDice.Get()) {
            // A shrink still running would overwrite the scale restored on the next line.
            engine::Tweens().KillTarget(model);
            model->transform().localScale = {1, 1};
        }
    }
    timerDisappear = 9999;
}

// Gives the chosen faces once the dice lie on their last pose; during a replay it gives whichever
// face is passing the top.
std::vector<int> DiceRollerBase::ShownFaces() const {
    std::vector<int> faces;
    for (const RolledDie& die : dice) faces.push_back(dice_faces::UpFace(die.ModelWorldRotation()));
    return faces;
}

void DiceRollerBase::SetBodiesEnabled(bool enabled) {
    for (RolledDie& die : dice) {
        if (die.rb) die.rb->SetEnabled(enabled);
    }
}

void DiceRollerBase::OnEnable() {
    SetBodiesEnabled(true);
}

// The routines can't be relied on to finish once the roller is off, so waiting callers are
// answered here; otherwise they could wait forever.
void DiceRollerBase::OnDisable() {
    isReplaying = false;
    FlushHide();
    Complete();
    SetBodiesEnabled(false);
}

// Does nothing if OnDisable has already answered the callers, because both callbacks are empty by
// then.
void DiceRollerBase::OnDestroy() {
    FlushHide();
    Complete();
}

// Serves both draws of a throw, first the aim in the target box and then the push on the die's own
// box. `random` must not be null.
glm::vec3 DiceRoller::PickPoint(const std::optional<ColliderBox>& box) {
    return dice_points::OneDie(box, *random);
}

glm::vec3 Dice2Roller::PickPoint(const std::optional<ColliderBox>& box) {
    return dice_points::TwoDice(box, *random);
}
