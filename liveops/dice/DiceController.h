#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Physics.h"

namespace engine {
class GameObject;
class ParticleBurst;
}  // namespace engine
class DiceRoller;
class Dice2Roller;
class DiceRollerBase;

// The dice world of the event's tray, in its own units: a felt table top at
// y = 0, a low rim all round and, while the wall is up, a tall one.
namespace dice_table {
inline constexpr float kHalfFelt = 3.4f;  // the felt spans -kHalfFelt..kHalfFelt in x and z
inline constexpr float kHalfDie = 0.75f;
inline constexpr float kRimHeight = 1.2f;
inline constexpr float kRimThickness = 0.35f;
}  // namespace dice_table

// The dice on the event's tray. A throw is simulated in the dice world
// before it shows, so the dice tumble like real ones and still come to rest
// on the faces chosen beforehand.
class DiceController : public engine::Component {
public:
    float MinForce = 6.5f;
    float MaxForce = 10;
    DiceRoller* diceRoller = nullptr;
    Dice2Roller* dice2Roller = nullptr;
    std::shared_ptr<engine::PhysicsWorld> world;
    engine::PerspectiveCamera camera;
    // Raised for strong throws: the tall wall round the tray is up while it is active.
    engine::Ref<engine::GameObject> goWall;

    // Builds the dice world, both rollers, the drawing of the tray and the
    // landing effects on `tray`.
    static DiceController* Create(engine::GameObject* tray);

    // Hides the two dice, then throws one die showing `desiredFace`.
    void Roll(int desiredFace, float force, std::function<void()> onComplete);
    // Hides the one die, then throws two showing `desiredFace` and `desiredFace1`.
    void Roll(int desiredFace, int desiredFace1, float force, std::function<void()> onComplete);
    // Hides both rollers; a throw under way ends.
    void HideAllDice();

    // A throw has started and its landing has not been reported yet.
    bool throwing() const;
    // The faces the shown dice lie on, read from their poses; none when hidden.
    std::vector<int> ShownFaces() const;
    // The rollers, one die first.
    std::vector<DiceRollerBase*> rollers() const;

private:
    void RaiseWall();

    std::vector<engine::StaticBox*> tallWall_;
    std::vector<engine::ParticleBurst*> effects_;  // the landing effects' pool
    size_t nextEffect_ = 0;
    int throwsUnderWay_ = 0;  // thrown and not reported landed
    std::function<void()> Counted(std::function<void()> onComplete);
    void SpawnEffect(const glm::vec3& at);
};
