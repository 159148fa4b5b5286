/*
 * Lets ships gather wreck pieces, turns gathered cargo into a planet's goods, and places and draws
 * the pieces in view. A piece keeps its distance and angle relative to its planet; turning derives
 * from them the body that both drawing and the collisions use. A touching ship adds the piece's
 * size to its cargo, and the piece leaves the pool.
 */
#include "combat/debris.h"

#include <bitset>

#include "galaxy/images.h"

namespace suns {
namespace {

/// The rows with a ship of any kind in their battle. Pieces elsewhere, which are most of them, are passed over.
std::bitset<row_count> rows_with_ships(const Units& units) {
    std::bitset<row_count> rows;
    // A row outside the table is left out, because bitset::set throws on an index past its end.
    const auto mark = [&rows](Row row) {
        if (row >= 0 && row < row_count) rows.set(row);
    };
    for (const Ship& ship : units.ships) mark(ship.planet_row);
    for (const Ship& ship : units.piloted_ships) mark(ship.planet_row);
    for (const TradeShip& ship : units.trade_ships) mark(ship.planet_row);
    return rows;
}

// Returning false from the callback ends the search, so one ship at most gets the cargo. The
// callback's answer does not come back from the search, so the pool is asked whether the piece is
// still there.
template <class ShipClass>
bool is_picked_up(Touchables<ShipClass>& ships, Pool<Debris>& pieces, Debris& piece) {
    ships.each_touching(piece.planet_row, piece.body, [&](ShipClass& ship) {
        ship.cargo += piece.size;
        pieces.remove(piece);
        return false;
    });
    return !pieces.holds(piece);
}

constexpr double cargo_worth = 800;        ///< Raw material for each unit of cargo,
constexpr double cargo_stock_worth = 100;  ///< and for each stock.

}  // namespace

void unload_cargo(Planet planet, double cargo) {
    if (cargo <= 0) return;
    // Each sum is rounded down by itself: a cargo of 0.501 gives 400 raw material, from 400.8, and
    // 50 to each stock, from 50.1.
    planet.resources() += std::floor(cargo_worth * cargo);
    for (double& stock : planet.stocks()) stock += std::floor(cargo_stock_worth * cargo);
}

void collide_debris(Units& units) {
    const std::bitset<row_count> rows = rows_with_ships(units);
    if (rows.none()) return;
    Contacts& contacts = units.contacts;
    for (Debris& piece : units.debris) {
        // The range is tested first, since the bitset's index operator does not check it.
        if (piece.planet_row < 0 || piece.planet_row >= row_count || !rows[piece.planet_row]) continue;
        // A piece that has been taken must skip the remaining classes, or a second ship could be
        // credited with it too.
        if (is_picked_up(contacts.ships, units.debris, piece)) continue;
        if (is_picked_up(contacts.piloted_ships, units.debris, piece)) continue;
        is_picked_up(contacts.trade_ships, units.debris, piece);
    }
}

void turn_debris(World& world, Units& units) {
    if (world.view.level != ViewLevel::planet) return;
    const double s = world.scale();
    for (Debris& piece : units.debris) {
        // A piece off view keeps its last body, and ships there are still tested against that.
        if (piece.planet_row != world.view.planet_on_view) continue;
        Body& body = piece.body;
        // The place is worked out afresh from distance and angle, so a change of scale or centre
        // leaves no error behind. Only the spin adds up from frame to frame.
        body.at = world.centre() + polar(piece.distance * s, piece.planet_turn + world.view.planet_turn);
        body.scale = piece.size * s;
        body.angle += piece.spin;
    }
}

void draw_debris(const World& world, const Units& units, Canvas& canvas) {
    if (world.view.level != ViewLevel::planet) return;
    const View& view = world.view;
    for (const Debris& piece : units.debris) {
        if (piece.planet_row != view.planet_on_view) continue;
        canvas.image(debris_image, piece.frame, piece.body.at,
                     {.scale = piece.body.scale,
                      .angle = piece.body.angle,
                      .tint = piece.is_dark ? view.second_color : view.first_color});
    }
}

}  // namespace suns
