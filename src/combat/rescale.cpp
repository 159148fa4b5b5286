#include "combat/rescale.h"

namespace suns {

void rescale_units(World& world, Units& units) {
    double& fitted_scale = world.view.fitted_scale;
    if (is_about(world.scale(), fitted_scale)) return;

    const double growth = (world.scale() - fitted_scale) / world.scale();
    const auto shift = [growth, centre = world.centre()](Vec2& at) { at += (at - centre) * growth; };
    for (Pool<Ship>* ships : {&units.obj_ship, &units.obj_shipcommand}) {
        for (Ship& ship : *ships) shift(ship.xx);
    }
    for (Laser& bolt : units.obj_laser) shift(bolt.body.at);
    for (Rocket& rocket : units.obj_rocket) shift(rocket.body.at);
    for (Debris& piece : units.obj_debris) shift(piece.body.at);
    for (Asteroid& asteroid : units.obj_asteorid) shift(asteroid.body.at);
    fitted_scale = world.scale();
}

}  // namespace suns
