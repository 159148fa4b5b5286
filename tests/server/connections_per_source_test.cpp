/*
 * Checks a counter of open connections per source, which is told of each opening and closing and
 * asked whether one more may come. Asking does not count a connection; only opened() does, and
 * closed() with the same address takes it back.
 */
#include "server/web/connections_per_source.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

namespace suns {
namespace {

/// An address as the web server is given it.
class Address {
public:
    explicit Address(const std::string& text) {
        auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&storage_);
        auto* ipv4 = reinterpret_cast<sockaddr_in*>(&storage_);
        if (inet_pton(AF_INET6, text.c_str(), &ipv6->sin6_addr) == 1) {
            ipv6->sin6_family = AF_INET6;
        } else {
            EXPECT_EQ(inet_pton(AF_INET, text.c_str(), &ipv4->sin_addr), 1) << text;
            ipv4->sin_family = AF_INET;
        }
    }

    // The reference points into this object, so a temporary Address serves only within the full
    // expression that creates it.
    const sockaddr& operator*() const { return reinterpret_cast<const sockaddr&>(storage_); }

private:
    sockaddr_storage storage_{};
};

TEST(ConnectionsPerSource, AnIpv6NetworkIsOneSourceAndAMappedIpv4AddressIsThatAddress) {
    ConnectionsPerSource sources(2);
    for (const char* text : {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", "192.0.2.1", "::ffff:192.0.2.1"})
        sources.opened(*Address(text));

    // Both earlier addresses share the first 64 bits, so this network already has its two.
    EXPECT_FALSE(sources.admits(*Address("2001:db8:1:2::99")));
    EXPECT_FALSE(sources.admits(*Address("192.0.2.1")));
    EXPECT_TRUE(sources.admits(*Address("2001:db8:1:3::1")));
    EXPECT_TRUE(sources.admits(*Address("192.0.2.2")));
}

TEST(ConnectionsPerSource, AConnectionThatClosesGivesBackItsPlace) {
    ConnectionsPerSource sources(2);
    const Address address("192.0.2.1");
    sources.opened(*address);
    sources.opened(*address);
    sources.closed(*address);
    EXPECT_TRUE(sources.admits(*address));
    sources.opened(*address);
    EXPECT_FALSE(sources.admits(*address));
}

TEST(ConnectionsPerSource, WithoutALimitAdmitsAll) {
    ConnectionsPerSource sources(0);
    const Address address("192.0.2.1");
    for (int opened = 0; opened < 100; ++opened) sources.opened(*address);
    EXPECT_TRUE(sources.admits(*address));
}

}  // namespace
}  // namespace suns
