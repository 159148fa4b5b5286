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
constexpr const char* set_aside_title = "Fifty Suns set a save aside";
constexpr const char* not_saved_title = "Fifty Suns will not be saved";
constexpr const char* save_failed_title = "Fifty Suns was not saved";
constexpr const char* sector_closed_title = "Fifty Suns cannot open its sector";

/// A player who starts the game from a launcher never sees stderr, so what goes wrong with his saves is shown to him
/// in a box as well. The box waits until he closes it.
void tell(const char* title, const std::string& words) {
    if (words.empty()) return;
    std::cerr << words;
    show_message_box(title, words);
}

void report_failure(const std::string& words) { tell(failure_title, words); }

struct SectorConnection {
    std::unique_ptr<Http> http;
    bool own_sector_closed = false;  ///< The game plays on a sector of its own, whose database cannot be used.
};

SectorConnection connect_to_sector(const ServerSettings& server, const std::filesystem::path& save_folder) {
    if (!server.base.empty()) return {std::make_unique<CurlHttp>(server.certificate, std::cerr)};
    auto own = std::make_unique<EmbeddedSector>(save_folder / sector_database_name, server.token, std::cerr);
    const bool closed = !own->is_open();
    return {std::move(own), closed};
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
    std::ostringstream said;
    std::optional<Controller> saved = load_saves(save_folder, random, clock, said);
    if (!saved) {
        report_failure(said.str());
        return false;
    }
    tell(set_aside_title, said.str());
    std::ostringstream unsaved;
    const bool can_save = can_save_into(save_folder, unsaved);
    const SectorConnection sector = connect_to_sector(saved->server, save_folder);
    if (sector.own_sector_closed) {
        unsaved << "Your own sector, which is kept in " << (can_save ? save_folder.string() : "that folder")
                << ", cannot be opened" << (can_save ? "" : " either") << ": its planets will not load.\n";
        // Left as it is, a damaged database would keep the sector closed at every start.
        if (can_save) unsaved << "To begin a new one, close the game and move " << sector_database_name << " away.\n";
    }
    tell(can_save ? sector_closed_title : not_saved_title, unsaved.str());

    Game game(std::move(*saved),
              {window, typeface, audio, *sector.http, games_service, clock, random, save_folder, std::cerr});
    try {
        const SteadyClock steady;
        run_paced(game, steady, [&] { window.present(game.canvas, game.world.camera); });
    } catch (...) {
        std::ignore = game.shut_down();  // Whatever failed, the galaxy is worth keeping.
        throw;
    }
    if (game.shut_down()) return true;
    show_message_box(save_failed_title, game.world.ending.not_saved);  // Already said on stderr.
    return false;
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
