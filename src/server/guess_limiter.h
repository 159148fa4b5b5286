#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace suns {

class Clock;

struct GuessLimits {
    int burst = 10;                      ///< Wrong tokens that an address may send in a row.
    double seconds_per_guess = 10;       ///< After the burst, one more this often.
    std::size_t most_addresses = 65536;  ///< Remembered at once, about a hundred bytes each.
};

/// Holds back an address that sends wrong tokens faster than the limits allow, so that trying every four-digit token
/// from one address takes more than a day. Only wrong tokens are written down: a game that sends the right one costs
/// a look-up and nothing else. Safe to share between threads.
class GuessLimiter {
public:
    enum class Verdict {
        let_through,         ///< The token is right and the address is not held back.
        refused,             ///< The token is wrong, or the address is held back.
        held_back_from_now,  ///< Refused, and held back for the first time since the address last owed nothing.
    };

    /// `clock` must outlive the limiter.
    explicit GuessLimiter(const Clock& clock, GuessLimits limits = {});

    /// While an address is held back, each of its requests is refused whatever its token, and is not counted: since
    /// the answer is the same, a guess sent too early tells nothing and is lost.
    Verdict judge(std::string_view address, bool token_is_right);

    /// How many sources are remembered now.
    std::size_t remembered() const;

private:
    struct Debt {
        double free_at = 0;    ///< When the source will be as good as new, in seconds.
        bool is_told = false;  ///< It has been held back since it was last as good as new.
    };

    double seconds_now() const;
    bool is_held_back(double owed) const;
    Debt& settled(Debt& debt, double now) const;
    Debt* remember(const std::string& source, double now);

    const Clock& clock_;
    GuessLimits limits_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Debt> debts_;  ///< A source that is absent owes nothing.
    double last_clearing_ = 0;
};

/// What stands for one guesser: an IPv4 address, or the /64 network of an IPv6 one, since a host is given a whole
/// network of its own; an IPv4 address mapped into IPv6 is that IPv4 address. Any other text stays as it is.
std::string guessing_source(std::string_view address);

}  // namespace suns
