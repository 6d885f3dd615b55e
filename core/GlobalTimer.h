#pragma once

#include "core/ITimer.h"
#include "core/Message.h"
#include "engine/Manager.h"
#include "engine/Routine.h"

// The game's clock. Once per second of real time, while the game's time
// scale is not 0, it advances its time stamp by one second and ticks every
// subscriber: first the ordinary ones (dropped when the player leaves the
// board), then the immortal ones. It re-reads the device clock when the
// application pauses, resumes or changes focus, and performs the day change
// when its time reaches the next local midnight. One clock lives for the run.
class GlobalTimer : public engine::Manager<GlobalTimer>, public IMessageHandle {
public:
    double UnixTimeStampNow = 0;
    // The next local midnight; the day change happens when now reaches it.
    double UnixTimeStampMidnight = 0;
    // Counts along with the ticks from 0; nothing sets it from a server yet.
    double UnixServerTimeStampNow = 0;

    double GetUnixTimeStampNow(bool serverTime = false) const {
        return serverTime ? UnixServerTimeStampNow : UnixTimeStampNow;
    }
    // The running clock's now, or the device clock's when no clock runs.
    static double GameNow();

    // Each subscriber is held once; subscribing again changes nothing.
    void SubcribeITimer(ITimer* timer) { iTimers_.Add(timer); }
    void UnSubcribeITimer(ITimer* timer) { iTimers_.Remove(timer); }
    void SubcribeImmortalTimer(ITimer* timer) { iImmortalTimers_.Add(timer); }
    void UnSubcribeImmortalTimer(ITimer* timer) { iImmortalTimers_.Remove(timer); }

    // Forwards a time skip to the ordinary subscribers; the clock's own time
    // does not move.
    void OnAddTime(int seconds);
    // Drops every ordinary subscriber.
    void ClearTimers() { iTimers_.Clear(); }
    // Leaving the board (OnBackToMergeScene) drops the ordinary subscribers.
    void Handle(const Message& message) override;
    // Sets the day-change mark to the next local midnight after now.
    void SetUnixTimeMidnight();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine UpDateTimer();
    engine::Routine SubscribeToBus();
    void Pass();
    void PerformDayChange();

    SubscriberList<ITimer> iTimers_;
    SubscriberList<ITimer> iImmortalTimers_;
};
