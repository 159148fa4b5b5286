/*
 * Runs one background thread that wakes at a steady interval and shuts down, in both directions,
 * the sockets whose clock started too long ago. The methods that add and remove connections hold
 * the same mutex as the sweep, so none is freed while it is being looked at. Restarting a clock
 * takes no lock, since it only stores to an atomic.
 */
#include "server/web/request_deadlines.h"

#include <algorithm>

#include <sys/socket.h>

namespace suns {
namespace {

/// A connection is cut at most a quarter of its allowance late.
RequestDeadlines::Clock::duration look_every(RequestDeadlines::Clock::duration allowed) {
    // An allowance of 1 s is looked at every 250 ms; one of 10 s would give 2.5 s and is held to
    // 500 ms.
    return std::clamp<RequestDeadlines::Clock::duration>(allowed / 4, std::chrono::milliseconds(20),
                                                         std::chrono::milliseconds(500));
}

}  // namespace

// The thread is the last member declared, so the mutex, flag and map that it uses exist before it
// starts.
RequestDeadlines::RequestDeadlines(Clock::duration allowed) : allowed_(allowed), watcher_([this] { watch(); }) {}

RequestDeadlines::~RequestDeadlines() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, or the watcher could miss the wake between testing the flag and
        // falling asleep.
        is_stopping_ = true;
    }
    stop_.notify_all();
    watcher_.join();
}

RequestDeadlines::Connection* RequestDeadlines::opened(int socket) {
    std::unique_ptr<Connection> connection(new Connection{socket, Clock::now().time_since_epoch().count()});
    Connection* opened = connection.get();
    const std::scoped_lock lock(mutex_);
    open_.emplace(opened, std::move(connection));
    return opened;
}

void RequestDeadlines::answered(Connection& connection) {
    connection.started = Clock::now().time_since_epoch().count();
}

void RequestDeadlines::closed(Connection* connection) {
    const std::scoped_lock lock(mutex_);
    open_.erase(connection);
}

void RequestDeadlines::watch() {
    std::unique_lock lock(mutex_);
    while (!stop_.wait_for(lock, look_every(allowed_), [this] { return is_stopping_; })) cut_the_late(Clock::now());
}

void RequestDeadlines::cut_the_late(Clock::time_point now) {
    const Clock::rep latest_start = (now - allowed_).time_since_epoch().count();
    for (auto& [_, connection] : open_) {
        if (connection->is_cut || connection->started > latest_start) continue;
        // The web server's own thread sees the socket end and closes the connection; closing the socket here would
        // race with it.
        shutdown(connection->socket, SHUT_RDWR);
        // The entry stays in the map until closed(), so later sweeps must skip it.
        connection->is_cut = true;
    }
}

}  // namespace suns
