/*
 * Builds the walking characters of the restaurant and the waypoint lattice they walk on. A
 * character is drawn from simple shapes, and the parts that move are collected in a rig that the
 * animation clips pose directly. Each frame the animator's state name, plus the heading while
 * walking, selects the clip to play, so state names and clip names have to agree. The chef is
 * driven by one AI component, a guest by a state machine that goes from idling to picking a
 * destination to walking.
 */
#include "restaurant/RestaurantCharacters.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "core/presentation/SkeletonControllers.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/PathFollower.h"
#include "engine/Shape.h"
#include "engine/Skeleton.h"
#include "engine/StateMachine.h"
#include "engine/Transform.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/CharacterFacing.h"
#include "restaurant/WanderingStates.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kWaypointSpacing = 0.5f;
constexpr float kPieceFootprint = 0.6f;  // waypoints closer to a piece are under it
constexpr float kChefSpeed = 2.2f;
constexpr float kGuestSpeed = 1.3f;
constexpr int kCharacterOrder = 20;
constexpr float kWalkingSpeed = 0.05f;  // "Speed" above this walks
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Every part starts with a thin brown outline; the shape is returned so that callers can set
// outlineWidth to 0 for flat details such as eyes and cheeks. The corner radius is 30% of the
// shorter side, so the 0.38 by 0.36 apron gets 0.108.
engine::Shape* Part(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                    int order, engine::Shape::Kind kind = engine::Shape::Kind::Ellipse) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = at;
    auto* shape = object->AddComponent<engine::Shape>();
    shape->shape = kind;
    shape->size = size;
    shape->color = color;
    shape->cornerRadius = std::min(size.x, size.y) * 0.3f;
    shape->sortingOrder = order;
    shape->outlineWidth = 0.025f;
    shape->outlineColor = Color::Bytes(0x4A, 0x2C, 0x1A);
    return shape;
}

// The parts the clips move, and where they rest.
struct Rig {
    struct Joint {
        GameObject* part = nullptr;
        Vec2 rest;
        // Poses are measured from the rest position, not from the last pose, so calling this every
        // frame cannot make a part drift.
        void Pose(Vec2 offset, float degrees = 0) const {
            part->transform().localPosition = rest + offset;
            part->transform().localRotation = degrees;
        }
    };
    Joint body, head, leftArm, rightArm, leftFoot, rightFoot;
    GameObject* face = nullptr;  // hidden when seen from the back
};

// The colours of a character's clothes and whether it wears the chef's hat
// (and moustache) or its own hair.
struct Outfit {
    Color coat, trim, hair;
    bool chef = false;
};

const Outfit kChefOutfit{Color::Bytes(0xFA, 0xF7, 0xF0), Color::Bytes(0xE0, 0x5A, 0x4A),
                         Color::Bytes(0x3A, 0x2A, 0x22), true};
// The chef flag is left at its default, so these all get hair instead of a hat.
const Outfit kGuestOutfits[] = {
    {Color::Bytes(0x5B, 0x9B, 0xD5), Color::Bytes(0xF2, 0xD0, 0x6B),
     Color::Bytes(0x8A, 0x52, 0x2E)},
    {Color::Bytes(0x8E, 0xC9, 0x6A), Color::Bytes(0xF5, 0xF0, 0xE6),
     Color::Bytes(0x2E, 0x22, 0x1C)},
    {Color::Bytes(0xD9, 0x7B, 0xB5), Color::Bytes(0x6A, 0x4C, 0x9C),
     Color::Bytes(0xE8, 0xB0, 0x4A)},
    {Color::Bytes(0xF0, 0x9A, 0x4E), Color::Bytes(0x4E, 0x7F, 0x8E),
     Color::Bytes(0x5A, 0x3A, 0x26)},
    {Color::Bytes(0x7A, 0x6B, 0xC8), Color::Bytes(0xF6, 0xE3, 0xA8),
     Color::Bytes(0xB8, 0x5C, 0x38)},
};

