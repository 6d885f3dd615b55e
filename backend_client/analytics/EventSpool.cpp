/*
 * Stores event batches as files and later plays them back to a sender. Writing serialises a page,
 * claims a free name by exclusive create, writes and closes the temporary file, then renames it.
 * Reading lists the folder once on a background worker, then inspects, sends and settles one file
 * at a time, so a file whose batch is refused stays for a later run. The two halves share the line
 * format and the suffixes that tell a file's state. Recovery takes each temporary file for a
 * leftover, so it has to finish before writes begin.
 */
#include "backend_client/analytics/EventSpool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "backend_client/session/Constants.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

namespace ZTR {
namespace {

namespace fs = std::filesystem;
using TimePoint = std::chrono::system_clock::time_point;
using namespace std::chrono_literals;

constexpr std::string_view kExtension = ".jsonl";
constexpr std::string_view kCorruptSuffix = ".corrupt";
constexpr std::string_view kTempSuffix = ".tmp";

fs::path Folder(const fs::path& applicationFolder) {
    return applicationFolder / Utilities::Constants::EventFolder;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file).concat(suffix);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// "yyyyMMdd_HHmmss_fff" of a UTC time, and back (nothing when not that form).
std::string SpoolFileStem(TimePoint utc) {
    // Rounding down, not toward zero, keeps the time of day from being negative even before 1970:
    // one millisecond before the epoch gives the day 1969-12-31 and 23:59:59.999.
    auto ms = std::chrono::floor<std::chrono::milliseconds>(utc);
    auto day = std::chrono::floor<std::chrono::days>(ms);
    std::chrono::year_month_day date{day};
    std::chrono::hh_mm_ss time{ms - day};
    char stem[32];
    // Zero-padded fields of fixed width make the order of names the order of times, which the sort
    // in ReadFiles relies on.
    std::snprintf(
        stem, sizeof stem, "%04d%02u%02u_%02d%02d%02d_%03d", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return stem;
}

std::optional<TimePoint> ParseSpoolFileStem(std::string_view stem) {
    // 8 digits, '_', 6 digits, '_' and 3 digits make 19 characters. This test comes first because
    // the fixed offsets read below are valid only at that length.
    if (stem.size() != 19 || stem[8] != '_' || stem[15] != '_') return std::nullopt;
    auto number = [&](size_t at, size_t length, int& out) {
        out = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (stem[i] < '0' || stem[i] > '9') return false;
            out = out * 10 + (stem[i] - '0');
        }
        return true;
    };
    int year, month, day, hour, minute, second, milli;
    if (!number(0, 4, year) || !number(4, 2, month) || !number(6, 2, day) || !number(9, 2, hour) ||
        !number(11, 2, minute) || !number(13, 2, second) || !number(16, 3, milli)) {
        return std::nullopt;
    }
    std::chrono::year_month_day date{std::chrono::year(year),
                                     std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second) + std::chrono::milliseconds(milli);
}

// A spool file being written: its final name, and "<name>.tmp" open for writing.
struct ClaimedFile {
    fs::path file;
    // Nothing closes this by itself: whoever receives the claim must close it.
    int fd = -1;
};

// Claims the first free name from `utc` on by creating its "<name>.tmp"
// exclusively. Names are claimed one at a time in this process; across
// processes the exclusive create decides. A burst of writes starts after the
// name this process took last instead of trying every taken one again.
std::optional<ClaimedFile> ClaimFile(const fs::path& folder, TimePoint utc) {
    static std::mutex lock;
    static std::map<fs::path, std::chrono::sys_time<std::chrono::milliseconds>> lastClaimed;
    std::lock_guard hold(lock);
    auto at = std::chrono::floor<std::chrono::milliseconds>(utc);
    // Example: second 09.012 was claimed and the next page has the same time, so the search starts
    // at 09.013. A last name that lies a second or more ahead, as after the clock was set back, is
    // ignored.
    if (auto last = lastClaimed.find(folder);
        last != lastClaimed.end() && last->second >= at && last->second - at < 1s) {
        at = last->second + 1ms;
    }
    for (int tries = 0; tries < 100000; ++tries, at += std::chrono::milliseconds(1)) {
        fs::path file = folder / (SpoolFileStem(at) + std::string(kExtension));
        std::error_code error;
        // A rename replaces an existing target, so a name in use would cost the older batch. The
        // set-aside name counts as used too, or a later SetAside could replace an earlier damaged
        // file.
        if (fs::exists(file, error) || fs::exists(WithSuffix(file, kCorruptSuffix), error)) {
            continue;
        }
        int fd = ::open(engine::TempPathFor(file).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        0600);
        if (fd >= 0) {
            lastClaimed[folder] = at;
            return ClaimedFile{std::move(file), fd};
        }
        if (errno != EEXIST) {
            LogUtil::LogError(std::string("Write file error: ") + std::strerror(errno));
            return std::nullopt;
        }
    }
    LogUtil::LogError("Write file error: no free spool file name");
    return std::nullopt;
}

// write may take only part of the text, so the rest is offered again. An interrupted call is
// repeated; a result of 0 counts as failure, since repeating it could loop forever. After false
// the file may hold part of the text.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The file system's clock reading of a UTC time.
fs::file_time_type FileTime(TimePoint utc) {
    // The file clock may count from another epoch than the system clock, so the two can be
    // compared only after this conversion.
    return fs::file_time_type::clock::from_sys(utc);
}

// Strictly older: at a limit of 7 days, a file of exactly 7 days stays, and so does one whose time
// lies in the future.
bool OlderThan(TimePoint written, TimePoint now, int days) {
    return now - written > std::chrono::days(days);
}

void Remove(const fs::path& file, const char* what) {
    std::error_code error;
    if (!fs::remove(file, error) && error) {
        LogUtil::LogError(std::string(what) + file.filename().string() + ": " + error.message());
    }
}

void SetAside(const fs::path& file) {
    std::error_code error;
    // A rename keeps the modification time, so the days until Inspect deletes the file count from
    // its last write, not from now. When the rename fails, the file keeps its name and a later run
    // reads it again.
    fs::rename(file, WithSuffix(file, kCorruptSuffix), error);
    if (error) {
        LogUtil::LogError("Failed to set aside file " + file.filename().string() + ": " +
                          error.message());
    } else {
        LogUtil::LogWarning("spool file " + file.filename().string() +
                            " holds lines that are no event; it is kept aside");
    }
}

// What reading one spool file gave.
struct SpoolFile {
    EventPage events;
    bool damaged = false;  // a line was no event, or cut short
};

// Reads one spool file, deleting it when it has expired and setting it aside
// when no line is an event. Null when there is nothing to send.
std::shared_ptr<SpoolFile> Inspect(const fs::path& file, TimePoint now, int limitDay) {
    const std::string name = file.filename().string();
    std::error_code error;
    if (file.extension() == kTempSuffix) return nullptr;
    if (!fs::is_regular_file(file, error)) {
        LogUtil::LogWarning("not a spool file, skipped: " + name);
        return nullptr;
    }
    auto modified = fs::last_write_time(file, error);
    if (error) {
        LogUtil::LogError("Read file error: " + name + ": " + error.message());
        return nullptr;
    }
    const bool modifiedTooLongAgo = modified < FileTime(now) - std::chrono::days(limitDay);
    // Judged by modification time alone: stem() takes off just ".corrupt", and the
    // "20240305_070809_012.jsonl" left over is too long to parse as a time.
    if (file.extension() == kCorruptSuffix) {
        if (modifiedTooLongAgo) Remove(file, "Failed to delete file ");
        return nullptr;
    }
    auto written = ParseSpoolFileStem(file.stem().string());
    // The name's time wins over the modification time, which a copy or a restore can change. A
    // regular file with some other extension is read and expired here as well, so nothing else
    // should be kept in this folder.
    if (written ? OlderThan(*written, now, limitDay) : modifiedTooLongAgo) {
        Remove(file, "Read file error: ");
        return nullptr;
    }
    std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        LogUtil::LogError("Read file error: cannot read " + name);
        return nullptr;
    }
    auto spool = std::make_shared<SpoolFile>();
    size_t start = 0;
    for (int lineNumber = 1; start < text->size(); ++lineNumber) {
        size_t end = text->find('\n', start);
        // WritePage ends each line with LF, so a last line without one was cut, even if its text
        // happens to parse. A complete file leaves start at its size after the last LF, which ends
        // the loop without an extra line.
        const bool cut = end == std::string::npos;
        std::string_view line(text->data() + start, (cut ? text->size() : end) - start);
        start = cut ? text->size() : end + 1;
        if (IsBlank(line)) continue;
        const std::string where = " in file " + name + " line " + std::to_string(lineNumber);
        if (cut) {
            LogUtil::LogWarning("Deserialize line failed" + where + ": the line is cut short");
            spool->damaged = true;
            continue;
        }
        try {
            std::optional<EventItem> item = ParseEventLine(line);
            if (item) {
                spool->events.push_back(std::move(*item));
            } else {
                LogUtil::LogWarning("Not DeserializeObject" + where);
                spool->damaged = true;
            }
        } catch (const std::exception&) {
            // The error's text may quote the line, so it is not logged.
            LogUtil::LogWarning("Deserialize line failed" + where);
            spool->damaged = true;
        }
    }
    if (spool->events.empty()) {
        // Without events, a damaged file is set aside at once; an empty one, or one of blank lines
        // only, stays where it is until it expires.
        if (spool->damaged) {
            SetAside(file);
        } else {
            LogUtil::LogWarning("spool file " + name + " holds no event, skipped");
        }
        return nullptr;
    }
    return spool;
}

std::string StringField(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = object.at(key);
    if (!value.is_string()) throw std::runtime_error("not a string");
    return value.get<std::string>();
}

}  // namespace

