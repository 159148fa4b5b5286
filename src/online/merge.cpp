#include "online/merge.h"

#include "combat/hulls.h"
#include "economy/attack.h"
#include "galaxy/date_stamp.h"
#include "galaxy/row_write.h"
#include "online/catch_up.h"

namespace suns {
namespace {

constexpr Fleet kept_after_losses{{3, 2, 2, 0, 0, 0, 0}};
constexpr Fleet attackers_per_forfeited_ship{{1, 10, 20, 50, 100, 200, 300}};

/// The player's attack has ended in another's game, and his home planet pays for the fleet.
void forfeit_fleet(Planet home, double fleet) {
    if (fleet <= 0) return;
    for (const ShipType type : ship_types) {
        const double forfeited = std::floor(fleet / attackers_per_forfeited_ship[type]);
        home.ships(type) = std::max(home.ships(type) - forfeited, hull_of(type).reserve);
    }
}

PlayerId merged_owner(Planet planet, PlayerId recorded, PlayerId player) {
    const PlayerId owner = planet.owner();
    // The player's own game decides a battle for his planet.
    if (owner == player && planet.attack_countdown() <= 1) return owner;
    if (recorded != no_player) return recorded;

    // Another player has given it up. Were he kept, this game's next write would hand it back to him.
    return is_human(owner) && owner != player ? no_player : owner;
}

/// Takes off the ships that were shot down here and that the sector still counts.
void reconcile_losses(Planet planet) {
    double budget = planet.attack_fleet_total();
    for (const ShipType type : ship_types) {
        if (budget <= 0) return;
        if (planet.ships(type) > kept_after_losses[type]) {
            take(planet.ships(type), planet.owner_losses(type));
            budget -= planet.owner_losses(type);
        } else {
            planet.ships(type) = kept_after_losses[type];
        }
    }
}

void take_economy(Planet planet, const PlanetRecord& record) {
    planet.resources() = record.resources;
    fill(planet.stocks(), record.resources / 9);
    planet.research() = record.research;
    fill(planet.research_tracks(), record.research / 4);
    planet.defence() = record.defence;
    std::ranges::copy(record.gauges, planet.gauges().begin());
}

void take_newer_copy(const MergeContext& merge, Planet planet, const PlanetRecord& record) {
    const PlayerId player = merge.player();
    if (planet.attacker() == player && record.attacker != player) {
        forfeit_fleet(merge.grid.home(), planet.attack_fleet_total());
    }
    planet.set_attacker(record.attacker);
    planet.set_owner(merged_owner(planet, record.owner, player));
    planet.date() = stamp_within_allowance(record.date, merge.post.clock);
    merge.post.sector.stamps_cut_from[planet.row()] = planet.date() < record.date ? record.date : 0;
    take_economy(planet, record);
    if (planet.is_owned_or_attacked_by(player)) reconcile_losses(planet);
    fill(planet.loss_counters(), 0);
}

void take_guild(Planet planet, const PlanetRecord& record, const Identity& player) {
    const bool is_players = planet.owner() == player.id;
    planet.guild_name() = is_players ? player.guild_name : record.guild_name;
    planet.set_guild(is_players ? player.guild : record.guild);
}

/// Of a faction's attack on anyone else, each game keeps a fleet of its own.
void take_attack(Planet planet, const PlanetRecord& record, PlayerId player) {
    planet.attack_countdown() = record.attack_countdown;
    if (planet.owner() != player && !is_human(planet.attacker())) return;
    std::ranges::copy(record.attack_fleet, planet.attack_fleet().begin());
    planet.attack_fleet_total() = sum_of(record.attack_fleet);
    planet.attacker_research() = std::floor(record.attacker_research);
}

/// Whether the record is a newer copy than the row's. A row whose date was cut back holds the record it was cut from
/// all the same: that record, still ahead of the clock at the next lap, is no newer than before.
bool is_newer(const SectorLink& sector, Planet planet, double stamp) {
    return stamp > planet.date() && stamp != sector.stamps_cut_from[planet.row()];
}

void take_record(const MergeContext& merge, Planet planet, const PlanetRecord& record) {
    std::ranges::copy(record.ships, planet.ships().begin());
    planet.owner_name() = record.owner_name;
    if (is_newer(merge.post.sector, planet, record.date)) take_newer_copy(merge, planet, record);
    take_guild(planet, record, merge.post.player);
    take_attack(planet, record, merge.player());
}

/// Whether the last record merged had gone unwritten for over a week. Any game then takes the planet in hand.
bool is_neglected(const SectorLink& sector) { return sector.record_age_days > 7; }

/// Sends a swept planet back with a fresh stamp, if this game answers for it or it is neglected, unless the `age` of
/// its record in seconds is too small to have been caught up.
void write_back(const MergeContext& merge, Planet planet, double age) {
    if (age <= fresh_record_age || !planet.is_intact()) return;
    if (answers_for(merge.player(), planet) || is_neglected(merge.post.sector))
        send_row(merge.post, planet, Stamp::renew);
}

}  // namespace

WorkReport merge_swept_planet(const MergeContext& merge, const std::optional<PlanetRecord>& record) {
    SectorLink& sector = merge.post.sector;
    const Planet planet = merge.grid[sector.sweep_row];
    WorkReport report{.planet = planet.row()};
    if (planet.is_home() || (record && record->id != planet.row())) return report;

    const double age = seconds_since(record ? record->date : 0, merge.post.clock.now());
    if (record) {
        take_record(merge, planet, *record);
        const double recorded_threat = planet.attack_fleet_total();
        sector.record_age_days = age / seconds_per_day;
        if (is_neglected(sector)) draw_next_attack(planet, merge.random);
        report = catch_up(merge, planet, age, recorded_threat);
    }
    write_back(merge, planet, age);
    return report;
}

}  // namespace suns
