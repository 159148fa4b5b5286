/*
 * Draws a planet's space encounter into its row and lets it loose when a ship finds it.
 * `draw_encounter` sets it waiting; `run_encounter` asks `waiting_encounter` for its point, looks
 * for one of the player's ships near it, then marks it released and spawns its contents around
 * that point. The state in the row is what stops a second release, until another draw sets it
 * waiting again.
 */
#include "economy/encounter.h"

#include "combat/spawn.h"
#include "galaxy/row_write.h"

namespace suns {
namespace {

constexpr double shown_passes = 70;
constexpr double finding_reach = 300;
constexpr double spread = 220;  ///< What is released lies up to this far from the point on each axis.
constexpr int most_released = 75;

bool is_found_by(const Pool<Ship>& ships, const RowPassContext& pass, Vec2 point) {
    for (const Ship& ship : ships) {
        // The ship must belong to the planet on view, too: one of the player's from another planet
        // finds nothing, however near.
        const bool is_own = ship.planet_row == pass.view().planet_on_view && ship.side == pass.player();
        if (is_own && within(ship.position, point, finding_reach * pass.placing.scale())) return true;
    }
    return false;
}

Ship& release_ship(const RowPassContext& pass, PlayerId side, Vec2 point) {
    Random& random = pass.random();
    const ShipType type{1 + random.index(number_of(ShipType::type_v))};
    Ship& ship = add_ship(pass.placing, pass.units, pass.grid[pass.view().planet_on_view], side, type);
    // Both places are set, since others aim at `position` and collisions use the body.
    ship.position = ship.body.at =
        point + Vec2{random.uniform(-spread, spread), random.uniform(-spread, spread)} * pass.placing.scale();
    return ship;
}

void release_one(const RowPassContext& pass, Planet planet, Vec2 point) {
    switch (planet.encounter_kind()) {
        case EncounterKind::ambush: {
            Ship& raider = release_ship(pass, planet.attacker(), point);
            raider.encounter_raider = raider.raider = true;
            break;
        }
        case EncounterKind::wrecks:
            add_debris(pass.placing, pass.units, planet.row(), point,
                       {.size = 1.2, .sideways = spread * pass.placing.scale(), .radial = 70, .degrees = 5});
            break;
        case EncounterKind::derelicts:
            // The ship joins the planet's fleet as well as the sky, and the row is noted as
            // changed. The owner is the player here, as `waiting_encounter` gives no point
            // otherwise.
            ++planet.ships(release_ship(pass, planet.owner(), point).type);
            note_changed_ships(pass.post, planet);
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

std::optional<Vec2> waiting_encounter(const Placing& placing, Planet planet, PlayerId player) {
    if (planet.owner() != player || planet.encounter_timer() >= shown_passes) return std::nullopt;
    // A planet has no kind until its first pass under the player has drawn one.
    if (planet.encounter_kind() == EncounterKind::none) return std::nullopt;
    if (planet.encounter_state() == EncounterState::released) return std::nullopt;
    // With a radius of 100, a distance of 50 and a scale of 2, the point lies 300 from the centre.
    return placing.centre() +
           polar((planet.radius() + planet.encounter_distance()) * placing.scale(), planet.encounter_angle());
}

void run_encounter(const RowPassContext& pass) {
    const Planet planet = pass.grid[pass.view().planet_on_view];
    const std::optional<Vec2> point = waiting_encounter(pass.placing, planet, pass.player());
    if (!point) return;
    if (!is_found_by(pass.units.ships, pass, *point) && !is_found_by(pass.units.piloted_ships, pass, *point)) return;

    planet.set_encounter_state(EncounterState::released);
    // The count is drawn as a fraction, so 12.6 releases 13; the clamp also bounds a row that
    // holds some other number.
    for (int left = whole_within(std::round(planet.encounter_count()), 0, most_released); left > 0; --left) {
        release_one(pass, planet, *point);
    }
}

}  // namespace suns
