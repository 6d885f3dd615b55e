#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/Message.h"

class DecorationDataController;
class FurniturePiece;
class DecorationSkinPanel;
namespace engine {
class GameObject;
class StateMachine;
}  // namespace engine

// Keeps the data of every message of one type the bus delivers while it lives.
class MessageLog : public IMessageHandle {
public:
    explicit MessageLog(RuvoMessageType type);
    ~MessageLog() override;
    void Handle(const Message& message) override { messages.push_back(message); }
    // The int, int, bool, bool of each furniture-skin message.
    std::vector<std::string> SkinChanges() const;
    std::vector<Message> messages;

private:
    RuvoMessageType type_;
};

// The game's core managers with the furniture manager over the shipped
// catalogue, on a fresh player record; Open() builds the restaurant scene.
class Restaurant {
public:
    Restaurant();

    testing_support::TestWorld w;
    testing_support::GameScene scene{w, true};
    DecorationDataController* decoration = nullptr;

    DataController& data() { return *scene.data; }
    // Replaces (or adds) the saved state of a piece.
    void SetSkins(int id, std::vector<int> skins);
    std::vector<int> Skins(int id);
    void SetCoins(int coins) { data().SetGold(coins); }

    // Builds the restaurant scene and lets the views load.
    void Open();
    FurniturePiece* Piece(int id) const;
    // The name of the view a piece shows ("" for none).
    std::string ViewOf(int id) const;
    // The views under a piece (the one shown and any still leaving).
    int ViewCount(int id) const;
    engine::StateMachine* Menu() const;
    std::string MenuState() const;
    DecorationSkinPanel* Panel() const;
    engine::GameObject* Find(const std::string& name) const;
    // Presses the named object's first pressable (itself or below), then releases.
    void Press(const std::string& name);
    void RunFor(double seconds) { w.RunFor(seconds); }
};
