/*
 * Sends planet rows to the sector and keeps the notes that tell whether a sweep's answer is still
 * current. Changed ships are first noted as row numbers in the shared sector link; the end of the
 * frame then sends those rows as they stand and empties the list. Each send passes through one
 * function, which also clears the loss counters and marks the sweep's row as written.
 */
#include "galaxy/row_write.h"

#include "galaxy/date_stamp.h"

namespace suns {
namespace {

// The length comes from the span's type, so array and span match in size; a span of dynamic extent
// will not do.
template <std::size_t length>
std::array<double, length> copy_of(std::span<double, length> cells) {
    std::array<double, length> copy{};
    std::copy(cells.begin(), cells.end(), copy.begin());
    return copy;
}

PlanetRecord record_of(Planet planet) {
    return {.id = planet.row(),
            .attack_countdown = planet.attack_countdown(),
            .attack_fleet = copy_of(planet.attack_fleet()),
            .attacker_research = planet.attacker_research(),
            .attacker = planet.attacker(),
            .date = planet.date(),
            .resources = planet.resources(),
            .ships = copy_of(planet.ships()),
            .research = planet.research(),
            .defence = planet.defence(),
            .owner = planet.owner(),
            .owner_name = planet.owner_name(),
            .gauges = copy_of(planet.gauges()),
            .guild_name = planet.guild_name(),
            .guild = planet.guild()};
}

bool is_among(const std::vector<Row>& rows, Row row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

}  // namespace

void send_row(const RowPost& post, Planet planet, Stamp stamp) {
    if (stamp == Stamp::renew) {
        planet.date() = stamp_now(post.clock);
        // The row now holds this game's copy, no longer the one its date was once cut back from.
        post.sector.stamps_cut_from[planet.row()] = 0;
    }
    // Stamp and name must be set before the record is built, since it copies the row as it is now.
    if (planet.owner() == post.player.id) planet.owner_name() = post.player.name;
    post.requests.update_planet(record_of(planet));

    // The counts just sent are those after the losses, which a merge must not take off a second time.
    fill(planet.loss_counters(), 0);
    // Takes over from the changed_rows entry, which is gone once the frame's rows are written.
    if (planet.row() == post.sector.sweep_row) post.sector.sweep_row_written = true;
}

void write_row(const RowPost& post, Planet planet, Stamp stamp) {
    if (post.sector.sector_loaded && !planet.is_home()) send_row(post, planet, stamp);
}

void note_changed_ships(const RowPost& post, Planet planet) {
    SectorLink& sector = post.sector;
    if (!sector.sector_loaded || !planet.is_owned_or_attacked_by(post.player.id)) return;
    // Three changes to row 12 in one frame leave one entry, hence one request with the final
    // counts.
    if (!is_among(sector.changed_rows, planet.row())) sector.changed_rows.push_back(planet.row());
}

void write_changed_rows(const RowPost& post, Grid& grid) {
    for (const Row row : post.sector.changed_rows) write_row(post, grid[row], Stamp::keep);
    // This also drops rows that write_row declined, such as the home planet's.
    post.sector.changed_rows.clear();
}

bool sweep_answer_is_outdated(const SectorLink& sector) {
    const Row row = sector.sweep_row;
    const auto is_bound_here = [row](const GuildTransfer& transfer) { return transfer.destination == row; };
    return sector.sweep_row_written || is_among(sector.changed_rows, row) || is_among(sector.reported_transfers, row) ||
           std::any_of(sector.arrived_ships.begin(), sector.arrived_ships.end(), is_bound_here);
}

}  // namespace suns
