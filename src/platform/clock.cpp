/*
 * Reads the system clock as fractional days and turns such days into seconds and text.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/chrono.h>

namespace suns {

double SystemClock::now() const {
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    return Days(std::chrono::system_clock::now().time_since_epoch()).count();
}

double seconds_between(double from, double to) { return std::round((to - from) * seconds_per_day * 1000) / 1000; }

std::string date_time_text(double days) {
    constexpr double last_second_of_9999 = 253402300799;
    // Rounding first keeps a time a hair under a whole second from being cut to the one before.
    // 1.5 days gives 129600, noon on 1970-01-02.
    const double seconds = std::clamp(seconds_between(0, days), 0.0, last_second_of_9999);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(seconds)));
}

}  // namespace suns