// The order argument layers the drawing from back to front: shadow 0, feet 1, arms 2, body 3,
// clothing details 4, head 5, face 6, hair or hat 7. Positions are relative to the parent, so a
// part hung on the body or head moves with it.
Rig DrawCharacter(GameObject* skeleton, const Outfit& outfit) {
    const Color skin = Color::Bytes(0xF6, 0xC9, 0xA0), dark = Color::Bytes(0x3A, 0x2A, 0x22),
                blush = Color::Bytes(0xF0, 0x96, 0x8C);
    // Not part of the rig, so it stays on the ground while the character jumps.
    Part(skeleton, "Shadow", {0, 0}, {0.8f, 0.24f}, Color(0, 0, 0, 0.22f), 0)->outlineWidth = 0;
    Rig rig;
    // Records the part's current position as its rest position, so a part must be placed before it
    // is wrapped.
    auto joint = [](engine::Shape* shape) {
        return Rig::Joint{&shape->gameObject(), shape->gameObject().transform().localPosition};
    };
    rig.leftFoot = joint(Part(skeleton, "FootL", {-0.14f, 0.07f}, {0.2f, 0.12f}, dark, 1));
    rig.rightFoot = joint(Part(skeleton, "FootR", {0.14f, 0.07f}, {0.2f, 0.12f}, dark, 1));
    rig.body = joint(Part(skeleton, "Body", {0, 0.4f}, {0.62f, 0.62f}, outfit.coat, 3));
    GameObject* body = rig.body.part;
    Part(body, outfit.chef ? "Apron" : "Shirt", {0, -0.06f}, {0.38f, 0.36f}, outfit.trim, 4,
         engine::Shape::Kind::RoundedRectangle);
    Part(body, "Button", {0, 0.16f}, {0.06f, 0.06f}, outfit.trim, 4)->outlineWidth = 0;
    rig.leftArm = joint(Part(skeleton, "ArmL", {-0.33f, 0.44f}, {0.16f, 0.34f}, outfit.coat, 2));
    rig.rightArm = joint(Part(skeleton, "ArmR", {0.33f, 0.44f}, {0.16f, 0.34f}, outfit.coat, 2));
    // Children of the arms, so they swing along without a joint of their own.
    Part(rig.leftArm.part, "Hand", {0, -0.16f}, {0.12f, 0.12f}, skin, 2);
    Part(rig.rightArm.part, "Hand", {0, -0.16f}, {0.12f, 0.12f}, skin, 2);
    rig.head = joint(Part(skeleton, "Head", {0, 0.86f}, {0.46f, 0.44f}, skin, 5));
    GameObject* head = rig.head.part;
    // An empty holder for eyes, cheeks and moustache, so the back view can hide them with one
    // switch. Hair and hat hang on the head instead and stay visible from behind.
    rig.face = GameObject::Create("Face", head);
    for (float side : {-1.0f, 1.0f}) {
        Part(rig.face, "Eye", {side * 0.08f, 0.03f}, {0.06f, 0.08f}, dark, 6)->outlineWidth = 0;
        Part(rig.face, "Cheek", {side * 0.14f, -0.06f}, {0.08f, 0.05f}, blush, 6)->outlineWidth = 0;
    }
    if (!outfit.chef) {
        Part(head, "Hair", {0, 0.14f}, {0.5f, 0.24f}, outfit.hair, 7);
        return rig;
    }
    Part(rig.face, "Moustache", {0, -0.09f}, {0.2f, 0.06f}, outfit.hair, 6,
         engine::Shape::Kind::RoundedRectangle)
        ->outlineWidth = 0;
    Part(head, "HatBand", {0, 0.2f}, {0.4f, 0.12f}, outfit.coat, 7,
         engine::Shape::Kind::RoundedRectangle);
    Part(head, "HatPuff", {0, 0.36f}, {0.52f, 0.32f}, outfit.coat, 7);
    return rig;
}