// dump with indent -1 writes no line breaks and escapes those inside text, so an event takes
// exactly one line and Inspect can split at LF. The ordered type keeps eventName first.
std::string EventLine(const EventItem& item) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const auto& parameter : item.parameters) {
        if (!parameter) continue;
        parameters.push_back({{"name", parameter->name}, {"value", parameter->value}});
    }
    nlohmann::ordered_json line = {{"eventName", item.eventName}, {"parameters", parameters}};
    // Text that is not UTF-8 is written with replacement characters rather
    // than losing the event.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<EventItem> ParseEventLine(std::string_view line) {
    // Malformed text, a missing key or a value of the wrong type throws, and Inspect counts the
    // line as damaged. A single bad parameter thus rejects the whole event, while a null one is
    // skipped.
    auto json = nlohmann::json::parse(line);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::runtime_error("not an event");
    EventItem item(StringField(json, "eventName"));
    const nlohmann::json& parameters = json.at("parameters");
    if (!parameters.is_array()) throw std::runtime_error("not a parameter list");
    for (const auto& parameter : parameters) {
        if (parameter.is_null()) continue;
        if (!parameter.is_object()) throw std::runtime_error("not a parameter");
        item.parameters.emplace_back(
            Parameter(StringField(parameter, "name"), StringField(parameter, "value")));
    }
    return item;
}

