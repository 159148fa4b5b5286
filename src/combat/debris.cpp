#include "combat/debris.h"

#include <bitset>

#include "galaxy/images.h"

namespace suns {
namespace {

/// The rows with a ship of any kind in their battle. Pieces elsewhere, which are most of them, are passed over.
std::bitset<row_count> rows_with_ships(const Units& units) {
    std::bitset<row_count> rows;
    const auto mark = [&rows](Row row) {
        if (row >= 0 && row < row_count) rows.set(row);
    };
    for (const Ship& ship : units.obj_ship) mark(ship.planetparent);
    for (const Ship& ship : units.obj_shipcommand) mark(ship.planetparent);
    for (const TradeShip& ship : units.obj_shipcommerce) mark(ship.planetparent);
    return rows;
}

template <class ShipClass>
bool is_picked_up(Touchables<ShipClass>& ships, Pool<Debris>& pieces, Debris& piece) {
    ships.each_touching(piece.planetparent, piece.body, [&](ShipClass& ship) {
        ship.soute += piece.size;
        pieces.remove(piece);
        return false;
    });
    return !pieces.holds(piece);
}

constexpr double cargo_worth = 800;        ///< Raw material for each unit of cargo,
constexpr double cargo_stock_worth = 100;  ///< and for each stock.

}  // namespace

void unload_cargo(Planet planet, double soute) {
    if (soute <= 0) return;
    planet.resources() += std::floor(cargo_worth * soute);
    for (double& stock : planet.stocks()) stock += std::floor(cargo_stock_worth * soute);
}

void collide_debris(Units& units) {
    const std::bitset<row_count> rows = rows_with_ships(units);
    if (rows.none()) return;
    Contacts& contacts = units.contacts;
    for (Debris& piece : units.obj_debris) {
        if (piece.planetparent < 0 || piece.planetparent >= row_count || !rows[piece.planetparent]) continue;
        if (is_picked_up(contacts.obj_ship, units.obj_debris, piece)) continue;
        if (is_picked_up(contacts.obj_shipcommand, units.obj_debris, piece)) continue;
        is_picked_up(contacts.obj_shipcommerce, units.obj_debris, piece);
    }
}

void turn_debris(World& world, Units& units) {
    if (world.view.level != ViewLevel::planet) return;
    const double s = world.scale();
    for (Debris& piece : units.obj_debris) {
        if (piece.planetparent != world.view.planet_on_view) continue;
        Body& body = piece.body;
        body.at = world.centre() + polar(piece.dist * s, piece.planet_turn + world.view.planet_turn);
        body.scale = piece.size * s;
        body.angle += piece.vitangle;
    }
}

void draw_debris(const World& world, const Units& units, Canvas& canvas) {
    if (world.view.level != ViewLevel::planet) return;
    const View& view = world.view;
    for (const Debris& piece : units.obj_debris) {
        if (piece.planetparent != view.planet_on_view) continue;
        canvas.image(spr_debris, piece.sub, piece.body.at,
                     {.scale = piece.body.scale,
                      .angle = piece.body.angle,
                      .tint = piece.is_dark ? view.dark_color : view.light_color});
    }
}

}  // namespace suns
