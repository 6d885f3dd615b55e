/*
 * Serves database reads, writes and removals from one JSON file per node. Each operation is
 * journaled at the call, waits for the delay, and does its work in the delayed callback, so it
 * sees the files as they are then. There a scripted failure is tried first, then the node name,
 * then the file itself. Outcomes start as Faulted, and only a path that succeeds sets Completed.
 */
#include "platform/FirebaseDatabase.h"

#include <algorithm>

#include "Delayed.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

namespace platform {

FirebaseDatabase& FirebaseDatabase::DefaultInstance() {
    static FirebaseDatabase instance;
    return instance;
}

CallJournal& FirebaseDatabase::Calls() {
    static CallJournal journal("firebase_database_calls.jsonl");
    return journal;
}

void FirebaseDatabase::Reset() {
    // An empty folder_ means the default one again. The node files themselves are not deleted.
    folder_.clear();
    failRead_.reset();
    failWrite_.reset();
    failRemove_.reset();
    delay_ = 0.2;
    Calls().Clear();
}

bool FirebaseDatabase::IsNodeName(const std::string& node) {
    // Neither a dot nor a slash passes, so "<node>.json" names a file directly in the folder. The
    // unsigned char matters: isalnum is undefined for negative char values.
    return !node.empty() && node.size() <= kMostNodeChars &&
           std::all_of(node.begin(), node.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::filesystem::path FirebaseDatabase::folder() const {
    // Without an application there is no data folder to build on, so the result is then the empty
    // path.
    if (!folder_.empty() || !engine::Application::Current()) return folder_;
    return engine::PersistentDataPath() / "cloud";
}

std::filesystem::path FirebaseDatabase::NodeFile(const std::string& node) const {
    return folder() / (node + ".json");
}

void FirebaseDatabase::FailNext(Operation operation, std::string reason) {
    (operation == Operation::Read    ? failRead_
     : operation == Operation::Write ? failWrite_
                                     : failRemove_) = std::move(reason);
}

// Takes the failure out of its slot as it returns it, so it hits one operation of its kind and
// leaves the other kinds alone.
std::optional<std::string> FirebaseDatabase::TakeFailure(Operation operation) {
    auto& failure = operation == Operation::Read    ? failRead_
                    : operation == Operation::Write ? failWrite_
                                                    : failRemove_;
    return std::exchange(failure, std::nullopt);
}

FirebaseDatabase::ReadOutcome FirebaseDatabase::Read(const std::string& node) const {
    ReadOutcome outcome;
    std::error_code error;
    const auto file = NodeFile(node);
    if (!std::filesystem::exists(file, error)) {
        // An absent file is a successful read without a value; only a failed existence check is a
        // fault. Callers must therefore look at both status and value.
        outcome.status = error ? TaskStatus::Faulted : TaskStatus::Completed;
        outcome.error = error ? error.message() : "";
        return outcome;
    }
    const auto size = std::filesystem::file_size(file, error);
    // The size is checked before the read, so an oversized file is never loaded into memory.
    if (error || size > kMostValueBytes) {
        outcome.error = error ? error.message() : "the value is too large";
        return outcome;
    }
    auto text = engine::ReadFile(file);
    if (!text) {
        outcome.error = "the value cannot be read";
        return outcome;
    }
    outcome.status = TaskStatus::Completed;
    outcome.value = std::move(*text);
    return outcome;
}

void FirebaseDatabase::GetValue(const std::string& node,
                                std::function<void(const ReadOutcome&)> done) {
    // Recorded before any check, so the journal also shows calls that fail later. An invalid name
    // is replaced, which keeps arbitrary text out of the journal.
    Calls().Record("get", {{"node", IsNodeName(node) ? node : "(invalid)"}});
    AfterRealSeconds(delay_, [this, node, done = std::move(done)] {
        ReadOutcome outcome;
        // Comes before the name check, so a scripted failure is used up even by a call with an
        // invalid name.
        if (auto failure = TakeFailure(Operation::Read)) {
            outcome.error = *failure;
        } else if (!IsNodeName(node)) {
            outcome.error = "Invalid path in the database";
        } else {
            outcome = Read(node);
        }
        if (done) done(outcome);
    });
}

void FirebaseDatabase::SetRawJsonValueIf(const std::string& node, std::string json,
                                         std::optional<std::string> expected,
                                         std::function<void(const WriteOutcome&)> done) {
    Calls().Record("set",
                   {{"node", IsNodeName(node) ? node : "(invalid)"}, {"bytes", json.size()}});
    AfterRealSeconds(delay_, [this, node, json = std::move(json), expected = std::move(expected),
                              done = std::move(done)] {
        WriteOutcome outcome;
        if (auto failure = TakeFailure(Operation::Write)) {
            outcome.error = *failure;
        } else if (!IsNodeName(node)) {
            outcome.error = "Invalid path in the database";
        } else if (json.size() > kMostValueBytes) {
            outcome.error = "the value is too large";
        } else {
            // Read when the write lands, not when it was asked for. If two calls both expect "1"
            // and write "2" and "3", the one that lands first succeeds and the other finds a
            // changed value and reports a conflict. The comparison is of raw text, so {"a":1} and
            // {"a": 1} differ, and an expected value of none matches only an absent file.
            const ReadOutcome now = Read(node);
            // The result of creating the folder is not looked at: if the folder is still absent,
            // the write after it fails and reports the error.
            std::error_code ignored;
            if (now.status != TaskStatus::Completed) {
                outcome.error = now.error;
            } else if (now.value != expected) {
                // The status stays Faulted, so the flag is what tells a caller to read again and
                // retry rather than give up.
                outcome.conflict = true;
                outcome.error = "the value changed since it was read";
            } else if (std::filesystem::create_directories(folder(), ignored),
                       !engine::WriteFileAtomic(NodeFile(node), json)) {
                outcome.error = "the value could not be written";
            } else {
                outcome.status = TaskStatus::Completed;
            }
        }
        if (done) done(outcome);
    });
}

void FirebaseDatabase::RemoveValue(const std::string& node,
                                   std::function<void(const WriteOutcome&)> done) {
    Calls().Record("remove", {{"node", IsNodeName(node) ? node : "(invalid)"}});
    AfterRealSeconds(delay_, [this, node, done = std::move(done)] {
        WriteOutcome outcome;
        // Decides the outcome in place of remove's return value, which is also false for an absent
        // file. Removing a node that has no value thus completes.
        std::error_code error;
        if (auto failure = TakeFailure(Operation::Remove)) {
            outcome.error = *failure;
        } else if (!IsNodeName(node)) {
            outcome.error = "Invalid path in the database";
        } else if (std::filesystem::remove(NodeFile(node), error); error) {
            outcome.error = error.message();
        } else {
            outcome.status = TaskStatus::Completed;
        }
        if (done) done(outcome);
    });
}

}  // namespace platform
