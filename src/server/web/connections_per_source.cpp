/*
 * Counts the open connections of each source under its text form, and compares the count with the
 * limit before another opens. Admission reserves nothing: the caller reports the opening and later
 * the closing, with the same address, or the count drifts.
 */
#include "server/web/connections_per_source.h"

#include <array>

#include <netdb.h>
#include <sys/socket.h>

#include "server/guess_limiter.h"

namespace suns {

bool ConnectionsPerSource::admits(const sockaddr& address) const {
    if (most_ == 0) return true;
    // The text is made before the lock is taken, so threads wait only for the lookup.
    const std::string source = guessing_source(numeric_address(address));
    const std::scoped_lock lock(mutex_);
    const auto found = open_.find(source);
    return found == open_.end() || found->second < most_;
}

void ConnectionsPerSource::opened(const sockaddr& address) {
    if (most_ == 0) return;
    const std::string source = guessing_source(numeric_address(address));
    const std::scoped_lock lock(mutex_);
    // A source not yet in the map starts at 0.
    ++open_[source];
}

// A source that is not in the map is ignored, so its count cannot wrap below zero.
void ConnectionsPerSource::closed(const sockaddr& address) {
    if (most_ == 0) return;
    const std::string source = guessing_source(numeric_address(address));
    const std::scoped_lock lock(mutex_);
    // A source that holds nothing is forgotten, so that the memory is that of the connections open now.
    if (const auto found = open_.find(source); found != open_.end() && --found->second == 0) open_.erase(found);
}

std::string numeric_address(const sockaddr& address) {
    std::array<char, NI_MAXHOST> host{};
    const socklen_t size = address.sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(&address, size, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST);
    return host.data();
}

}  // namespace suns
