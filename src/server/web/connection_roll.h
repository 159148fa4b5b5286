#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

struct sockaddr;

namespace suns {

/// Every connection that the server holds, by source, a source being what the sector tells one guesser of the token
/// from another by: an IPv4 address, or the /64 network of an IPv6 one (a host is given a whole network, so a limit on
/// each of its addresses would not hold it). When all the room is taken, it makes room for a newcomer by cutting an
/// idle connection of the source that holds the most, so that a crowd that fills the server cuts its own connections
/// and not the one or two of a game. Safe to share between threads.
class ConnectionRoll {
public:
    struct Source;

    /// One connection, from its admission to its closing.
    struct Entry {
        int socket;
        Source* source;
        bool is_busy = false;  ///< Between a whole request's coming and its answer's going.
        bool is_cut = false;
    };

    /// At most `per_source` from each source (0 for no limit), and `room` in all, not counting those cut and not
    /// yet closed, which should be fewer than `most_cut`.
    ConnectionRoll(std::size_t per_source, std::size_t room, std::size_t most_cut = 64)
        : per_source_(per_source), room_(room), most_cut_(most_cut) {}

    /// Rolls a connection just accepted on `socket` from `address`, in digits, or gives null when its source holds all
    /// it may. At full room it also cuts another connection: its socket is shut down, and its owner sees it end and
    /// closes it.
    Entry* admit(int socket, std::string_view address);

    /// Busy connections are cut only where no idle one is left.
    void set_busy(Entry& entry, bool is_busy);

    /// Must come before the socket is closed, since another connection may get its number at once.
    void closed(Entry* entry);

    /// Those not yet closed, cut or not.
    std::size_t size() const;

    /// Whether so many are cut and not yet closed that a newcomer should wait for them.
    bool is_cutting_too_many() const;

    struct Source {
        std::string name;
        std::list<Entry> entries;  ///< The oldest first.
    };

private:
    struct Larger {
        bool operator()(const Source* one, const Source* other) const;
    };

    void cut_one();

    std::size_t per_source_;
    std::size_t room_;
    std::size_t most_cut_;
    mutable std::mutex mutex_;
    std::size_t size_ = 0;
    std::size_t cut_ = 0;
    std::map<std::string, std::unique_ptr<Source>, std::less<>> sources_;
    std::set<Source*, Larger> by_size_;  ///< The source that holds the most first.
};

/// The address in digits, without its port.
std::string numeric_address(const sockaddr& address);

}  // namespace suns
