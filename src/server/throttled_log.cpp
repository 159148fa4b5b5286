/*
 * Writes the first line of a kind at once and only counts those that follow within a minute. The
 * count comes out before the kind's next whole line, at a later catch-up, or at destruction,
 * whichever is first. One mutex guards the tallies and the stream.
 */
#include "server/throttled_log.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "platform/clock.h"

namespace suns {
namespace {

constexpr double seconds_per_whole_line = 60;  ///< Of each kind.

}  // namespace

ThrottledLog::ThrottledLog(std::ostream& out, const Clock& clock) : out_(out), clock_(clock) {}

ThrottledLog::~ThrottledLog() {
    // Takes no lock, since no other thread may still use the log, and does not wait for a minute
    // to end.
    for (Tally& tally : tallies_) write_count(tally);
}

void ThrottledLog::write(const LogKind& kind, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    const double now = seconds_now();
    auto tally = std::ranges::find(tallies_, &kind, &Tally::kind);
    if (tally == tallies_.end()) {
        // A new kind owes nothing, so it falls through to be written whole.
        tally = tallies_.insert(tally, {.kind = &kind, .written_at = now, .unwritten = 0});
    } else if (!is_minute_over(*tally, now)) {
        // Of three lines within a minute, the first is written and this count reaches 2.
        ++tally->unwritten;
        owes_counts_ = true;
        return;
    }
    // The old count goes first, so that the log stays in order.
    write_count(*tally);
    out_ << line << '\n' << std::flush;
    tally->written_at = now;
}

void ThrottledLog::catch_up() {
    // A stale flag merely delays a count until a later call; the tallies themselves are read under
    // the lock.
    if (!owes_counts_.load(std::memory_order_relaxed)) return;
    const std::scoped_lock lock(mutex_);
    const double now = seconds_now();
    bool owes = false;
    for (Tally& tally : tallies_) {
        if (is_minute_over(tally, now)) write_count(tally);
        owes = owes || tally.unwritten > 0;
    }
    owes_counts_ = owes;
}

double ThrottledLog::seconds_now() const { return seconds_between(0, clock_.now()); }

/// A clock put back ends the minute too, so that it cannot silence a kind for long.
bool ThrottledLog::is_minute_over(const Tally& tally, double now) {
    return now - tally.written_at >= seconds_per_whole_line || now < tally.written_at;
}

void ThrottledLog::write_count(Tally& tally) {
    if (tally.unwritten == 0) return;
    const LogKind& kind = *tally.kind;
    out_ << (tally.unwritten == 1 ? std::string(kind.one_more) : fmt::format(fmt::runtime(kind.more), tally.unwritten))
         << '\n'
         << std::flush;
    tally.unwritten = 0;
}

}  // namespace suns
