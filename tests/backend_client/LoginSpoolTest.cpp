/*
 * Exercises the folder that keeps logins on disk, one JSON file per day. SaveLoginService writes
 * the day's file, and ReadLoginService later hands the logins of earlier days to a sender and
 * deletes those the sender accepts. The tests seed the folder with Put or the writer, run the
 * reader on the core's routines through Read, then compare the file names left and the device ids
 * recorded in sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "SessionFixture.h"
#include "backend_client/session/LoginSpool.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

using testing_support::SessionFixture;
using ZTR::LoginInfo;
using ZTR::ReadLoginService;
using ZTR::SaveLoginService;

namespace fs = std::filesystem;

namespace {

class LoginSpool : public SessionFixture {
protected:
    LoginSpool() {
        MakeCore();
        folder = world.dataDir() / "LoginData";
    }

    LoginInfo Login(const std::string& deviceId) {
        LoginInfo info("test-app", 1);
        info.deviceId = deviceId;
        return info;
    }

    void Put(const std::string& name, const std::string& content) {
        fs::create_directories(folder);
        ASSERT_TRUE(engine::WriteFileAtomic(folder / name, content));
    }

    // The ordered JSON type keeps the fields in insertion order, so the text can be compared with
    // a file byte for byte.
    std::string Spooled(const std::string& deviceId) {
        return nlohmann::ordered_json(Login(deviceId)).dump();
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (!fs::exists(folder)) return names;
        for (auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, so the names are sorted for ElementsAre.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs the reader with a sender that answers each device id as told
    // (true when not told) and records what it was given.
    bool Read(bool loggedInToday, std::map<std::string, bool> answers = {}) {
        bool result = false;
        bool finished = false;
        ZTR::ZTRCoreBase::GetInstance()->StartRoutine(
            Reading(loggedInToday, std::move(answers), &result, &finished));
        // The bound makes a reader that never ends fail the test instead of hanging it.
        for (int i = 0; i < 10 && !finished; ++i) world.Frame();
        EXPECT_TRUE(finished);
        return result;
    }

    // A coroutine, so answers is taken by value to outlive its suspensions. The finished flag is
    // set after the await, when result already holds its final value.
    engine::Routine Reading(bool loggedInToday, std::map<std::string, bool> answers, bool* result,
                            bool* finished) {
        engine::Routine reading = ReadLoginService::ReadFile(
            world.dataDir(),
            [this, answers](const LoginInfo& login) {
                sent.push_back(login.deviceId);
                // The result is resolved before it is returned, so the reader gets its answer
                // without waiting for a frame.
                auto done = std::make_shared<engine::AsyncResult<bool>>();
                auto found = answers.find(login.deviceId);
                done->Resolve(found == answers.end() || found->second);
                return done;
            },
            loggedInToday, 15, result);
        co_await reading;
        *finished = true;
    }

    fs::path folder;
    std::vector<std::string> sent;
};

// A second login on the same day reports success but leaves the first one in the file. An empty
// device id gives false and adds no file.
TEST_F(LoginSpool, OneFileADayWrittenWholeAndOnlyForAValidLogin) {
    EXPECT_TRUE(SaveLoginService::WriteFileSync(world.dataDir(), Login("first")));
    EXPECT_TRUE(SaveLoginService::WriteFileSync(world.dataDir(), Login("second")));
    EXPECT_FALSE(SaveLoginService::WriteFileSync(world.dataDir(), Login("")));
    EXPECT_THAT(Files(), testing::ElementsAre("2026-01-05.jsonl"));
    EXPECT_EQ(engine::ReadFile(folder / "2026-01-05.jsonl"), Spooled("first"));

    world.Frame(24 * 3600);
    EXPECT_TRUE(SaveLoginService::WriteFileSync(world.dataDir(), Login("next day")));
    EXPECT_THAT(Files(), testing::ElementsAre("2026-01-05.jsonl", "2026-01-06.jsonl"));
}

// A refused login keeps its file, so a later read can offer it again.
TEST_F(LoginSpool, EarlierDaysAreSentAndForgottenOnlyWhenTaken) {
    Put("2026-01-01.jsonl", Spooled("taken"));
    Put("2026-01-02.jsonl", Spooled("refused"));
    EXPECT_TRUE(Read(false, {{"refused", false}}));
    EXPECT_THAT(sent, testing::UnorderedElementsAre("taken", "refused"));
    EXPECT_THAT(Files(), testing::ElementsAre("2026-01-02.jsonl"));
}

// The file of the current day is never handed to the sender here: it stays while the run is logged
// out and is deleted once loggedInToday is true.
TEST_F(LoginSpool, TodaysFileGoesUnsentOnlyOnceThisRunHasLoggedIn) {
    Put("2026-01-05.jsonl", Spooled("today"));
    EXPECT_TRUE(Read(false));
    EXPECT_THAT(Files(), testing::ElementsAre("2026-01-05.jsonl")) << "an offline day is kept";
    EXPECT_TRUE(Read(true));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(sent.empty());
}

// Blank text, broken JSON and valid JSON of the wrong shape are treated alike: the file gets the
// suffix .corrupt and the read still returns true.
TEST_F(LoginSpool, AFileWithoutALoginIsSetAsideAndDeletedWhenOld) {
    Put("2026-01-01.jsonl", "  \n");
    Put("2026-01-02.jsonl", "{not json");
    Put("2026-01-03.jsonl", "[1,2]");
    EXPECT_TRUE(Read(false));
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(Files(),
                testing::ElementsAre("2026-01-01.jsonl.corrupt", "2026-01-02.jsonl.corrupt",
                                     "2026-01-03.jsonl.corrupt"));
    EXPECT_TRUE(log.Contains("a spooled login file holds no login and is set aside"));

    // Set aside 16 and 10 days before now on the application's clock.
    auto now = fs::file_time_type::clock::from_sys(world.clock().UtcNow());
    // The age limit passed to ReadFile is 15, so the file of 16 days goes and those of 10 days
    // stay.
    fs::last_write_time(folder / "2026-01-01.jsonl.corrupt", now - std::chrono::days(16));
    fs::last_write_time(folder / "2026-01-02.jsonl.corrupt", now - std::chrono::days(10));
    fs::last_write_time(folder / "2026-01-03.jsonl.corrupt", now - std::chrono::days(10));
    EXPECT_TRUE(Read(false));
    EXPECT_THAT(Files(),
                testing::ElementsAre("2026-01-02.jsonl.corrupt", "2026-01-03.jsonl.corrupt"));
}

// The result is false only for the absent folder; Put creates it, so the second read gives true
// although no login is found. The half-written JSON is deleted, not set aside as corrupt.
TEST_F(LoginSpool, NoFolderGivesFalseAndALeftOverTemporaryFileGoes) {
    EXPECT_FALSE(Read(true));
    Put("2026-01-01.jsonl.tmp", "{\"appId\":");
    EXPECT_TRUE(Read(false));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(sent.empty());
}

}  // namespace
