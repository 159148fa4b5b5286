#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

namespace suns {

/// Where a request comes from, as the limits tell one client from another: an IPv4 address, or the /64 network of an
/// IPv6 one, since a host is given a whole network of its own; an IPv4 address mapped into IPv6 is that IPv4 address.
/// It is kept as bytes, so that telling clients apart costs no formatting; only a log line spells one out.
class Source {
public:
    /// The game that holds the sector in its own process.
    Source() = default;

    /// Only an IPv4 or IPv6 address makes a source; any other kind gives the game's own.
    static Source of(const sockaddr& address);

    /// From an address in digits, such as "192.0.2.7" or "2001:db8::1"; nothing for any other text.
    static std::optional<Source> parse(std::string_view address);

    /// "192.0.2.7", "2001:db8:1:2::/64", or the empty text for the game's own.
    std::string text() const;

    auto operator<=>(const Source&) const = default;

private:
    friend struct std::hash<Source>;

    enum class Family : std::uint8_t { own, ipv4, ipv6 };

    /// An IPv4 address in the last four; an IPv6 network in the first eight, the rest zero.
    std::array<std::uint8_t, 16> bytes_{};
    Family family_ = Family::own;
};

/// `Source::parse(address)` in text, or the address as it is when it is none.
std::string guessing_source(std::string_view address);

}  // namespace suns

template <>
struct std::hash<suns::Source> {
    std::size_t operator()(const suns::Source& source) const noexcept;
};
