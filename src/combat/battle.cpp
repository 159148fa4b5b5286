#include "combat/battle.h"

namespace suns {

void run_unit_timers(World& world, Units& units) {
    (void)world;
    (void)units;
    // TODO(combat): obj_ship, obj_shipcommand

    // TODO(combat): obj_shipcommerce, obj_defence, obj_rocket, obj_laser, obj_asteorid, obj_turretmoon, obj_debris
}

void step_units(World& world, Units& units) {
    (void)world;
    (void)units;
    // TODO(combat): obj_ship, obj_shipcommand

    // TODO(combat): obj_shipcommerce, obj_defence, obj_rocket, obj_laser, obj_asteorid, obj_turretmoon, obj_debris
}

void collide_units(World& world, Units& units) {
    (void)world;
    (void)units;
    // TODO(combat): obj_ship, obj_shipcommand

    // TODO(combat): obj_shipcommerce, obj_defence, obj_rocket, obj_laser, obj_asteorid, obj_turretmoon, obj_debris
}

void move_units(World& world, Units& units) {
    (void)world;
    (void)units;
    // TODO(combat): obj_ship, obj_shipcommand

    // TODO(combat): obj_shipcommerce, obj_defence, obj_rocket, obj_laser, obj_asteorid, obj_turretmoon, obj_debris
}

void draw_units(const World& world, const Units& units, Canvas& canvas) {
    (void)world;
    (void)units;
    (void)canvas;
    // TODO(combat): obj_ship, obj_shipcommand

    // TODO(combat): obj_shipcommerce, obj_defence, obj_rocket, obj_laser, obj_asteorid, obj_turretmoon, obj_debris
}

}  // namespace suns
