#pragma once

#include "platform/clock.h"

namespace suns {

/// A date stamp is a date-time in days times this.
inline constexpr double stamps_per_day = 100000;

inline double stamp_now(const Clock& clock) { return clock.now() * stamps_per_day; }

/// Negative for a stamp that lies ahead of `now`, a date-time in days.
inline double seconds_since(double stamp, double now) { return seconds_between(stamp / stamps_per_day, now); }

}  // namespace suns
