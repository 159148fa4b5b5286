#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

struct sockaddr;

namespace suns {

/// The connections open from each source, a source being what the sector tells one guesser of the token from another
/// by: an IPv4 address, or the /64 network of an IPv6 one. A host is given a whole IPv6 network, so a limit on each
/// of its addresses would not hold it. Safe to share between threads.
class ConnectionsPerSource {
public:
    /// At most `most` from each source; 0 for no limit.
    explicit ConnectionsPerSource(unsigned most) : most_(most) {}

    /// Whether one more may open from `address`. A connection counts from its opening, so connections that open at
    /// the same moment on several threads may take a source over the limit by one for each thread.
    bool admits(const sockaddr& address) const;

    void opened(const sockaddr& address);
    void closed(const sockaddr& address);

private:
    unsigned most_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, unsigned> open_;
};

/// The address in digits, without its port.
std::string numeric_address(const sockaddr& address);

}  // namespace suns