bool WriteFileService::WriteFileSync(const fs::path& applicationFolder, const EventPage& items) {
    return WritePage(applicationFolder, items, engine::App().clock().UtcNow());
}

bool WriteFileService::WritePage(const fs::path& applicationFolder, const EventPage& items,
                                 TimePoint utc) {
    if (items.empty()) return false;
    try {
        std::string text;
        // All text is made before a name is claimed, so a failure here leaves no file behind.
        for (const EventItem& item : items) (text += EventLine(item)) += '\n';
        const fs::path folder = Folder(applicationFolder);
        fs::create_directories(folder);
        std::optional<ClaimedFile> claimed = ClaimFile(folder, utc);
        if (!claimed) return false;
        // Renamed into place once whole, so a killed process leaves whole files
        // only. Not flushed to the disk: a spool is not worth a wait per page.
        const fs::path temp = engine::TempPathFor(claimed->file);
        const bool whole = WriteAll(claimed->fd, text);
        // Closed even after a failed write, to free the descriptor, and checked because close can
        // report a write error late.
        const bool closed = ::close(claimed->fd) == 0;
        std::error_code error;
        if (whole && closed) fs::rename(temp, claimed->file, error);
        if (!whole || !closed || error) {
            // An unfinished temporary file left here could be renamed into place by a later
            // recovery.
            fs::remove(temp, error);
            LogUtil::LogError("Write file error: cannot write " +
                              claimed->file.filename().string());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("Write file error: ") + e.what());
        return false;
    }
}

