#pragma once

#include "core/SubscriberList.h"

// A subscriber of the game clock (GlobalTimer).
class ITimer {
public:
    virtual ~ITimer() = default;

    // One second of game time has passed.
    virtual void OnTick() = 0;
    // The player skipped this many seconds; move your own time stamps.
    virtual void OnAddTime(int seconds) = 0;
    // True once the subscriber no longer exists in the game. The clock also
    // drops subscribers that were deleted without unsubscribing.
    virtual bool IsNull() const { return false; }

    const LifeMark& lifeMark() const { return lifeMark_; }

private:
    LifeMark lifeMark_;
};
