#include "server/guess_limiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>

#include "platform/clock.h"

namespace suns {
namespace {

/// How often a full memory may be searched for sources whose wait is over, since the search takes every one.
constexpr double seconds_between_clearings = 1;

std::string ipv4_text(const std::uint8_t* bytes) {
    in_addr address{};
    std::memcpy(&address, bytes, sizeof address);
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &address, text.data(), text.size());
}

}  // namespace

GuessLimiter::GuessLimiter(const Clock& clock, GuessLimits limits) : clock_(clock), limits_(limits) {}

GuessLimiter::Verdict GuessLimiter::judge(std::string_view address, bool token_is_right) {
    const std::string source = guessing_source(address);
    const std::scoped_lock lock(mutex_);
    const double now = seconds_now();
    const auto found = debts_.find(source);
    Debt* debt = found == debts_.end() ? nullptr : &settled(found->second, now);
    const double owed = debt ? debt->free_at - now : 0;
    if (is_held_back(owed)) return Verdict::refused;
    if (token_is_right) return Verdict::let_through;

    if (!debt && !(debt = remember(source, now))) return Verdict::refused;
    debt->free_at = now + owed + limits_.seconds_per_guess;
    if (!is_held_back(owed + limits_.seconds_per_guess) || debt->is_told) return Verdict::refused;
    debt->is_told = true;
    return Verdict::held_back_from_now;
}

std::size_t GuessLimiter::remembered() const {
    const std::scoped_lock lock(mutex_);
    return debts_.size();
}

double GuessLimiter::seconds_now() const { return seconds_between(0, clock_.now()); }

bool GuessLimiter::is_held_back(double owed) const { return owed > (limits_.burst - 1) * limits_.seconds_per_guess; }

/// A debt that is paid starts anew. One that a clock put back has lengthened is cut to what a whole burst costs.
GuessLimiter::Debt& GuessLimiter::settled(Debt& debt, double now) const {
    if (debt.free_at <= now) debt = {.free_at = now};
    debt.free_at = std::min(debt.free_at, now + limits_.burst * limits_.seconds_per_guess);
    return debt;
}

/// Null when the memory is full of sources that still owe. Such a crowd of addresses could try every token anyway,
/// ten at a time; what matters is that none of those remembered is forgotten early.
GuessLimiter::Debt* GuessLimiter::remember(const std::string& source, double now) {
    if (debts_.size() >= limits_.most_addresses && std::abs(now - last_clearing_) >= seconds_between_clearings) {
        std::erase_if(debts_, [&](const auto& entry) { return entry.second.free_at <= now; });
        last_clearing_ = now;
    }
    if (debts_.size() >= limits_.most_addresses) return nullptr;
    return &debts_.emplace(source, Debt{.free_at = now}).first->second;
}

std::string guessing_source(std::string_view address) {
    std::string text(address);
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, text.c_str(), &ipv6) != 1) return text;
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) return ipv4_text(ipv6.s6_addr + 12);

    std::fill(std::begin(ipv6.s6_addr) + 8, std::end(ipv6.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> network{};
    return inet_ntop(AF_INET6, &ipv6, network.data(), network.size()) + std::string("/64");
}

}  // namespace suns
