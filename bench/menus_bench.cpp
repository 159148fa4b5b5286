#include <benchmark/benchmark.h>

#include "presenting_window.h"
#include "support/test_game.h"
#include "views/corner_buttons.h"

namespace suns {
namespace {

/// A game at home with the research page of the planet menu open and settled, its levels half reached.
void open_research_page(TestGame& game) {
    game.network.records = false;
    game.home().research() = 55.5;
    fill(game.home().research_tracks(), 55.5 / 4);
    game.world().menus.page = PlanetPage::research;
    game.click(planet_menu_button_place(game.world().camera.room));
    game.run(60);
}

/// One whole frame, from input to drawing, without presenting it.
void frame_with_the_research_page(benchmark::State& state) {
    TestGame game;
    open_research_page(game);
    for (auto _ : state) game.run();
    state.counters["texts"] = static_cast<double>(game.texts().size());
}
BENCHMARK(frame_with_the_research_page)->Unit(benchmark::kMicrosecond);

/// The same frames shown in a real window, counting the glyphs that the window draws after the first frame.
void research_page_presented(benchmark::State& state) {
    PresentingWindow shown;
    const TtfTypeface& typeface = shown.typeface();
    SdlWindow& window = shown.window();
    TestGame game;
    open_research_page(game);
    window.present(game.game().canvas, game.world().camera);
    const long first_frame = typeface.rasterised();

    for (auto _ : state) {
        game.run();
        window.present(game.game().canvas, game.world().camera);
    }
    state.counters["glyphs_first_frame"] = static_cast<double>(first_frame);
    state.counters["glyphs_after"] = static_cast<double>(typeface.rasterised() - first_frame);
}
BENCHMARK(research_page_presented)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace suns
