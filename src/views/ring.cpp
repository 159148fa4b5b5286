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

void roll(std::span<RingPiece> pieces, const Rocks& rocks, Color light, Color dark, Random& random) {
    for (RingPiece& piece : pieces) {
        piece = {.distring = random.uniform(rocks.distance),
                 .dirring = random.angle(),
                 .anglering = random.angle(),
                 .vitessering = random.uniform(rocks.spin),
                 .scalering = random.uniform(rocks.scale),
                 .subring = random.index(3),
                 .colorring = random.one_of({light, dark})};
    }
}

}  // namespace

void roll_default_ring(Scenery& scenery, Random& random) {
    roll(scenery.ring, default_ring, {83, 41, 0}, {51, 26, 0}, random);
}

void scr_asteoring(World& world) {
    const Planet body = world.viewed_planet();
    Scenery& scenery = world.scenery;
    take_colors(world.view, body);
    if (!body.is_intact()) {
        roll(rubble_of(body, scenery), rubble, body.planetcolor(), body.planetcolor2(), world.random);
    } else if (body.ringcount() == 0) {
        std::fill(scenery.ring.begin(), scenery.ring.end(), RingPiece{});
    } else {
        const Rocks ring{{body.ringinner(), body.ringouter()}, {0.02, body.ringscale()}};
        roll(ring_of(body, scenery), ring, body.planetcolor(), body.planetcolor2(), world.random);
    }
}

std::span<RingPiece> ring_of(Planet body, Scenery& scenery) { return std::span(scenery.ring).first(body.ringcount()); }

std::span<RingPiece> rubble_of(Planet planet, Scenery& scenery) {
    if (planet.is_intact()) return {};
    return std::span(scenery.ring).first(whole_within(std::ceil(planet.planetsize() / 50), 0, most_ring_pieces));
}

void tumble(std::span<RingPiece> pieces) {
    for (RingPiece& piece : pieces) piece.anglering += piece.vitessering;
}

void draw_ring(const World& world, Canvas& canvas, std::span<const RingPiece> pieces, const RingLook& look) {
    for (const RingPiece& piece : pieces) {
        const double bearing = piece.dirring + world.view.rotaplanet;
        const Vec2 at = world.centre() + polar((look.inner_radius + piece.distring) * world.scale(), bearing);
        canvas.image(spr_asteorid, piece.subring, at,
                     {.scale = piece.scalering * look.rock_scale * world.scale(),
                      .angle = piece.anglering + bearing,
                      .tint = look.tint.value_or(piece.colorring)});
    }
}

}  // namespace suns
