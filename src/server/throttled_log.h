#pragma once

#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <mutex>
#include <string_view>
#include <vector>

namespace suns {

class Clock;

/// A kind of line that many clients could make the server write over and over.
struct LogKind {
    std::string_view one_more;  ///< Says that one line of the kind was not written.
    std::string_view more;      ///< Says how many were not written, "{}" standing for the count.
};

/// A log that no crowd of clients can fill: of each kind of line, the first in a minute is written whole, and the
/// others are counted and summed up in one line once that minute is over. Safe to share between threads.
class ThrottledLog {
public:
    /// `out` and `clock` must outlive the log, and each kind all uses of it.
    ThrottledLog(std::ostream& out, const Clock& clock);

    /// Writes the counts that are still owed.
    ~ThrottledLog();

    ThrottledLog(const ThrottledLog&) = delete;
    ThrottledLog& operator=(const ThrottledLog&) = delete;

    /// `line` has no end of line.
    void write(const LogKind& kind, std::string_view line);

    /// Writes the counts whose minute is over. Costs next to nothing while none is owed, so it may follow every
    /// request: the count then comes out even when the flood that it sums up has stopped.
    void catch_up();

private:
    struct Tally {
        const LogKind* kind;
        double written_at;  ///< When a line of the kind was last written whole, in seconds.
        std::size_t unwritten;
    };

    double seconds_now() const;
    static bool is_minute_over(const Tally& tally, double now);
    void write_count(Tally& tally);

    std::ostream& out_;
    const Clock& clock_;
    std::mutex mutex_;
    std::vector<Tally> tallies_;  ///< One for each kind written so far: a few.
    std::atomic<bool> owes_counts_ = false;
};

}  // namespace suns
