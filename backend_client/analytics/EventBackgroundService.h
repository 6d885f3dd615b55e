#pragma once

#include <memory>

#include "backend_client/analytics/EventSpool.h"
#include "backend_client/session/LoginInfo.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

namespace ZTR {

class ZTRCoreBase;

// The background sender's steps: the queue's pages posted or spooled, one
// spooled login re-posted, and the whole queue spooled at a pause or quit.
// Taking from the queue, encoding spool text and file work run on workers.
class EventBackgroundService {
public:
    // A step routine of `instance`: takes what is queued now and posts it page
    // by page; from the first refused page on, the rest is spooled unsent. A
    // page neither taken by the backend nor written goes back on the queue,
    // also when the pass ends early. `*ok` (when given): the queue was empty or
    // a page was taken.
    static engine::Routine SendOrSaveEventQueueToFile(ZTRCoreBase& instance, bool onlySaveFile,
                                                      bool* ok = nullptr);
    // Posts one batch; the result holds true only when the backend took it
    // within the core's request time-out.
    static std::shared_ptr<engine::AsyncResult<bool>> SendEventBatchBackgroundThread(
        ZTRCoreBase& instance, EventPage batch);
    // Posts one spooled login; the result holds true when it may be forgotten
    // (taken, or answered 500).
    static std::shared_ptr<engine::AsyncResult<bool>> SendLoginBackGround(
        ZTRCoreBase& instance, const LoginInfo& loginData);
    // Spools the whole queue at once, blocking; a page that cannot be written
    // goes back on the queue.
    static void SaveEventQueueToFileSync(ZTRCoreBase& instance);
};

}  // namespace ZTR
