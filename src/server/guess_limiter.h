#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/source.h"

namespace suns {

class Clock;

struct GuessLimits {
    int burst = 10;                          ///< Wrong tokens that an address may send in a row.
    double seconds_per_guess = 10;           ///< After the burst, one more this often.
    std::size_t most_addresses = 65536;      ///< That owe for wrong tokens, remembered at once; about 80 bytes each.
    double budget = 300;                     ///< New wrong tokens from all addresses together, in a row.
    double seconds_per_budgeted_guess = 30;  ///< After the budget, one more this often.
    double seconds_of_trust = 86400;         ///< An address that sent the right token is trusted for so long.
    std::size_t most_trusted = 65536;        ///< Addresses trusted at once; about 50 bytes each.
};

/// Keeps the token from being guessed: trying all ten thousand takes more than a day, from one address or from a
/// crowd of any size.
/// - Each address may send `burst` wrong tokens at once and then one each `seconds_per_guess`. One that goes faster
///   is held back until it has waited for what it owes.
/// - All addresses together may send `budget` new wrong tokens at once and then one each
///   `seconds_per_budgeted_guess`; a wrong token that repeats the address's last one is no new guess. Once a crowd has
///   spent that, every address is held back but those trusted: those that sent the right token in the last
///   `seconds_of_trust`, the games that were playing before the crowd came.
/// - While the memory of addresses that owe is full, every other address is held back but those trusted. Each memory
///   has a bound, and neither forgets early what still holds an address back.
/// Of the right token, only when each address last sent it is written down, so that a game costs a few look-ups.
/// Safe to share between threads.
class GuessLimiter {
public:
    enum class Verdict {
        let_through,  ///< The token is right, and looked at.
        wrong,        ///< The token is wrong, and counted.
        held_back,    ///< Refused without a look at the token, and not counted.
    };

    /// What a request's token comes to, and whether it has changed what the host should be told.
    struct Judgement {
        Verdict verdict = Verdict::held_back;
        bool holds_back_from_now = false;  ///< The address is held back for the first time since it owed nothing.
        bool spends_the_budget = false;    ///< The first to spend all of the budget since it was whole.
        bool fills_the_memory = false;     ///< The first address held back because the memory was full.
    };

    /// `clock` must outlive the limiter.
    GuessLimiter(const Clock& clock, std::string token, GuessLimits limits = {});

    /// `sent` is the request's token, if it has one. While an address is held back, its request is refused whatever
    /// its token, and is not counted: since the answer is the same, a guess sent too early tells nothing and is lost.
    Judgement judge(const Source& source, std::optional<std::string_view> sent);

    /// How many addresses that owe for wrong tokens are remembered now.
    std::size_t remembered() const;

    /// How many addresses are remembered for the right token.
    std::size_t trusted() const;

private:
    struct Debt {
        double free_at = 0;                     ///< When the address will be as good as new, in seconds.
        bool is_told = false;                   ///< It has been held back since it was last as good as new.
        std::optional<std::size_t> last_wrong;  ///< The hash of its last wrong token.
    };

    double seconds_now() const;
    bool is_held_back(double owed) const;
    double whole_budget_seconds() const;
    bool is_budget_spent(double now) const;
    Debt& settled(Debt& debt, double now) const;
    bool is_trusted(const Source& source, double now) const;
    void trust(const Source& source, double now);
    bool has_room_for_debts(double now);
    bool spend_budget_on(Debt& debt, std::optional<std::string_view> sent, double now);

    const Clock& clock_;
    std::string token_;
    GuessLimits limits_;
    mutable std::mutex mutex_;
    std::unordered_map<Source, Debt> debts_;      ///< An address that is absent owes nothing.
    std::unordered_map<Source, double> trusted_;  ///< When each last sent the right token, in seconds.
    double budget_free_at_ = 0;                   ///< When the whole server's budget will be whole again, in seconds.
    double debts_cleared_at_ = 0;
    double trust_cleared_at_ = 0;
    bool is_told_memory_full_ = false;
    bool is_told_budget_spent_ = false;  ///< Since the budget was last whole.
};

}  // namespace suns
