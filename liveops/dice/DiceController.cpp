#include "liveops/dice/DiceController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/ParticleBurst.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "liveops/dice/DiceRoller.h"
#include "liveops/dice/DiceTableView.h"

namespace {

using namespace dice_table;

constexpr glm::vec3 kGravity{0, -25, 0};
// The rim holds the dice in higher than it shows, like a glass wall on it.
constexpr float kWallHeight = 5;
constexpr float kTallWallHeight = 12;
const engine::PhysicsMaterial kFelt{0.55f, 0.25f};
const engine::PhysicsMaterial kRim{0.3f, 0.45f};
const engine::BodySettings kDie{1, {0.5f, 0.3f}, 0.1f, 0.25f};

// Four walls just outside the felt, `height` tall.
std::vector<engine::StaticBox*> AddWalls(engine::PhysicsWorld& world, float height) {
    const float out = kHalfFelt + kRimThickness / 2;
    const float span = kHalfFelt + kRimThickness;
    const glm::vec3 across{kRimThickness / 2, height / 2, span};
    const glm::vec3 along{span, height / 2, kRimThickness / 2};
    return {
        world.AddStaticBox({out, height / 2, 0}, across, kRim),
        world.AddStaticBox({-out, height / 2, 0}, across, kRim),
        world.AddStaticBox({0, height / 2, out}, along, kRim),
        world.AddStaticBox({0, height / 2, -out}, along, kRim),
    };
}

template <class Roller>
Roller* AddRoller(engine::GameObject* tray, const char* name, DiceController& dice,
                  const std::vector<glm::vec3>& origins, const std::vector<ColliderBox>& targets,
                  const char* randomStream) {
    engine::GameObject* object = engine::GameObject::Create(name, tray);
    auto* roller = object->AddComponent<Roller>();
    roller->world = dice.world;
    roller->random = std::make_unique<StreamDiceRandom>(engine::Random::ForStream(randomStream));
    for (size_t i = 0; i < origins.size(); ++i) {
        RolledDie die;
        die.rb = dice.world->AddBox(glm::vec3(kHalfDie), kDie);
        die.rb->SetPose(origins[i], glm::quat(1, 0, 0, 0));
        die.rb->SetKinematic(true);
        die.rb->SetEnabled(false);
        die.boxCollider = ColliderBox{glm::vec3(0), glm::vec3(2 * kHalfDie)};
        die.throwVector = targets[i];
        die.tfDice = engine::GameObject::Create("Die" + std::to_string(i), object);
        roller->dice.push_back(std::move(die));
    }
    roller->CaptureOrigins();
    object->SetActive(false);
    return roller;
}

// Throws `roller` once the other roller is hidden; when the roller is gone
// by then, the throw ends at once.
std::function<void()> ThenRoll(DiceRollerBase* roller, std::vector<int> faces, float force,
                               std::function<void()> onComplete) {
    return [roller = engine::Ref<DiceRollerBase>(roller), faces = std::move(faces), force,
            onComplete = std::move(onComplete)]() mutable {
        if (DiceRollerBase* r = roller.Get()) {
            r->Roll(std::move(faces), force, std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    };
}

}  // namespace

DiceController* DiceController::Create(engine::GameObject* tray) {
    auto* dice = tray->AddComponent<DiceController>();
    dice->world = std::make_shared<engine::PhysicsWorld>();
    engine::PhysicsWorld& world = *dice->world;
    world.SetGravity(kGravity);
    // A thick table: boxes on an endless plane can keep rolling for good.
    world.AddStaticBox({0, -2, 0}, {kHalfFelt + 2, 2, kHalfFelt + 2}, kFelt);
    AddWalls(world, kWallHeight);
    dice->tallWall_ = AddWalls(world, kTallWallHeight);
    for (engine::StaticBox* wall : dice->tallWall_) wall->SetEnabled(false);
    if (engine::Application* app = engine::Application::Current()) world.AttachTo(*app);
    world.autoSimulation = false;

    // Looking down on the tray from the player's side.
    dice->camera.eye = {0, 16.6f, 8.6f};
    dice->camera.target = {0, 0, 0.3f};
    dice->camera.fieldOfView = 60;
    dice->camera.viewport = {1080, 1920};

    const float nearZ = kHalfFelt - 1.1f;
    dice->diceRoller = AddRoller<DiceRoller>(tray, "DiceRoller", *dice, {{0, 1.6f, nearZ}},
                                             {{{0, 2.0f, 0.6f}, {3, 1, 2}}}, "dice1001_throw");
    dice->dice2Roller = AddRoller<Dice2Roller>(
        tray, "Dice2Roller", *dice, {{-1.2f, 1.6f, nearZ}, {1.2f, 1.6f, nearZ}},
        {{{-1.1f, 2.0f, 0.6f}, {2, 1, 2}}, {{1.1f, 2.0f, 0.6f}, {2, 1, 2}}}, "dice1001_throw2");

    auto* view = engine::GameObject::Create("DiceView", tray)->AddComponent<DiceTableView>();
    view->dice = dice;
    view->raycastTarget = false;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* effect =
            engine::GameObject::Create("EffectDice" + std::to_string(i), tray);
        auto* burst = effect->AddComponent<engine::ParticleBurst>();
        burst->count = 14;
        burst->startSize = 34;
        burst->endSize = 6;
        burst->minSpeed = 120;
        burst->maxSpeed = 320;
        burst->gravity = {0, -300};
        burst->lifetime = 0.55f;
        burst->raycastTarget = false;
        burst->color = engine::Color::Bytes(0xFF, 0xF0, 0x9A);
        burst->sprite =
            engine::SpriteAtlases::Find(engine::art::kUiAtlas, engine::art::ui::kSparkle);
        dice->effects_.push_back(burst);
    }
    for (DiceRollerBase* roller : dice->rollers()) {
        roller->pfEffectDice = [dice](const glm::vec3& at) { dice->SpawnEffect(at); };
    }
    return dice;
}

void DiceController::SpawnEffect(const glm::vec3& at) {
    if (effects_.empty()) return;
    engine::ParticleBurst* burst = effects_[nextEffect_++ % effects_.size()];
    const glm::vec3 p = camera.Project(at);
    burst->transform().localPosition = {p.x, p.y};
    burst->Play();
}

void DiceController::RaiseWall() {
    engine::GameObject* wall = goWall.Get();
    const bool up = wall && wall->activeSelf();
    for (engine::StaticBox* box : tallWall_) box->SetEnabled(up);
}

std::function<void()> DiceController::Counted(std::function<void()> onComplete) {
    ++throwsUnderWay_;
    return [self = engine::Ref<DiceController>(this), onComplete = std::move(onComplete)] {
        if (DiceController* dice = self.Get()) --dice->throwsUnderWay_;
        if (onComplete) onComplete();
    };
}

void DiceController::Roll(int desiredFace, float force, std::function<void()> onComplete) {
    RaiseWall();
    onComplete = Counted(std::move(onComplete));
    dice2Roller->HideDice(ThenRoll(diceRoller, {desiredFace}, force, std::move(onComplete)));
}

void DiceController::Roll(int desiredFace, int desiredFace1, float force,
                          std::function<void()> onComplete) {
    RaiseWall();
    onComplete = Counted(std::move(onComplete));
    diceRoller->HideDice(
        ThenRoll(dice2Roller, {desiredFace, desiredFace1}, force, std::move(onComplete)));
}

void DiceController::HideAllDice() {
    diceRoller->HideDice(nullptr);
    dice2Roller->HideDice(nullptr);
}

std::vector<DiceRollerBase*> DiceController::rollers() const {
    return {diceRoller, dice2Roller};
}

bool DiceController::throwing() const {
    return throwsUnderWay_ > 0;
}

std::vector<int> DiceController::ShownFaces() const {
    for (DiceRollerBase* roller : rollers()) {
        if (roller->gameObject().activeSelf()) return roller->ShownFaces();
    }
    return {};
}
