#pragma once

#include "core/Utils.h"

// The calendar rules of the weekly events. Dates are read as they stand (a
// local reading gives local dates, a UTC one UTC dates).
namespace weekly_schedule {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Midnight at the start of `time`'s date.
DateTime Midnight(DateTime time);
// Monday 00:00 of the week `time` lies in; a Sunday closes the week begun
// six days before.
DateTime WeekMonday(DateTime time);
// The collect theme, 0 to 3, of the week that starts on `monday`.
int CollectIndex(DateTime monday);
// A saved window end in seconds since 2000-01-01 as it may be trusted: whole
// seconds within the years 2000 to 9999, else 0 (logged, naming `field`).
double TrustedWindowEnd(double seconds, const char* field);

}  // namespace weekly_schedule
