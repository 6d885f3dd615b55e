#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/Message.h"

class DataController;
class NotificationPermissionPanelController;
class FirebaseServiceController;
class GlobalTimer;
class MessageManager;

namespace testing_support {

// A first scene holding the game's core managers (the message bus, the game
// clock and the daily-tasks manager), with the record of service calls
// emptied. The clock starts with the first frame.
struct GameScene {
    // With `playerData` the scene also holds the player-data manager, the
    // remote configuration on its local defaults and the scene switcher.
    explicit GameScene(TestWorld& world, bool playerData = false);

    MessageManager* bus = nullptr;
    GlobalTimer* clock = nullptr;
    FirebaseServiceController* firebase = nullptr;
    DataController* data = nullptr;
};

// The game's own scenes registered and its first scene loaded: the managers
// of the run and the loading screen. Its components start with the first
// frame.
struct GameStart {
    explicit GameStart(TestWorld& world);
};

// Counts the messages of one type that the bus delivers while it lives.
class MessageCounter : public IMessageHandle {
public:
    explicit MessageCounter(RuvoMessageType type);
    ~MessageCounter() override;
    void Handle(const Message&) override { ++count; }
    int count = 0;

private:
    RuvoMessageType type_;
};

// How many times the seam `call` ("Class::Operation") was recorded, and the
// arguments of each time.
size_t RecordedCalls(const std::string& call);
std::vector<nlohmann::json> RecordedArguments(const std::string& call);
// How many tutorials of done-key `key` run in the loaded scenes.
size_t LiveTutorialsOf(const std::string& key);

// Gives `firebase` the Firebase stand-ins and signs `account` in with
// Google; false when the sign-in did not end within a generous bound.
bool SignInToCloud(TestWorld& world, FirebaseServiceController& firebase,
                   const std::string& account = "ana@example.test");
// How many times the cloud database stand-in was asked to read a node.
size_t CloudReads();

// The notification-permission prompts open in the active scene, oldest first.
std::vector<NotificationPermissionPanelController*> PermissionPrompts();

// The "counter_log" events waiting on the analytics queue, oldest first, each
// as {"counters": [[name, value], ...], "counterType", "group", "subGroup",
// "userType", "mainLevel"}. The queue is left as it was.
std::vector<nlohmann::json> QueuedCounterLogs();

}  // namespace testing_support
