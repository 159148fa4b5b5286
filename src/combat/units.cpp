#include "combat/units.h"

namespace suns {

void Units::sweep() {
    obj_ship.sweep();
    obj_shipcommand.sweep();
    obj_shipcommerce.sweep();
    obj_defence.sweep();
    obj_turretmoon.sweep();
    obj_laser.sweep();
    obj_rocket.sweep();
    obj_asteorid.sweep();
    obj_debris.sweep();
}

}  // namespace suns
