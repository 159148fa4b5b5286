#include "server/allowance.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace suns {
namespace {

/// How often a full memory may be searched for sources that owe nothing, since the search takes every one.
constexpr double seconds_between_clearings = 1;

}  // namespace

Allowance::Allowance(const Clock& clock, AllowanceLimits limits) : clock_(clock), limits_(limits) {}

bool Allowance::take(const Source& source) {
    if (source == Source{}) return true;
    const double now = seconds_between(0, clock_.now());
    const double whole_burst = limits_.burst * limits_.seconds_each;
    const std::scoped_lock lock(mutex_);

    auto found = free_at_.find(source);
    if (found == free_at_.end()) {
        if (free_at_.size() >= limits_.most_sources && std::abs(now - last_clearing_) >= seconds_between_clearings) {
            std::erase_if(free_at_, [&](const auto& entry) { return entry.second <= now; });
            last_clearing_ = now;
        }
        if (free_at_.size() >= limits_.most_sources) return false;
        found = free_at_.emplace(source, now).first;
    }
    // A clock put back cannot make a source owe more than a whole burst.
    const double owed = std::clamp(found->second - now, 0.0, whole_burst);
    if (owed + limits_.seconds_each > whole_burst) return false;
    found->second = now + owed + limits_.seconds_each;
    return true;
}

}  // namespace suns
