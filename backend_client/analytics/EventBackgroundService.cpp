/*
 * Moves analytics events from the shared queue to the backend, or to files when they cannot be
 * sent. A pass takes the queued events as pages on a worker, posts them one after another, and
 * hands everything from the first refused page on to the file writer. Pages that end up in neither
 * place return to the queue. All posts go through SendWithinTimeOut, which turns a send into a
 * plain true or false within the core's time-out. The routines need the core instance to outlive
 * them, as they hold it by reference.
 */
#include "backend_client/analytics/EventBackgroundService.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "backend_client/session/Constants.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace ZTR {
namespace {

using Pages = WriteFileService::Pages;

// Up to `count` queued events, each stamped with the install channel, cut into
// pages of the batch size in queue order. Safe on any thread.
Pages TakeQueuedPages(size_t count, const std::string& installChannel) {
    EventPage batch;
    batch.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::optional<EventItem> item = ZTRCoreBase::requestQueue.TryDequeue();
        // The count is only an upper limit: another taker may have emptied the queue since it was
        // read.
        if (!item) break;
        ZTRCoreBase::AddToBatch(batch, std::move(*item), installChannel);
    }
    // A batch size of zero or less becomes 1, as a step of zero would keep the loop below from
    // ever ending.
    const size_t pageSize = static_cast<size_t>(std::max(1, Utilities::Constants::LogBatchSize));
    Pages pages;
    // With 250 events and a page size of 100 the pages cover 0 to 99, 100 to 199 and 200 to 249.
    for (size_t start = 0; start < batch.size(); start += pageSize) {
        auto first = batch.begin() + static_cast<std::ptrdiff_t>(start);
        auto last =
            batch.begin() + static_cast<std::ptrdiff_t>(std::min(start + pageSize, batch.size()));
        pages.emplace_back(std::make_move_iterator(first), std::make_move_iterator(last));
    }
    return pages;
}

// An already resolved false, so callers can wait on a refusal just as on a real send.
std::shared_ptr<engine::AsyncResult<bool>> Refused() {
    auto refused = std::make_shared<engine::AsyncResult<bool>>();
    refused->Resolve(false);
    return refused;
}

// The queue's pages taken by a pass, and when they are to be sent, each one's
// batch post, built (address and body) beside them.
struct TakenPages {
    Pages pages;
    // posts[i] carries pages[i]; the list stays empty when the pass only saves.
    std::vector<RequestInfo> posts;
};

RequestInfo BatchPost(const std::string& url, const IZTRRequestResolver& resolver,
                      const EventPage& batch) {
    RequestInfo request(url, "POST");
    resolver.Resolve(request, batch);
    return request;
}

void Requeue(EventPage& page) {
    // The events keep their order within the page but join the end of the queue, behind any added
    // in the meantime.
    for (EventItem& item : page) ZTRCoreBase::requestQueue.Enqueue(std::move(item));
    page.clear();
}

// Puts back on the queue the pages from `next` on when the pass ends, however
// it ends: a page taken by the backend or written moves `next` past it.
struct UnfinishedPages {
    Pages pages;
    size_t next = 0;

    // As a local of the routine this also runs when the routine's frame is destroyed while
    // suspended, which is how an abandoned pass gives its pages back.
    ~UnfinishedPages() {
        for (; next < pages.size(); ++next) Requeue(pages[next]);
    }
};

// A send's outcome, or false when the core's request time-out passes first
// (dropping the send abandons its transfer).
engine::Routine AwaitWithin(std::shared_ptr<engine::AsyncResult<SendResult>> pending,
                            std::shared_ptr<engine::AsyncResult<bool>> result, double seconds,
                            std::function<bool(const SendResult&)> taken) {
    const double until = engine::App().realtimeSinceStartup() + seconds;
    // The wait condition holds a bare pointer; pending in this frame keeps the send alive, so it
    // may be released only after the wait.
    const engine::AsyncResult<SendResult>* send = pending.get();
    auto answeredOrLate = engine::WaitUntil(
        [send, until] { return send->isDone() || engine::App().realtimeSinceStartup() >= until; });
    co_await answeredOrLate;
    // The wait also ends at the deadline, so isDone is tested again. An answer that is there by
    // now counts even if the time has just run out; a send that finished without a value counts as
    // a failure.
    const bool success = pending->isDone() && pending->value() && taken(*pending->value());
    // Released before the result is resolved, so a late transfer is let go before a waiter sees
    // the outcome.
    pending.reset();
    result->Resolve(success);
}

std::shared_ptr<engine::AsyncResult<bool>> SendWithinTimeOut(
    ZTRCoreBase& instance, RequestInfo request, bool forceLogin,
    std::function<bool(const SendResult&)> taken) {
    auto result = std::make_shared<engine::AsyncResult<bool>>();
    auto pending = instance.SendRequestAsync(std::move(request), {}, forceLogin);
    // A send that has finished on return is judged at once and needs no routine.
    if (pending->isDone()) {
        result->Resolve(pending->value() && taken(*pending->value()));
        return result;
    }
    instance.StartRoutine(
        AwaitWithin(std::move(pending), result, instance.GetRequestTimeOut(), std::move(taken)));
    return result;
}

