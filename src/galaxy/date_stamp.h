#pragma once

#include "platform/clock.h"
#include "protocol/wire.h"

namespace suns {

inline double stamp_now(const Clock& clock) { return clock.now() * stamps_per_day; }

/// Negative for a stamp that lies ahead of `now`, a date-time in days.
inline double seconds_since(double stamp, double now) { return seconds_between(stamp / stamps_per_day, now); }

}  // namespace suns
