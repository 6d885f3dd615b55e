/*
 * Builds one scene per demo and holds the components that run the library's calls in it.
 * RegisterCallDemos pairs scene names with builders; a builder makes the labels and buttons and
 * connects them to its component. Presses and keys lead to static library calls, whose answers
 * come back through callbacks that write a label or the log. Callbacks that touch a component hold
 * an engine::Ref and test it first, since an answer can arrive after the scene has gone. Listeners
 * on the static ZTRCoreBase events are added in Awake and must be removed in OnDestroy.
 */
#include "backend_client/samples/CallDemos.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "backend_client/analytics/Trackers.h"
#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/ranking/ZTREventProgress.h"
#include "backend_client/ranking/ZTREventTimeline.h"
#include "backend_client/ranking/ZTRLeaderboard.h"
#include "backend_client/samples/MailBoxDemo.h"
#include "backend_client/samples/SampleScenes.h"
#include "backend_client/samples/SampleUi.h"
#include "backend_client/services/ZTRNotificationData.h"
#include "backend_client/session/AppInfo.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/session/ZTRSettings.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "platform/Device.h"

namespace ZTR::Samples {
namespace {

using engine::GameObject;
using engine::Key;
namespace ui = engine::art::ui;

bool KeyDown(Key key) {
    return engine::App().keyboard().GetKeyDown(key);
}

// Null stands for both no core and a core without a login, so callers need a single test. The core
// is looked up afresh on each call.
ZTRCoreBase* LoggedInCore() {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    return core && core->IsLoggedIn() ? core : nullptr;
}

// A level's start and win events, as the demos send them.
void SendLevelEvents(const std::string& level) {
    for (auto status : {LevelTrackingStatus::start, LevelTrackingStatus::win}) {
        ZTRAnalytics::LevelLog(level, status, "A", "2", "");
    }
}

template <class Event>
nlohmann::json EventJson(const Event& event) {
    return {{"id", event.id},
            {"scoreType", event.scoreType},
            {"eventType", event.eventType},
            {"endTime", event.endTime},
            {"endClaimTime", event.endClaimTime},
            {"milestones", event.milestones}};
}

nlohmann::json RowsJson(const std::vector<ZTREventTimeline::UserData>& rows) {
    // Starting from an explicit array makes an empty list print as [], where a default json value
    // would print as null.
    nlohmann::json json = nlohmann::json::array();
    for (const auto& row : rows) {
        json.push_back({{"userId", row.userId},
                        {"userName", row.userName},
                        {"score", row.score},
                        {"isSelf", row.isSelf}});
    }
    return json;
}

nlohmann::json FinishedJson(const ZTREventTimeline::EventFinishedData& event) {
    return {{"id", event.id},
            {"top", event.top},
            {"reward", event.reward},
            {"players", RowsJson(event.topPlayerDatas)}};
}

// Claims a finished event's reward through `Client`, and once more 3 s
// later (the second claim must be refused).
template <class Client>
engine::Routine ClaimTwice(std::string eventId) {
    // The id is a by-value parameter, so the coroutine keeps its own copy while it sleeps and
    // doesn't depend on the event list it came from.
    for (int claim = 0; claim < 2; ++claim) {
        // The 3 s run from sending the first claim, not from its answer.
        if (claim > 0) co_await engine::WaitForSeconds(3);
        Client::ClaimReward(
            eventId, [] { LogUtil::Log("Claim reward succeeded"); },
            [](int64_t, const std::string&) { LogUtil::Log("Claim reward failed"); });
    }
}

// Client can't be deduced from owner, so callers name it. It must offer ClaimReward and a
// GetFinishEvents that hands over ZTREventTimeline::EventFinishedData records, also when Client is
// ZTREventProgress.
template <class Client>
void ClaimFinished(engine::Component& owner) {
    engine::Ref<engine::Component> self(&owner);
    Client::GetFinishEvents([self](const std::vector<ZTREventTimeline::EventFinishedData>& events) {
        if (!self) return;
        for (const auto& event : events) {
            LogUtil::Log(FinishedJson(event).dump());
            // Every finished event gets a routine of its own, so the waits overlap: three events
            // send three claims straight away and three more about 3 s later.
            self->StartRoutine(ClaimTwice<Client>(event.id));
        }
    });
}

// Looks once per frame and ends without waiting if the login is already there. There is no time
// limit: without a login, the code after the co_await doesn't run.
engine::Routine WaitUntilLoggedIn() {
    while (!LoggedInCore()) co_await engine::NextFrame();
}

// --- scenes ---

void BuildCallScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Calls");
    auto* demo = GameObject::Create("ZTRSample")->AddComponent<ZTRSample>();
    // The labels are filled in after AddComponent returns. Awake therefore uses them only inside
    // its listeners, which read them when an event fires.
    demo->txtStatus = AddLabel(panel, "txtStatus", -240, 44);
    demo->txtError = AddLabel(panel, "txtError", -320);
    demo->txtParser = AddLabel(panel, "txtParser", -400);
    AddLabel(panel, "Keys", -500, 32)->text =
        "Esc score  Backspace events  Return claims  S/E duration";
    engine::Ref<ZTRSample> self(demo);
    AddButton(panel, "EventSample", "Currency & Ads", {0, 520}, ui::kButtonGreen, [self] {
        if (self) self->EventSample();
    });
    AddButton(panel, "JsonCheck", "JSON Writer", {0, 340}, ui::kButtonBlue, [self] {
        if (self) self->CheckJsonWriter();
    });
    AddBackButton(panel);
}

void BuildDurationScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Task Durations");
    AddLabel(panel, "Keys", -240)->text = "S start  C can be done  E done";
    GameObject::Create("ZTRDurationSample")->AddComponent<ZTRDurationSample>();
    AddBackButton(panel);
}

void BuildEventBatchScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Event Batch");
    engine::Ref<TestEventBatch> demo(
        GameObject::Create("TestEventBatch")->AddComponent<TestEventBatch>());
    AddButton(panel, "Login", "Login", {0, 520}, ui::kButtonGreen, [demo] {
        if (demo) demo->Login();
    });
    AddButton(panel, "Send", "Send Events", {0, 340}, ui::kButtonBlue, [demo] {
        if (demo) demo->Send();
    });
    AddBackButton(panel);
}

void BuildSettingScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Settings");
    GameObject::Create("TestSetting")->AddComponent<TestSetting>();
    AddBackButton(panel);
}

void BuildDeviceScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Device");
    GameObject::Create("Test")->AddComponent<Test>();
    AddBackButton(panel);
}

void BuildLeaderboardScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Leaderboard");
    auto* board = GameObject::Create("Leaderboard")->AddComponent<LeaderboardController>();
    engine::Text* rows = AddLabel(panel, "txtLeaderboard", -560, 40);
    // The label gets a tall box and is aligned to the top left, because LoadLeaderboard appends
    // one line per player and the text grows downwards.
    rows->gameObject().GetComponent<engine::RectTransform>()->SetSize({880, 640});
    rows->alignment = engine::TextAnchor::UpperLeft;
    board->txtLeaderboard = rows;
    board->inputScore = AddInput(panel, "inputScore", "Score", -900);
    engine::Ref<LeaderboardController> self(board);
    AddButton(panel, "btnUpdateScore", "Update Score", {0, 520}, ui::kButtonGreen, [self] {
        if (self) self->UpdateScore();
    });
    AddButton(panel, "btnReload", "Reload", {0, 340}, ui::kButtonBlue, [self] {
        if (self) self->LoadLeaderboard();
    });
    AddBackButton(panel);
}

void BuildNotificationScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Notification");
    auto* demo = GameObject::Create("NotificationSample")->AddComponent<NotificationSample>();
    demo->txtResult = AddLabel(panel, "txtResult", -240);
    engine::Ref<NotificationSample> self(demo);
    AddButton(panel, "btnClaim", "Claim", {0, 340}, ui::kButtonGreen, [self] {
        if (self) self->Claim();
    });
    AddBackButton(panel);
}

}  // namespace

void RegisterCallDemos(engine::World& world) {
    world.RegisterScene(kCallScene, BuildCallScene);
    world.RegisterScene(kDurationScene, BuildDurationScene);
    world.RegisterScene(kEventBatchScene, BuildEventBatchScene);
    world.RegisterScene(kSettingScene, BuildSettingScene);
    world.RegisterScene(kDeviceScene, BuildDeviceScene);
    world.RegisterScene(kLeaderboardScene, BuildLeaderboardScene);
    world.RegisterScene(kNotificationScene, BuildNotificationScene);
    RegisterMailBoxDemo(world);
}

