/*
 * Rolls, turns and draws the rocks round the viewed body. A ring and a destroyed planet's rubble
 * share one table, `scenery.ring`, and each uses its leading pieces, so `ready_body` must roll
 * them anew whenever another body is picked. After that only the rocks' own angles change here;
 * where they stand follows from the view's turn at drawing time.
 */
#include "views/ring.h"

#include "galaxy/images.h"
#include "views/body.h"

namespace suns {
namespace {

struct Rocks {
    Range distance;
    Range scale;
    Range spin{-2, 2};
};

constexpr Rocks default_ring{{550, 900}, {0.02, 0.2}};
constexpr Rocks rubble{{100, 1600}, {0.01, 0.6}, {-0.3, 0.3}};

void scroll(std::span<RingPiece> pieces, const Rocks& rocks, Color light, Color dark, Random& random) {
    for (RingPiece& piece : pieces) {
        piece = {.distance = random.uniform(rocks.distance),
                 .direction = random.angle(),
                 .angle = random.angle(),
                 .spin = random.uniform(rocks.spin),
                 .scale = random.uniform(rocks.scale),
                 .frame = random.index(3),
                 .tint = random.one_of({light, dark})};
    }
}

}  // namespace

void roll_default_ring(Scenery& scenery, Random& random) {
    scroll(scenery.ring, default_ring, {83, 41, 0}, {51, 26, 0}, random);
}

void ready_body(World& world) {
    const Planet body = world.viewed_planet();
    Scenery& scenery = world.scenery;
    take_colors(world.view, body);
    if (!body.is_intact()) {
        scroll(rubble_of(body, scenery), rubble, body.first_color(), body.second_color(), world.random);
    } else if (body.ring_count() == 0) {
        // The whole table is emptied, since `ring_of` gives no pieces to overwrite here.
        std::fill(scenery.ring.begin(), scenery.ring.end(), RingPiece{});
    } else {
        const Rocks ring{{body.ring_inner(), body.ring_outer()}, {0.02, body.ring_scale()}};
        scroll(ring_of(body, scenery), ring, body.first_color(), body.second_color(), world.random);
    }
}

// The ring count must not exceed the table's size, as `first` requires.
std::span<RingPiece> ring_of(Planet body, Scenery& scenery) { return std::span(scenery.ring).first(body.ring_count()); }

std::span<RingPiece> rubble_of(Planet planet, Scenery& scenery) {
    if (planet.is_intact()) return {};
    // A size of 500 asks for 10 pieces; the bounds keep larger planets at `most_ring_pieces`.
    return std::span(scenery.ring).first(whole_within(std::ceil(planet.size() / 50), 0, most_ring_pieces));
}

void tumble(std::span<RingPiece> pieces) {
    for (RingPiece& piece : pieces) piece.angle += piece.spin;
}

void draw_ring(const World& world, Canvas& canvas, std::span<const RingPiece> pieces, const RingLook& look) {
    for (const RingPiece& piece : pieces) {
        // The view's turn goes into both place and angle, so the ring goes round as one body while
        // each rock keeps its own spin.
        const double bearing = piece.direction + world.view.planet_turn;
        const Vec2 at = world.centre() + polar((look.inner_radius + piece.distance) * world.scale(), bearing);
        canvas.image(asteroid_image, piece.frame, at,
                     {.scale = piece.scale * look.rock_scale * world.scale(),
                      .angle = piece.angle + bearing,
                      .tint = look.tint.value_or(piece.tint)});
    }
}

}  // namespace suns
