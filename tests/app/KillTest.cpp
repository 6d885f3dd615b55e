#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TestWorld.h"

namespace {

// Board play that saves often: the board's periodic save, pauses (each
// saves), merges and the items they make.
std::string BoardScript() {
    std::string script = "wait 5\npress Play\nwait 3\ndrag-cell 3_2 5_2\n";
    for (int i = 0; i < 12; ++i) script += "wait 3\npause\nresume\n";
    return script + "quit\n";
}

struct KilledRun {
    std::string output;
    bool killed = false;
};

// Runs the game with `args`, its output on a pipe; once `killAfter` bytes of
// output have come it is killed with SIGKILL (a moment picked by its own
// progress, so no test clock is needed).
KilledRun RunAndKill(const std::vector<std::string>& args, size_t killAfter) {
    KilledRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<size_t>(n));
        if (!run.killed && run.output.size() >= killAfter) {
            kill(child, SIGKILL);
            run.killed = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.killed = run.killed && WIFSIGNALED(status);
    return run;
}

// The save time of the record in `file`; none when the tool cannot read it.
std::optional<double> SavedTime(const std::filesystem::path& file) {
    ProgramRun decoded =
        RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " + file.string() + " 2>/dev/null");
    if (decoded.exitCode != 0) return std::nullopt;
    auto record = nlohmann::json::parse(decoded.output, nullptr, false);
    if (!record.is_object() || !record["SaveTime"].is_number()) return std::nullopt;
    return record["SaveTime"].get<double>();
}

// The device clock of run `i`: each run starts 1,000 s after the one before
// (a run plays less than that), so save times grow from run to run.
std::string ClockOfRun(int i) {
    const std::time_t start = 1767607200 + static_cast<std::time_t>(i) * 1000;  // 2026-01-05
    std::tm utc{};
    gmtime_r(&start, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

int KillCount() {
    const char* count = std::getenv("TARNVALE_KILLS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 6;
}

}  // namespace

// `make soak` runs this with TARNVALE_KILLS=1000.
TEST(KillTest, AKillAtAnyMomentLeavesARecordAtLeastAsNewAsTheLastCompletedSave) {
    testing_support::TempDir dir;
    const auto script = dir.path() / "board.txt";
    std::ofstream(script) << BoardScript();
    const auto save = dir.path() / "data.dat";
    auto args = [&](int run) {
        return std::vector<std::string>{TARNVALE_BINARY, "--headless",   "--script",
                                        script.string(), "--data-dir",   dir.path().string(),
                                        "--clock",       ClockOfRun(run)};
    };

    // A whole run: how much output a run makes, and a first save.
    const KilledRun whole = RunAndKill(args(0), std::string::npos);
    ASSERT_FALSE(whole.killed);
    ASSERT_NE(whole.output.find("Done LoadLocalData"), std::string::npos) << whole.output;
    std::optional<double> last = SavedTime(save);
    ASSERT_TRUE(last);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<size_t> moment(0, whole.output.size());
    int kills = 0;
    for (int i = 0; i < KillCount(); ++i) {
        const KilledRun run = RunAndKill(args(i + 1), moment(random));
        SCOPED_TRACE("run " + std::to_string(i) + ", output cut at " +
                     std::to_string(run.output.size()));
        kills += run.killed;
        // The start read the record the last run left, never a broken one.
        EXPECT_EQ(run.output.find("System.Exception"), std::string::npos) << run.output;
        const std::optional<double> now = SavedTime(save);
        ASSERT_TRUE(now) << "the save cannot be read after a kill";
        EXPECT_GE(*now, *last) << "the save went back in time";
        last = now;
    }
    EXPECT_GT(kills, 0);
    // The last start after the kills reads the record too.
    const KilledRun after = RunAndKill(args(KillCount() + 1), std::string::npos);
    EXPECT_NE(after.output.find("Done LoadLocalData"), std::string::npos) << after.output;
    EXPECT_EQ(after.output.find("System.Exception"), std::string::npos) << after.output;
}
