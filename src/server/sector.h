#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "server/allowance.h"
#include "server/guess_limiter.h"
#include "server/planet_answer_cache.h"
#include "server/reply.h"
#include "server/source.h"
#include "server/throttled_log.h"

namespace suns {

class Clock;
class Databases;
class Form;

/// The file of a sector's database: the standalone server's unless told otherwise, and the embedded sector's in the
/// save folder.
inline constexpr std::string_view sector_database_name = "sector.db";

inline constexpr std::size_t longest_body = 8 * 1024;  ///< Bytes. Room for a message and two names of any script.

/// A game makes one player id when it is first installed, but a whole room of new players may share an address, as at
/// a school or a party behind one router. An address may make thirty, and after them one a minute.
inline constexpr AllowanceLimits new_player_limits{.burst = 30, .seconds_each = 60};

/// Typed by hand, and sent with Enter as fast as one types "gg", by several players behind one address: a hundred at
/// once, and after them one every two seconds.
inline constexpr AllowanceLimits message_limits{.burst = 100, .seconds_each = 2};

/// The planets, scores, guilds and chat that players share, and the sixteen endpoints through which they do.
class Sector {
public:
    /// `database` is a file or ":memory:". Throws `std::runtime_error`, with one line that says why, if it cannot be
    /// used. `log` hears of storage failures, and never of a token or a message. It also hears of those who guess
    /// the token, a few lines a minute at most however many they are. `clock`, the wall clock, must outlive the
    /// sector. Up to `connections` requests are answered at once, each on a connection of its own to the file.
    Sector(const std::string& database, std::string token, std::ostream& log, const Clock& clock,
           unsigned connections = 1);
    Sector(const std::string& database, std::string token, std::ostream& log, unsigned connections = 1);
    ~Sector();

    /// Answers one request from `peer`; the game that holds the sector in its own process is the default. Unless the
    /// status is `ok`, nothing has changed. Safe to call from several threads at once.
    Reply handle(std::string_view method, std::string_view path, std::string_view body, const Source& peer = {});

private:
    bool admits(const Source& peer, const Form& form);
    Reply report_failure(std::string_view reason);

    std::unique_ptr<Databases> databases_;
    const Clock& clock_;
    ThrottledLog log_;
    GuessLimiter guess_limiter_;
    Allowance new_players_;
    Allowance messages_;
    PlanetAnswerCache planet_answer_cache_;
};

}  // namespace suns
