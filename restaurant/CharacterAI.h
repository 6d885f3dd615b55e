#pragma once

#include <string>

#include "core/Message.h"
#include "engine/Manager.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
struct Finger;
class CharacterCollider;
class GameObject;
class PathFollower;
}  // namespace engine
class SkeletonAnimatorController;

// The restaurant's walking character: walks its object's path follower over
// the room's waypoint graph, shows its motion on its animator, plays a random
// act now and then while free, greets once per launch and celebrates
// renovations. A focus or a celebration holds it in place for a while.
class CharacterAI : public engine::Manager<CharacterAI>, public IMessageHandle {
public:
    static constexpr const char* SHOULD_PLAY_HELLO = "should_play_hello";
    static constexpr const char* ACT = "Act";
    static constexpr const char* READ = "Read";
    static constexpr const char* HELLO = "Hello";
    static constexpr const char* HAPPY = "Happy";
    static constexpr double kFocusHoldSeconds = 0.1;  // real time
    static constexpr double kCelebrationTailSeconds = 2;

    static constexpr int kLastLevel = 169;  // from here on the player has passed every level

    engine::Ref<SkeletonAnimatorController> characterAnimator;
    // Where camera and character stand once the player has passed the last level.
    engine::Ref<engine::GameObject> tfEndContent;
    std::string happyClip = "sfx_chef_cheer";
    bool isMovementLocked = false;
    bool targetFlip = false;
    double timeStamp = 0;
    double randomActThreshold = 8;

    // Stands on the walkable spot nearest `target`, turned towards it.
    void Focus(engine::GameObject* target);
    // Walks towards `position`, as far as the graph allows.
    void Focus(engine::Vec2 position);
    // Walks to where the player tapped the room, then plays an act.
    void OnFingerTap(const engine::Finger& finger);
    // Celebrates the renovation of `furniture` once the camera has moved
    // (`moveTime` seconds), then leads on to the next task when asked.
    void OnDecorationCompleted(engine::GameObject* furniture, float moveTime,
                               bool shouldFocusNextTask, bool isFocus);

    // The scene's first framing: the camera and the character go to the
    // furniture of the current task (or, past the last level, to the end).
    void OnDisplayCharacterOnTaskPos();

    void Handle(const Message& message) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    static constexpr double kTapReactionSeconds = 0.5;

    engine::PathFollower* Agent() const;
    engine::CharacterCollider* Collider() const;
    // Stops walking and holds the character: no velocity, no random acts.
    void Hold();
    void Release();
    // Puts the character on the walkable node nearest `point`, if any.
    void PlaceNear(engine::Vec2 point);
    void FaceTowards(engine::Vec2 point);
    engine::Routine ReleaseAfterFocus();
    engine::Routine ReactToTap();
    engine::Routine StartUp();
    engine::Routine Celebrate(engine::Ref<engine::GameObject> furniture, float moveTime,
                              bool shouldFocusNextTask, bool isFocus);

    int tapListener_ = 0;
    engine::RoutineHandle tapReaction_;
};
