/*
 * Checks how the library comes to life: from its settings, through a core placed in the scene, to
 * the first login, and what callers get when that start cannot happen. Settings are overlaid
 * first, then ZTRInitialization registers with the app, and opening a scene sets off the creation
 * of the core. Much of the state is static (the current core, the decoy, the request queue), so
 * the fixture resets it around each test, and a test that starts the library more than once must
 * do so itself. The later tests cover ad unit lookup, the shipped settings and the values a core
 * keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "backend_client/session/ZTRSettings.h"
#include "engine/Scene.h"

using testing_support::LoginAnswer;
using testing_support::SessionFixture;
using ZTR::ZTRCore;
using ZTR::ZTRCoreBase;
using ZTR::ZTRInitialization;

namespace {

using Startup = SessionFixture;

// Gives null both when no active object has the name and when the object has no core, so a test
// can assert on one result.
ZTRCore* FindCore(engine::World& world, const std::string& name) {
    engine::GameObject* object = world.FindActiveObject(name);
    return object ? object->GetComponent<ZTRCore>() : nullptr;
}

TEST_F(Startup, TheSettingsAssetMakesTheCoreBeforeTheFirstSceneAndLogsInAfterIt) {
    // Answers are scripted before the start because with autoInit the library sends its requests
    // without a further call from the test.
    backend.Script("GET", "/api/config", {.body = R"({"data":"x"})"});
    // The login's time is the device's own, so the two clocks agree in this test.
    ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
    UseSettings({{"appId", "tarnvale-test"},
                 {"autoInit", true},
                 {"requestTimeOut", 3},
                 {"backgroundInterval", 6000},
                 {"firebaseSDKVersion", "11.0"}});
    // Registering has to come before the scene is opened, since opening it is what leads to the
    // core being made.
    ZTRInitialization::Register(world.app());
    world.OpenEmptyScene();
    // The scene was opened without MakeCore, so the flag is set by hand; a later MakeCore would
    // otherwise open another one.
    sceneOpen = true;

    // No frame has run yet, so the core must already exist once the scene is open. The login, in
    // contrast, needs the frames run further down.
    ZTRCore* core = FindCore(world.world(), "ZTRObject");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(ZTRCoreBase::GetInstance(), core);
    EXPECT_EQ(ZTRCore::Instance(), core);
    EXPECT_TRUE(ZTRCore::IsSerializerRegistered());
    EXPECT_EQ(core->GetAppId(), "tarnvale-test");
    EXPECT_EQ(core->GetBackgroundInterval(), 6000);
    EXPECT_EQ(core->GetRequestContentType(), ZTR::RequestContentType::MessagePack);
    EXPECT_EQ(core->GetSDKVersion().firebaseSdk, "11.0");
    EXPECT_TRUE(core->GetAppInfo().admobInfo.has_value()) << "the reporters ran";
    ASSERT_TRUE(core->GetAppInfo().facebookInfo.has_value());
    EXPECT_EQ(core->GetAppInfo().facebookInfo->clientToken, "");

    ASSERT_TRUE(RunUntilRequests("/api/auth/sdk/login", 1));
    EXPECT_EQ(backend.received("/api/config").size(), 1u);
    EXPECT_TRUE(core->IsLoggedIn());
    EXPECT_TRUE(log.Contains("ZTR Environment: Production"));
}

// Without autoInit the core is still made and counts as initialized; what stays out is the
// traffic. One second is 60 frames, enough for a request made on start to show up.
TEST_F(Startup, WithoutAutoInitNothingIsFetchedOrSentByItself) {
    UseSettings({{"appId", "tarnvale-test"}, {"autoInit", false}});
    ZTRInitialization::Register(world.app());
    world.OpenEmptyScene();
    Run(1);
    EXPECT_TRUE(ZTRInitialization::IsInitialized());
    EXPECT_NE(FindCore(world.world(), "ZTRObject"), nullptr);
    EXPECT_TRUE(backend.received().empty());
}

TEST_F(Startup, WithoutSettingsOrAppIdNoCoreIsMadeAndTheFirstUseGetsADecoy) {
    struct Case {
        nlohmann::json settings;
        const char* error;
    };
    // A null settings value stands for a missing section, which is a different error from a
    // section whose app id is empty.
    for (const Case& c : {Case{nullptr, "ZTR Setting is not created"},
                          Case{{{"appId", ""}}, "ZTR AppId is null or empty"}}) {
        // The fixture resets the library once per test, but this loop starts it twice; without
        // this call the second pass would meet the first pass's decoy.
        ResetLibrary();
        testing_support::TestWorld fresh;
        if (!c.settings.is_null()) {
            fresh.app().settings().Overlay(nlohmann::json{{"ZTRSettings", c.settings}});
        } else {
            // The shipped asset has the section; a build without it is what is tried here.
            auto root = fresh.app().settings().root();
            // The section is erased from a copy of the settings, which then replaces them as a
            // whole.
            root.erase("ZTRSettings");
            fresh.app().settings() = engine::Settings(root);
        }
        // A capture for each pass keeps a message logged by the first case from satisfying the
        // second.
        testing_support::LogCapture lines;
        ZTRInitialization::Register(fresh.app());
        fresh.OpenEmptyScene();
        EXPECT_TRUE(lines.Contains(c.error)) << c.error;
        EXPECT_FALSE(ZTRInitialization::IsInitialized());
        EXPECT_EQ(fresh.world().FindActiveObject("ZTRObject"), nullptr);

        // The decoy is made by this first call to Instance, not by the failed start, so callers
        // get an object to work with and not null.
        ZTRCore* decoy = ZTRCore::Instance();
        EXPECT_TRUE(decoy->IsDecoy());
        EXPECT_EQ(decoy->gameObject().name(), "ZTR Decoy");
        EXPECT_TRUE(lines.Contains("ZTR is NOT set up!!!"));
        EXPECT_EQ(ZTRCore::Instance(), decoy) << "one decoy serves every later call";
    }
}

TEST_F(Startup, ASecondCoreDestroysItselfAndARealCoreReplacesTheDecoy) {
    world.OpenEmptyScene();
    sceneOpen = true;
    ZTRCore* decoy = ZTRCore::Instance();
    ASSERT_TRUE(decoy->IsDecoy());
    EXPECT_EQ(ZTRCoreBase::GetInstance(), decoy) << "the decoy woke as the library's core";

    // The first real core takes the decoy's place. The second finds a real core already there and
    // gives way, so creation order decides which one stays.
    auto* first = engine::GameObject::Create("ZTRObject")->AddComponent<ZTRCore>();
    auto* second = engine::GameObject::Create("ZTRObject 2")->AddComponent<ZTRCore>();
    // The objects are looked up only after a frame, so the checks hold whether removal happens at
    // once or at the frame's end. The second core must not be used from here on.
    world.Frame();

    EXPECT_EQ(ZTRCore::Instance(), first);
    EXPECT_EQ(ZTRCoreBase::GetInstance(), first);
    EXPECT_EQ(world.world().FindActiveObject("ZTR Decoy"), nullptr);
    EXPECT_EQ(world.world().FindActiveObject("ZTRObject 2"), nullptr);
    EXPECT_NE(world.world().FindActiveObject("ZTRObject"), nullptr);
    (void)second;

    // The core outlives scene changes.
    world.world().RegisterScene("Other", [](engine::Scene&) {});
    // Single mode replaces the open scene, so an object tied to that scene would go with it.
    world.world().LoadSceneNow("Other", engine::LoadSceneMode::Single);
    world.Frame();
    EXPECT_EQ(ZTRCore::Instance(), first);
    std::optional<ZTR::EventItem> counted, next;
    // Empties the queue and keeps the last counter_log, which belongs to the newest scene load;
    // events of other kinds are passed over.
    while ((next = ZTRCoreBase::requestQueue.TryDequeue())) {
        if (next->eventName == "counter_log") counted = next;
    }
    ASSERT_TRUE(counted) << "every scene load is counted";
    std::vector<std::string> names, values;
    for (const auto& parameter : counted->parameters) {
        names.push_back(parameter->name);
        values.push_back(parameter->value);
    }
    // The order of the parameters is part of the check. The scene's name is itself a parameter
    // name, at index 6, and its value there is the count "1"; index 1 is the counter's type.
    EXPECT_EQ(names, (std::vector<std::string>{"sdkVersion", "counterType", "group", "subGroup",
                                               "userType", "mainLevel", "Other", "utcTime"}));
    EXPECT_EQ(values[1], "scene_active");
    EXPECT_EQ(values[6], "1");
}

// Two units share the name "reward": u1 is read first, u2 second, and the lookup returns u2. An
// unknown name gives no unit and a log line that names it. The settings are read directly, so no
// core is needed.
TEST_F(Startup, UnitsAreFoundByNameAndTheLaterOfTwoNamesWins) {
    UseSettings(
        {{"appId", "a"},
         {"androidMAXUnitIds",
          {{{"adName", "reward"}, {"adUnitId", "u1"}, {"adFormat", 5}},
           {{"adName", "reward"}, {"adUnitId", "u2"}, {"adFormat", 5}}}},
         {"androidAdmobUnitIds", {{{"adName", "open"}, {"adUnitId", "o1"}, {"adFormat", 1}}}}});
    auto settings = ZTR::ZTRSettings::LoadSettings(world.app().settings());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->GetMAXAdUnit("reward"));
    EXPECT_EQ(settings->GetMAXAdUnit("reward")->adUnitId, "u2");
    EXPECT_EQ(settings->GetMAXAdUnit("reward")->adFormat, ZTR::MAXAdFormat::Rewarded);
    EXPECT_EQ(settings->GetAdmobAdUnit("open")->adUnitId, "o1");
    EXPECT_FALSE(settings->GetMAXAdUnit("banner"));
    EXPECT_TRUE(log.Contains("Not found MaxAdUnit with name: 'banner'"));
    EXPECT_FALSE(settings->GetAdmobAdUnit("x"));
    EXPECT_TRUE(log.Contains("Not found AdmobAdUnit with name: 'x'"));
}

// The game's backend facade configures and logs the library in itself.
TEST_F(Startup, TheShippedSettingsLeaveTheStartToTheGameWithNoHostAtAll) {
    // The fixture has already pointed its own world's hosts at the fake backend; a second,
    // untouched world shows the values as shipped.
    testing_support::TestWorld shipped;
    auto settings = ZTR::ZTRSettings::LoadSettings(shipped.app().settings());
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->autoInit);
    EXPECT_FALSE(settings->appId.empty());
    for (auto& [role, host] : shipped.app().settings().Section("backend_client").items()) {
        EXPECT_EQ(host, "") << role;
    }
}

// The two values follow opposite rules: the user class keeps its first value, so "minnow" is
// refused with a log line, while the install channel is stored and an empty text does not
// overwrite it.
TEST_F(Startup, UserClassifyAndInstallChannelKeepTheirFirstAndStoredValues) {
    auto* core = MakeCore();
    core->SetUserClassify("whale");
    core->SetUserClassify("minnow");
    EXPECT_TRUE(log.Contains("UserClassify is set only once"));
    EXPECT_EQ(core->GetLoginInfo().userClassify, "whale");

    core->SetInstallChannel("store");
    core->SetInstallChannel("");
    EXPECT_EQ(core->GetInstallChannel(), "store");
    // Runs 12 frames, so an update wrongly sent without a login would have time to reach the
    // backend.
    Run(0.2);
    EXPECT_TRUE(backend.received("/api/user/update/install-channel").empty()) << "not logged in";
    // SetInstallChannel is not called on this core, so "store" has to come from what the first one
    // saved.
    auto* later = MakeCore();
    EXPECT_EQ(later->GetInstallChannel(), "store") << "read back from the preferences";
    EXPECT_EQ(core->GetZtrSDKVersion(), "1.2.4.0");
}

}  // namespace
