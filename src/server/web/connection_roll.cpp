/*
 * Keeps open connections grouped by source, with the sources also ordered by how many they hold,
 * so that the one to cut is found from the front. A connection is admitted, marked busy or idle as
 * it works, and reported closed by its owner. Cutting only shuts a socket down; the entry remains
 * until that report.
 */
#include "server/web/connection_roll.h"

#include <array>
#include <tuple>

#include <netdb.h>
#include <sys/socket.h>

#include "server/guess_limiter.h"

namespace suns {

// The larger source sorts first, and the address separates sources of equal size, which the set
// would otherwise take for one. The order depends on the entries, so a source must be out of the
// set while their number changes.
bool ConnectionRoll::Larger::operator()(const Source* one, const Source* other) const {
    return std::tuple(other->entries.size(), one) < std::tuple(one->entries.size(), other);
}

ConnectionRoll::Entry* ConnectionRoll::admit(int socket, std::string_view address) {
    const std::string name = guessing_source(address);
    const std::scoped_lock lock(mutex_);
    auto found = sources_.find(name);
    // Checked before any cutting, so a newcomer who is refused costs nobody a connection. Entries
    // already cut still count here.
    if (found != sources_.end() && per_source_ != 0 && found->second->entries.size() >= per_source_) return nullptr;
    // With room for 100, 102 entries of which 2 are cut make it full, and one more is cut.
    if (size_ - cut_ >= room_) cut_one();
    if (found == sources_.end()) found = sources_.emplace(name, std::make_unique<Source>(Source{name, {}})).first;
    Source* source = found->second.get();
    by_size_.erase(source);
    Entry& entry = source->entries.emplace_back(Entry{socket, source});
    by_size_.insert(source);
    ++size_;
    return &entry;
}

void ConnectionRoll::cut_one() {
    // The first idle connection of the source that holds the most; where every source is busy, the first of all.
    Entry* victim = nullptr;
    // If the largest source has five busy connections and the next has an idle one, the idle one
    // is cut.
    for (Source* source : by_size_) {
        for (Entry& entry : source->entries) {
            if (entry.is_cut) continue;
            if (!entry.is_busy) {
                victim = &entry;
                break;
            }
            if (!victim) victim = &entry;
        }
        if (victim && !victim->is_busy) break;
    }
    if (!victim) return;
    // The descriptor stays open for its owner to close, so its number cannot pass to another
    // connection yet.
    shutdown(victim->socket, SHUT_RDWR);
    victim->is_cut = true;
    ++cut_;
}

void ConnectionRoll::set_busy(Entry& entry, bool is_busy) {
    const std::scoped_lock lock(mutex_);
    entry.is_busy = is_busy;
}

void ConnectionRoll::closed(Entry* entry) {
    Source* source = entry->source;
    const std::scoped_lock lock(mutex_);
    by_size_.erase(source);
    if (entry->is_cut) --cut_;
    // This frees the entry, so its mark is read above and the caller's pointer is dead afterwards.
    source->entries.remove_if([&](const Entry& each) { return &each == entry; });
    --size_;
    // A source that holds nothing is forgotten, so that the memory is that of the connections open now.
    if (source->entries.empty()) {
        sources_.erase(source->name);
    } else {
        by_size_.insert(source);
    }
}

std::size_t ConnectionRoll::size() const {
    const std::scoped_lock lock(mutex_);
    return size_;
}

bool ConnectionRoll::is_cutting_too_many() const {
    const std::scoped_lock lock(mutex_);
    return cut_ >= most_cut_;
}

std::string numeric_address(const sockaddr& address) {
    std::array<char, NI_MAXHOST> host{};
    const socklen_t size = address.sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(&address, size, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST);
    return host.data();
}

}  // namespace suns
