/*
 * Stores players' scores and guilds and answers with ranked lines of them. The endpoints that
 * write read the whole form first, so a bad field throws before anything changes. A player in no
 * other guild has his own id as `guildid`. To move him, `invite_to_guild` notes a guild in
 * `invited_to`, which lets `update` accept that guild's id, and `banish` undoes both.
 */
#include "server/players.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "protocol/wire_names.h"
#include "server/listing.h"

namespace suns::endpoint {
namespace {

constexpr std::int64_t most_lines = 100;
constexpr std::size_t longest_invitation = longest_text + 17;  // A guild's name, "$" and its id.

// For a known player only the name changes; the score sent here is dropped, and `update` is what
// replaces it.
constexpr std::string_view insert_player = R"(
    INSERT INTO players (id, name, score, guildid) VALUES (?1, ?2, ?3, ?1)
    ON CONFLICT DO UPDATE SET name = ?2)";

// A player may be unknown here, because the server was out of reach when his game started.
constexpr std::string_view update_player = R"(
    INSERT INTO players (id, name, score, ress, ship, science, def, grade, guildid, guildname)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?1, iif(?9 = ?1, ?10, '0'))
    ON CONFLICT DO UPDATE SET
        name = ?2, score = ?3, ress = ?4, ship = ?5, science = ?6, def = ?7, grade = ?8,
        guildid = iif(?9 IN (id, guildid, invited_to), ?9, guildid),
        guildname = iif(?9 IN (id, guildid, invited_to), ?10, guildname))";

// A guild of 0 is stored as NULL, which matches no id in `update_player`.
constexpr std::string_view set_invitation =
    "UPDATE players SET guildinvit = ?2, invited_to = nullif(?3, 0) WHERE id = ?1";

// With `invited_to` cleared, a later `update` that still names the old guild can't put the player
// back in it.
constexpr std::string_view set_guild =
    "UPDATE players SET guildinvit = ?2, invited_to = NULL, guildid = ?3, guildname = ?4 WHERE id = ?1";

std::string select_lines(std::string_view which) {
    return fmt::format(
        "SELECT name, score, ress, ship, science, def, guildname, guildid, guildinvit, grade FROM players {}", which);
}

// Sorts count from 1, so 1 gives "score" and 5 gives "def"; any other value throws. The name goes
// straight into the SQL, so it must come from this list, not from a form.
std::string_view column_of(ScoreSort sort) {
    constexpr std::array columns{"score", "ress", "ship", "science", "def"};
    return columns.at(static_cast<int>(sort) - 1);
}

/// 0 for an unknown player. Two counts, so that each is one run along the column's index.
std::int64_t place_of(Database& database, std::int64_t player, std::string_view column) {
    // Breaks ties by the lower id, as `display` sorts its lines. With 90 for id 5 and 70 for ids 3
    // and 8, player 8 comes to 1 + 1 + 1 = 3.
    constexpr std::string_view select_place = R"(
        SELECT 1 + (SELECT count(*) FROM players WHERE {0} > own.{0})
                 + (SELECT count(*) FROM players WHERE {0} = own.{0} AND id < own.id)
        FROM players AS own WHERE id = ?1)";
    return database.number(fmt::format(select_place, column), {player});
}

/// A game makes one id, when it first starts, so an address that makes many is no game.
void hold_to_allowance(Database& database, std::int64_t player, const SourceAllowances& source) {
    const bool is_known = database.number("SELECT count(*) FROM players WHERE id = ?1", {player}) > 0;
    // `take` runs only for an unknown id, so known players use up none of the allowance.
    if (!is_known && !source.new_players.take(source.source)) {
        throw Refusal{{HttpStatus::too_many_requests, "too many new players"}};
    }
}

}  // namespace

Reply add_score(Database& database, const Form& form, const SourceAllowances& source) {
    const std::int64_t player = form.id(id_field);
    const std::string name = form.base64(name_field);
    const std::int64_t score = form.whole(score_field);
    hold_to_allowance(database, player, source);
    database.write(insert_player, {player, name, score});
    return {};
}

// A known player's guild changes only to his own id, his present guild or the one he is invited
// to. If player 7 is invited to 12, he may send 12, but 15 leaves both guild columns alone while
// the rest is saved.
Reply update(Database& database, const Form& form, const SourceAllowances& source) {
    const std::int64_t player = form.id(id_field);
    const Database::Values values{player,
                                  form.base64(name_field),
                                  form.whole(score_field),
                                  form.whole(resources_field),
                                  form.whole(ship_total_field),
                                  form.whole(research_field),
                                  form.whole(defence_field),
                                  form.whole(rank_field),
                                  form.id(guild_field),
                                  form.text(guild_name_field)};
    hold_to_allowance(database, player, source);
    database.write(update_player, values);
    return {};
}

Reply display(Database& database, const Form& form, ScoreSort sort) {
    const std::int64_t player = form.id(id_field);
    const std::int64_t lines = std::min(form.whole(lines_field), most_lines);
    const std::string_view column = column_of(sort);

    Listing listing(database.rows(select_lines(fmt::format("ORDER BY {} DESC, id LIMIT ?1", column)), {lines}));
    // An unknown player's place is 0, never above `lines`, so `at(0)` isn't reached without a row.
    // With 10 lines and place 37, the player's own line follows as record 37.
    if (const std::int64_t place = place_of(database, player, column); place > lines) {
        listing.add(place, database.rows(select_lines("WHERE id = ?1"), {player}).at(0));
    }
    return listing.reply();
}

Reply show_guild(Database& database, const Form& form) {
    const std::string select_members = select_lines("WHERE guildid = ?1 ORDER BY score DESC, id LIMIT ?2");
    return Listing(database.rows(select_members, {form.id(id_field), most_lines})).reply();
}

Reply invite_to_guild(Database& database, const Form& form) {
    const std::string invitation = form.text(invitation_field, longest_invitation);
    const PlayerId guild = read_invitation(invitation).value_or(Invitation{}).guild;
    database.write(set_invitation, {form.id(id_field), invitation, static_cast<std::int64_t>(guild)});
    return {};
}

Reply banish(Database& database, const Form& form) {
    const std::int64_t player = form.id(id_field);
    if (form.id(guild_field) != player) throw Refusal{{HttpStatus::bad_request, "guildid is not the player's own id"}};
    database.write(set_guild, {player, form.text(invitation_field), player, form.text(guild_name_field)});
    return {};
}

}  // namespace suns::endpoint
