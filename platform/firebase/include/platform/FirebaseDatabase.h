#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/CallJournal.h"
#include "platform/FirebaseAuth.h"

namespace platform {

// The Realtime Database: JSON values under node names at its root. The
// stand-in keeps each node as "<node>.json" in its folder (the --cloud-dir
// option; by default "cloud" in the data folder), written atomically, so two
// games with one folder share their cloud. A node name is 1 to
// kMostNodeChars of [A-Za-z0-9_-]. Every operation completes on the main
// thread after a delay of real time; a test may fail the next one of a kind.
class FirebaseDatabase {
public:
    static constexpr size_t kMostNodeChars = 128;
    // Most bytes of a node's value.
    static constexpr size_t kMostValueBytes = 16 * 1024 * 1024;

    struct ReadOutcome {
        TaskStatus status = TaskStatus::Faulted;
        std::optional<std::string> value;  // the raw JSON text; none without a value
        std::string error;
    };
    struct WriteOutcome {
        TaskStatus status = TaskStatus::Faulted;
        bool conflict = false;  // the node no longer held the expected value
        std::string error;
    };

    static FirebaseDatabase& DefaultInstance();
    static bool IsNodeName(const std::string& node);

    void GetValue(const std::string& node, std::function<void(const ReadOutcome&)> done);
    // Writes `json` as the node's value if the node still holds `expected`
    // (none: no value) when the write lands; otherwise nothing is written and
    // the outcome is a conflict.
    void SetRawJsonValueIf(const std::string& node, std::string json,
                           std::optional<std::string> expected,
                           std::function<void(const WriteOutcome&)> done);
    void RemoveValue(const std::string& node, std::function<void(const WriteOutcome&)> done);

    // --- the stand-in's folder and script ---
    void UseFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path folder() const;
    enum class Operation { Read, Write, Remove };
    void FailNext(Operation operation, std::string reason);
    void SetDelay(double realSeconds) { delay_ = realSeconds; }
    CallJournal& Calls();
    void Reset();

private:
    std::optional<std::string> TakeFailure(Operation operation);
    std::filesystem::path NodeFile(const std::string& node) const;
    ReadOutcome Read(const std::string& node) const;

    std::filesystem::path folder_;
    std::optional<std::string> failRead_, failWrite_, failRemove_;
    double delay_ = 0.2;
};

}  // namespace platform
