// Writes a first corpus for each fuzz target into the folder given: the saves of a new game, the requests that a
// game sends, and the sector's answers to them.

#include <fstream>
#include <iostream>

#include "endpoint_files.h"
#include "galaxy/saves.h"
#include "protocol/requests.h"
#include "protocol/wire.h"
#include "protocol/wire_names.h"
#include "server/embedded_sector.h"
#include "support/test_game.h"

namespace fs = std::filesystem;
using namespace suns;

namespace {

// Replaces a file that is already there. Binary mode matters because the seeds hold zero bytes and
// line ends that must stay as they are.
void write(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

/// Posts what a game asks of its sector, and keeps each request, as the requests target reads it, and each answer.
class Recorder final : public Http {
public:
    explicit Recorder(const fs::path& corpus)
        : corpus_(corpus), sector_(":memory:", std::string(default_token), std::cerr) {}

    // Does the whole exchange at once: it stores the request, passes it to the sector and waits
    // for the answer, so each request meets the state that the ones before it left.
    RequestId post(std::string url, std::string body) override {
        const std::string file = url.substr(url.rfind('/') + 1);
        // The place in the table that the requests target also indexes, such as 14 for the chat
        // file. A file missing from the table gives 16, one past its end.
        const std::size_t endpoint = std::ranges::find(endpoint_files, file) - endpoint_files.begin();
        const std::string name = std::to_string(posted_++);
        // Cuts the body at its last token field, since the requests target puts a token of its own
        // in front. A body without that field is kept whole.
        write(corpus_ / "requests" / name,
              char(endpoint) + body.substr(0, body.rfind("&" + std::string(token_field) + "=")));
        sector_.post(url, body);
        // The answer is taken here, under the same number as its request, before another can be
        // posted.
        std::optional<HttpAnswer> answer = sector_.poll();
        while (!answer) answer = sector_.poll();
        // The answers target's first byte: a planet, a chat, the guild's members, or else a highscore list.
        const char kind = file == get_planet_file ? 4 : file == chat_file ? 1 : file == guild_members_file ? 3 : 0;
        // The answers target skips two bytes before the text. The first picks the reader: 4 is one
        // past its four lists and so means a planet. The second is used only for a planet, where 0
        // gives row 10.
        write(corpus_ / "answers" / name, std::string{kind, 0} + answer->result);
        return answer->id;
    }
    // Gives nothing, because post has already taken the answer from the sector.
    std::optional<HttpAnswer> poll() override { return std::nullopt; }
    void finish() override {}

private:
    fs::path corpus_;
    EmbeddedSector sector_;
    // Names the files from 0 up, so requests/5 and answers/5 belong together.
    int posted_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz-seeds FOLDER\n";
        return 2;
    }
    const fs::path corpus = argv[1];
    TestGame game;
    game.run(600);
    if (!write_saves(game.world(), game.save_folder.path(), game.log)) return 1;
    // The saves target splits its input at the first zero byte, galaxy file first. The zero is
    // added as a char, since a string literal holding only a zero would add nothing.
    write(corpus / "saves" / "new_game",
          game.save_folder.read(galaxy_save_name) + '\0' + game.save_folder.read(game_save_name));

    // The sector starts empty, so the calls that store scores, messages and a planet come before
    // those that ask for them. Deleting and banishing come last, so that the lists are read before
    // anything is taken out.
    Recorder recorder(corpus);
    Requests requests(recorder, "http://sector", std::string(default_token));
    const PlayerId player{1234567};
    requests.send_score("Guest:1234567", 10, player);
    requests.update_score({.name = "Guest:1234567",
                           .score = 10,
                           .id = player,
                           .resources = 3e6,
                           .guild_name = "Suns",
                           .guild = player,
                           .rank = 2});
    requests.send_message("hello", no_player, 2100000000, player, "0", "Guest:1234567", ChatChannel::global_chat);
    requests.send_message("psst", PlayerId{7654321}, 2100000001, player, "Bob", "Guest:1234567",
                          ChatChannel::private_chat);
    requests.send_guild_invitation("Suns", player, PlayerId{7654321});
    Planet planet = game.planet(25);
    PlanetRecord record{.id = 25,
                        .attack_countdown = 3,
                        .attack_fleet = {5, 1},
                        .attacker = PlayerId{9},
                        .date = 2100000000,
                        .resources = planet.resources(),
                        .ships = {10, 2, 1},
                        .owner = player,
                        .owner_name = "Guest:1234567"};
    requests.update_planet(record);
    requests.send_ships({1, 2, 3, 0, 0, 0, 1}, 25);
    requests.get_planet(25);
    requests.get_chat(player, ChatChannel::global_chat);
    // Asks with the id that the private message was addressed with, not the id used for the global
    // chat.
    requests.get_chat(PlayerId{7654321}, ChatChannel::private_chat);
    requests.get_scores(ScoreSort::score, player, 10);
    requests.get_guild_members(player);
    // The date and player id are those of the private message sent above.
    requests.destroy_message(2100000001, player);
    requests.send_banishment(player);
}
