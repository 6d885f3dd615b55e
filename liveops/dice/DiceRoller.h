#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class PhysicsWorld;
class RigidBox;
}  // namespace engine

// A box in the dice world: a die's own box (centred on the die) or the box
// a die is thrown towards. `size` is the full size, twice the half-extents.
struct ColliderBox {
    glm::vec3 center{0};
    glm::vec3 size{1};
};

// The random draws of a throw's points, so tests can script them.
class DiceRandom {
public:
    virtual ~DiceRandom() = default;
    virtual float Range(float min, float max) = 0;  // uniform in [min, max]
    virtual float Value() = 0;                      // uniform in [0, 1]
};

class StreamDiceRandom final : public DiceRandom {
public:
    explicit StreamDiceRandom(engine::Random random) : random_(random) {}
    float Range(float min, float max) override { return random_.Range(min, max); }
    float Value() override { return static_cast<float>(random_.Value()); }

private:
    engine::Random random_;
};

// The point rules of the throws: where a die is pushed and where it is aimed.
// A missing box logs an error and gives the origin.
namespace dice_points {
glm::vec3 OneDie(const std::optional<ColliderBox>& box, DiceRandom& random);
glm::vec3 TwoDice(const std::optional<ColliderBox>& box, DiceRandom& random);
}  // namespace dice_points

// One die of a roller: its body in the dice world, the visible model inside
// it and the recording of its throw.
struct RolledDie {
    engine::RigidBox* rb = nullptr;
    glm::vec3 originPos{0};
    std::optional<ColliderBox> boxCollider;  // size only: it is centred on the die
    std::optional<ColliderBox> throwVector;
    // The visible model (tfDice): its local rotation inside the body; its
    // scale and shown state are the object's.
    engine::Ref<engine::GameObject> tfDice;
    glm::quat modelRotation{1, 0, 0, 0};
    int skin = 0;  // the shown entry of the skins, dice type - 1
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;

    glm::quat ModelWorldRotation() const;
    float ModelScale() const;
    bool ModelShown() const;
};

// Throws its dice for real in a world stepped off-line until they rest,
// turns each model once so the recorded last pose shows the chosen face,
// then replays the recording one pose per fixed step. The completion runs
// exactly once: 0.3 s after the dice rest, or when the roller is hidden,
// switched off or destroyed mid-throw, or when a stalled replay overruns.
class DiceRollerBase : public engine::Component {
public:
    static constexpr int kMaxPoses = 1000;
    static constexpr double kLandingDelay = 0.3;
    static constexpr double kWatchdogSlack = 2;

    float forceAmount = 10;
    float timeStep = 0.02f;
    float playbackSpeed = 1.5f;
    std::string acRoll = "dice_roll";
    // Spawns the landing effect at a die's resting place.
    std::function<void(const glm::vec3&)> pfEffectDice;
    std::shared_ptr<engine::PhysicsWorld> world;
    std::vector<RolledDie> dice;
    // Draws the throw points (a stream of its own unless a test sets one).
    std::unique_ptr<DiceRandom> random =
        std::make_unique<StreamDiceRandom>(engine::Random::ForStream("dice1001_throw"));

    bool isReplaying = false;
    int replayIndex = 0;
    double playbackStartTime = 0;
    double timerDisappear = 9999;

    // Sets each die's origin from its body's current place.
    void CaptureOrigins();
    // Throws the dice showing `faces` (one per die), each face clamped to 1..6.
    void Roll(std::vector<int> faces, float force, std::function<void()> onComplete);
    // Shrinks the dice, puts them back and switches the roller off; at once
    // when it is off already. A throw under way ends (its completion runs).
    void HideDice(std::function<void()> onComplete);
    // A throw has started and its completion has not run yet.
    bool throwing() const { return static_cast<bool>(onComplete_); }
    // Fills the recordings from the current poses pushed towards `directions`.
    void CalculateTrajectory(const std::vector<glm::vec3>& directions);
    // The face shown up by each die's model as it lies now.
    std::vector<int> ShownFaces() const;

protected:
    // The point of a box that the rule of this roller picks.
    virtual glm::vec3 PickPoint(const std::optional<ColliderBox>& box) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Routine ThrowRoutine(std::vector<int> faces);
    engine::Routine HideRoutine();
    void FlushHide();
    void ReturnToOrigin();
    void ShrinkModels();
    void Land();
    void Complete();
    void SetBodiesEnabled(bool enabled);

    std::function<void()> onComplete_;
    std::function<void()> hideDone_;  // the caller's part of a hide under way
    double watchdogAt_ = -1;          // game time after which a throw is ended; -1 none
};

// One die.
class DiceRoller : public DiceRollerBase {
protected:
    glm::vec3 PickPoint(const std::optional<ColliderBox>& box) override;
};

// Two dice thrown together: die 0 shows the first face, die 1 the second.
class Dice2Roller : public DiceRollerBase {
protected:
    glm::vec3 PickPoint(const std::optional<ColliderBox>& box) override;
};