void ConfigureAndLogIn() {
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (!core) return;
    core->GetConfig([](const ConfigResponse& config) {
        // The core is looked up again because the configuration may arrive after the first one has
        // gone. The environment is set before Init, so that Init already starts with the
        // configured one.
        if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) {
            core->SetEnvironment(config.environment);
            core->Init();
        }
    });
}

// --- call-by-call demo ---

void ZTRSample::Awake() {
    engine::Ref<ZTRSample> self(this);
    // The event is static and outlives this component, so the returned id is kept for OnDestroy,
    // which removes the listener.
    _loginListener = ZTRCoreBase::OnLoginSuccess.Add([self] {
        ZTRCoreBase* core = ZTRCoreBase::GetInstance();
        if (!self || !core) return;
        SetText(self->txtStatus, "Login Success: " + core->GetLoginInfo().deviceId);
        if (auto installDate = core->GetInstallDate()) {
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(installDate->time_since_epoch())
                    .count();
            LogUtil::Log("installDate: " + std::to_string(seconds));
        }
        // Tied to the event and not to Start, so a further login success sends the sample claims
        // and level events again.
        self->CallSample();
    });
    _errorListener = ZTRCoreBase::OnApiError.Add(
        [self](const std::string&, int64_t, const std::string& message) {
            if (self) SetText(self->txtError, message);
        });
    // Captures no component, as it only logs. With no handle to test, only the removal in
    // OnDestroy ends it.
    _maintainListener = ZTRCoreBase::OnMaintain.Add(
        [](const std::string& message) { LogUtil::Log("Main tain: " + message); });
    LogUtil::Log("Platform: " + platform::Device::Info().operatingSystemFamily);
}

void ZTRSample::OnDestroy() {
    ZTRCoreBase::OnLoginSuccess.Remove(_loginListener);
    ZTRCoreBase::OnApiError.Remove(_errorListener);
    ZTRCoreBase::OnMaintain.Remove(_maintainListener);
}

void ZTRSample::Start() {
    StartRoutine(ShowSettings());
}

engine::Routine ZTRSample::ShowSettings() {
    co_await engine::NextFrame();
    std::optional<ZTRSettings> settings = ZTRSettings::LoadSettings();
    if (!settings) co_return;
    const auto& units = settings->dictAndroidMaxUnitIds;
    // A unit that is missing from the map is skipped. Each banner is looked up on its own, so one
    // can be logged without the other.
    if (auto unit = units.find("banner1"); unit != units.end()) {
        LogUtil::Log("maxBannerUnit: " + unit->second.adUnitId);
    }
    if (auto unit = units.find("banner2"); unit != units.end()) {
        LogUtil::Log("maxBannerUnit2: " + unit->second.adUnitId);
    }
}

void ZTRSample::CallSample() {
    ZTRNotificationData::ClaimNotificationData("sample_notification_1", [](const auto&) {});
    ZTRNotificationData::ClaimNotificationDatas(
        {"sample_notification_2", "sample_notification_3", "sample_notification_4"},
        [](const auto&) {});
    SendLevelEvents("1_1_1");
    SendLevelEvents("1_2_1");
}

void ZTRSample::EventSample() {
    struct Flow {
        FlowType type;
        const char* currency;
        const char* detail;
        int64_t amount;
    };
    // The amounts are positive in both directions; the flow type alone tells whether currency
    // comes or goes. The gem rows send spend 10 and earn 5, not -10 and +5.
    static constexpr Flow kFlows[] = {
        {FlowType::spend, "gem", "buy_item_t_01", 10},
        {FlowType::earn, "gem", "ads_relax", 5},
        {FlowType::spend, "energy", "merge_board", 1},
        {FlowType::earn, "energy", "ads_relax", 20},
        {FlowType::spend, "coin", "buy_item_t_01", 100},
        {FlowType::earn, "coin", "level_up", 50},
    };
    for (const Flow& flow : kFlows) {
        ZTRAnalytics::ResourceLog("map_1", flow.type, flow.currency, "map_1", flow.detail,
                                  flow.amount);
    }
    LogUtil::Log("Write AdsLog");
    ZTRAnalytics::AdImpressionLog("map_1", AdPlatform::Ironsource, "facebook", "rewarded_video",
                                  0.018829);
    for (auto action : {AdActionType::show, AdActionType::click, AdActionType::view}) {
        ZTRAnalytics::AdsLog("map_1", AdType::videoReward, "pearl_gem", "", "", action);
    }
}

