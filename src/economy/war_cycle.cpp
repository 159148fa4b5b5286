#include "economy/war_cycle.h"

#include "economy/attack.h"
#include "economy/garrison.h"
#include "economy/launches.h"
#include "economy/waves.h"
#include "galaxy/generator.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr double written_passes = 10;  ///< The other players hear of each of a countdown's last passes.

/// Which faction it is gets settled on arrival. One that would attack its own planet waits for another draw.
void bring_faction_in(Planet planet, Random& random) {
    planet.set_attacker(draw_attacker(random));
    const bool is_the_owner = planet.attacker() == planet.owner();
    if (is_the_owner) planet.set_attacker(draw_attacker(random));
    planet.attack_countdown() = is_the_owner ? 1 : 0;
}

void count_down(const RowPassContext& pass, Planet planet) {
    if (planet.attack_countdown() < 2 && !is_human(planet.attacker())) {
        bring_faction_in(planet, pass.random());
    } else {
        take(planet.attack_countdown());
    }
    if (planet.attack_countdown() <= 0) pass.notifications.add(planet.name(), InfoKind::attacked, planet.row());
    planet.defenders_lost() = planet.defenders_launched() = 0;
    if (planet.attack_countdown() < written_passes) write_row(pass.post, planet);
}

void spend_one_attacker(Planet planet) {
    const auto fleet = planet.attack_fleet();
    const auto smallest = std::ranges::find_if(fleet, [](double ships) { return ships > 0; });
    take(smallest != fleet.end() ? *smallest : planet.attack_fleet_total());
}

void end_war(const RowPassContext& pass, Planet planet) {
    draw_next_attack(planet, pass.random());
    write_row(pass.post, planet);
}

bool owner_flees(Planet planet) {
    return !is_human(planet.owner()) && planet.defenders_lost() > std::floor(planet.defenders_launched() / 1.5) &&
           planet.defenders_launched() > planet.ship_total();
}

void abandon(const RowPassContext& pass, Planet planet) {
    launch_refugees(pass.random(), pass.units, planet);
    planet.set_owner(no_player);
}

/// The attacker moves into an empty planet, with a garrison so small that the fall is settled in the same pass.
void conquer(const RowPassContext& pass, Planet planet) {
    const double next_war = pass.random().whole(500, 20000);
    planet.set_owner(planet.attacker());
    announce_attack(planet, pass.random(), next_war, next_war / 3);
    reset_garrison(planet);
    close_battle(planet);
    write_row(pass.post, planet);
}

bool is_defenceless(Planet planet) { return planet.defence() < 10 && planet.ship_total() <= 6; }

/// Half of the falls are followed by a peace twice as long.
void start_over(Planet planet, Random& random, double shortest_peace) {
    const double peace_factor = random.one_of({1, 2});
    const double next_war = std::floor(random.uniform(shortest_peace, 20000) * peace_factor);
    announce_attack(planet, random, next_war, std::floor(next_war / 3 / peace_factor));
    planet.set_attacker(draw_attacker(random));
    reset_garrison(planet);
    close_battle(planet);
}

/// The home planet cannot be lost: it is robbed of half its raw material instead.
void plunder(Planet home, Random& random) {
    const double share = std::floor(home.resources() / 2 / 9);
    for (double& stock : home.stocks()) take(stock, share);
    start_over(home, random, 1000);
}

void fall(const RowPassContext& pass, Planet planet) {
    if (planet.is_home()) return plunder(planet, pass.random());
    launch_refugees(pass.random(), pass.units, planet);
    pass.notifications.add(planet.name(), InfoKind::conquered, planet.row());
    planet.set_owner(planet.attacker());
    planet.research() = 0;
    fill(planet.research_tracks(), 0);
    draw_owner_gauges(planet, pass.random());
    start_over(planet, pass.random(), 500);
    write_row(pass.post, planet);
}

void fight_on(const RowPassContext& pass, Planet planet) {
    const double defender_factor =
        1 + 2 * std::max(planet.defenders_lost(), 1.0) / std::max(planet.defenders_launched(), 1.0);
    launch_wave(pass, planet, defender_factor);

    // The next merge takes this fleet from the sector, and would put the spent ships back.
    if (planet.is_owned_or_attacked_by(pass.player())) write_row(pass.post, planet, Stamp::keep);
}

/// One battle pass: the attacker spends a ship, then the planet flees, falls or fights on.
void fight(const RowPassContext& pass, Planet planet) {
    if (planet.attacker() == planet.owner() && !is_human(planet.attacker()))
        planet.set_attacker(draw_attacker(pass.random()));
    spend_one_attacker(planet);
    if (planet.attack_fleet_total() <= 1) return end_war(pass, planet);
    if (owner_flees(planet)) abandon(pass, planet);
    if (planet.owner() == no_player) conquer(pass, planet);
    if (is_defenceless(planet)) return fall(pass, planet);
    fight_on(pass, planet);
}

}  // namespace

void run_war_cycle(const RowPassContext& pass, Planet planet) {
    if (!pass.post.sector.sector_loaded && !planet.is_home()) return;
    if (planet.attack_countdown() > 0) return count_down(pass, planet);
    fight(pass, planet);
}

}  // namespace suns
