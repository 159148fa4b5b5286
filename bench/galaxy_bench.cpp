#include <benchmark/benchmark.h>

#include "galaxy/generator.h"
#include "galaxy/saves.h"
#include "presenting_window.h"
#include "support/test_game.h"

namespace suns {
namespace {

void generate_a_galaxy(benchmark::State& state) {
    Random random(1);
    Grid grid;
    for (auto _ : state) generate_galaxy(grid, random, PlayerId{1234}, 0);
}
BENCHMARK(generate_a_galaxy)->Unit(benchmark::kMillisecond);

void save_a_galaxy(benchmark::State& state) {
    TestGame game;
    for (auto _ : state) benchmark::DoNotOptimize(write_saves(game.world(), game.save_folder.path(), game.log));
}
BENCHMARK(save_a_galaxy)->Unit(benchmark::kMillisecond)->UseRealTime();

void load_a_galaxy(benchmark::State& state) {
    TestGame game;
    game.close_for(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(load_saves(game.save_folder.path(), game.random, game.clock, game.log));
}
BENCHMARK(load_a_galaxy)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Everything a frame does on the turning home planet, its picture included, but showing that picture.
void home_planet_frame(benchmark::State& state) {
    TestGame game;
    game.network.records = false;
    for (auto _ : state) game.run();
    benchmark::DoNotOptimize(game.game().canvas.marks().size());
}
BENCHMARK(home_planet_frame)->Iterations(60 * frames_per_second)->Unit(benchmark::kMicrosecond);

/// The same frames shown in a real window at 1920x1080, with the time of every thread that draws them.
void home_planet_presented(benchmark::State& state) {
    PresentingWindow shown;
    TestGame game;
    game.network.records = false;
    game.run();
    shown.window().present(game.game().canvas, game.world().camera);
    for (auto _ : state) {
        game.run();
        shown.window().present(game.game().canvas, game.world().camera);
    }
}
BENCHMARK(home_planet_presented)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace suns