void ZTRSample::CheckJsonWriter() {
    try {
        AppInfo info;
        info.SetAdjustInfo(AdjustInfo("adjust android key", "production", ""));
        // The conversion and the dump are the actual check. ordered_json keeps the keys in the
        // order they are written, and dump throws on a string that isn't valid UTF-8, which the
        // catch below turns into the exception text.
        nlohmann::ordered_json json = info;
        const bool written = !json.dump().empty();
        SetText(txtParser, written ? "Parser success" : "Parser fail");
    } catch (const std::exception& e) {
        LogUtil::LogException(e);
        SetText(txtParser, "Parser fail exception");
    }
}

void ZTRSample::Update() {
    // The current value is sent and then raised without waiting for an answer: from the starting
    // 700, the first press sends 700 and the second 701.
    if (KeyDown(Key::Escape)) {
        ZTREventProgress::UpdateScore(kProgressEventId, score);
        ++score;
    }
    if (KeyDown(Key::Backspace)) ShowEvents();
    if (KeyDown(Key::Return)) ClaimFinishedEvents();
    // S and E must use the same name, "map_1", because it is what links the stop to its start;
    // change both together.
    if (KeyDown(Key::S)) DurationWatcher::StartWatch("map_1");
    if (KeyDown(Key::E)) {
        LogUtil::Log("Duration: " + std::to_string(DurationWatcher::StopWatch("map_1")));
    }
}

void ZTRSample::ShowEvents() {
    ZTREventProgress::GetEventData("level7", [](const ZTREventProgress::EventData& event) {
        LogUtil::Log("Event Progress " + EventJson(event).dump());
    });
    // This does more than list events: each active one is also sent a score of 250 and its rows
    // are logged. With three active events, one press makes five calls: GetEventData,
    // GetActiveEventsData and three times UpdateScoreAndGetLeaderBoard.
    ZTREventTimeline::GetActiveEventsData(
        20, [](const std::vector<ZTREventTimeline::EventData>& events) {
            for (const auto& event : events) {
                LogUtil::Log(EventJson(event).dump());
                ZTREventTimeline::UpdateScoreAndGetLeaderBoard(
                    event.id, 250, [](const std::vector<ZTREventTimeline::UserData>& rows) {
                        LogUtil::Log(RowsJson(rows).dump());
                    });
            }
        });
}

void ZTRSample::ClaimFinishedEvents() {
    ClaimFinished<ZTREventTimeline>(*this);
    ClaimFinished<ZTREventProgress>(*this);
}

// --- task durations ---

void ZTRDurationSample::Awake() {
    LogUtil::Log(engine::App().storage().persistentDataPath().string());
}

void ZTRDurationSample::Start() {
    StartRoutine(WaitForLogin());
}

engine::Routine ZTRDurationSample::WaitForLogin() {
    co_await WaitUntilLoggedIn();
    LogUtil::Log("Logged in: the task keys work");
}

void ZTRDurationSample::LogTask(TaskQuestStatus status) {
    // front() needs taskNames to hold at least one entry. The first name, "quest_1" by default,
    // decides what all three keys report.
    ZTRAnalytics::TaskQuestLog(currentLevel, taskNames.front(), 1, status);
}

void ZTRDurationSample::Update() {
    const std::string& task = taskNames.front();
    if (KeyDown(Key::S)) {
        LogTask(TaskQuestStatus::start);
        LogUtil::Log("Start Quest: " + task);
    }
    if (KeyDown(Key::C)) LogTask(TaskQuestStatus::candone);
    if (KeyDown(Key::E)) {
        // The tracked seconds, read before the done report forgets them.
        const int seconds = ZTRTaskQuestDuration::GetTaskDuration(task);
        LogTask(TaskQuestStatus::done);
        LogUtil::Log("Done Quest: " + task + " - " + std::to_string(seconds) + "s");
    }
}

void ZTRDurationSample::OnApplicationPause(bool paused) {
    LogUtil::Log(std::string("Pause: ") + (paused ? "true" : "false"));
}

// --- event batch ---

void TestEventBatch::Start() {
    // This empties the whole preference store, not only entries of this demo, as soon as the
    // component starts. Whatever other scenes have saved there is lost when this one is opened.
    engine::Prefs().DeleteAll();
}

