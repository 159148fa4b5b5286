#include "server/guess_limiter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/clock.h"

namespace suns {
namespace {

/// How often a full memory may be searched for what it can forget, since the search takes every entry.
constexpr double seconds_between_clearings = 1;

bool may_clear(double& cleared_at, double now) {
    if (std::abs(now - cleared_at) < seconds_between_clearings) return false;
    cleared_at = now;
    return true;
}

}  // namespace

GuessLimiter::GuessLimiter(const Clock& clock, std::string token, GuessLimits limits)
    : clock_(clock), token_(std::move(token)), limits_(limits) {}

GuessLimiter::Judgement GuessLimiter::judge(const Source& source, std::optional<std::string_view> sent) {
    const std::scoped_lock lock(mutex_);
    const double now = seconds_now();
    budget_free_at_ = std::min(budget_free_at_, now + whole_budget_seconds());
    is_told_budget_spent_ = is_told_budget_spent_ && budget_free_at_ > now;
    const auto found = debts_.find(source);
    Debt* debt = found == debts_.end() ? nullptr : &settled(found->second, now);
    const double owed = debt ? debt->free_at - now : 0;
    if (is_held_back(owed)) return {};

    if (!is_trusted(source, now)) {
        if (is_budget_spent(now)) return {};
        if (!debt && !has_room_for_debts(now)) {
            const bool is_first = !std::exchange(is_told_memory_full_, true);
            return {.fills_the_memory = is_first};
        }
    }
    if (sent == token_) {
        trust(source, now);
        return {.verdict = Verdict::let_through};
    }

    // A trusted address finds no room only when the memory is full; it sent the right token, so it guesses nothing.
    if (!debt && has_room_for_debts(now)) debt = &debts_.emplace(source, Debt{.free_at = now}).first->second;
    if (!debt) return {.verdict = Verdict::wrong};
    Judgement judgement{.verdict = Verdict::wrong, .spends_the_budget = spend_budget_on(*debt, sent, now)};
    debt->free_at = now + owed + limits_.seconds_per_guess;
    judgement.holds_back_from_now = is_held_back(owed + limits_.seconds_per_guess) && !debt->is_told;
    debt->is_told = debt->is_told || judgement.holds_back_from_now;
    return judgement;
}

std::size_t GuessLimiter::remembered() const {
    const std::scoped_lock lock(mutex_);
    return debts_.size();
}

std::size_t GuessLimiter::trusted() const {
    const std::scoped_lock lock(mutex_);
    return trusted_.size();
}

double GuessLimiter::seconds_now() const { return seconds_between(0, clock_.now()); }

bool GuessLimiter::is_held_back(double owed) const { return owed > (limits_.burst - 1) * limits_.seconds_per_guess; }

/// A debt that is paid starts anew, but for its last wrong token. One that a clock put back has lengthened is cut to
/// what a whole burst costs.
GuessLimiter::Debt& GuessLimiter::settled(Debt& debt, double now) const {
    if (debt.free_at <= now) debt = {.free_at = now, .last_wrong = debt.last_wrong};
    debt.free_at = std::min(debt.free_at, now + limits_.burst * limits_.seconds_per_guess);
    return debt;
}

/// The budget is kept as the time that the whole server owes, as each address's debt is, and for the same reasons;
/// a clock put back cannot lengthen it beyond this.
double GuessLimiter::whole_budget_seconds() const { return limits_.budget * limits_.seconds_per_budgeted_guess; }

bool GuessLimiter::is_budget_spent(double now) const {
    return budget_free_at_ - now > whole_budget_seconds() - limits_.seconds_per_budgeted_guess;
}

bool GuessLimiter::is_trusted(const Source& source, double now) const {
    const auto found = trusted_.find(source);
    return found != trusted_.end() && now - found->second <= limits_.seconds_of_trust;
}

/// When the memory is full of addresses trusted within the day, a new one is not remembered: it is served while
/// nobody guesses, like any other.
void GuessLimiter::trust(const Source& source, double now) {
    if (const auto found = trusted_.find(source); found != trusted_.end()) {
        found->second = now;
        return;
    }
    if (trusted_.size() >= limits_.most_trusted && may_clear(trust_cleared_at_, now)) {
        std::erase_if(trusted_, [&](const auto& entry) { return !is_trusted(entry.first, now); });
    }
    if (trusted_.size() < limits_.most_trusted) trusted_.emplace(source, now);
}

/// Forgets, when it must, the addresses that owe nothing. None that still owes is forgotten early: it could start
/// anew at once.
bool GuessLimiter::has_room_for_debts(double now) {
    if (debts_.size() >= limits_.most_addresses && may_clear(debts_cleared_at_, now)) {
        std::erase_if(debts_, [&](const auto& entry) { return entry.second.free_at <= now; });
    }
    const bool has_room = debts_.size() < limits_.most_addresses;
    is_told_memory_full_ = is_told_memory_full_ && !has_room;
    return has_room;
}

/// Whether this wrong token spent the last of the budget, and is the first to since the budget was whole: a crowd that
/// stays spends each guess that the budget regains, and that is the same attack. A game left with an old token sends
/// the same one over and over, which spends nothing after the first.
bool GuessLimiter::spend_budget_on(Debt& debt, std::optional<std::string_view> sent, double now) {
    const std::size_t hash = sent ? std::hash<std::string_view>{}(*sent) : 0;
    if (std::exchange(debt.last_wrong, hash) == hash || is_budget_spent(now)) return false;
    budget_free_at_ = std::max(budget_free_at_, now) + limits_.seconds_per_budgeted_guess;
    return is_budget_spent(now) && !std::exchange(is_told_budget_spent_, true);
}

}  // namespace suns
