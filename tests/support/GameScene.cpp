#include "GameScene.h"

#include <set>

#include "backend_client/session/ZTRCoreBase.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ServiceCalls.h"
#include "core/startup/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "online/NotificationPermissionPanelController.h"
#include "platform/FirebaseAuth.h"
#include "platform/FirebaseDatabase.h"
#include "platform/SignIn.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "restaurant/tutorial/TutorialTemplates.h"

namespace testing_support {
namespace {

// What earlier tests of the same process recorded or queued for sending
// does not reach this one.
void ForgetEarlierTests() {
    ServiceCalls::Journal().Clear();
    // The loop body is empty because each TryDequeue discards one event; an empty result ends it.
    while (ZTR::ZTRCoreBase::requestQueue.TryDequeue()) {
    }
}

}  // namespace

GameScene::GameScene(TestWorld& world, bool playerData) {
    ForgetEarlierTests();
    // The builder fills the public pointers through `this`, so the GameScene must stay alive at
    // the same address for as long as the scene may be built. Without playerData it returns early,
    // and `firebase` and `data` stay null.
    world.world().RegisterScene("Start", [this, playerData](engine::Scene&) {
        auto* managers = engine::GameObject::Create("Managers");
        bus = managers->AddComponent<MessageManager>();
        clock = managers->AddComponent<GlobalTimer>();
        managers->AddComponent<DailyTasksManager>();
        managers->AddComponent<DailyMissionsController>();
        if (!playerData) return;
        firebase = managers->AddComponent<FirebaseServiceController>();
        firebase->isTestMode = true;
        // Its start routine, which would load the game, stays off: the tests
        // drive the load themselves.
        firebase->SetEnabled(false);
        data = managers->AddComponent<DataController>();
        managers->AddComponent<SceneController>();
    });
    world.app().LoadFirstScene("Start");
}

GameStart::GameStart(TestWorld& world) {
    // Clearing comes before loading, so whatever the loading itself records still counts for this
    // test.
    ForgetEarlierTests();
    RegisterGameScenes(world.world());
    world.app().LoadFirstScene(scene_names::kStart);
}

MessageCounter::MessageCounter(RuvoMessageType type) : type_(type) {
    // The bus must exist by now, so the scene that holds it has to be loaded first. It is given
    // this object's own address.
    MessageManager::Instance()->AddSubcriber(type_, this);
}

MessageCounter::~MessageCounter() {
    // The bus may have gone before the counter, in which case there is nothing to unsubscribe
    // from.
    if (MessageManager* bus = MessageManager::Instance()) bus->RemoveSubcriber(type_, this);
}

bool SignInToCloud(TestWorld& world, FirebaseServiceController& firebase,
                   const std::string& account) {
    firebase.auth = &platform::FirebaseAuth::DefaultInstance();
    firebase.database = &platform::FirebaseDatabase::DefaultInstance();
    bool done = false;
    const auto google = platform::SignInProvider::Google;
    firebase.auth->SignInWithCredential(
        {google, platform::SignInDialogs::TokenOf(google, account), ""},
        [&done](const platform::AuthOutcome& outcome) {
            // Any other outcome leaves `done` false, so a failed sign-in runs through all 600
            // frames below before false is returned.
            done = outcome.status == platform::TaskStatus::Completed;
        });
    for (int i = 0; i < 600 && !done; ++i) world.Frame();
    return done;
}

size_t CloudReads() {
    return platform::FirebaseDatabase::DefaultInstance().Calls().Count("get");
}

size_t RecordedCalls(const std::string& call) {
    return ServiceCalls::Journal().Count(call);
}

std::vector<nlohmann::json> RecordedArguments(const std::string& call) {
    std::vector<nlohmann::json> arguments;
    for (auto& entry : ServiceCalls::Journal().Named(call)) arguments.push_back(entry.details);
    return arguments;
}

size_t LiveTutorialsOf(const std::string& key) {
    size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& tutorial : TutorialTemplates::LiveTutorials()) count += tutorial.key == key;
    return count;
}

std::vector<nlohmann::json> QueuedCounterLogs() {
    // Reading means draining: the events are all taken out here and put back in the same order at
    // the end, including those that are no counter log.
    std::vector<ZTR::EventItem> items;
    while (auto item = ZTR::ZTRCoreBase::requestQueue.TryDequeue()) items.push_back(*item);
    static const std::set<std::string> kFixed = {"counterType", "group", "subGroup", "userType",
                                                 "mainLevel"};
    std::vector<nlohmann::json> logs;
    for (const ZTR::EventItem& item : items) {
        if (item.eventName != "counter_log") continue;
        nlohmann::json log{{"counters", nlohmann::json::array()}};
        for (const auto& parameter : item.parameters) {
            if (!parameter || parameter->name == "sdkVersion" || parameter->name == "utcTime")
                continue;
            // Fixed names become top-level strings and the others become number pairs in parameter
            // order. For example, group="a" and coins="5" give {"counters": [["coins", 5]],
            // "group": "a"}. A counter's value has to be integer text, since std::stoll throws on
            // anything else.
            if (kFixed.contains(parameter->name)) {
                log[parameter->name] = parameter->value;
            } else {
                log["counters"].push_back({parameter->name, std::stoll(parameter->value)});
            }
        }
        logs.push_back(std::move(log));
    }
    for (ZTR::EventItem& item : items) ZTR::ZTRCoreBase::requestQueue.Enqueue(std::move(item));
    return logs;
}

std::vector<NotificationPermissionPanelController*> PermissionPrompts() {
    std::vector<NotificationPermissionPanelController*> prompts;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) return prompts;
    // Only root objects are looked at, so a prompt nested under another object is not found. One
    // already being destroyed is still among the roots but no longer counts as open.
    for (const auto& root : scene->roots()) {
        auto* prompt = root->GetComponent<NotificationPermissionPanelController>();
        if (prompt && !root->IsDestroying()) prompts.push_back(prompt);
    }
    return prompts;
}

}  // namespace testing_support
