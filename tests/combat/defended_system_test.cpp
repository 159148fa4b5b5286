#include <gtest/gtest.h>

#include "support/passes.h"

// Long seeded runs of the home system's defences, moon turrets, trade and rocks, while the player looks about.

namespace suns {
namespace {

/// Where the player looks, in turn, for a thousand frames each.
struct Sight {
    Row planet;
    ViewLevel level;
};
constexpr std::array sights{Sight{home_row, ViewLevel::planetview}, Sight{3, ViewLevel::planetview},
                            Sight{3, ViewLevel::systemview}, Sight{25, ViewLevel::planetview},
                            Sight{home_row, ViewLevel::galaxyview}};

void arm(TestGame& game, Row row, PlayerId owner) {
    const Planet planet = bare_planet(game, row, owner, {{20, 10, 6, 3, 3}});
    planet.varress() = 40;
    planet.science() = 50;
    planet.lunesize() = 400;
    planet.asteoriddelay() = 120;
    for (int zone = 1; zone <= zone_count; ++zone) planet.defzone(zone) = 1;
    fill(planet.hpturretmoon(), 500);
}

/// No count of the system's planets is below 0.
bool counts_hold(TestGame& game) {
    for (Row row = 0; row < 7; ++row) {
        const Planet planet = game.planet(row);
        if (planet.totalflight() < 0 || planet.totalships() < 0) return false;
        for (int zone = 1; zone <= zone_count; ++zone) {
            if (planet.defzone(zone) < 0) return false;
        }
        for (const double count : planet.flight()) {
            if (count < 0) return false;
        }
    }
    return true;
}

Grid play(std::uint64_t seed) {
    TestGame game{{.seed = seed}};
    game.network.records = false;
    game.world().sector.phpload = true;  // So that the war reaches the planet under attack.
    arm(game, home_row, game.player());
    arm(game, 3, xahor);
    set_attack(game.planet(3), game.player(), 4, {{30}});
    for (int frame = 0; frame < 20'000; ++frame) {
        if (frame % 1000 == 0) {
            const Sight& sight = sights[frame / 1000 % sights.size()];
            game.look_at(sight.planet);
            game.world().view.echelle = sight.level;
        }
        game.run();
        if (!counts_hold(game)) {
            ADD_FAILURE() << "a count went below 0 in frame " << frame;
            break;
        }
    }
    return game.world().planetary;
}

TEST(DefendedSystem, KeepsEveryCountAtOrAbove0AndGivesTheSameGridForTheSameSeed) {
    const Grid first = play(7);
    EXPECT_TRUE(first == play(7));
}

}  // namespace
}  // namespace suns
