#pragma once

#include <algorithm>

#include "platform/clock.h"
#include "protocol/wire.h"

namespace suns {

inline double stamp_now(const Clock& clock) { return clock.now() * stamps_per_day; }

/// How far a planet's stamp may stand ahead of this game's clock. Clocks differ a little from game to game; a stamp
/// far ahead (a clock a day fast, a hostile write) would make the row look newer than every honest record to come.
inline constexpr double stamp_allowance_seconds = 60;

/// The stamp, or the latest that the allowance lets a row hold now if it lies further ahead.
inline double stamp_within_allowance(double stamp, const Clock& clock) {
    return std::min(stamp, stamp_now(clock) + stamp_allowance_seconds / seconds_per_day * stamps_per_day);
}

/// Negative for a stamp that lies ahead of `now`, a date-time in days.
inline double seconds_since(double stamp, double now) { return seconds_between(stamp / stamps_per_day, now); }

}  // namespace suns
