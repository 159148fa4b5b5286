/*
 * Serves reads and writes of the planets table, with a cache in front of the reads. `get_planet`
 * turns to the database only when the cache has no answer for the row. The endpoints that write
 * take every field from the form first, so that a bad one throws before anything changes, and then
 * have the cache forget the row once the write is over.
 */
#include "server/planets.h"

#include <algorithm>
#include <cmath>

#include "protocol/planet_record.h"
#include "protocol/wire_names.h"
#include "server/listing.h"

namespace suns::endpoint {
namespace {

constexpr std::size_t fleet_pieces = 8;  // Seven ship counts and a research level.

/// How far ahead of the sector's clock a game's may run, for a stamp to be kept as it is sent.
constexpr double skew_allowance_seconds = 5 * 60;

// Leaves out the id, which `get_planet` puts in front as the record's number.
constexpr std::string_view select_planet = R"(
    SELECT alarmatk, flotteatk, idatk, date, ress, typea, typeb, typec, typed, typee, typef, typeg, science, def,
           idnow, idname, varress, varship, varscience, vardef, idguildname, idguild
    FROM planets WHERE id = ?1)";

// Names no columns, so the 23 values must come in the table's own order, which `update_planet`
// follows as it builds them.
constexpr std::string_view replace_planet =
    "REPLACE INTO planets VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Each sum stops at ?2, so no addition takes a count past `largest_number`. A row that isn't
// stored stays absent.
constexpr std::string_view add_ships = R"(
    UPDATE planets
    SET typea = min(typea + ?3, ?2), typeb = min(typeb + ?4, ?2), typec = min(typec + ?5, ?2),
        typed = min(typed + ?6, ?2), typee = min(typee + ?7, ?2), typef = min(typef + ?8, ?2),
        typeg = min(typeg + ?9, ?2)
    WHERE id = ?1)";

constexpr std::string_view hold_dates = "UPDATE planets SET date = ?1 WHERE date > ?1";

/// Held at the limit rather than at the sector's time, so that no write is ordered before an earlier one.
std::int64_t latest_stamp(const Clock& clock) {
    // The clock counts in days, so 300 seconds become 300 / 86400, about 0.0035 of a day, before
    // the change to stamps.
    return static_cast<std::int64_t>(
        std::floor((clock.now() + skew_allowance_seconds / seconds_per_day) * stamps_per_day));
}

}  // namespace

Reply get_planet(Database& database, const Form& form, PlanetAnswerCache& cache) {
    const Row row = static_cast<Row>(form.within(id_field, 0, last_row));
    PlanetAnswerCache::Lookup lookup = cache.find(row);
    if (lookup.answer) return {.text = std::move(*lookup.answer)};

    Listing listing;
    for (const std::string& planet : database.rows(select_planet, {row})) listing.add(row, planet);
    Reply reply = listing.reply();
    // A row that isn't stored is cached too, as `no_records_answer`, until a write forgets it.
    cache.keep(row, lookup.writes_seen, reply.text);
    return reply;
}

Reply update_planet(Database& database, const Form& form, const Clock& clock, PlanetAnswerCache& cache) {
    const Row row = static_cast<Row>(form.within(id_field, 1, last_row));
    Database::Values planet{row,
                            form.whole(attack_countdown_field),
                            form.numbers(attack_fleet_field, fleet_pieces),
                            form.id(attacker_field),
                            std::min(form.whole(date_field), latest_stamp(clock)),
                            form.whole(resources_field)};
    for (const std::string_view field : ship_fields) planet.emplace_back(form.whole(field));
    planet.insert(planet.end(), {form.whole(research_field), form.whole(defence_field), form.id(owner_field),
                                 form.text(owner_name_field)});
    for (const std::string_view field : gauge_fields) planet.emplace_back(form.whole(field));
    planet.insert(planet.end(), {form.text(owner_guild_name_field), form.id(owner_guild_field)});
    // Stands before the write so that its destructor runs after it, even when the write throws.
    const PlanetAnswerCache::Forgetting after_the_write(cache, row);
    database.write(replace_planet, planet);
    return {};
}

void hold_stamps_back(Database& database, const Clock& clock, PlanetAnswerCache& cache) {
    database.write(hold_dates, {latest_stamp(clock)});
    // Counts as a write of every row, so a read still under way can't keep an answer with an old
    // stamp.
    cache.forget_all();
}

Reply send_ships(Database& database, const Form& form, PlanetAnswerCache& cache) {
    const Row row = static_cast<Row>(form.within(id_field, 1, last_row));
    Database::Values values{row, static_cast<std::int64_t>(largest_number)};
    for (const std::string_view field : ship_fields) values.emplace_back(form.whole(field));
    const PlanetAnswerCache::Forgetting after_the_write(cache, row);
    database.write(add_ships, values);
    return {};
}

}  // namespace suns::endpoint
