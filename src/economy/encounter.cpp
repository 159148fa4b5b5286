#include "economy/encounter.h"

#include "combat/spawn.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr double shown_passes = 70;
constexpr double finding_reach = 300;
constexpr double spread = 220;  ///< What is released lies up to this far from the point on each axis.
constexpr int most_released = 75;

bool is_found_by(const Pool<Ship>& ships, const World& world, Vec2 point) {
    for (const Ship& ship : ships) {
        const bool is_own = ship.planet_row == world.view.planet_on_view && ship.side == world.player.id;
        if (is_own && within(ship.position, point, finding_reach * world.scale())) return true;
    }
    return false;
}

Ship& release_ship(World& world, Units& units, PlayerId side, Vec2 point) {
    Random& random = world.random;
    const ShipType type{1 + random.index(number_of(ShipType::emperor))};
    Ship& ship = add_ship(world.placing(), units, world.viewed_planet(), side, type);
    ship.position = ship.body.at =
        point + Vec2{random.uniform(-spread, spread), random.uniform(-spread, spread)} * world.scale();
    return ship;
}

void release_one(World& world, Units& units, Planet planet, Vec2 point) {
    switch (planet.encounter_kind()) {
        case EncounterKind::ambush: {
            Ship& raider = release_ship(world, units, planet.attacker(), point);
            raider.encounter_raider = raider.raider = true;
            break;
        }
        case EncounterKind::wrecks:
            add_debris(world.placing(), units, planet.row(), point,
                       {.size = 1.2, .sideways = spread * world.scale(), .radial = 70, .degrees = 5});
            break;
        case EncounterKind::derelicts:
            ++planet.ships(release_ship(world, units, planet.owner(), point).type);
            note_changed_ships(world.row_post(), planet);
            break;
        case EncounterKind::none: break;
    }
}

}  // namespace

void draw_encounter(Planet planet, Random& random, Range passes, Range distance) {
    using enum EncounterKind;
    planet.encounter_timer() = random.uniform(passes);
    planet.encounter_distance() = random.uniform(distance);
    planet.encounter_angle() = random.angle();
    planet.set_encounter_kind(random.one_of({ambush, wrecks, derelicts}));
    planet.encounter_count() = random.uniform(5, most_released);
    planet.set_encounter_state(EncounterState::waiting);
}

std::optional<Vec2> waiting_encounter(World& world) {
    const Planet planet = world.viewed_planet();
    if (planet.owner() != world.player.id || planet.encounter_timer() >= shown_passes) return std::nullopt;
    // A planet has no kind until its first pass under the player has drawn one.
    if (planet.encounter_kind() == EncounterKind::none) return std::nullopt;
    if (planet.encounter_state() == EncounterState::released) return std::nullopt;
    return world.centre() +
           polar((planet.radius() + planet.encounter_distance()) * world.scale(), planet.encounter_angle());
}

void run_encounter(World& world, Units& units) {
    const std::optional<Vec2> point = waiting_encounter(world);
    if (!point) return;
    if (!is_found_by(units.ships, world, *point) && !is_found_by(units.piloted_ships, world, *point)) return;

    const Planet planet = world.viewed_planet();
    planet.set_encounter_state(EncounterState::released);
    for (int left = whole_within(std::round(planet.encounter_count()), 0, most_released); left > 0; --left) {
        release_one(world, units, planet, *point);
    }
}

}  // namespace suns
