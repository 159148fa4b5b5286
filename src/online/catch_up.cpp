#include "online/catch_up.h"

#include "economy/attrition.h"
#include "economy/row_pass.h"
#include "economy/work.h"
#include "platform/clock.h"

namespace suns {
namespace {

constexpr double seconds_per_cycle = 10;
constexpr double seconds_per_battle_unit = 30;  ///< Also a pass of the countdown.

/// One step of each kind of work. False when no ship was built, which makes it the last cycle.
bool run_build_cycle(WorkReport& report, Planet planet) {
    const Work ship = build_ship(planet);
    report.note(StatKind::ships, ship);
    report.note(StatKind::research, research(planet));
    if (build_defences(planet) == Work::paid) {
        report.note(StatKind::defence, Work::paid, 10);
    } else {
        planet.defence_gauge() = 0;
    }
    return ship == Work::paid;
}

void work(WorkReport& report, PlayerId player, Planet planet, double seconds) {
    // The player's colonies live on trade, and he arms their moons himself.
    const bool is_players = planet.owner() == player;
    if (!is_players) produce(planet, seconds);
    int cycles = static_cast<int>(seconds / seconds_per_cycle);
    while (cycles > 0 && run_build_cycle(report, planet)) --cycles;
    if (!is_players) charge_moon_turret(planet);
}

void advance_attack(const MergeContext& merge, Planet planet, double seconds, double recorded_threat) {
    const double units = std::floor(seconds / seconds_per_battle_unit);
    const bool wears_down =
        planet.owner() != no_player && planet.attack_fleet_total() > harmless_fleet && planet.ship_total() > 0;

    // Each merge puts the sector's countdown back, so a player's attack would never arrive if it stood still here.
    if (wears_down || is_human(planet.attacker())) shorten_countdown(planet, units);
    if (!wears_down) return;

    if (planet.attack_countdown() <= 0) fight_unseen(planet, units, recorded_threat);
    keep_threat_alive(planet);
    if (planet.attacker() == merge.player()) pay_for_attack(merge.grid.home(), units);
}

}  // namespace

bool answers_for(PlayerId player, Planet planet) {
    return planet.is_owned_or_attacked_by(player) || !is_human(planet.owner());
}

WorkReport catch_up(const MergeContext& merge, Planet planet, double age, double recorded_threat) {
    WorkReport report{.planet = planet.row()};
    if (age <= 0 || !planet.is_intact() || !answers_for(merge.player(), planet)) return report;
    if (age > fresh_record_age) {
        const double seconds = std::min(age, seconds_per_day);
        merge.settings.last_catch_up = merge.post.clock.now();
        if (planet.owner() != no_player) work(report, merge.player(), planet, seconds);
        advance_attack(merge, planet, seconds, recorded_threat);
    }
    recount_holdings(planet);
    planet.research() = std::min(planet.research(), 100.0);
    reroll_gauges(planet, merge.random);
    roll_tile(planet, merge.random, merge.tile_to_change);
    return report;
}

}  // namespace suns
