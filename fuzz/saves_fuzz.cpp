// The two save files as the game finds them at its start. The input is the galaxy file, then a zero byte and the game
// file; without a zero byte there is no game file. A galaxy that reads back must write out and read back the same, and
// the game must then start on it and run its first frames.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "galaxy/grid_text.h"
#include "galaxy/saves.h"
#include "game/game.h"
#include "platform/ini.h"
#include "support/doubles.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

void check_round_trip(std::string_view galaxy_file) {
    const std::optional<Ini> ini = Ini::parse(galaxy_file);
    const std::optional<std::string> line = ini ? ini->text("planetary", "grid") : std::nullopt;
    const std::optional<Grid> grid = line ? parse_grid(*line) : std::nullopt;
    if (grid && parse_grid(grid_text(*grid)) != grid) std::abort();
}

void play_from(const std::filesystem::path& folder) {
    HandClock clock;
    Random random(1);
    std::ostringstream log;
    std::optional<Controller> saved = load_saves(folder, random, clock, log);
    // An empty galaxy only waits for a new one to be made, which is no longer the saves' doing.
    if (!saved || !saved->planetary.holds_galaxy()) return;

    ScriptedWindow window;
    EvenTypeface typeface;
    RecordingAudio audio;
    TestNetwork network;
    network.records = false;
    ScriptedGamesService games_service;
    Game game(std::move(*saved), Platform{window, typeface, audio, network, games_service, clock, random, folder, log});
    for (int frame = 0; frame < 3; ++frame) {
        clock.advance(1.0 / 60);
        network.tick();
        game.frame();
    }
}

}  // namespace
}  // namespace suns

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace suns;
    static const TemporaryFolder folder;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view galaxy_file = input.substr(0, split);

    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    folder.write(galaxy_save_name, galaxy_file);
    if (split != std::string_view::npos) folder.write(game_save_name, input.substr(split + 1));

    check_round_trip(galaxy_file);
    play_from(folder.path());
    return 0;
}
