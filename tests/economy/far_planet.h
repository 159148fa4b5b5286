#pragma once

#include <gtest/gtest.h>

#include "protocol/wire_names.h"
#include "support/passes.h"

namespace suns {

inline constexpr Row far_row = 25;
inline constexpr PlayerId rival{777};

/// A planet far from home with a garrison of 20, in a galaxy whose sector has loaded.
class FarPlanet : public testing::Test {
protected:
    FarPlanet() { world.sector.sector_loaded = true; }

    Planet fresh_planet(PlayerId owner, const Fleet& ships) {
        game.network.posted.clear();
        world.notifications.queue.clear();
        return bare_planet(game, far_row, owner, ships);
    }

    std::size_t writes() { return game.network.posted_to(update_planet_file).size(); }

    int refugees() {
        int count = 0;
        for (const TradeShip& ship : game.units().trade_ships) count += ship.planet_row == far_row;
        return count;
    }

    TestGame game;
    World& world = game.world();
    Planet planet = fresh_planet(cehenyth, {{20}});
};

}  // namespace suns
