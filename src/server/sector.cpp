/*
 * Answers each request by looking its path up in a table of endpoints and handing it to the
 * function found there. Only a POST with a body of bounded size and a token that the guess limiter
 * lets through gets that far. The endpoints need different things, so small adapters give them all
 * one signature. A database connection is borrowed for a single answer, while the clock, log,
 * limiter, allowances and planet cache are shared by all requests. What an endpoint throws becomes
 * a reply here, so a caller sees a status and a text.
 */
#include "server/sector.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/clock.h"
#include "protocol/wire_names.h"
#include "server/chat.h"
#include "server/database.h"
#include "server/planets.h"
#include "server/players.h"

namespace suns {
namespace {

// A plain function pointer lets the table be built at compile time, but it can carry no state:
// whatever an endpoint needs must come in through these five parameters.
struct Endpoint {
    std::string_view file;
    Reply (*answer)(Database&, const Form&, const Clock&, PlanetAnswerCache&, const SourceAllowances&);
};

/// For the endpoints to which neither the time of a request, the planets nor its address make a difference.
template <Reply (*answer)(Database&, const Form&)>
Reply at_any_time(Database& database, const Form& form, const Clock&, PlanetAnswerCache&, const SourceAllowances&) {
    return answer(database, form);
}

// For the endpoints that use the cache of planet answers but not the clock.
template <Reply (*answer)(Database&, const Form&, PlanetAnswerCache&)>
Reply on_planets(Database& database, const Form& form, const Clock&, PlanetAnswerCache& cache,
                 const SourceAllowances&) {
    return answer(database, form, cache);
}

// For the endpoints that need the clock as well as the cache of planet answers.
template <Reply (*answer)(Database&, const Form&, const Clock&, PlanetAnswerCache&)>
Reply on_dated_planets(Database& database, const Form& form, const Clock& clock, PlanetAnswerCache& cache,
                       const SourceAllowances&) {
    return answer(database, form, clock, cache);
}

/// For the endpoints that add to what the sector stores, as much as the address may.
template <Reply (*answer)(Database&, const Form&, const SourceAllowances&)>
Reply by_source(Database& database, const Form& form, const Clock&, PlanetAnswerCache&,
                const SourceAllowances& source) {
    return answer(database, form, source);
}

// The order is a template argument because the table's pointers cannot carry one, so each order
// gets a function of its own.
template <ScoreSort sort>
Reply display_by(Database& database, const Form& form, const Clock&, PlanetAnswerCache&, const SourceAllowances&) {
    return endpoint::display(database, form, sort);
}

// Keep the size equal to the number of rows. A row too many does not compile, but one too few
// leaves an entry with an empty name and a null function, which a path of the bare folder would
// match.
constexpr std::array<Endpoint, 16> endpoints{{
    {get_planet_file, on_planets<endpoint::get_planet>},
    {update_planet_file, on_dated_planets<endpoint::update_planet>},
    {send_ships_file, on_planets<endpoint::send_ships>},
    {add_score_file, by_source<endpoint::add_score>},
    {update_score_file, by_source<endpoint::update>},
    {scores_file, display_by<ScoreSort::score>},
    {scores_by_resources_file, display_by<ScoreSort::resources>},
    {scores_by_ships_file, display_by<ScoreSort::ships>},
    {scores_by_research_file, display_by<ScoreSort::research>},
    {scores_by_defence_file, display_by<ScoreSort::defence>},
    {guild_members_file, at_any_time<endpoint::show_guild>},
    {invite_to_guild_file, at_any_time<endpoint::invite_to_guild>},
    {banish_file, at_any_time<endpoint::banish>},
    {add_message_file, by_source<endpoint::add_message>},
    {chat_file, at_any_time<endpoint::show_chat>},
    {destroy_message_file, at_any_time<endpoint::destroy_message>},
}};

// Null when the path is outside the folder or names no row. All that follows the folder must equal
// the name, so a trailing slash or a query finds nothing. The pointer leads into the constant
// table and stays valid.
const Endpoint* find_endpoint(std::string_view path) {
    if (!path.starts_with(endpoint_folder)) return nullptr;
    const auto found = std::ranges::find(endpoints, path.substr(endpoint_folder.size()), &Endpoint::file);
    return found == endpoints.end() ? nullptr : &*found;
}

// Adds the file's name to the reason, so that the one line a host reads says which database
// failed. Exceptions that are not runtime errors pass through unchanged.
std::unique_ptr<Databases> open_databases(const std::string& file, unsigned connections) {
    try {
        return std::make_unique<Databases>(file, connections);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use the sector database {}: {}", file, error.what()));
    }
}

// Static, because a sector made without a clock keeps a reference to this one.
const SystemClock wall_clock;

/// The same answer whether the token is wrong or its address is held back, so that a guess sent too early tells
/// nothing, not even that it was too early.
const Reply wrong_token{HttpStatus::forbidden, "wrong token"};

// What the host hears of clients, each kind a few lines a minute at most.
constexpr LogKind guesser_held_back{"holding back one more address, which sends wrong tokens too fast",
                                    "holding back {} more addresses, which send wrong tokens too fast"};
// The log tells kinds apart by their address, not their text, so each must remain a single object
// that outlives the log.
constexpr LogKind wrong_tokens_spent{"no room left for wrong tokens once more",
                                     "no room left for wrong tokens {} more times"};
constexpr LogKind guessers_fill_the_memory{"the memory of addresses that send wrong tokens was full once more",
                                           "the memory of addresses that send wrong tokens was full {} more times"};
constexpr LogKind storage_failure{"the sector database failed once more", "the sector database failed {} more times"};

}  // namespace

// The members are made in the order of their declaration, the databases first, so an unusable file
// throws before anything else is set up. The body runs when the cache, declared last, exists too,
// and before any request can arrive.
Sector::Sector(const std::string& database, std::string token, std::ostream& log, const Clock& clock,
               unsigned connections)
    : databases_(open_databases(database, connections)),
      clock_(clock),
      log_(log, clock),
      guess_limiter_(clock, std::move(token)),
      new_players_(clock, new_player_limits),
      messages_(clock, message_limits) {
    endpoint::hold_stamps_back(*databases_->lend(), clock, planet_answer_cache_);
}

Sector::Sector(const std::string& database, std::string token, std::ostream& log, unsigned connections)
    : Sector(database, std::move(token), log, wall_clock, connections) {}

// Defined here because the header only declares Databases, and the unique pointer needs the whole
// type to delete it.
Sector::~Sector() = default;

// The checks on path, method and size come before the token, so a request that fails them never
// reaches the guess limiter. A body of exactly 8192 bytes is still parsed; one of 8193 is refused
// unread.
Reply Sector::handle(std::string_view method, std::string_view path, std::string_view body, const Source& peer) {
    const Endpoint* endpoint = find_endpoint(path);
    if (!endpoint) return {HttpStatus::not_found, "unknown path"};
    if (method != "POST") return {HttpStatus::method_not_allowed, "only POST is served"};
    if (body.size() > longest_body) return {HttpStatus::content_too_large, "the body is too long"};
    const Form form(body);
    // Judged before a connection is borrowed, so that wrong tokens do not occupy the database.
    if (!admits(peer, form)) return wrong_token;

    try {
        // Borrowed inside the try, so that a failure to borrow is answered like any other.
        // Unwinding ends the loan before a handler runs.
        const Databases::Lent database = databases_->lend();
        return endpoint->answer(*database, form, clock_, planet_answer_cache_, {peer, new_players_, messages_});
    } catch (const Refusal& refusal) {
        // A refusal is no std::exception and needs this handler of its own. Only its Reply part is
        // returned, which holds all it has.
        return refusal;
    } catch (const std::exception& error) {
        return report_failure(error.what());
    }
}

// The limiter alone decides; the three flags only choose what to log, and more than one may be set
// by the same request.
bool Sector::admits(const Source& peer, const Form& form) {
    const std::optional<std::string> token = form.find(token_field);
    const GuessLimiter::Judgement judgement = guess_limiter_.judge(peer, token);
    if (judgement.holds_back_from_now) {
        log_.write(guesser_held_back, fmt::format("holding back {}, which sends wrong tokens too fast", peer.text()));
    }
    if (judgement.spends_the_budget) {
        log_.write(wrong_tokens_spent,
                   "no room left for wrong tokens: serving only the addresses that sent the right one in the last day");
    }
    if (judgement.fills_the_memory) {
        log_.write(guessers_fill_the_memory,
                   "the memory of addresses that send wrong tokens is full: holding back "
                   "all others but those that sent the right token in the last day");
    }
    // Reached by requests that are let through as well, so ordinary play brings out the counts
    // that a past flood left.
    log_.catch_up();
    return judgement.verdict == GuessLimiter::Verdict::let_through;
}

// A full disk fails every write of every sweep; once a minute is enough to say so.
Reply Sector::report_failure(std::string_view reason) {
    log_.write(storage_failure, fmt::format("the sector database failed: {}", reason));
    // The reason goes to the log only; the client gets a fixed text.
    return {HttpStatus::internal_error, "the database failed"};
}

}  // namespace suns
