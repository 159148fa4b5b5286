#include "combat/laser.h"

#include "combat/outlines.h"
#include "galaxy/images.h"

namespace suns {
namespace {

/// A bolt's colour tells whose it is.
Color side_color(const World& world, PlayerId side) {
    if (side == world.player.id) return colors::yellow;
    if (side == xahor) return colors::purple;
    if (side == cehenyth) return colors::aqua;
    return colors::red;
}

}  // namespace

Laser& fire_laser(World& world, Units& units, const Shot& shot, BoltKind kind) {
    return units.obj_laser.add(
        {.planetparent = shot.planetparent,
         .enemy = shot.enemy,
         .dgt = shot.dgt,
         .vitesse = kind.vitesse,
         .fat = kind.fat,
         .body = {.shape = &laser_outline(), .at = shot.at, .angle = shot.heading, .scale = kind.fat * world.scale()},
         .life = Timer(shot.life)});
}

void run_laser_timers(Units& units) {
    for (Laser& bolt : units.obj_laser) {
        if (bolt.life.tick()) units.obj_laser.remove(bolt);
    }
}

void step_lasers(World& world, Units& units) {
    const double s = world.scale();
    for (Laser& bolt : units.obj_laser) {
        if (within(bolt.body.at, world.centre(), world.grid[bolt.planetparent].radius() * s)) {
            units.obj_laser.remove(bolt);
        } else {
            bolt.body.at += polar(bolt.vitesse * s, bolt.body.angle);
        }
    }
}

void fit_lasers(World& world, Units& units) {
    if (!world.scenery.backdrop) return;
    for (Laser& bolt : units.obj_laser) bolt.body.scale = bolt.fat * world.scale();
}

void draw_lasers(const World& world, const Units& units, Canvas& canvas) {
    if (!world.scenery.backdrop) return;
    for (const Laser& bolt : units.obj_laser) {
        if (!world.view.shows(bolt.planetparent)) continue;
        canvas.image(spr_laser, 0, bolt.body.at,
                     {.scale = bolt.body.scale, .angle = bolt.body.angle, .tint = side_color(world, bolt.enemy)});
    }
}

}  // namespace suns
