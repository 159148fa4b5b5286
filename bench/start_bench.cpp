#include <benchmark/benchmark.h>

#include "galaxy/images.h"
#include "platform/desktop/atlas.h"

namespace suns {
namespace {

/// Most of the start: every image rasterised at all its sizes and packed into one texture, here a software renderer's.
/// The processor time is that of all the threads that share the drawing.
void rasterise_all_the_art(benchmark::State& state) {
    const SdlPointer<SDL_Surface> target =
        own(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), "Cannot make a surface");
    const SdlPointer<SDL_Renderer> renderer = own(SDL_CreateSoftwareRenderer(target.get()), "Cannot make a renderer");
    const std::filesystem::path folder = std::filesystem::path(BUILD_FOLDER) / "assets" / "images";
    for (auto _ : state) {
        const Atlas atlas(*renderer, folder, game_images);
        benchmark::DoNotOptimize(atlas.texture());
    }
}
BENCHMARK(rasterise_all_the_art)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace suns
