#pragma once

#include <cstddef>
#include <mutex>
#include <unordered_map>

#include "server/source.h"

namespace suns {

class Clock;

struct AllowanceLimits {
    int burst = 1;                     ///< What a source may do at once.
    double seconds_each = 1;           ///< After the burst, one more this often.
    std::size_t most_sources = 65536;  ///< Remembered at once, about a hundred bytes each.
};

/// Holds each source (an address, or an IPv6 /64) to so many of one kind of request: a burst, and after it one every
/// so often. Safe to share between threads.
class Allowance {
public:
    /// `clock` must outlive the allowance.
    Allowance(const Clock& clock, AllowanceLimits limits);

    /// Takes one from the source's allowance, or nothing and false when it has none left. When the memory is full of
    /// sources that still owe, a new one is refused too: a crowd of addresses must not get round the limit by
    /// outnumbering it. The empty source, the game that holds the sector in its own process, is never held.
    bool take(const Source& source);

private:
    const Clock& clock_;
    AllowanceLimits limits_;
    std::mutex mutex_;
    std::unordered_map<Source, double> free_at_;  ///< When each source owes nothing, in seconds.
    double last_clearing_ = 0;
};

/// What the address of a request may still add to the sector.
struct SourceAllowances {
    const Source& source;
    Allowance& new_players;
    Allowance& messages;
};

}  // namespace suns
