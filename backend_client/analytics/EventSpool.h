#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend_client/analytics/EventItem.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

// The event spool: batches the backend did not take, and what was queued at a
// pause, wait in "EventData" as files named by the UTC time of their write
// ("20240305_070809_012.jsonl"), one JSON event per LF-ended line. Each write
// makes a file of its own, written as "<name>.tmp" and renamed into place, so
// a kill leaves whole files only.
namespace ZTR {

using EventPage = std::vector<EventItem>;

// One spool line's text ({"eventName":...,"parameters":[{"name":..,"value":..}]}).
std::string EventLine(const EventItem& item);
// The event a spool line holds; nothing for a line holding JSON null. Throws
// for a line that is not an event.
std::optional<EventItem> ParseEventLine(std::string_view line);

class WriteFileService {
public:
    using Pages = std::vector<EventPage>;

    // Writes `items` to a new spool file named by the application clock; false
    // (logged) when the list is empty or the write failed. Blocking.
    static bool WriteFileSync(const std::filesystem::path& applicationFolder,
                              const EventPage& items);
    // Writes each page to a file of its own on a worker, named from `utc` on;
    // the result holds the pages that could not be written.
    static std::shared_ptr<engine::AsyncResult<Pages>> WriteFile(
        std::filesystem::path applicationFolder, Pages pages,
        std::chrono::system_clock::time_point utc);
    // Renames what a kill left as "<name>.tmp" into place; the reader then
    // sends its whole lines and sets a cut one aside.
    static void RecoverInterruptedWrites(const std::filesystem::path& applicationFolder);

private:
    // Writes one page to the first free name from `utc` on; false (logged) when
    // nothing was written. Safe on any thread.
    static bool WritePage(const std::filesystem::path& applicationFolder, const EventPage& items,
                          std::chrono::system_clock::time_point utc);
};

class ReadFileService {
public:
    // Posts one spooled batch; its result holds true when the backend took it.
    using Sender = std::function<std::shared_ptr<engine::AsyncResult<bool>>(EventPage)>;

    // A step routine: sends each spool file, in name order, as one batch and
    // deletes it once taken. A file older than `limitDay` days (by its name,
    // else by its modification time) is deleted unread. A file with lines that
    // are no event sends its good lines and is then set aside as
    // "<name>.corrupt" (at once when none is good), deleted after `limitDay`
    // days. Only a failed listing ends the reading.
    static engine::Routine ReadFiles(std::filesystem::path applicationFolder, Sender sender,
                                     int limitDay);
};

}  // namespace ZTR
