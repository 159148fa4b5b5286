#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// Fills the whole table with rocks of the home planet's ring, which serve until a body is picked.
void roll_default_ring(Scenery& scenery, Random& random);

/// Prepares the body that was just picked: takes its colours, and rolls its ring or what is left of it.
void ready_body(World& world);

/// The pieces of the table that circle a body as its ring.
std::span<RingPiece> ring_of(Planet body, Scenery& scenery);

/// The pieces that a destroyed planet has broken into; none for an intact one.
std::span<RingPiece> rubble_of(Planet planet, Scenery& scenery);

/// Turns each piece about itself by one frame.
void tumble(std::span<RingPiece> pieces);

/// How pieces lie round the viewed body, before the view's scale.
struct RingLook {
    double inner_radius = 0;  ///< What their distances count from.
    double rock_scale = 1;
    std::optional<Color> tint;  ///< Without one, each piece wears its own.
};

void draw_ring(const World& world, Canvas& canvas, std::span<const RingPiece> pieces, const RingLook& look);

}  // namespace suns