// Poses the rig for each clip, `t` seconds into the pass.
void AddClips(engine::SkeletonAnimation& skeleton, const Rig& rig) {
    // Each clip calls this first, because a clip sets just the parts it moves; without it a raised
    // arm or a hidden face from the previous clip would remain. The rig is captured by value since
    // the caller's rig is a temporary, but the copies still point at the same parts.
    auto rest = [rig] {
        for (const auto* j :
             {&rig.body, &rig.head, &rig.leftArm, &rig.rightArm, &rig.leftFoot, &rig.rightFoot})
            j->Pose({});
        rig.face->SetActive(true);
    };
    auto walk = [rig, rest](bool fromBack) {
        return [rig, rest, fromBack](float t) {
            rest();
            // One full swing takes 0.5 s, the length of the walk clips, so the loop closes without
            // a jump. At t = 0.125 the phase is 1: the left foot is up 0.07, the arms are turned
            // 18 degrees in opposite directions and the body is up 0.04. At t = 0.375 the phase is
            // -1 and the right foot is up. The absolute value makes the body bob on both steps.
            const float phase = std::sin(t / 0.5f * kTau);
            rig.leftFoot.Pose({0, std::max(0.0f, phase) * 0.07f});
            rig.rightFoot.Pose({0, std::max(0.0f, -phase) * 0.07f});
            const float bob = std::fabs(phase) * 0.04f;
            rig.body.Pose({0, bob});
            rig.head.Pose({0, bob}, phase * 3);
            rig.leftArm.Pose({0, bob}, phase * 18);
            rig.rightArm.Pose({0, bob}, -phase * 18);
            rig.face->SetActive(!fromBack);
        };
    };
    // Standing still between the random acts, so a quiet room is a still picture.
    skeleton.AddClip({"Idle", 1, {}, [rest](float) { rest(); }});
    skeleton.AddClip({"WalkFront", 0.5f, {}, walk(false)});
    skeleton.AddClip({"WalkBack", 0.5f, {}, walk(true)});
    // The side view reuses the front pose, face included.
    skeleton.AddClip({"WalkSide", 0.5f, {}, walk(false)});
    skeleton.AddClip({"Act", 1, {}, [rig, rest](float t) {
                          rest();  // a stretch, arms up and back
                          // Half a sine wave: 0 at the start, 1 at 0.5 s with the arms turned 140
                          // degrees, and 0 again at 1 s. The min holds the end pose if t runs past
                          // 1, where the sine would turn negative.
                          const float up = std::sin(std::min(t, 1.0f) * std::numbers::pi_v<float>);
                          rig.leftArm.Pose({0, up * 0.1f}, -up * 140);
                          rig.rightArm.Pose({0, up * 0.1f}, up * 140);
                          rig.head.Pose({0, up * 0.03f});
                      }});
    skeleton.AddClip({"Hello", 1.2f, {}, [rig, rest](float t) {
                          rest();  // a wave of the right hand
                          // The arm is held at 150 degrees and swings 20 either way, three times a
                          // second.
                          rig.rightArm.Pose({0.02f, 0.12f}, 150 + std::sin(t * 3 * kTau) * 20);
                          rig.head.Pose({0, 0}, -6);
                      }});
    skeleton.AddClip(
        {"Happy", 1.2f, {}, [rig, rest](float t) {
             rest();  // two little jumps, arms up
             // The sine is zero at 0, 0.6 and 1.2 s, so both jumps start and land on the ground,
             // with their peaks of 0.22 at 0.3 and 0.9 s.
             const float jump = std::fabs(std::sin(t / 0.6f * std::numbers::pi_v<float>));
             for (const auto* j : {&rig.body, &rig.head, &rig.leftFoot, &rig.rightFoot})
                 j->Pose({0, jump * 0.22f});
             rig.leftArm.Pose({0, jump * 0.22f + 0.1f}, -160);
             rig.rightArm.Pose({0, jump * 0.22f + 0.1f}, 160);
         }});
    skeleton.AddClip({CharacterAI::READ, 2, {}, [rig, rest](float t) {
                          rest();  // looks down at the order pad
                          // One slow sway of 4 degrees either way over the clip's 2 s, so it loops
                          // smoothly.
                          rig.head.Pose({0, -0.03f}, std::sin(t / 2 * kTau) * 4);
                          rig.rightArm.Pose({-0.1f, 0.05f}, 70);
                      }});
}

