/*
 * Tests the way of an analytics event from the static queue through batches to the backend, and
 * through spool files on disk when sending fails. The sender fixture logs in, sets the backend's
 * answer, queues events and runs frames until the requests or files it waits for appear. The spool
 * fixture quiets the core's own passes and drives the file writer and reader directly under a fake
 * clock. Queue, folder and backend records are shared by all steps of a test, so the counts are
 * cumulative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <locale>
#include <set>
#include <thread>

#include "SessionFixture.h"
#include "backend_client/analytics/EventBackgroundService.h"
#include "backend_client/analytics/EventQueue.h"
#include "backend_client/analytics/EventSpool.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::LoginAnswer;
using testing_support::SessionFixture;
using ZTR::EventItem;
using ZTR::EventPage;
using ZTR::Parameter;
using ZTR::ZTRCoreBase;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kBatch = "/api/analytic/log/event/batch";
constexpr const char* kLogin = "/api/auth/sdk/login";

// One event as the backend reads it off the wire.
struct Posted {
    std::string name;
    // Kept as a list in the order of arrival and not as a map, so a parameter sent twice and the
    // position of the last one stay visible.
    std::vector<std::pair<std::string, std::string>> parameters;

    // Returns every value under the name. Comparing with a list of one therefore also proves that
    // the parameter was not sent twice.
    std::vector<std::string> Values(const std::string& parameter) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : parameters) {
            if (key == parameter) values.push_back(value);
        }
        return values;
    }
};

// An event is read by position: index 0 is the name, index 1 the list of name and value pairs.
// Values are read as strings, numbers too, so an n of 3 is compared as "3".
std::vector<Posted> Events(const FakeBackend::Received& request) {
    std::vector<Posted> events;
    for (const auto& event : FakeBackend::DecodeMessagePack(request.body)) {
        Posted posted{event[0].get<std::string>(), {}};
        for (const auto& parameter : event[1]) {
            posted.parameters.emplace_back(parameter[0].get<std::string>(),
                                           parameter[1].get<std::string>());
        }
        events.push_back(std::move(posted));
    }
    return events;
}

EventItem Numbered(const std::string& name, int n) {
    return EventItem(name, {Parameter("n", n)});
}

class EventSender : public SessionFixture {
protected:
    // Only the path is set here. Nothing creates the folder, and several tests depend on the
    // sender doing so or on its absence.
    EventSender() {
        core = MakeCore();
        folder = world.dataDir() / "EventData";
    }

    // The login answer has to be scripted before Init starts the core. A failed ASSERT in here
    // leaves only this helper, not the calling test.
    void LogIn() {
        ScriptLogin(200, LoginAnswer("tok", DeviceTicks()), true);
        core->Init();
        ASSERT_TRUE(RunUntil([&] { return core->IsLoggedIn(); }));
    }

    // Replaces whatever was scripted for the batch address, so the new answer holds for all later
    // batches until the next change.
    void Answer(int status, FakeBackend::Delivery delivery = FakeBackend::Delivery::Whole,
                double delaySeconds = 0) {
        backend.Replace("POST", kBatch,
                        {.status = status, .delaySeconds = delaySeconds, .delivery = delivery});
    }

    // The events carry n from 0 to count - 1, which lets a test check order and completeness.
    static void Queue(int count, const std::string& name = "e") {
        for (int i = 0; i < count; ++i) ZTRCoreBase::AddLogRequestToQueue(Numbered(name, i));
    }

    // Frames of 1/60 s until `done`, letting transfers and workers move
    // between frames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // The condition is checked before each frame, so one that already holds costs no frame,
        // and it is called once more for the result. The default limit of 3000 frames is 50
        // seconds of game time.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            // An open transfer is given up to 20 ms to move on. Without one, a short sleep is
            // enough to let the file workers run.
            if (world.app().http().inFlight() > 0) {
                world.app().http().WaitForActivity(20ms);
            } else {
                std::this_thread::sleep_for(200us);
            }
            world.Frame();
        }
        return done();
    }

    // Counts what reached the backend, whatever it answered; refused batches are included.
    size_t Batches() const { return backend.received(kBatch).size(); }

    std::vector<std::string> SpoolFiles() const {
        std::vector<std::string> names;
        std::error_code error;
        // The overload with an error code does not throw, so a missing folder, or a plain file in
        // its place, reads as an empty spool.
        if (!fs::is_directory(folder, error)) return names;
        // A write under way is not yet a spool file.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".tmp")
                names.push_back(entry.path().filename().string());
        }
        // The directory iterator gives no fixed order. Spool names begin with their time, so
        // sorting by name puts the oldest first.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::string> Lines(const std::string& name) const {
        // A file that is missing counts as one without lines.
        std::string text = engine::ReadFile(folder / name).value_or("");
        std::vector<std::string> lines;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    void Put(const std::string& name, const std::string& content) {
        fs::create_directories(folder);
        ASSERT_TRUE(engine::WriteFileAtomic(folder / name, content));
    }

    // Files are read once the queue has been taken; a pass with an empty
    // queue reads them.
    bool PassEnded(size_t batches) {
        // The backend records a request before the client has its answer, so the transfer must
        // have ended as well. The number is the total since the test began, not since the last
        // call.
        return RunUntil([&] { return Batches() >= batches && world.app().http().inFlight() == 0; });
    }

    testing_support::FixedDeviceCore* core = nullptr;
    fs::path folder;
};

// The list goes from a, b to a, b, A, because the capital letter makes another name. Adding a
// again removes the first entry and appends the new one, which leaves b, A, a.
TEST(EventItemParameters, AddParameterReplacesByExactNameAndMovesItToTheEnd) {
    EventItem item("level_log", {Parameter("a", 1), Parameter("b", 2)});
    item.AddParameter(Parameter("A", 3));
    item.AddParameter(Parameter("a", 4));
    ASSERT_EQ(item.parameters.size(), 3u);
    EXPECT_EQ(item.parameters[0]->name, "b");
    EXPECT_EQ(item.parameters[1]->name, "A");
    EXPECT_EQ(item.parameters[2]->name, "a");
    EXPECT_EQ(item.parameters[2]->value, "4");
}

TEST(EventQueueOrder, ManyProducersLoseNothingAndKeepEachOnesOrder) {
    ZTR::EventQueue queue;
    constexpr int kProducers = 4;
    constexpr int kEach = 5000;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < kEach; ++i) queue.Enqueue(Numbered(std::to_string(p), i));
        });
    }
    // Holds the next n expected from each producer. The producers may interleave freely; only the
    // order within each one is fixed.
    std::vector<int> next(kProducers, 0);
    int taken = 0;
    // Taken while the producers still add.
    while (taken < kProducers * kEach) {
        std::optional<EventItem> item = queue.TryDequeue();
        // An empty answer is normal while the producers are behind, so the loop just asks again
        // until all 20,000 events are taken.
        if (!item) continue;
        int producer = std::stoi(item->eventName);
        // A lost, repeated or overtaken event of this producer makes its n differ from the
        // expected one.
        ASSERT_EQ(item->parameters[0]->value, std::to_string(next[producer]));
        ++next[producer];
        ++taken;
    }
    // Joined before the final checks, so nothing can be added any more when the queue is found
    // empty.
    for (auto& producer : producers) producer.join();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.TryDequeue());
}

TEST_F(EventSender, QueuedEventsLeaveInBatchesInQueueOrderStampedOnce) {
    LogIn();
    Answer(200);
    core->SetInstallChannel("store");
    // Carries a stale channel of its own, to show that stamping replaces the value instead of
    // adding a second one.
    ZTRCoreBase::AddLogRequestToQueue(EventItem("first", {Parameter("installChannel", "old")}));
    Queue(24);
    ASSERT_TRUE(PassEnded(3));
    auto batches = backend.received(kBatch);
    ASSERT_EQ(batches.size(), 3u);
    std::vector<size_t> sizes;
    std::vector<Posted> all;
    for (const auto& batch : batches) {
        EXPECT_EQ(batch.Header("Authorization"), "Bearer tok");
        auto events = Events(batch);
        sizes.push_back(events.size());
        all.insert(all.end(), events.begin(), events.end());
    }
    // One event plus 24 makes 25, which fills two batches of ten and leaves five.
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 10, 5}));
    EXPECT_EQ(all[0].name, "first");
    // The first event takes position 0, so the event at position i carries n = i - 1.
    for (int i = 1; i < 25; ++i)
        EXPECT_EQ(all[i].Values("n"), std::vector<std::string>{std::to_string(i - 1)});
    for (const auto& event : all) {
        EXPECT_EQ(event.Values("installChannel"), std::vector<std::string>{"store"});
        // Stamping goes through the replacing add, which puts the parameter at the end even where
        // it stood there before.
        EXPECT_EQ(event.parameters.back().first, "installChannel");
    }
    EXPECT_TRUE(SpoolFiles().empty());
}

// Of 25 events the first ten are accepted and the second ten refused. The refused page and the
// last five become two files, and no third request is made for the last page.
TEST_F(EventSender, ARefusedLaterBatchSpoolsTheRestAndKeepsTheNormalDelay) {
    LogIn();
    backend.Script("POST", kBatch, {.status = 200});
    // The last scripted answer goes on serving, so the spool's two files are refused with 503 as
    // well until Answer replaces it.
    backend.Script("POST", kBatch, {.status = 503});
    Queue(25);
    ASSERT_TRUE(RunUntil([&] { return SpoolFiles().size() == 2u; }));
    ASSERT_TRUE(PassEnded(2));
    // The same pass reads the spool again: two more refused requests.
    ASSERT_TRUE(PassEnded(4));
    EXPECT_EQ(Events(backend.received(kBatch)[0]).size(), 10u);
    // The refused files must remain as they were: still two, with ten and five lines.
    EXPECT_EQ(SpoolFiles().size(), 2u);
    EXPECT_EQ(Lines(SpoolFiles()[0]).size(), 10u);
    EXPECT_EQ(Lines(SpoolFiles()[1]).size(), 5u);
    const double passEnded = world.app().realtimeSinceStartup();
    Answer(200);
    // Six in total: the four requests so far plus one for each spooled file.
    ASSERT_TRUE(PassEnded(6));
    // Workers' pace on a busy machine can only lengthen the wait.
    const double waited = world.app().realtimeSinceStartup() - passEnded;
    EXPECT_GT(waited, 4.9) << "the normal delay";
    // The upper bound separates the normal delay of about five seconds from the longest one of
    // about ten.
    EXPECT_LT(waited, 7.5) << "the normal delay";
    EXPECT_TRUE(RunUntil([&] { return SpoolFiles().empty(); }));
}

TEST_F(EventSender, ARefusedFirstBatchSpoolsEverythingBacksOffAndReadsNoSpool) {
    LogIn();
    const size_t before = Batches();
    Answer(503);
    // A file from an earlier run. Had the pass read the spool after the refusal, this file would
    // have caused a further request.
    Put("20260105_095000_000.jsonl", ZTR::EventLine(EventItem("old")) + "\n");
    Queue(25);
    // Three files for the 25 new events, in pages of ten, ten and five, plus the old one.
    ASSERT_TRUE(RunUntil([&] { return SpoolFiles().size() == 4u; }));
    const double refused = world.app().realtimeSinceStartup();
    EXPECT_EQ(Batches() - before, 1u) << "no further request, no spool read";
    // Gives the next pass a fresh batch to send first, so the request that ends the wait is this
    // one and not a spooled file.
    Queue(1, "later");
    ASSERT_TRUE(PassEnded(before + 2));
    const double waited = world.app().realtimeSinceStartup() - refused;
    EXPECT_GT(waited, 9.9) << "the longest delay";
    EXPECT_LT(waited, 12.5) << "the longest delay";
    // That batch is refused too, so again the pass stops after one request and leaves the spool
    // alone.
    EXPECT_EQ(Batches() - before, 2u);
    EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 0u);
}

TEST_F(EventSender, EveryFailedAnswerSpoolsThePageWithOneRequestPerPass) {
    LogIn();
    // One event per page turns three events into three pages. A single request with three files
    // then proves that the first failure stopped the others from being sent.
    ZTR::Utilities::Constants::LogBatchSize = 1;
    using Delivery = FakeBackend::Delivery;
    struct Row {
        const char* name;
        int status;
        Delivery delivery;
        double delaySeconds;
    };
    const Row rows[] = {
        {"unauthorised", 401, Delivery::Whole, 0},
        {"server error", 500, Delivery::Whole, 0},
        {"body cut short", 200, Delivery::CutBody, 0},
        {"connection dropped", 200, Delivery::Dropped, 0},
        {"slower than the time-out", 200, Delivery::Whole, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row makes sure of a login before it queues anything, since the row before may have
        // been answered with 401.
        ScriptLogin(200, LoginAnswer("tok", DeviceTicks()), true);
        ASSERT_TRUE(RunUntil([&] { return core->IsLoggedIn(); }));
        // The body has some length so that the cut delivery has something to cut.
        backend.Replace("POST", kBatch,
                        {.status = row.status,
                         .body = "0123456789abcdef",
                         .delaySeconds = row.delaySeconds,
                         .delivery = row.delivery});
        const size_t before = Batches();
        Queue(3);
        ASSERT_TRUE(RunUntil([&] { return Batches() > before; }));
        // Measured from the moment the backend has the request, which leaves out the wait for the
        // pass to begin.
        const double sent = world.app().realtimeSinceStartup();
        // Timed to the first write's start: the disk's own pace is not the sender's.
        ASSERT_TRUE(RunUntil([&] { return fs::exists(folder) && !fs::is_empty(folder); }));
        // The backend answers only after four seconds. A write within 2.5 seconds can only follow
        // from the time-out, not from the late answer.
        if (row.delaySeconds > 0) {
            EXPECT_LT(world.app().realtimeSinceStartup() - sent, 2.5) << "the core's time-out";
        }
        ASSERT_TRUE(RunUntil([&] { return SpoolFiles().size() == 3u; }));
        EXPECT_EQ(Batches() - before, 1u);
        EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 0u);
        // Emptied so that the next row counts its own three files and no later pass posts these.
        for (const auto& name : SpoolFiles()) fs::remove(folder / name);
    }
}

// The event is stamped "first", refused, cannot be written and goes back to the queue. The channel
// changes before the next pass, and a single value "second" shows that the old stamp was replaced.
TEST_F(EventSender, AnEventWhoseWriteFailedReturnsToTheQueueAndIsStampedAgain) {
    LogIn();
    core->SetInstallChannel("first");
    Answer(503);
    // A file where the spool folder should be: every write fails.
    ASSERT_TRUE(engine::WriteFileAtomic(folder, "in the way"));
    ZTRCoreBase::AddLogRequestToQueue(EventItem("kept"));
    ASSERT_TRUE(PassEnded(1));
    ASSERT_TRUE(RunUntil([&] { return ZTRCoreBase::requestQueue.Count() == 1u; }));
    EXPECT_TRUE(log.Contains("Write file error"));
    // With the obstacle gone the folder can be created again, though the accepted batch leaves
    // nothing to write.
    fs::remove(folder);
    core->SetInstallChannel("second");
    Answer(200);
    ASSERT_TRUE(PassEnded(2));
    auto events = Events(backend.received(kBatch)[1]);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "kept");
    EXPECT_EQ(events[0].Values("installChannel"), std::vector<std::string>{"second"});
    EXPECT_TRUE(SpoolFiles().empty());
}

TEST_F(EventSender, APassCutShortPutsItsUnsentPagesBackOnTheQueue) {
    LogIn();
    // The five-second answer keeps the pass waiting on its first page while the test destroys the
    // object.
    Answer(200, FakeBackend::Delivery::Whole, 5);
    Queue(25);
    ASSERT_TRUE(RunUntil([&] { return Batches() == 1u; }));
    // All 25 events are now held by the pass alone, so they would be lost if it ended without
    // returning them.
    EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 0u) << "taken by the pass";
    engine::Object::Destroy(&core->gameObject());
    // The destruction takes effect during this frame.
    world.Frame();
    // The page under way comes back with the other two, because it had no answer yet.
    EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 25u);
}

TEST_F(EventSender, EventsSurviveABackendOutageAndArriveOnce) {
    LogIn();
    Answer(200);
    backend.Stop();
    // Each round of twelve makes one page of ten and one of two, so three rounds give six files.
    for (int round = 0; round < 3; ++round) {
        Queue(12, "r" + std::to_string(round));
        // Eleven seconds is longer than the longest delay of ten, so a pass comes round in every
        // round even while it backs off.
        world.RunFor(11);
        RunUntil([] { return ZTRCoreBase::requestQueue.Count() == 0; });
    }
    // The result is not checked here, because the next line reports the actual number of files if
    // the wait fails.
    RunUntil([&] { return SpoolFiles().size() == 6u; });
    EXPECT_EQ(SpoolFiles().size(), 6u);
    backend.Restart();
    // Twice the usual limit, 100 seconds of game time, as the files may need more than one pass.
    ASSERT_TRUE(RunUntil([&] { return SpoolFiles().empty(); }, 6000));
    // A multiset keeps repeats, which a plain set would hide. The key joins name and n: "r10" is
    // event 0 of round r1.
    std::multiset<std::string> arrived;
    for (const auto& batch : backend.received(kBatch)) {
        for (const auto& event : Events(batch)) arrived.insert(event.name + event.Values("n")[0]);
    }
    EXPECT_EQ(arrived.size(), 36u);
    for (const auto& event : arrived) EXPECT_EQ(arrived.count(event), 1u) << event;
}

TEST_F(EventSender, SpooledLoginsArePostedInTheSamePassAndA500CountsAsDone) {
    LogIn();
    ZTR::LoginInfo spooled("test-app", 1);
    spooled.deviceId = "device-0001";
    fs::create_directories(world.dataDir() / "LoginData");
    // Written by hand in the place where the core looks for logins it could not deliver; the pass
    // has to find it without being told.
    ASSERT_TRUE(engine::WriteFileAtomic(world.dataDir() / "LoginData" / "2026-01-04.jsonl",
                                        nlohmann::ordered_json(spooled).dump()));
    // Taken after the login of LogIn, so only a further request can raise the count.
    const size_t logins = backend.received(kLogin).size();
    ScriptLogin(500, "", true);
    ASSERT_TRUE(RunUntil([&] { return backend.received(kLogin).size() > logins; }));
    // The file goes although the answer was 500. For events the same status keeps the file.
    EXPECT_TRUE(
        RunUntil([&] { return !fs::exists(world.dataDir() / "LoginData" / "2026-01-04.jsonl"); }));
}

TEST_F(EventSender, PauseAndQuitSpoolWhatIsQueued) {
    world.Frame();
    Queue(15);
    // Spooling on pause happens within this call: the queue and the files are checked without
    // running another frame. No login is needed for it.
    world.app().SetPaused(true);
    EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 0u);
    auto files = SpoolFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(Lines(files[0]).size(), 10u);
    EXPECT_EQ(Lines(files[1]).size(), 5u);
    world.app().SetPaused(false);
    Queue(3, "at_quit");
    world.app().NotifyQuit();
    EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 0u);
    // The two files of the pause are still there, and the three events queued at quit make one
    // more.
    EXPECT_EQ(SpoolFiles().size(), 3u);
}

TEST_F(EventSender, PagesAPassHoldsWhenTheGameQuitsAreSpooled) {
    LogIn();
    // The first page's answer is held back, so the pass still holds all three at quit.
    Answer(200, FakeBackend::Delivery::Whole, 30);
    Queue(25, "held");
    ASSERT_TRUE(RunUntil([&] { return backend.receivedCount(kBatch) >= 1; }));
    // No frame follows, so the pass itself gets no further turn; its pages have to be written
    // during this call.
    world.app().NotifyQuit();
    size_t spooled = 0;
    // Lines are counted, not files, because each line is one event. All 25 must be there,
    // including the page that was already sent but not answered.
    for (const auto& file : SpoolFiles()) spooled += Lines(file).size();
    EXPECT_EQ(spooled, 25u);
    EXPECT_EQ(ZTRCoreBase::requestQueue.Count(), 0u);
}

TEST_F(EventSender, AWriteLeftHalfDoneByAKillIsRecoveredAtStart) {
    // One whole line and the start of a second, as a write stopped in the middle leaves them.
    Put("20260105_095959_000.jsonl.tmp", ZTR::EventLine(EventItem("whole")) + "\n{\"eventNa");
    world.Frame();
    // SpoolFiles passes over temporary names, so finding the file here shows that it was renamed.
    // This happens in the first frame, before any login.
    EXPECT_EQ(SpoolFiles(), std::vector<std::string>{"20260105_095959_000.jsonl"});
    LogIn();
    Answer(200);
    // Reading it sends the whole line, and the cut one causes the file to be set aside instead of
    // deleted.
    ASSERT_TRUE(RunUntil([&] {
        return SpoolFiles() == std::vector<std::string>{"20260105_095959_000.jsonl.corrupt"};
    }));
    ASSERT_GE(Batches(), 1u);
    auto events = Events(backend.received(kBatch).back());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "whole");
}

// Writing and reading the spool directly, on the fake clock.
class EventSpool : public EventSender {
protected:
    EventSpool() {
        // The core's own passes read the same folder: its first one ends at
        // once (nothing is spooled yet) and the next would come only after an
        // hour, so the readings of the test are the only ones.
        core->SetBackgroundInterval(3'600'000);
        core->SetBackgroundIntervalMax(3'600'000);
        world.Frames(5);
    }

    // The time counts from midnight UTC of the given day, down to the millisecond that file names
    // carry.
    void SetUtc(int year, unsigned month, unsigned day, std::chrono::milliseconds time) {
        world.clock().SetUtc(
            std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) /
                                  std::chrono::day(day)) +
            time);
    }

    // Runs the reader with a sender answering `accept` and recording batches.
    std::vector<EventPage> Read(bool accept = true) {
        // Each entry is one file's batch, in the order in which the reader handed them over.
        std::vector<EventPage> sent;
        bool finished = false;
        core->StartRoutine(Reading(accept, &sent, &finished));
        // The flag is set after the reader has returned, so deletions and renames are finished as
        // well and the folder can be checked at once.
        EXPECT_TRUE(RunUntil([&] { return finished; }));
        return sent;
    }

    // The sender given to the reader resolves its result at once, so no backend takes part. The
    // last argument is the age limit in days.
    engine::Routine Reading(bool accept, std::vector<EventPage>* sent, bool* finished) {
        engine::Routine reading = ZTR::ReadFileService::ReadFiles(
            world.dataDir(),
            [accept, sent](EventPage batch) {
                sent->push_back(std::move(batch));
                auto done = std::make_shared<engine::AsyncResult<bool>>();
                done->Resolve(accept);
                return done;
            },
            15);
        // Waits for the whole reading before the flag is raised; raising it earlier would let a
        // test look at a half-processed folder.
        co_await reading;
        *finished = true;
    }
};

// A decimal comma, as some device languages have.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Compares the written bytes with a stored fixture while the global locale uses a decimal comma.
// The number 0.125 must still come out as the fixture has it, and the empty parameter must not
// disturb the page.
TEST_F(EventSpool, APageIsWrittenAsTheFixtureNamedByTheUtcMillisecond) {
    SetUtc(2024, 3, 5, 7h + 8min + 9s + 12ms);
    // The new locale takes ownership of the facet and deletes it with its last copy.
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EventItem level("level_log",
                    {Parameter("level", 12), std::nullopt, Parameter("dish", "Crème brûlée 🍰"),
                     Parameter("ratio", 0.125), Parameter("installChannel", "store")});
    EventItem purchase("iap_progress", {Parameter("installChannel", "store")});
    // The result is kept and asserted only after the old locale is back. An ASSERT in between
    // could leave the test with the comma still in force for those that follow.
    bool written = ZTR::WriteFileService::WriteFileSync(world.dataDir(), {level, purchase});
    std::locale::global(previous);
    ASSERT_TRUE(written);
    ASSERT_EQ(SpoolFiles(), std::vector<std::string>{"20240305_070809_012.jsonl"});
    auto expected = engine::ReadFile(fs::path(TARNVALE_FIXTURES_DIR) / "event_spool" /
                                     "20240305_070809_012.jsonl");
    ASSERT_TRUE(expected);
    EXPECT_EQ(engine::ReadFile(folder / "20240305_070809_012.jsonl"), *expected);
    // Two more writes in the same millisecond: two more files.
    ASSERT_TRUE(ZTR::WriteFileService::WriteFileSync(world.dataDir(), {purchase}));
    ASSERT_TRUE(ZTR::WriteFileService::WriteFileSync(world.dataDir(), {purchase}));
    // The fake clock stands still, so the writer has to move on to the next free millisecond: 012
    // is taken, then 013, and the third page gets 014.
    EXPECT_EQ(SpoolFiles(),
              (std::vector<std::string>{"20240305_070809_012.jsonl", "20240305_070809_013.jsonl",
                                        "20240305_070809_014.jsonl"}));
    // An empty page is reported as not written and leaves no file behind.
    EXPECT_FALSE(ZTR::WriteFileService::WriteFileSync(world.dataDir(), {}));
    EXPECT_EQ(SpoolFiles().size(), 3u);
}

// The file's name says midnight of 1 January 2024, and fifteen days later is midnight of 16
// January. At that very second the file is still read; one second later it is not.
TEST_F(EventSpool, FilesExpireAfterFifteenDaysToTheSecond) {
    struct Row {
        const char* name;
        std::chrono::seconds after;  // from 2024-01-16 00:00:00 UTC
        bool read;
    };
    const Row rows[] = {{"exactly fifteen days", 0s, true}, {"a second more", 1s, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Put("20240101_000000_000.jsonl", ZTR::EventLine(EventItem("old")) + "\n");
        SetUtc(2024, 1, 16, row.after);
        auto sent = Read();
        EXPECT_EQ(sent.size(), row.read ? 1u : 0u);
        // Both rows end with an empty folder: the first file was accepted, the second was dropped
        // for its age without being sent.
        EXPECT_TRUE(SpoolFiles().empty());
    }
}

// These names hold no time, so the reader falls back on the modification time: 16 days old is
// dropped, a present one is sent.
TEST_F(EventSpool, StrayFilesAgeByTheirModificationTime) {
    Put("notes.txt", ZTR::EventLine(EventItem("stray")) + "\n");
    Put("old_notes.txt", ZTR::EventLine(EventItem("older")) + "\n");
    fs::last_write_time(
        folder / "old_notes.txt",
        fs::file_time_type::clock::from_sys(world.clock().UtcNow() - std::chrono::days(16)));
    // Set by hand because the file system stamps real time, while the reader measures age by the
    // fake clock.
    fs::last_write_time(folder / "notes.txt",
                        fs::file_time_type::clock::from_sys(world.clock().UtcNow()));
    auto sent = Read();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0].eventName, "stray");
    EXPECT_TRUE(SpoolFiles().empty());
}

TEST_F(EventSpool, BadLinesAreSkippedAndTheirFileSetAsideWithoutShowingThem) {
    const std::string good = ZTR::EventLine(EventItem("good"));
    Put("20260105_090000_000.jsonl",
        good + "\n{\"secret\":\"hunter2\"}\n\nnull\n" + good + "\n" + good);
    // No line of this file can be used, so it yields no batch, yet it is set aside like the first.
    Put("20260105_090000_001.jsonl", "hunter2 garbage\n");
    Put("20260105_090000_002.jsonl", "");
    // A folder with the name of a spool file. It is logged and left alone, and the good file after
    // it shows that the reading goes on.
    fs::create_directories(folder / "20260105_090000_003.jsonl");
    Put("20260105_090000_004.jsonl", good + "\n");
    auto sent = Read();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 2u) << "the good whole lines of the first file";
    EXPECT_EQ(sent[1].size(), 1u);
    // The last file is missing from the list because it was accepted and deleted. The empty file
    // and the folder keep their names.
    EXPECT_EQ(SpoolFiles(),
              (std::vector<std::string>{"20260105_090000_000.jsonl.corrupt",
                                        "20260105_090000_001.jsonl.corrupt",
                                        "20260105_090000_002.jsonl", "20260105_090000_003.jsonl"}));
    EXPECT_TRUE(log.Contains("Deserialize line failed in file 20260105_090000_000.jsonl line 2"));
    EXPECT_TRUE(log.Contains("Not DeserializeObject in file 20260105_090000_000.jsonl line 4"));
    EXPECT_TRUE(log.Contains("line 6: the line is cut short"));
    EXPECT_TRUE(log.Contains("not a spool file, skipped: 20260105_090000_003.jsonl"));
    // Spooled text may hold player data, so the messages name only the file and the line, and the
    // marker word must appear nowhere in the log.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    // Set aside files go once they are older than the limit.
    fs::last_write_time(
        folder / "20260105_090000_001.jsonl.corrupt",
        fs::file_time_type::clock::from_sys(world.clock().UtcNow() - std::chrono::days(16)));
    // Nothing is sent this time: files set aside are not read again, they only wait for their age
    // to remove them.
    EXPECT_TRUE(Read().empty());
    EXPECT_FALSE(fs::exists(folder / "20260105_090000_001.jsonl.corrupt"));
}

TEST_F(EventSpool, ARefusedFileStaysAndTheNextIsStillTried) {
    Put("20260105_090000_000.jsonl", ZTR::EventLine(EventItem("a")) + "\n");
    Put("20260105_090000_001.jsonl", ZTR::EventLine(EventItem("b")) + "\n");
    auto sent = Read(false);
    // Both files are offered although the first was refused. In the core's own pass a refused
    // first batch from the queue keeps the spool from being read at all.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][0].eventName, "a") << "in name order";
    EXPECT_EQ(SpoolFiles().size(), 2u);
}

TEST_F(EventSpool, AMissingFolderIsOnlyAWarningOfTheRuntimeLog) {
    EXPECT_TRUE(Read().empty());
    // Checked before the runtime log is switched on, because captured lines stay and would make
    // this check fail afterwards.
    EXPECT_FALSE(log.Contains("Folder not found: ")) << "the usual state before a failed send";
    core->SetLogRuntime(true);
    EXPECT_TRUE(Read().empty());
    EXPECT_TRUE(log.Contains("Folder not found: "));
}

}  // namespace
