// The two save files as the game finds them at its start. An input that opens with "[" is the galaxy file, then a zero
// byte and the game file; without a zero byte there is no game file. A galaxy that reads back must write out and read
// back the same. Any other input changes cells of a new galaxy: each sixteen bytes name a row, a column and the cell's
// new value. The game must then start on the galaxy and run its first frames.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "galaxy/grid_text.h"
#include "galaxy/saves.h"
#include "game/game.h"
#include "platform/ini.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace suns {
namespace {

void check_round_trip(std::string_view galaxy_file) {
    const std::optional<Ini> ini = Ini::parse(galaxy_file);
    const std::optional<std::string> line = ini ? ini->text(galaxy_section, grid_key) : std::nullopt;
    const std::optional<Grid> grid = line ? parse_grid(*line) : std::nullopt;
    if (grid && parse_grid(grid_text(*grid)) != grid) std::abort();
}

void play(Controller saved, const std::filesystem::path& folder, HandClock& clock, Random& random, std::ostream& log) {
    // An empty galaxy only waits for a new one to be made, which is no longer the saves' doing.
    if (!saved.grid.holds_galaxy()) return;
    ScriptedWindow window;
    EvenTypeface typeface;
    RecordingAudio audio;
    TestNetwork network;
    network.records = false;
    ScriptedGamesService games_service;
    Game game(std::move(saved), Platform{window, typeface, audio, network, games_service, clock, random, folder, log});
    for (int frame = 0; frame < 3; ++frame) {
        clock.advance(1.0 / 60);
        network.tick();
        game.frame();
    }
}

void play_from_files(const TemporaryFolder& folder, std::string_view galaxy_file,
                     std::optional<std::string_view> game_file) {
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    folder.write(galaxy_save_name, galaxy_file);
    if (game_file) folder.write(game_save_name, *game_file);
    check_round_trip(galaxy_file);

    HandClock clock;
    Random random(1);
    std::ostringstream log;
    if (std::optional<Controller> saved = load_saves(folder.path(), random, clock, log)) {
        play(std::move(*saved), folder.path(), clock, random, log);
    }
}

/// A new galaxy, its cells changed as the input says. Its grid is written out and read back as a save file's would be,
/// but without the file, which is much slower.
void play_changed_galaxy(const TemporaryFolder& folder, std::string_view changes) {
    static TestGame game;
    Controller saved = game.world();
    struct Change {
        std::uint16_t row;
        std::uint16_t column;
        double value;
    };
    for (; changes.size() >= sizeof(Change); changes.remove_prefix(sizeof(Change))) {
        Change change;
        std::memcpy(&change, changes.data(), sizeof change);
        saved.grid.cells(change.row % row_count).numbers[change.column % column::count] = change.value;
    }
    std::optional<Grid> read = parse_grid(grid_text(saved.grid));
    if (!read) return;
    saved.grid = std::move(*read);

    HandClock clock;
    Random random(1);
    std::ostringstream log;
    play(std::move(saved), folder.path(), clock, random, log);
}

}  // namespace
}  // namespace suns

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace suns;
    static const TemporaryFolder folder;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.starts_with('[')) {
        play_changed_galaxy(folder, input);
        return 0;
    }
    const std::size_t split = input.find('\0');
    const std::optional<std::string_view> game_file =
        split == std::string_view::npos ? std::nullopt : std::optional(input.substr(split + 1));
    play_from_files(folder, input.substr(0, split), game_file);
    return 0;
}