// The lengths given to the acting states repeat those of the clips of the same name in AddClips;
// change them together, or an act is cut short or starts over.
void AddStates(engine::Animator& animator) {
    using Kind = engine::AnimatorCondition::Kind;
    for (const char* state : {"Idle", "Walk"}) animator.AddState({state, 1, ""});
    animator.AddState({"Act", 1, ""});
    animator.AddState({"Hello", 1.2f, ""});
    animator.AddState({"Happy", 1.2f, ""});
    animator.AddState({CharacterAI::READ, 2, ""});
    // Both comparisons use the same limit and are strict, so a speed of exactly 0.05 leaves the
    // current state as it is.
    animator.AddTransition(
        {"Idle", "Walk", {{Kind::Greater, CharacterFacing::kSpeed, kWalkingSpeed}}});
    animator.AddTransition(
        {"Walk", "Idle", {{Kind::Less, CharacterFacing::kSpeed, kWalkingSpeed}}});
    for (const char* trigger :
         {CharacterAI::ACT, CharacterAI::HELLO, CharacterAI::HAPPY, CharacterAI::READ}) {
        // One string serves as both trigger and target state, so each of these constants must
        // equal the name of a state added above. The way back to Idle has no condition, so an act
        // needs no second trigger to end.
        animator.AddTransition({"", trigger, {{Kind::Trigger, trigger}}});
        animator.AddTransition({trigger, "Idle", {}, 1});
    }
}

// Plays the skeleton clip of the animator's state; a walk picks the view by
// "Angle": heading down shows the front, up the back, else the side.
class CharacterLook : public engine::Component {
protected:
    void LateUpdate() override {
        auto* animator = gameObject().GetComponent<engine::Animator>();
        auto* skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
        if (!animator || !skeleton) return;
        std::string clip = animator->CurrentStateName();
        if (clip == "Walk") {
            const float angle = animator->GetFloat(CharacterFacing::kAngle);
            // The bounds are exclusive: 0.5 gives the front and -0.5 the back, while 0, 1 and
            // exactly 0.25 give the side.
            clip = angle > 0.25f && angle < 0.75f     ? "WalkFront"
                   : angle < -0.25f && angle > -0.75f ? "WalkBack"
                                                      : "WalkSide";
        }
        // Set on a change alone; setting the clip again every frame would keep restarting it. An
        // empty state name leaves the current clip running.
        if (!clip.empty() && clip != skeleton->CurrentAnimation())
            skeleton->SetAnimation(clip, true);
    }
};

}  // namespace

void AddRoomWaypoints(engine::NavGraph& graph, const RoomFloor& floor) {
    const Vec2 extent = floor.topRight - floor.bottomLeft;
    // The + 1 counts the waypoint on the starting edge: a width of 2.0 gives 4 + 1 = 5 columns,
    // and 2.3 also gives 5, the last one 0.3 short of the far edge.
    const int columns = static_cast<int>(extent.x / kWaypointSpacing) + 1;
    const int rows = static_cast<int>(extent.y / kWaypointSpacing) + 1;
    if (columns <= 0 || rows <= 0) return;
    // The graph may already hold other rooms, so this room's ids start after the existing nodes.
    const int first = static_cast<int>(graph.NodeCount());
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Vec2 at = floor.bottomLeft + Vec2{col * kWaypointSpacing, row * kWaypointSpacing};
            const bool underPiece = std::any_of(
                floor.blocked.begin(), floor.blocked.end(),
                [at](Vec2 piece) { return Vec2::Distance(piece, at) < kPieceFootprint; });
            // A blocked waypoint is still added, as unwalkable. Skipping it would shift the later
            // ids and break the row and column arithmetic below.
            graph.AddNode(at, !underPiece);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // With first = 10 and 5 columns, row 1, column 2 is node 17. It links to 18 beside it
            // and to 21, 22 and 23 in the next row; its other four neighbours make their links to
            // it on their own turn, so no pair is linked twice.
            const int id = first + row * columns + col;
            if (col + 1 < columns) graph.Link(id, id + 1);
            if (row + 1 < rows) graph.Link(id, id + columns);
            if (col + 1 < columns && row + 1 < rows) graph.Link(id, id + columns + 1);
            // The column test matters because ids run on from row to row: in column 0, id +
            // columns - 1 would be the last waypoint of the same row, not a diagonal neighbour.
            if (col > 0 && row + 1 < rows) graph.Link(id, id + columns - 1);
        }
    }
}

