#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace suns {

/// Hangs up on every connection whose request is not answered in time, however steadily its bytes trickle in. A
/// connection's clock starts when it opens and again whenever an answer has gone out, so a kept-alive connection in
/// use never runs out of time, while one that holds a request open, or lies idle, does.
class RequestDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    /// One connection's clock.
    struct Connection {
        int socket;
        std::atomic<Clock::rep> started;
        bool is_cut = false;
    };

    explicit RequestDeadlines(Clock::duration allowed);
    ~RequestDeadlines();
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;

    /// Starts the clock of a connection just accepted on `socket`.
    Connection* opened(int socket);

    /// Starts the clock again, for the next request on the same connection.
    static void answered(Connection& connection);

    /// Must come before the socket is closed, since another connection may get its number at once.
    void closed(Connection* connection);

private:
    void watch();
    void cut_the_late(Clock::time_point now);

    const Clock::duration allowed_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool is_stopping_ = false;
    std::map<const Connection*, std::unique_ptr<Connection>> open_;
    std::thread watcher_;
};

}  // namespace suns
