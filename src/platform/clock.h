#pragma once

#include <string>

namespace suns {

inline constexpr double seconds_per_day = 86400;

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Days since 1970-01-01 UTC, with their fraction.
    virtual double now() const = 0;
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

/// Seconds from one date-time to another, negative when `to` is the earlier. Rounded to the millisecond, since a
/// count of days cannot hold a whole second exactly.
double seconds_between(double from, double to);

/// "2026-12-26 23:11:10", in UTC. A date outside the years 1970 to 9999 is held to them.
std::string date_time_text(double days);

}  // namespace suns