// Posts a built batch; refused at once without a network or a login.
std::shared_ptr<engine::AsyncResult<bool>> PostBatch(ZTRCoreBase& instance, RequestInfo request) {
    if (!platform::Device::IsNetworkReachable() || !instance.IsLoggedIn()) {
        return Refused();
    }
    return SendWithinTimeOut(instance, std::move(request), true,
                             [](const SendResult& result) { return result.success; });
}

}  // namespace

engine::Routine EventBackgroundService::SendOrSaveEventQueueToFile(ZTRCoreBase& instance,
                                                                   bool onlySaveFile, bool* ok) {
    // Set to false first, so that every early end reads as a failure. The pointer is written again
    // at the end and must stay valid until the routine is done.
    if (ok) *ok = false;
    // Fixes the size of this pass: events queued while it runs are left for a later one.
    const size_t count = ZTRCoreBase::requestQueue.Count();
    if (count < 1) {
        if (ok) *ok = true;
        co_return;
    }
    // Channel, address and resolver are fetched here and captured, so the worker does not touch
    // the instance itself.
    auto taking = engine::App().RunInBackground<std::shared_ptr<TakenPages>>(
        [count, onlySaveFile, channel = instance.GetInstallChannel(),
         url = DomainHelper::GetLogEventUrl(), resolver = instance.GetRequestResolver()] {
            auto taken = std::make_shared<TakenPages>();
            taken->pages = TakeQueuedPages(count, channel);
            if (!onlySaveFile) {
                for (const EventPage& page : taken->pages) {
                    taken->posts.push_back(BatchPost(url, *resolver, page));
                }
            }
            return taken;
        });
    auto taken = engine::WaitFor(taking);
    co_await taken;
    UnfinishedPages unfinished;
    std::vector<RequestInfo> posts;
    // If the job gave no value, the page list stays empty and the pass ends below with ok still
    // false.
    if (taking->value()) {
        unfinished.pages = std::move((*taking->value())->pages);
        posts = std::move((*taking->value())->posts);
    }
    if (unfinished.pages.empty()) co_return;
    bool sendSuccess = false;
    while (!onlySaveFile && unfinished.next < unfinished.pages.size()) {
        // Only the built post is given away; the page itself stays in unfinished, so a refused one
        // can still be written to a file.
        auto sent = PostBatch(instance, std::move(posts[unfinished.next]));
        auto answered = engine::WaitFor(sent);
        co_await answered;
        if (!sent->value().value_or(false)) {
            onlySaveFile = true;
            break;
        }
        sendSuccess = true;
        // Moving next on marks the page as settled. With three pages and the second refused, next
        // stays at 1, the last two pages go to the writer, and ok still becomes true because the
        // first was taken.
        unfinished.pages[unfinished.next++].clear();
    }
    if (unfinished.next < unfinished.pages.size()) {
        // A thousand unsent posts are freed on a worker, not in one frame.
        engine::App().RunInBackground<bool>([unsent = std::move(posts)]() mutable {
            unsent.clear();
            return true;
        });
        Pages rest(std::make_move_iterator(unfinished.pages.begin() +
                                           static_cast<std::ptrdiff_t>(unfinished.next)),
                   std::make_move_iterator(unfinished.pages.end()));
        // The writer now holds them and hands back what it could not write.
        unfinished.next = unfinished.pages.size();
        auto writing = WriteFileService::WriteFile(instance.GetApplicationFolder(), std::move(rest),
                                                   engine::App().clock().UtcNow());
        auto written = engine::WaitFor(writing);
        co_await written;
        if (writing->value()) {
            // The writer's result lists the pages it could not write; without a value there is
            // nothing to put back.
            for (EventPage page : *writing->value()) Requeue(page);
        }
    }
    // Reports sending, not saving: a pass that wrote every page to files but posted none leaves
    // this false.
    if (ok) *ok = sendSuccess;
}

std::shared_ptr<engine::AsyncResult<bool>> EventBackgroundService::SendEventBatchBackgroundThread(
    ZTRCoreBase& instance, EventPage batch) {
    if (batch.empty()) {
        return Refused();
    }
    // The body is built on the calling thread here, whereas a queue pass builds its posts on a
    // worker.
    return PostBatch(
        instance, BatchPost(DomainHelper::GetLogEventUrl(), *instance.GetRequestResolver(), batch));
}

std::shared_ptr<engine::AsyncResult<bool>> EventBackgroundService::SendLoginBackGround(
    ZTRCoreBase& instance, const LoginInfo& loginData) {
    RequestInfo request(DomainHelper::GetLoginUrl(), "POST");
    instance.GetRequestResolver()->Resolve(request, loginData);
    // The backend answers 500 for a login it will never take.
    return SendWithinTimeOut(instance, std::move(request), false, [](const SendResult& result) {
        return result.success || result.status == 500;
    });
}

void EventBackgroundService::SaveEventQueueToFileSync(ZTRCoreBase& instance) {
    const size_t count = ZTRCoreBase::requestQueue.Count();
    if (count < 1) return;
    try {
        // The whole count is taken before the first write, so a page put back after a failed write
        // is not picked up again by this call.
        Pages pages = TakeQueuedPages(count, instance.GetInstallChannel());
        for (EventPage& page : pages) {
            if (!WriteFileService::WriteFileSync(instance.GetApplicationFolder(), page)) {
                Requeue(page);
            }
        }
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("Write file error: ") + e.what());
    }
}

}  // namespace ZTR
