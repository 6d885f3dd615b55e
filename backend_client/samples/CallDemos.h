#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class InputField;
class Text;
class World;
}  // namespace engine

// The demos that exercise the library's calls one by one, each a scene of
// its own (start one with --scene NAME).
namespace ZTR {
enum class TaskQuestStatus;
}

namespace ZTR::Samples {

inline constexpr const char* kCallScene = "ZTRSample";
inline constexpr const char* kDurationScene = "ZTRDurationSample";
inline constexpr const char* kEventBatchScene = "TestEventBatch";
inline constexpr const char* kSettingScene = "TestSetting";
inline constexpr const char* kDeviceScene = "Test";

// Registers the demos above, the leaderboard and the notification demo.
void RegisterCallDemos(engine::World& world);

// Asks for the configuration, takes its environment and logs in.
void ConfigureAndLogIn();

// A demo record of every kind of field the library's records carry.
struct CustomObject {
    std::string address;
    int32_t age = 0;
    std::chrono::system_clock::time_point birthDay;
    bool isMale = false;
    int64_t updateTime = 0;
    std::vector<int32_t> progress;
};

// The call-by-call demo: login, notifications and level events after login;
// keys for the event, ranking and duration calls (Escape, Backspace, Return,
// S, E); buttons for the currency and ad events and the JSON writer check.
class ZTRSample : public engine::Component {
public:
    static constexpr const char* kProgressEventId = "sample_progress_event";
    int score = 700;
    engine::Ref<engine::Text> txtStatus, txtError, txtParser;

    void CallSample();
    void EventSample();
    void CheckJsonWriter();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ShowSettings();
    void ShowEvents();
    void ClaimFinishedEvents();

    int _loginListener = 0;
    int _errorListener = 0;
    int _maintainListener = 0;
};

// Task timing: S starts "quest_1", C marks it can-be-done, E marks it done
// and logs its tracked seconds.
class ZTRDurationSample : public engine::Component {
public:
    std::string currentLevel = "1";
    std::vector<std::string> taskNames{"quest_1", "quest_2", "quest_3"};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine WaitForLogin();
    void LogTask(TaskQuestStatus status);
};

// Starts from no stored preferences; logs in and sends two level events on
// its buttons.
class TestEventBatch : public engine::Component {
public:
    void Login();
    void Send();

protected:
    void Start() override;
};

// Logs the configuration's environment and the login.
class TestSetting : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _configListener = 0;
    int _loginListener = 0;
};

// Logs the device's facts.
class Test : public engine::Component {
protected:
    void Start() override;
};

// The global leaderboard once logged in; a typed whole number is sent as
// the player's score.
class LeaderboardController : public engine::Component {
public:
    engine::Ref<engine::Text> txtLeaderboard;
    engine::Ref<engine::InputField> inputScore;

    void LoadLeaderboard();
    void UpdateScore();

protected:
    void Start() override;

private:
    engine::Routine LoadWhenLoggedIn();
};

// Claims one server notification by id and shows what came back.
class NotificationSample : public engine::Component {
public:
    static constexpr const char* kNotificationId = "sample_notification";
    engine::Ref<engine::Text> txtResult;

    void Claim();
};

}  // namespace ZTR::Samples
