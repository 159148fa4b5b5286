/*
 * Shifts ships, bolts, rockets, debris and asteroids along their lines from the world's centre
 * once the view's scale differs from the one last recorded.
 */
#include "combat/rescale.h"

namespace suns {

void rescale_units(World& world, Units& units) {
    double& fitted_scale = world.view.fitted_scale;
    if (is_about(world.scale(), fitted_scale)) return;

    const double growth = (world.scale() - fitted_scale) / world.scale();
    const auto shift = [growth, centre = world.centre()](Vec2& at) { at += (at - centre) * growth; };
    for (Pool<Ship>* ships : {&units.ships, &units.piloted_ships}) {
        for (Ship& ship : *ships) shift(ship.position);
    }
    for (Laser& bolt : units.lasers) shift(bolt.body.at);
    for (Rocket& rocket : units.rockets) shift(rocket.body.at);
    for (Debris& piece : units.debris) shift(piece.body.at);
    for (Asteroid& asteroid : units.asteroids) shift(asteroid.body.at);
    // Recorded last, since the growth is worked out from the old value; a repeated call then
    // returns early and shifts nothing twice.
    fitted_scale = world.scale();
}

}  // namespace suns