void TestEventBatch::Login() {
    ConfigureAndLogIn();
}

void TestEventBatch::Send() {
    SendLevelEvents("1_1_1");
}

// --- settings ---

void TestSetting::Awake() {
    LogUtil::Log("TestSetting awake");
    // This component only listens and doesn't ask for the configuration itself. The cast logs the
    // environment as its number, not its name.
    _configListener = ZTRCoreBase::OnGetConfig.Add([](const ConfigResponse& config) {
        LogUtil::Log("Environment: " + std::to_string(static_cast<int>(config.environment)));
    });
    _loginListener = ZTRCoreBase::OnLoginSuccess.Add([] { LogUtil::Log("Login ZTR Success"); });
}

void TestSetting::OnDestroy() {
    ZTRCoreBase::OnGetConfig.Remove(_configListener);
    ZTRCoreBase::OnLoginSuccess.Remove(_loginListener);
}

void TestSetting::Start() {
    LogUtil::Log("TestSetting start");
    const bool loaded = ZTRSettings::LoadSettings().has_value();
    LogUtil::Log(std::string("Settings ") + (loaded ? "loaded" : "missing"));
}

// --- device ---

void Test::Start() {
    const platform::DeviceInfo& device = platform::Device::Info();
    LogUtil::Log("deviceName: " + device.deviceName);
    LogUtil::Log("deviceModel: " + device.deviceModel);
    LogUtil::Log("deviceType: " + device.deviceType);
    LogUtil::Log("deviceUniqueIdentifier: " + device.deviceId);
    LogUtil::Log("operatingSystem: " + device.operatingSystem);
    LogUtil::Log("operatingSystemFamily: " + device.operatingSystemFamily);
    LogUtil::Log("processorType: " + device.processorType);
    LogUtil::Log("processorCount: " + std::to_string(device.processorCount));
    LogUtil::Log("systemMemorySize: " + std::to_string(device.systemMemoryMb));
}

// --- leaderboard ---

void LeaderboardController::Start() {
    StartRoutine(LoadWhenLoggedIn());
}

engine::Routine LeaderboardController::LoadWhenLoggedIn() {
    co_await WaitUntilLoggedIn();
    LoadLeaderboard();
}

void LeaderboardController::LoadLeaderboard() {
    // The old rows are cleared first, because the answer appends to the label. No error callback
    // is passed, so after a failed request the label stays empty.
    SetText(txtLeaderboard, "");
    engine::Ref<LeaderboardController> self(this);
    ZTRLeaderboard::GetLeaderBoardGlobal([self](const LeaderboardInfo& info) {
        // Both the controller and the label can be gone when the answer comes. The handle is
        // tested first, as the label is reached through it.
        engine::Text* label = self ? self->txtLeaderboard.Get() : nullptr;
        if (!label) return;
        for (const auto& row : info.leaderboard) {
            label->text += row.userName + " - " + std::to_string(row.score) + "\n";
        }
    });
}

void LeaderboardController::UpdateScore() {
    engine::InputField* input = inputScore.Get();
    if (!input) return;
    int64_t score = 0;
    const std::string& text = input->text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text has to be one number. "12a" parses as 12 but leaves end before the a, "+5"
    // and " 5" fail at the first character, and a value beyond int64_t sets the error; all are
    // dropped without a message. "-5" passes, so a negative score is sent.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
    engine::Ref<LeaderboardController> self(this);
    // The board is loaded again only from the success callback, so the reload comes after the
    // server has accepted the score. A refused score leaves the old rows in place.
    ZTRLeaderboard::UpdateScore(score, [self] {
        if (self) self->LoadLeaderboard();
    });
}

// --- notification ---

void NotificationSample::Claim() {
    engine::Ref<NotificationSample> self(this);
    // Three outcomes reach the label: an item gives "Claimed", an answer without one gives
    // "Nothing to claim", and a failure shows its status, so 500 with "busy" reads "Error 500:
    // busy".
    ZTRNotificationData::ClaimNotificationData(
        kNotificationId,
        [self](const std::optional<NotificationDataItem>& item) {
            if (self) SetText(self->txtResult, item ? "Claimed" : "Nothing to claim");
        },
        [self](int64_t status, const std::string& message) {
            if (self) SetText(self->txtResult, "Error " + std::to_string(status) + ": " + message);
        });
}

}  // namespace ZTR::Samples
