/*
 * Carries laser bolts from firing to their end. A shot becomes a pooled bolt with its own speed,
 * size and life; after that its timer counts down, it steps along its heading, its scale is fitted
 * to the view, and it is drawn in its side's colour.
 */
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

// The body gets its scale at once, so the bolt can be tested for contact before the next fitting.
// A size of 1.5 at view scale 0.5 gives 0.75.
Laser& fire_laser(World& world, Units& units, const Shot& shot, BoltKind kind) {
    return units.lasers.add(
        {.planet_row = shot.planet_row,
         .side = shot.side,
         .damage = shot.damage,
         .speed = kind.speed,
         .size = kind.size,
         .body = {.shape = &laser_outline(), .at = shot.at, .angle = shot.heading, .scale = kind.size * world.scale()},
         .life = Timer(shot.life)});
}

void run_laser_timers(Units& units) {
    for (Laser& bolt : units.lasers) {
        if (bolt.life.tick()) units.lasers.remove(bolt);
    }
}

void step_lasers(World& world, Units& units) {
    const double s = world.scale();
    for (Laser& bolt : units.lasers) {
        // Tested before the move: a bolt that steps into the planet is removed at its next step,
        // and can still touch things until then.
        if (within(bolt.body.at, world.centre(), world.grid[bolt.planet_row].radius() * s)) {
            units.lasers.remove(bolt);
        } else {
            bolt.body.at += polar(bolt.speed * s, bolt.body.angle);
        }
    }
}

void fit_lasers(World& world, Units& units) {
    if (!world.scenery.backdrop) return;
    // Worked out from the bolt's own size, not from its last scale, so repeated fittings do not
    // add up.
    for (Laser& bolt : units.lasers) bolt.body.scale = bolt.size * world.scale();
}

void draw_lasers(const World& world, const Units& units, Canvas& canvas) {
    if (!world.scenery.backdrop) return;
    for (const Laser& bolt : units.lasers) {
        if (!world.view.shows(bolt.planet_row)) continue;
        canvas.image(laser_image, 0, bolt.body.at,
                     {.scale = bolt.body.scale, .angle = bolt.body.angle, .tint = side_color(world, bolt.side)});
    }
}

}  // namespace suns
