#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// Whole-file I/O, binary safe. Writes that hold player data go through
// WriteFileAtomic: a temporary file beside the target, flushed to disk, then
// renamed over it, so a crash leaves either the old file or the new one.
// Both first wait for the background writes of the same file, so a read sees
// every write asked before it and a direct write is never overtaken.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The temporary name WriteFileAtomic uses for `path`.
std::filesystem::path TempPathFor(const std::filesystem::path& path);
// Removes (and logs) the temporary file a write of `path` cut short left.
void RemoveUnfinishedWrite(const std::filesystem::path& path);

// Moves an unreadable file aside as "<name>.<suffix>-<UTC time>-<n>" so that
// it never replaces one kept earlier; only the `keep` newest of that name are
// kept. Returns the new path, or none (logged) when the move failed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix,
                                               std::chrono::system_clock::time_point now,
                                               size_t keep = 5);

// One thread that writes whole files atomically, in the order they were
// asked, so the frame never waits for the disk. A newer text for a file whose
// write has not begun replaces the waiting one (it then goes last): the last
// save wins and no file goes back in time. A failed write keeps the previous
// file and is logged once per kind of failure until a write of that file
// succeeds; the next write tries again.
class BackgroundWriter {
public:
    static constexpr std::chrono::milliseconds kWaitLimit{2000};

    // The process's writer; its thread starts with the first write.
    static BackgroundWriter& Shared();

    // Queues `bytes` for `path`. `failure` is added to the log line of a
    // failed write (what the player loses).
    void Write(std::filesystem::path path, std::string bytes, std::string failure = {});
    // Waits until every write asked so far has ended. False, and logged, when
    // they did not end within `limit`.
    bool Flush(std::chrono::milliseconds limit = kWaitLimit);
    // Waits until no write of `path` is waiting or under way (bounded as Flush).
    bool WaitFor(const std::filesystem::path& path, std::chrono::milliseconds limit = kWaitLimit);
    // Writes waiting or under way.
    size_t pending() const;
    // Whether the last write of `path` that ended failed.
    bool LastWriteFailed(const std::filesystem::path& path) const;

    // For tests: runs on the writer thread before each write (a hook that
    // blocks stalls the writer). An empty function removes it.
    void SetBeforeWriteHook(std::function<void(const std::filesystem::path&)> hook);

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::string failure;
    };

    BackgroundWriter() = default;
    void Run();
    void Report(const Job& job, const std::string& error);
    bool Busy(const std::filesystem::path* path) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::optional<std::filesystem::path> writing_;
    std::map<std::filesystem::path, std::string> lastFailure_;
    std::function<void(const std::filesystem::path&)> beforeWrite_;
    std::thread thread_;
};

// The application's two data folders: the persistent one (saves, preferences,
// spools; created when missing, its writes cut short removed) and the
// read-only one (assets).
class Storage {
public:
    Storage(std::filesystem::path persistentDataPath, std::filesystem::path readOnlyDataPath);

    const std::filesystem::path& persistentDataPath() const { return persistent_; }
    const std::filesystem::path& readOnlyDataPath() const { return readOnly_; }

    // The default persistent folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
    static std::filesystem::path DefaultPersistentPath(const std::string& game);

private:
    std::filesystem::path persistent_;
    std::filesystem::path readOnly_;
};

}  // namespace engine
