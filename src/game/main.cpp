#include <cstdlib>
#include <iostream>
#include <sstream>

#include "galaxy/images.h"
#include "galaxy/saves.h"
#include "galaxy/sounds.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/sdl_window.h"
#include "platform/frame_pacer.h"
#include "platform/games_service.h"
#include "server/embedded_sector.h"

namespace suns {
namespace {

constexpr const char* failure_title = "Fifty Suns cannot go on";

/// A player who starts the game from a launcher never sees stderr, so what stops the game is shown to him as well.
void report_failure(const std::string& words) {
    std::cerr << words;
    show_message_box(failure_title, words);
}

std::unique_ptr<Http> connect_to_sector(const ServerSettings& server, const std::filesystem::path& save_folder) {
    if (!server.base.empty()) return std::make_unique<CurlHttp>(server.certificate);
    return std::make_unique<EmbeddedSector>(save_folder / sector_database_name, server.token, std::cerr);
}

/// False when something went wrong; it has been said on stderr, and in a box as well when the saves cannot be used.
bool play() {
    const std::filesystem::path assets = program_folder() / "assets";
    const TtfTypeface typeface;
    SdlWindow window("Fifty Suns", typeface, assets / "images", game_images);
    MixerAudio audio(assets / "sounds", game_sounds);
    NoGamesService games_service;
    const SystemClock clock;
    Random random = Random::from_entropy();

    const std::filesystem::path save_folder = user_data_folder() / "fiftysuns";
    std::filesystem::create_directories(save_folder);
    std::ostringstream said;
    std::optional<Controller> saved = load_saves(save_folder, random, clock, said);
    if (!saved) {
        report_failure(said.str());
        return false;
    }
    std::cerr << said.str();  // Saves that were set aside, which the player is told of only here.
    const std::unique_ptr<Http> http = connect_to_sector(saved->server, save_folder);

    Game game(std::move(*saved),
              {window, typeface, audio, *http, games_service, clock, random, save_folder, std::cerr});
    try {
        const SteadyClock steady;
        run_paced(game, steady, [&] { window.present(game.canvas, game.world.camera); });
    } catch (...) {
        std::ignore = game.shut_down();  // Whatever failed, the galaxy is worth keeping.
        throw;
    }
    return game.shut_down();
}

}  // namespace
}  // namespace suns

int main() {
    try {
        return suns::play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        suns::report_failure(error.what() + std::string("\n"));
        return EXIT_FAILURE;
    }
}
