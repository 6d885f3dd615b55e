/*
 * Gives the restaurant tests their world: it loads the furniture data, builds the scene on demand
 * and finds pieces, views and menu states by object name. The constructor loads the catalogue, the
 * caller may then change the player's record, and Open() builds the scene from both. Lookups
 * return null, zero or an empty string when something is absent, so tests can check for absence.
 * MessageLog stands beside it and records bus messages of one type for as long as it exists.
 */
#include "Restaurant.h"

#include <algorithm>

#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/StateMachine.h"
#include "engine/World.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationScene.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/DecorationState.h"
#include "restaurant/FurnitureArt.h"
#include "restaurant/FurniturePiece.h"

MessageLog::MessageLog(RuvoMessageType type) : type_(type) {
    // The bus is given this object's address, so a log has to stay where it was built until its
    // destructor signs it off.
    MessageManager::Instance()->AddSubcriber(type_, this);
}

MessageLog::~MessageLog() {
    // The bus may already be gone when the log ends, and then there is nothing to sign off from.
    if (MessageManager* bus = MessageManager::Instance()) bus->RemoveSubcriber(type_, this);
}

std::vector<std::string> MessageLog::SkinChanges() const {
    std::vector<std::string> changes;
    for (const Message& m : messages) {
        // Get() is dereferenced unchecked, so this suits logs of furniture-skin messages only. The
        // values 113, 2, true, false become "113 2 appear".
        changes.push_back(std::to_string(*m.Get<int>(0)) + " " + std::to_string(*m.Get<int>(1)) +
                          (*m.Get<bool>(2) ? " appear" : " quiet") +
                          (*m.Get<bool>(3) ? " next" : ""));
    }
    return changes;
}

Restaurant::Restaurant() {
    decoration = engine::GameObject::Create("Furniture")->AddComponent<DecorationDataController>();
    decoration->LoadData();
    w.Frame();
}

void Restaurant::SetSkins(int id, std::vector<int> skins) {
    auto& states = data().GetGameData().decorationStates;
    auto it = std::find_if(states.begin(), states.end(), [id](auto& s) { return s.id == id; });
    if (it == states.end()) {
        states.emplace_back(id, std::move(skins));
    } else {
        it->skins = std::move(skins);
    }
}

std::vector<int> Restaurant::Skins(int id) {
    DecorationState* state = decoration->GetDecorationState(id);
    // A copy: later changes to the record do not show in it. A piece without a state gives an
    // empty list.
    return state ? state->skins : std::vector<int>{};
}

void Restaurant::Open() {
    w.world().RegisterScene("Decoration", [](engine::Scene&) { BuildRestaurantScene(); });
    // Loaded beside the running scene, so the manager created in the constructor stays alive.
    w.world().LoadSceneNow("Decoration", engine::LoadSceneMode::Additive);
    // Camera moves take no time here, so the waits of the tests are the
    // furniture's own.
    if (auto* camera = CameraFurnitureFocus::Instance()) camera->speed = 1e6f;
    w.RunFor(0.5);
}

engine::GameObject* Restaurant::Find(const std::string& name) const {
    // Finds active objects only, so null can mean hidden as well as absent; tests use it for both.
    return const_cast<Restaurant*>(this)->w.world().FindActiveObject(name);
}

FurniturePiece* Restaurant::Piece(int id) const {
    engine::GameObject* piece = Find("Furniture_" + std::to_string(id));
    return piece ? piece->GetComponent<FurniturePiece>() : nullptr;
}

std::string Restaurant::ViewOf(int id) const {
    FurniturePiece* piece = Piece(id);
    engine::GameObject* view = piece ? piece->activeSkin.Get() : nullptr;
    return view ? view->name() : "";
}

int Restaurant::ViewCount(int id) const {
    FurniturePiece* piece = Piece(id);
    if (!piece) return 0;
    const std::string prefix =
        std::to_string(furniture_art::RoomOf(id)) + "_" + std::to_string(id) + "_";
    int count = 0;
    for (auto& child : piece->gameObject().children()) {
        // rfind() from position 0 tests the start of the name only. The underscore at the end of
        // the prefix keeps "1_11_" from matching "1_113_0", and children that are not views, such
        // as bubbles, do not match at all.
        count += child->name().rfind(prefix, 0) == 0 && !child->IsDestroying();
    }
    return count;
}

engine::StateMachine* Restaurant::Menu() const {
    engine::GameObject* canvas = Find("MainCanvas");
    return canvas ? canvas->GetComponent<engine::StateMachine>() : nullptr;
}

std::string Restaurant::MenuState() const {
    engine::StateMachine* menu = Menu();
    engine::State* state = menu ? menu->current() : nullptr;
    return state ? state->name() : "";
}

DecorationSkinPanel* Restaurant::Panel() const {
    engine::StateMachine* menu = Menu();
    // Null also when the menu is in another state, which makes this a test for the open panel.
    return menu ? dynamic_cast<DecorationSkinPanel*>(menu->current()) : nullptr;
}

void Restaurant::Press(const std::string& name) {
    engine::GameObject* object = Find(name);
    // A failed assertion leaves this function only; the calling test carries on with the failure
    // recorded.
    ASSERT_NE(object, nullptr) << name;
    engine::IPressable* target = engine::FindPressable(*object);
    ASSERT_NE(target, nullptr) << name;
    target->PressDown();
    // The press and the release fall in different frames, and the frame after the release lets the
    // result take effect. One Press() therefore takes two frames of simulated time.
    w.Frame();
    target->PressUp(true);
    w.Frame();
}
