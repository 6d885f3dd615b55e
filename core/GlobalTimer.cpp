/*
 * Keeps the game's time stamp, ticks the subscribers and triggers the day change. Start sets the
 * stamp and the midnight mark, then launches one routine that calls Pass every second and another
 * that joins the message bus. Pass moves the stamp by counting, while the pause and focus handlers
 * overwrite it from the device clock.
 */
#include "core/GlobalTimer.h"

#include <cmath>

#include "core/DataController.h"
#include "core/KeepThroughSceneChanges.h"
#include "core/MessageManager.h"
#include "core/ToolHelper.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "progression/DailyTasksManager.h"

namespace {

constexpr double kSecondsPerDay = 86400;

bool IsGone(const ITimer& timer) {
    return timer.IsNull();
}

}  // namespace

double GlobalTimer::GameNow() {
    GlobalTimer* clock = Instance();
    return clock ? clock->GetUnixTimeStampNow() : ToolHelper::ConvertToUnixTimeNow();
}

void GlobalTimer::Start() {
    KeepThroughSceneChanges(*this);
    // The stamp must be set before the mark, which is computed from it. From a stamp of 0 the mark
    // would be 86400, and the first Pass would perform a day change at once.
    UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow();
    SetUnixTimeMidnight();
    StartRoutine(UpDateTimer());
    StartRoutine(SubscribeToBus());
}

engine::Routine GlobalTimer::UpDateTimer() {
    for (;;) {
        Pass();
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

// The bus starts in the same frame as the clock; it is there at the frame's end.
engine::Routine GlobalTimer::SubscribeToBus() {
    co_await engine::WaitForEndOfFrame();
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnBackToMergeScene, this);
    } else {
        engine::log::Warning(
            "GlobalTimer found no message bus; leaving the board keeps its timers");
    }
}

void GlobalTimer::Pass() {
    if (engine::Time::timeScale() != 0) {
        UnixTimeStampNow += 1;
        UnixServerTimeStampNow += 1;
        iTimers_.Walk(/*newestFirst=*/false, [](ITimer& t) { t.OnTick(); }, IsGone);
        iImmortalTimers_.Walk(/*newestFirst=*/false, [](ITimer& t) { t.OnTick(); }, IsGone);
    }
    // This check stands outside the time-scale test, so a stamp moved past midnight by a pause or
    // focus change is noticed even while the game's time stands still.
    if (UnixTimeStampNow >= UnixTimeStampMidnight) PerformDayChange();
}

void GlobalTimer::PerformDayChange() {
    // One day change however many midnights were crossed (a long absence).
    SetUnixTimeMidnight();
    if (DailyTasksManager* daily = DailyTasksManager::Instance()) daily->ResetNewDayData();
    if (DataController* data = DataController::Instance()) {
        GameData& record = data->GetGameData();
        record.ListIAPDaily.clear();  // the day's purchases
        record.FreeType = -1;         // the free-gift tier is chosen again
    }
}

// The result is later than now even exactly at midnight, so one crossing cannot trigger two day
// changes. For example, 90000 / 86400 rounds down to 1 and gives 172800, and 86400 gives 172800 as
// well.
void GlobalTimer::SetUnixTimeMidnight() {
    UnixTimeStampMidnight = (std::floor(UnixTimeStampNow / kSecondsPerDay) + 1) * kSecondsPerDay;
}

void GlobalTimer::OnAddTime(int seconds) {
    iTimers_.Walk(/*newestFirst=*/false, [seconds](ITimer& t) { t.OnAddTime(seconds); }, IsGone);
}

void GlobalTimer::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnBackToMergeScene) ClearTimers();
}

// The flag is ignored because both directions need the same correction. A jump over midnight is
// handled by the next Pass, not here.
void GlobalTimer::OnApplicationPause(bool) {
    UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow();
}

void GlobalTimer::OnApplicationFocus(bool) {
    UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow();
}
