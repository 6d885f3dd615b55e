/*
 * Reads, replaces and sets aside whole files, and runs a background thread that writes queued
 * content. Direct and queued writes share WriteAtomic, which fills a temporary neighbour, syncs it
 * and renames it over the target, so the target holds either the old bytes or the new. Operations
 * on a path first wait, up to a limit, for its queued write, which keeps them in order with the
 * writer. One mutex guards the queue, the path being written and the failure table, and is
 * released during disk work.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// Makes a rename inside `folder` survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The atomic write itself; false with `error` saying why.
bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = TempPathFor(path);
    // O_TRUNC discards what an earlier unfinished write left under this name; 0600 lets only the
    // owner read or write the file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Cat("cannot write ", path.string(), ": ", std::strerror(errno));
        return false;
    }
    size_t written = 0;
    // write() may take fewer bytes than asked, so the loop goes on from `written`; a signal
    // (EINTR) just repeats the call.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // The content is synced before the rename, or a power cut could leave the final name on data
    // that had not reached the disk.
    bool ok = written == bytes.size() && ::fsync(fd) == 0;
    // Kept before close() and remove(), which may overwrite errno.
    int saved = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        error = Cat("cannot write ", path.string(), ": ", std::strerror(saved));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = Cat("cannot replace ", path.string(), ": ", ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // The result is ignored: if the wait times out, the content now on disk is read.
    BackgroundWriter::Shared().WaitFor(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // In blocks of the file's size (a file that grows while read is read whole).
    std::string bytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The extra byte lets an unchanged file end the first read early. For 10 bytes the buffer is
    // 11, read() stops at the end with gcount 10, the loop body is skipped and the result is cut
    // to 10. If the buffer fills, it doubles and reading goes on behind `have`.
    bytes.resize(ec ? 4096 : static_cast<size_t>(size) + 1);
    size_t have = 0;
    while (in.read(bytes.data() + have, static_cast<std::streamsize>(bytes.size() - have))) {
        have = bytes.size();
        bytes.resize(bytes.size() * 2);
    }
    // Reaching the end sets eofbit and failbit but not badbit, so this catches real read errors
    // only.
    if (in.bad()) return std::nullopt;
    bytes.resize(have + static_cast<size_t>(in.gcount()));
    return bytes;
}

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    // Without this wait, an older queued write could land after this one and replace it.
    BackgroundWriter::Shared().WaitFor(path);
    std::string error;
    if (WriteAtomic(path, bytes, error)) return true;
    log::Error(error);
    return false;
}

void RemoveUnfinishedWrite(const std::filesystem::path& path) {
    BackgroundWriter::Shared().WaitFor(path);
    const std::filesystem::path temp = TempPathFor(path);
    std::error_code ec;
    if (!std::filesystem::exists(temp, ec)) return;
    if (std::filesystem::remove(temp, ec)) {
        log::Warning(Cat("removed ", temp.filename().string(), ", a write that never finished"));
    } else if (ec) {
        log::Error(Cat("cannot remove ", temp.string(), ": ", ec.message()));
    }
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix,
                                               std::chrono::system_clock::time_point now,
                                               size_t keep) {
    BackgroundWriter::Shared().WaitFor(path);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string prefix = Cat(path.filename().string(), ".", suffix, "-");
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();

    // Names sort by time; a counter after the time orders those of one second.
    std::vector<std::string> kept;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) kept.push_back(std::move(name));
    }
    // Sorted so that the oldest come first, which the pruning at the end depends on.
    std::sort(kept.begin(), kept.end());
    int counter = 0;
    const std::string ofThisSecond = Cat(prefix, stamp, "-");
    for (const std::string& name : kept) {
        if (!name.starts_with(ofThisSecond)) continue;
        // Goes one past the highest counter in use instead of counting files. If 000 was pruned
        // and 001 and 002 remain, the next is 003; a count would give 002 and the rename would
        // replace that file.
        counter = std::max(counter, std::atoi(name.c_str() + ofThisSecond.size()) + 1);
    }
    char count[16];
    std::snprintf(count, sizeof count, "%03d", counter);
    const std::filesystem::path aside = folder / Cat(ofThisSecond, count);

    std::filesystem::rename(path, aside, ec);
    if (ec) {
        log::Error(Cat("cannot keep ", path.string(), " aside: ", ec.message()));
        return std::nullopt;
    }
    // The new file is the last in the list and counts towards `keep`: with 4 names and keep 3, i =
    // 0 is removed since 0 + 3 < 4, and i = 1 stops the loop. Pruning comes after the rename, so a
    // failed rename deletes nothing.
    kept.push_back(aside.filename().string());
    for (size_t i = 0; i + keep < kept.size(); ++i) std::filesystem::remove(folder / kept[i], ec);
    return aside;
}

BackgroundWriter& BackgroundWriter::Shared() {
    // Never destroyed: its thread may still wait for work while the process
    // ends; the application flushes it before that.
    static BackgroundWriter* writer = new BackgroundWriter();
    return *writer;
}

void BackgroundWriter::Write(std::filesystem::path path, std::string bytes, std::string failure) {
    {
        std::lock_guard lock(mutex_);
        // A queued job for the same path is dropped, so the queue holds one job per path at most,
        // with the latest bytes. Queued A1, B1 and then A2 becomes B1, A2. A write already under
        // way is not stopped; the new job follows it.
        std::erase_if(queue_, [&](const Job& job) { return job.path == path; });
        queue_.push_back({std::move(path), std::move(bytes), std::move(failure)});
        // The thread starts with the first job, under the lock, so two callers cannot both start
        // it.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    // Wakes all, because the writer thread and the callers of Flush and WaitFor share this
    // condition; a single wake-up could go to one that has nothing to do.
    changed_.notify_all();
}

// The caller must hold mutex_. A null path asks about any work at all; otherwise both the write
// under way and the queue are checked for that path.
bool BackgroundWriter::Busy(const std::filesystem::path* path) const {
    if (!path) return writing_ || !queue_.empty();
    if (writing_ == *path) return true;
    return std::any_of(queue_.begin(), queue_.end(),
                       [&](const Job& job) { return job.path == *path; });
}

bool BackgroundWriter::Flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, limit, [&] { return !Busy(nullptr); })) return true;
    // Counted before the lock is released, while the queue and writing_ still agree.
    const size_t left = queue_.size() + (writing_ ? 1 : 0);
    lock.unlock();
    log::Error(Cat("the file writer did not finish within ", limit.count(), " ms; ", left,
                   " write(s) still pending"));
    return false;
}

bool BackgroundWriter::WaitFor(const std::filesystem::path& path, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return true;  // nothing was ever queued
    if (changed_.wait_for(lock, limit, [&] { return !Busy(&path); })) return true;
    lock.unlock();
    log::Error(
        Cat("the write of ", path.string(), " did not finish within ", limit.count(), " ms"));
    return false;
}

size_t BackgroundWriter::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (writing_ ? 1 : 0);
}

void BackgroundWriter::SetBeforeWriteHook(std::function<void(const std::filesystem::path&)> hook) {
    std::lock_guard lock(mutex_);
    beforeWrite_ = std::move(hook);
}

// Tells of background writes only; WriteFileAtomic does not touch this table.
bool BackgroundWriter::LastWriteFailed(const std::filesystem::path& path) const {
    std::lock_guard lock(mutex_);
    return lastFailure_.count(path) > 0;
}

// Called with mutex_ held. A new path starts with an empty entry, so its first error is logged. A
// success erases the entry, so the same error is logged again if it returns after one.
void BackgroundWriter::Report(const Job& job, const std::string& error) {
    std::string& last = lastFailure_[job.path];
    if (last == error) return;  // the same failure again: said already
    last = error;
    log::Error(job.failure.empty() ? error : Cat(error, "; ", job.failure));
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !queue_.empty(); });
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock that took the job off the queue, so Busy sees no gap between
        // queued and being written.
        writing_ = job.path;
        // Copied under the lock and called without it, so the hook can be replaced meanwhile and
        // may itself queue a write.
        auto hook = beforeWrite_;
        lock.unlock();
        if (hook) hook(job.path);
        std::string error;
        // Calls WriteAtomic and not WriteFileAtomic, which would wait for the very job this thread
        // is carrying out.
        const bool ok = WriteAtomic(job.path, job.bytes, error);
        lock.lock();
        if (ok) {
            lastFailure_.erase(job.path);
        } else {
            Report(job, error);
        }
        // Cleared after the outcome is recorded and under the same lock, so a caller back from
        // WaitFor finds LastWriteFailed up to date.
        writing_.reset();
        changed_.notify_all();
    }
}

Storage::Storage(std::filesystem::path persistentDataPath, std::filesystem::path readOnlyDataPath)
    : persistent_(std::move(persistentDataPath)), readOnly_(std::move(readOnlyDataPath)) {
    std::error_code ec;
    std::filesystem::create_directories(persistent_, ec);
    if (ec) log::Error(Cat("cannot create data folder ", persistent_.string(), ": ", ec.message()));
    // Temporary files of writes cut short (a kill, a power cut) are not
    // player data: the file they were meant to replace still holds it.
    std::vector<std::filesystem::path> unfinished;
    // Collected first and removed afterwards, so the folder does not change while it is being
    // walked.
    for (const auto& entry : std::filesystem::directory_iterator(persistent_, ec)) {
        const std::filesystem::path& temp = entry.path();
        if (entry.is_regular_file(ec) && temp.extension() == ".tmp") {
            // stem() drops only the last extension: "save.json.tmp" gives "save.json", to which
            // RemoveUnfinishedWrite adds ".tmp" again.
            unfinished.push_back(temp.parent_path() / temp.stem());
        }
    }
    for (const auto& path : unfinished) RemoveUnfinishedWrite(path);
}

std::filesystem::path Storage::DefaultPersistentPath(const std::string& game) {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / game;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / game;
    }
    return std::filesystem::temp_directory_path() / game;
}

}  // namespace engine
