#include <gtest/gtest.h>

#include "support/passes.h"

// Whole battles of some minutes, with the player looking about: the counts in the grid must stay whole, and one seed
// must give one grid.

namespace suns {
namespace {

constexpr int battle_frames = 20'000;

/// The home planet, too strong to fall, under a long attack that starts at once.
void arm_home(TestGame& game) {
    const Planet home = bare_planet(game, home_row, game.player(), {{30, 30, 20, 10, 5, 1, 1}});
    for (int zone = 1; zone <= zone_count; ++zone) home.zone_built(zone) = 1;
    home.research() = 30;
    set_attack(home, dominion, 1, {{60, 40, 30, 20, 10}});
}

/// The view goes round the home system, another system, the map and back, every thousand frames.
void look_about(TestGame& game, int frame) {
    if (frame % 1000 != 0) return;
    View& view = game.world().view;
    switch (frame / 1000 % 5) {
        case 0: return game.look_at(home_row);
        case 1: return game.look_at(2);
        case 2: return game.look_at(23);
        case 3: view.level = ViewLevel::galaxy; return;
        case 4: view.level = ViewLevel::system; return;
    }
}

/// Ships out in space that the home planet counts, by type.
Fleet counted_at_home(const Units& units) {
    Fleet fleet;
    for (const Pool<Ship>* pool : {&units.ships, &units.piloted_ships}) {
        for (const Ship& ship : *pool) {
            const bool is_written_off = ship.order == TravelOrder::colonise || ship.order == TravelOrder::moon_repair;
            if (ship.berth && ship.berth->row == home_row && !is_written_off) ++fleet[ship.type];
        }
    }
    return fleet;
}

/// What count of the grid is below 0, if one is.
std::string negative_count(TestGame& game) {
    for (Row row = home_row; row <= last_row; ++row) {
        const Planet planet = game.planet(row);
        for (const auto& [name, cells] :
             {std::pair{"ships", planet.ships()}, {"flight", planet.flight()}, {"attackers", planet.attack_fleet()}}) {
            for (const double count : cells) {
                if (count < 0) return name + (" of row " + std::to_string(row));
            }
        }
        for (const double count : {planet.ship_total(), planet.flight_total(), planet.attack_fleet_total()}) {
            if (count < 0) return "a total of row " + std::to_string(row);
        }
        for (int zone = 1; zone <= zone_count; ++zone) {
            if (planet.zone_built(zone) < 0) return "a zone of row " + std::to_string(row);
        }
    }
    return "";
}

class LongBattle : public testing::Test {
protected:
    LongBattle() {
        for (TestGame* game : {&first, &second}) {
            game->network.records = false;
            game->world().sector.sector_loaded = true;
            arm_home(*game);
        }
    }

    TestGame first{{.seed = 7}};
    TestGame second{{.seed = 7}};
};

TEST_F(LongBattle, CountsStayWholeAndTheSameSeedGivesTheSameGrid) {
    std::size_t most_ships = 0;
    for (int frame = 0; frame < battle_frames; ++frame) {
        look_about(first, frame);
        look_about(second, frame);
        first.run();
        second.run();
        most_ships = std::max(most_ships, first.units().ships.size());
        ASSERT_EQ(negative_count(first), "") << "frame " << frame;
        if (frame % 10 == 0) {
            ASSERT_EQ(Fleet{values_of(first.home().flight())}, counted_at_home(first.units())) << "frame " << frame;
        }
    }
    EXPECT_GT(most_ships, 30u) << "there was a battle";
    EXPECT_TRUE(first.world().grid == second.world().grid);

    // Peace: every defender comes home.
    first.home().attack_countdown() = 100'000;
    first.look_at(home_row);
    ASSERT_TRUE(first.run_until([&] { return counted_at_home(first.units()) == Fleet{}; }, 10'000));
    EXPECT_EQ(Fleet{values_of(first.home().flight())}, Fleet{});
    first.run(500);
    EXPECT_EQ(first.home().flight_total(), 0);
}

/// Where the player looks, in turn, for a thousand frames each.
struct Sight {
    Row planet;
    ViewLevel level;
};
constexpr std::array sights{Sight{home_row, ViewLevel::planet}, Sight{3, ViewLevel::planet},
                            Sight{3, ViewLevel::system}, Sight{25, ViewLevel::planet},
                            Sight{home_row, ViewLevel::galaxy}};

/// A planet with ships, every zone, armed moon turrets, trade and frequent rocks.
void arm(TestGame& game, Row row, PlayerId owner) {
    const Planet planet = bare_planet(game, row, owner, {{20, 10, 6, 3, 3}});
    planet.resource_gauge() = 40;
    planet.research() = 50;
    planet.moon_size() = 400;
    planet.asteroid_pause() = 120;
    for (int zone = 1; zone <= zone_count; ++zone) planet.zone_built(zone) = 1;
    fill(planet.moon_turret_hp(), 500);
}

/// The home system's defences, moon turrets, trade and rocks, while the player attacks a neighbour.
Grid play(std::uint64_t seed) {
    TestGame game{{.seed = seed}};
    game.network.records = false;
    game.world().sector.sector_loaded = true;  // So that the war reaches the planet under attack.
    arm(game, home_row, game.player());
    arm(game, 3, xahor);
    set_attack(game.planet(3), game.player(), 4, {{30}});
    for (int frame = 0; frame < 20'000; ++frame) {
        if (frame % 1000 == 0) {
            const Sight& sight = sights[frame / 1000 % sights.size()];
            game.look_at(sight.planet);
            game.world().view.level = sight.level;
        }
        game.run();
        if (const std::string count = negative_count(game); !count.empty()) {
            ADD_FAILURE() << count << " went below 0 in frame " << frame;
            break;
        }
    }
    return game.world().grid;
}

TEST(DefendedSystem, KeepsEveryCountAtOrAbove0AndGivesTheSameGridForTheSameSeed) {
    const Grid first = play(7);
    EXPECT_TRUE(first == play(7));
}

}  // namespace
}  // namespace suns