std::shared_ptr<engine::AsyncResult<WriteFileService::Pages>> WriteFileService::WriteFile(
    fs::path applicationFolder, Pages pages, TimePoint utc) {
    // All pages share one time, and ClaimFile gives each the next free name: with 09.012 and
    // 09.013 free, two pages take them in order, so they are later sent in order.
    return engine::App().RunInBackground<Pages>(
        [folder = std::move(applicationFolder), pages = std::move(pages), utc]() mutable {
            Pages unwritten;
            for (EventPage& page : pages) {
                // One failure does not stop the rest. The failed pages go back to the caller in
                // their order; an empty page is among them, as WritePage returns false for it.
                if (!WritePage(folder, page, utc)) unwritten.push_back(std::move(page));
            }
            return unwritten;
        });
}

void WriteFileService::RecoverInterruptedWrites(const fs::path& applicationFolder) {
    std::error_code error;
    const fs::path folder = Folder(applicationFolder);
    if (!fs::is_directory(folder, error)) return;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& temp = entry.path();
        if (temp.extension() != kTempSuffix) continue;
        fs::path file = fs::path(temp).replace_extension();
        std::error_code renameError;
        // Renaming would replace the file already there, so the temporary one is left as it is.
        if (fs::exists(file, renameError)) continue;
        fs::rename(temp, file, renameError);
        if (renameError) {
            LogUtil::LogError("Failed to recover spool file " + file.filename().string() + ": " +
                              renameError.message());
        }
    }
}

// The path and the sender are taken by value because they must outlive the caller's arguments
// across each co_await.
engine::Routine ReadFileService::ReadFiles(fs::path applicationFolder, Sender sender,
                                           int limitDay) {
    const fs::path folder = Folder(applicationFolder);
    const TimePoint now = engine::App().clock().UtcNow();
    if (!fs::is_directory(folder)) {
        // Usual until a send first fails, so only runtime logging tells it.
        ZTRCoreBase* core = ZTRCoreBase::GetInstance();
        if (core && core->AllowLogRuntime()) {
            LogUtil::LogWarning("Folder not found: " + folder.string());
        }
        co_return;
    }
    auto listing = engine::App().RunInBackground<std::vector<fs::path>>([folder] {
        std::vector<fs::path> files;
        if (!fs::is_directory(folder)) return files;  // gone since the look above
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    });
    auto listed = engine::WaitFor(listing);
    co_await listed;
    if (!listing->value()) {
        LogUtil::LogError("Read file error: " + listing->error());
        co_return;
    }
    for (const fs::path& file : *listing->value()) {
        auto reading = engine::App().RunInBackground<std::shared_ptr<SpoolFile>>(
            [file, now, limitDay] { return Inspect(file, now, limitDay); });
        auto read = engine::WaitFor(reading);
        co_await read;
        if (!reading->value() || !*reading->value()) continue;
        SpoolFile& spool = **reading->value();
        const bool damaged = spool.damaged;
        std::shared_ptr<engine::AsyncResult<bool>> sent = sender(std::move(spool.events));
        if (!sent) continue;
        auto answered = engine::WaitFor(sent);
        co_await answered;
        // A missing answer counts as a refusal. The file stays for a later run, and the loop goes
        // on with the next one.
        if (!sent->value().value_or(false)) continue;
        // At once on taking the answer, so nothing can send the file twice.
        if (damaged) {
            // The good lines are not sent again, since Inspect does not read a file with this
            // suffix.
            SetAside(file);
        } else {
            Remove(file, "Failed to delete file ");
        }
    }
}

}  // namespace ZTR
