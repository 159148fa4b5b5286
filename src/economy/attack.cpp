/*
 * Writes wars into a planet's row: a fresh one sizes its fleet by its countdown, while a
 * handed-over one keeps the fleet in the row and redraws only countdown, threat and attacker.
 */
#include "economy/attack.h"

#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr Fleet passes_per_attacking_ship{{10, 20, 40, 100, 200, 400, 600}};

}  // namespace

PlayerId draw_attacker(Random& random) { return random.one_of({dominion, xahor}); }

void announce_attack(Planet planet, Random& random, double next_war, double threat) {
    planet.attack_countdown() = next_war;
    planet.attack_fleet_total() = threat;
    for (const ShipType type : ship_types) {
        planet.attack_fleet(type) = std::floor(next_war / passes_per_attacking_ship[type]);
    }
    planet.attacker_research() = random.whole(1, 80);
}

void close_battle(Planet planet) {
    planet.defenders_lost() = planet.defenders_launched() = 0;
    if (!is_human(planet.owner())) planet.owner_name() = no_name;
}

void draw_next_attack(Planet planet, Random& random) {
    const double next_war = random.whole(500, 20000);
    announce_attack(planet, random, next_war, next_war / 3);
    planet.set_attacker(draw_attacker(random));
    close_battle(planet);
}

void hand_over_attack(Planet planet, Random& random) {
    planet.attack_countdown() = planet.attack_fleet_total() = random.whole(100, 500);
    planet.set_attacker(draw_attacker(random));
}

void give_attack_to_faction(const RowPost& post, Random& random, Planet target) {
    // Before sending, so that the row goes out with its new attacker.
    hand_over_attack(target, random);
    send_row(post, target, Stamp::renew);
    post.sector.sector_loaded = false;
}

}  // namespace suns
