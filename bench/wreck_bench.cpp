#include <benchmark/benchmark.h>

#include "combat/spawn.h"
#include "support/test_game.h"

namespace suns {
namespace {

/// Whole frames with their draw lists on the home planet, without presenting them; with `state.range(0)` wreck
/// pieces lying at planets of other systems, as a long game leaves them.
void frame_with_distant_wrecks(benchmark::State& state) {
    TestGame game;
    game.network.records = false;
    World& world = game.world();
    for (int piece = 0; piece < state.range(0); ++piece) {
        const Row row = 10 + piece % 480;
        add_debris(world.placing(), game.units(), row, world.centre() + polar(300 + piece % 700, piece), {.size = 1});
    }
    game.run(60);
    for (auto _ : state) game.run();
    state.counters["pieces"] = static_cast<double>(game.units().debris.size());
}
BENCHMARK(frame_with_distant_wrecks)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace suns
