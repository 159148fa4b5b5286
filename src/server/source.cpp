/*
 * Reduces a socket address or its digits to the few bytes by which clients are told apart, and
 * turns them back into text or into a hash. Parsing fills a socket address and passes it to the
 * same conversion that live connections use, so both give equal sources for equal clients.
 */
#include "server/source.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace suns {
namespace {

constexpr std::size_t ipv4_offset = 12;  ///< Where an IPv4 address lies among the bytes, as in a mapped one.
constexpr std::size_t network_size = 8;  ///< Of an IPv6 address, in bytes: a /64.

// Copied rather than cast, since the bytes need not be aligned for a word. The offset may be at
// most 8.
std::uint64_t word_at(const std::array<std::uint8_t, 16>& bytes, std::size_t offset) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

/// Spreads every bit of a word over all of them, so that neighbouring networks fall into far-apart buckets.
std::uint64_t mixed(std::uint64_t word) {
    // Each step can be undone, so two different words never become the same one.
    word ^= word >> 33;
    word *= 0xff51afd7ed558ccdULL;
    word ^= word >> 33;
    word *= 0xc4ceb9fe1a85ec53ULL;
    return word ^ (word >> 33);
}

}  // namespace

// The object behind the reference must be as large as its family needs, since more than a bare
// sockaddr is read from it.
Source Source::of(const sockaddr& address) {
    Source source;
    if (address.sa_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, &address, sizeof ipv4);
        std::memcpy(source.bytes_.data() + ipv4_offset, &ipv4.sin_addr, sizeof ipv4.sin_addr);
        source.family_ = Family::ipv4;
    } else if (address.sa_family == AF_INET6) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, &address, sizeof ipv6);
        const std::uint8_t* bytes = ipv6.sin6_addr.s6_addr;
        const bool is_mapped = IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr);
        if (is_mapped) std::copy_n(bytes + ipv4_offset, 4, source.bytes_.begin() + ipv4_offset);
        if (!is_mapped) std::copy_n(bytes, network_size, source.bytes_.begin());
        source.family_ = is_mapped ? Family::ipv4 : Family::ipv6;
    }
    return source;
}

std::optional<Source> Source::parse(std::string_view address) {
    // The copy supplies the terminating zero that inet_pton needs and a view may lack.
    const std::string text(address);
    sockaddr_in ipv4{.sin_family = AF_INET};
    if (inet_pton(AF_INET, text.c_str(), &ipv4.sin_addr) == 1) return of(reinterpret_cast<const sockaddr&>(ipv4));
    sockaddr_in6 ipv6{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET6, text.c_str(), &ipv6.sin6_addr) == 1) return of(reinterpret_cast<const sockaddr&>(ipv6));
    return std::nullopt;
}

std::string Source::text() const {
    // Room for the longest IPv6 text, so inet_ntop has no cause to return null for either family.
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (family_ == Family::ipv4) return inet_ntop(AF_INET, bytes_.data() + ipv4_offset, text.data(), text.size());
    if (family_ == Family::ipv6)
        return inet_ntop(AF_INET6, bytes_.data(), text.data(), text.size()) + std::string("/64");
    return "";
}

std::string guessing_source(std::string_view address) {
    const std::optional<Source> source = Source::parse(address);
    return source ? source->text() : std::string(address);
}

}  // namespace suns

std::size_t std::hash<suns::Source>::operator()(const suns::Source& source) const noexcept {
    const std::uint64_t family = static_cast<std::uint64_t>(source.family_);
    return suns::mixed(suns::word_at(source.bytes_, 0) ^ family) ^ suns::mixed(~suns::word_at(source.bytes_, 8));
}
