#include <benchmark/benchmark.h>

#include "allocations.h"
#include "combat/spawn.h"
#include "platform/frame_pacer.h"
#include "presenting_window.h"
#include "support/passes.h"

namespace suns {
namespace {

constexpr Row battle_row = 25;

/// Half the ships defend the viewed planet for the player, half attack it, all of them too strong to die, so that the
/// battle stays as large as it began.
void set_battle(TestGame& game, int ships) {
    game.network.records = false;
    const Planet planet = bare_planet(game, battle_row, game.player(), {{1000, 1000, 1000, 1000, 1000}});
    set_attack(planet, dominion, 0, {});
    game.look_at(battle_row);
    World& world = game.world();
    Units& units = game.units();
    const double radius = planet.radius() * world.scale();
    for (int made = 0; made < ships; ++made) {
        const bool defends = made % 2 == 0;
        const ShipType type{1 + made / 2 % 5};
        Ship& ship = add_ship(world.placing(), units, planet, defends ? game.player() : dominion, type);
        if (defends) {
            // The player has sent them out to meet the attack.
            put_on_rim(ship, world.centre());
            ship.sent_to = world.centre() + polar(radius + 400, ship.station_angle);
        } else {
            ship.raider = true;
            ship.position = world.centre() + polar(radius + world.random.uniform(200, 700), world.random.angle());
        }
    }
    game.run(2);
    for (Ship& ship : units.ships) {
        ship.armour = {1e15, 1e15};
        ship.patrol.set(1e9);
        ship.battle_clock.set(1e9);
    }
    game.run(3000);  // Until the pools and the draw list have grown to the battle's size.
}

void battle_frame(benchmark::State& state) {
    TestGame game;
    set_battle(game, static_cast<int>(state.range(0)));
    const long before = allocation_count();
    for (auto _ : state) game.run();
    state.counters["allocations/frame"] =
        static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations());
    state.counters["ships"] = static_cast<double>(game.units().ships.size());
    state.counters["bolts"] = static_cast<double>(game.units().lasers.size());
}
BENCHMARK(battle_frame)->Arg(200)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The battle's frames, paced on the real clock for some seconds.
struct PacedBattle {
    TestGame& game;
    FramePacer::Time end;
    int frames = 0;

    void frame() {
        game.run();
        ++frames;
    }
    bool is_over() const { return std::chrono::steady_clock::now() >= end; }
};

/// The largest battle, shown by a stand-in for a window whose pictures take 50 ms, longer than a software renderer
/// needs even for 20,000 particles: the frames still come 60 a second.
void battle_frames_with_a_slow_picture(benchmark::State& state) {
    using namespace std::chrono_literals;
    constexpr auto length = 5s;
    TestGame game;
    set_battle(game, 1000);
    const SteadyClock clock;
    for (auto _ : state) {
        PacedBattle battle{game, clock.now() + length};
        int pictures = 0;
        run_paced(battle, clock, [&] {
            std::this_thread::sleep_for(50ms);
            ++pictures;
        });
        state.counters["frames/s"] = battle.frames / std::chrono::duration<double>(length).count();
        state.counters["pictures/s"] = pictures / std::chrono::duration<double>(length).count();
    }
}
BENCHMARK(battle_frames_with_a_slow_picture)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Each frame of a battle, shown in a real window on a display without a graphics card. The processor time is that of
/// all the threads, the software renderer's among them.
void battle_presented(benchmark::State& state) {
    PresentingWindow shown;
    TestGame game;
    set_battle(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.run();
        shown.window().present(game.game().canvas, game.world().camera);
    }
    const Effects& effects = game.world().effects;
    std::size_t particles = 0;
    for (const ParticleSystem* system :
         {&effects.orbit_trails, &effects.star_surface, &effects.star_jet, &effects.shield_sparks, &effects.trails,
          &effects.warp_streaks, &effects.explosions}) {
        particles += system->size();
    }
    state.counters["particles"] = static_cast<double>(particles);
}
BENCHMARK(battle_presented)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace suns