namespace {

// A character's object (inactive until its caller adds what drives it): its
// look, animator, path follower on `graph` and collider.
GameObject* BuildCharacter(const std::string& name, const Outfit& outfit,
                           std::shared_ptr<const engine::NavGraph> graph, Vec2 at, float speed) {
    // Created inactive so that the caller can add its driving components and fill their fields
    // first; the caller must activate it at the end.
    GameObject* character = GameObject::Create(name, nullptr, false);
    character->transform().SetPosition(at);
    GameObject* skeletonObject = GameObject::Create("Skeleton", character);
    auto* animator = skeletonObject->AddComponent<engine::Animator>();
    AddStates(*animator);
    auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
    // The drawing has to come first, since the clips need the finished rig.
    AddClips(*skeleton, DrawCharacter(skeletonObject, outfit));
    skeletonObject->AddComponent<CharacterLook>();
    auto* controller = character->AddComponent<SkeletonAnimatorController>();
    controller->skeletonAnimator = animator;
    controller->SetSortingOrder(kCharacterOrder);
    auto* follower = character->AddComponent<engine::PathFollower>();
    follower->graph = std::move(graph);
    follower->maxSpeed = speed;
    character->AddComponent<engine::CharacterCollider>();
    return character;
}

}  // namespace

GameObject* BuildChef(std::shared_ptr<const engine::NavGraph> graph, Vec2 at) {
    GameObject* chef = BuildCharacter("Chef", kChefOutfit, std::move(graph), at, kChefSpeed);
    chef->AddComponent<CharacterAI>()->characterAnimator =
        chef->GetComponent<SkeletonAnimatorController>();
    chef->SetActive(true);
    return chef;
}

GameObject* BuildGuest(int number, std::shared_ptr<const engine::NavGraph> graph, Vec2 at,
                       std::vector<Vec2> destinations) {
    // Numbers start at 1 and the outfits repeat: with five of them, guest 6 wears what guest 1
    // wears.
    const Outfit& outfit = kGuestOutfits[(number - 1) % std::size(kGuestOutfits)];
    const std::string name = "Guest_" + std::to_string(number);
    GameObject* guest = BuildCharacter(name, outfit, std::move(graph), at, kGuestSpeed);
    auto* mover = guest->GetComponent<engine::PathFollower>();
    auto* looks = guest->GetComponent<SkeletonAnimatorController>();
    auto* machine = guest->AddComponent<engine::StateMachine>();
    machine->initialState = 0;
    // Each state lives on an inactive child object of its own. Idle is created first, and the walk
    // names it as its next state to close the circle.
    auto* idle = GameObject::Create("Idle", guest, false)->AddComponent<IdleState>();
    // The stream names contain the guest's name, so neither two guests nor the two states of one
    // guest ask for the same stream.
    idle->random = engine::Random::ForStream(name + "-idle");
    auto* pick = GameObject::Create("Pick", guest, false)->AddComponent<RandomDestinationState>();
    pick->destinations = std::move(destinations);
    pick->destinationSetter = mover;
    pick->random = engine::Random::ForStream(name + "-destination");
    auto* moving = GameObject::Create("Walk", guest, false)->AddComponent<MovingState>();
    moving->destinationSetter = mover;
    moving->characterAnimator = looks;
    moving->nextState = "Idle";
    // Comes last, once the states have their mover, destinations and random streams.
    guest->SetActive(true);
    return guest;
}
