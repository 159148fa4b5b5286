#pragma once

#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/reply.h"

namespace suns {

class Databases;

inline constexpr std::size_t longest_body = 8 * 1024;  ///< Bytes. Room for a message and two names of any script.

/// The planets, scores, guilds and chat that players share, and the sixteen endpoints through which they do.
class Sector {
public:
    /// `database` is a file or ":memory:". Throws `std::runtime_error`, with one line that says why, if it cannot be
    /// used. `log` hears of storage failures, and never of a token or a message. Up to `connections` requests are
    /// answered at once, each on a connection of its own to the file.
    Sector(const std::string& database, std::string token, std::ostream& log, unsigned connections = 1);
    ~Sector();

    /// Answers one request. Unless the status is `ok`, nothing has changed. Safe to call from several threads at once.
    Reply handle(std::string_view method, std::string_view path, std::string_view body);

private:
    Reply report_failure(std::string_view reason);

    std::unique_ptr<Databases> databases_;
    std::string token_;
    std::mutex logging_;
    std::ostream& log_;
    std::string last_failure_;
};

}  // namespace suns
