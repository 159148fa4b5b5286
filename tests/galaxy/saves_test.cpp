/*
 * Saves a game into a temporary folder, harms or replaces the files, and loads them back. One file
 * holds the player and settings, the other the galaxy, and each can fail on its own. A file with
 * damaged content is set aside and loading goes on with defaults or with what the other file
 * tells, whereas one that cannot be read at all stops the start. The last tests go through a full
 * close and restart, where values from the file must be held within bounds and what belongs to one
 * run is cleared.
 */
#include "galaxy/saves.h"

#include <csignal>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "galaxy/images.h"
#include "platform/text.h"
#include "support/test_game.h"
#include "views/navigation.h"

namespace suns {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A game that has been saved once.
class Saves : public testing::Test {
protected:
    Saves() { game.close_for(0); }

    bool save() { return write_saves(game.world(), folder.path(), game.log); }
    std::optional<Controller> load() { return load_saves(folder.path(), game.random, game.clock, game.log); }

    TestGame game;
    TemporaryFolder& folder = game.save_folder;
    World& world = game.world();
};

TEST_F(Saves, EveryCellAndSettingReadsBackExactly) {
    // Quotes, semicolons, line breaks, backslashes and outer spaces could each end or alter a
    // plain key=value line, so they must be written in a form that reads back unchanged.
    world.player = {PlayerId{9999999}, " Zoë-Luc \"=;#\\n\" |", PlayerId{77}, "[a=b] $-",
                    PlayerId{88},      "two\nlines\\",          2.5};
    world.settings = {7, 2.1e9 + 1.0 / 3, {0.1, 249.75, 3}, {4, 5, 255}};
    world.server = {"https://example.org:8050", "0123", "/etc/my ca.pem", "https://example.org:8050"};
    // 0.1 + 0.2 is not the double 0.3, so the equality below holds only if enough digits are
    // written to restore the last bit.
    world.view.planet_scale = 0.1 + 0.2;
    game.planet(40).owner_name() = "Céhè,/'%\" =;\n";
    game.planet(40).guild_name() = "";
    game.planet(499).cell(299) = -1e-9 / 3;
    ASSERT_TRUE(save());

    const Controller loaded = load().value();
    EXPECT_TRUE(loaded.grid == world.grid);
    EXPECT_EQ(loaded.player, world.player);
    EXPECT_EQ(loaded.settings, world.settings);
    EXPECT_EQ(loaded.server, world.server);
    EXPECT_EQ(loaded.view.planet_scale, 0.1 + 0.2);
    EXPECT_EQ(game.log.str(), "");
}

/// The section and key names of each line of an INI file, in their order: "[game]", "GameSaves1", ...
std::vector<std::string> names_in(std::string_view file) {
    std::vector<std::string> names;
    for (const std::string_view line : string_split("\n", file, EmptyPieces::drop)) {
        names.emplace_back(line.starts_with('[') ? line : line.substr(0, line.find('=')));
    }
    return names;
}

// Every game ever released reads these names, so they are spelled out here and must never change.
TEST_F(Saves, TheFilesKeepTheNamesOfTheirSectionsAndKeys) {
    ASSERT_TRUE(save());
    EXPECT_THAT(
        names_in(folder.read(game_save_name)),
        testing::ElementsAre("[game]", "GameSaves1", "GameSaves2", "GameSaves3", "GameSaves4", "GameSaves5",
                             "GameSaves6", "GameSaves7", "GameSaves8", "GameSaves9", "GameSaves10", "rcolor", "gcolor",
                             "bcolor", "rcolor2", "gcolor2", "bcolor2", "[server]", "base", "token", "ca", "swept"));
    EXPECT_THAT(names_in(folder.read(galaxy_save_name)), testing::ElementsAre("[planetary]", "grid"));
}

TEST_F(Saves, AHandWrittenFileGivesItsKeysAndDefaultsForTheRest) {
    // Mixes a comment line, both line endings, quoted and bare values, spaces round the equals
    // sign and a last line without an end.
    folder.write(game_save_name, "; mine\r\n[game]\nGameSaves4 = \"1234\"\nGameSaves1=9\n[server]\nbase = https://h:1");
    const Controller loaded = load().value();
    EXPECT_EQ(loaded.player.guild, PlayerId{1234});
    EXPECT_THAT(loaded.player.name, testing::MatchesRegex("Guest:[0-9]+"));
    EXPECT_EQ(loaded.view.planet_scale, 1);
    EXPECT_EQ(loaded.server, (ServerSettings{"https://h:1", "5050"}));
}

TEST_F(Saves, ADamagedGalaxyIsSetAsideAndNeverOverAnEarlierOne) {
    const std::string whole = folder.read(galaxy_save_name);
    // Cut in half, empty, all zero bytes, a cell that is not a number, and a cell with its number
    // left out.
    const std::string damaged[] = {whole.substr(0, whole.size() / 2), "", std::string(4096, '\0'),
                                   replace_all(whole, ",6371,", ",nan,"), replace_all(whole, ",6371,", ",")};
    for (const std::string& content : damaged) {
        folder.write(galaxy_save_name, content);
        game.log.str("");
        // Loading still succeeds: the grid comes back without a galaxy, while the player is read
        // from the undamaged game file.
        const Controller loaded = load().value();
        EXPECT_FALSE(loaded.grid.holds_galaxy());
        EXPECT_EQ(loaded.player.id, game.player());
        EXPECT_THAT(game.log.str(), HasSubstr(".unreadable"));
    }
    std::vector<std::string> kept;
    for (const fs::path& file : fs::directory_iterator(folder.path())) {
        if (file.extension() == ".unreadable") kept.push_back(folder.read(file.filename().string()));
    }
    // Directory order is not fixed, so the contents are compared in any order. All five must be
    // there, which fails if a later file had replaced an earlier one.
    EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), std::begin(damaged), std::end(damaged)));
}

TEST_F(Saves, WithoutASoundGameFileThePlayerIsTheHomePlanetsOwner) {
    const std::string whole = folder.read(game_save_name);
    // The key has 10 characters, so + 13 keeps the equals sign and two characters after it, and
    // the file breaks off inside the settings.
    for (const std::string& content : {whole.substr(0, whole.find("GameSaves4") + 13), std::string("garbage"),
                                       replace_all(whole, "rcolor=83", "rcolor=inf")}) {
        folder.write(game_save_name, content);
        EXPECT_EQ(load().value().player.id, game.player()) << content;
        EXPECT_FALSE(fs::exists(folder.path() / game_save_name)) << content;
    }
    // No game file is left at this point, as the last one was set aside, so the identity comes
    // from the galaxy alone.
    const Identity guest = load().value().player;
    EXPECT_EQ(guest.guild, game.player());
    EXPECT_EQ(guest.name, "Guest:" + number_text(to_number(game.player()))) << "the name follows the id";
}

TEST_F(Saves, AFileOrFolderThatCannotBeReadStopsTheStartInPlainWords) {
    fs::remove(folder.path() / galaxy_save_name);
    fs::create_directory(folder.path() / galaxy_save_name);
    const fs::path loop = folder.path() / "loop";
    // A link to itself can never be resolved, which makes even looking into the folder fail.
    fs::create_directory_symlink(loop, loop);
    const std::string stops = "\nThe game stops here, and leaves the saves as they are.\n";
    const std::pair<fs::path, std::string> cases[] = {
        {folder.path(), "The save " + std::string(galaxy_save_name) + " in " + folder.path().string() +
                            " cannot be read: is a directory." + stops},
        {loop,
         "The save folder " + loop.string() + " cannot be looked into: too many levels of symbolic links." + stops},
    };
    for (const auto& [save_folder, said] : cases) {
        std::ostringstream log;
        EXPECT_FALSE(load_saves(save_folder, game.random, game.clock, log));
        EXPECT_EQ(log.str(), said);
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / galaxy_save_name)) << "nothing set aside";
}

TEST_F(Saves, AFolderIsFitForTheSavesOnlyIfTheyCouldBeWrittenThere) {
    EXPECT_TRUE(can_save_into(folder.path() / "new" / "fiftysuns", game.log));
    EXPECT_TRUE(fs::is_empty(folder.path() / "new" / "fiftysuns")) << "made, and left as it was";
    EXPECT_EQ(game.log.str(), "");

    folder.write("file", "");
    EXPECT_FALSE(can_save_into(folder.path() / "file" / "fiftysuns", game.log));
    EXPECT_EQ(game.log.str(), "The save folder " + (folder.path() / "file" / "fiftysuns").string() +
                                  " cannot be made: not a directory.\n"
                                  "You can play, but this game will not be saved when it ends.\n");
}

TEST_F(Saves, WhenEitherFileCannotBeWrittenBothStayAsTheyWere) {
    const std::string galaxy_before = folder.read(galaxy_save_name);
    const std::string game_before = folder.read(game_save_name);
    // The save writes the game file under this name first. Writes to /dev/full fail for lack of
    // space, so the failure comes during the save, not before it.
    fs::create_symlink("/dev/full", folder.path() / (std::string(game_save_name) + ".new"));
    // Makes the new galaxy differ from the saved one; otherwise an overwritten file would still
    // compare equal.
    game.home().antimatter() = 99;

    EXPECT_FALSE(game.game().shut_down());
    EXPECT_THAT(game.log.str(), HasSubstr("not saved"));
    EXPECT_TRUE(folder.read(galaxy_save_name) == galaxy_before);
    EXPECT_EQ(folder.read(game_save_name), game_before);
}

TEST_F(Saves, AKillWhileSavingLeavesBothFilesWhole) {
    for (int attempt = 0; attempt < 25; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, as fork gives the parent a process number above 0. It
        // saves a changed galaxy again and again until it is killed.
        while (saver == 0) {
            ++game.home().antimatter();
            if (!save()) _exit(1);
        }
        // The wait grows from 3 to 24.6 milliseconds over the 25 attempts, so the kill can fall at
        // different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 900 * attempt));
        kill(saver, SIGKILL);
        // The child must be gone before the files are read, and waiting also clears its process
        // entry.
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(load().value().grid.holds_galaxy());
        ASSERT_EQ(game.log.str(), "");
    }
}

TEST_F(Saves, ANewGameKeepsOnlyTheServer) {
    world.server.base = "https://h";
    ASSERT_TRUE(write_new_game(world.server, folder.path(), game.log));
    const Controller loaded = load().value();
    EXPECT_FALSE(loaded.grid.holds_galaxy());
    EXPECT_NE(loaded.player.id, game.player());
    EXPECT_EQ(loaded.server.base, "https://h");
    EXPECT_EQ(game.log.str(), "");
}

TEST_F(Saves, NoCountInAGalaxyFileCanHangTheGameOrTakeItOutOfItsTables) {
    const auto set = [&](Row row, int column, double value) { game.planet(row).cell(column) = value; };
    set(home_row, column::cloud_count, 1e15);
    set(home_row, column::ring_count, 1e12);
    set(home_row, column::tile, -7);
    set(home_row, column::tile + 2, 1e300);
    set(2, column::integrity, 0);
    set(2, column::size, 1e100);
    set(3, column::star_system, 1e9);
    set(5, column::gate_built, 1e9);
    game.close_for(0);
    World& loaded = game.world();

    game.run();
    std::size_t clouds = 0;
    for (const Mark& mark : loaded.scenery.backdrop->content.marks()) {
        const auto* nebula = std::get_if<marks::Offscreen>(&mark);
        if (!nebula) continue;
        for (const Mark& cloud : nebula->surface->content.marks())
            clouds += std::holds_alternative<marks::Picture>(cloud);
    }
    // The count of 1e15 is held to 5000; without a limit the drawing would never finish.
    EXPECT_EQ(clouds, 5000u);
    EXPECT_EQ(game.pictures_of(asteroid_image).size(), 5000u) << "the ring";
    const std::vector<marks::Picture> tiles = game.pictures_of(tile_images);
    // The moon's 24 tiles precede the planet's 72, so the planet's tile 0 stands at 24. Its -7
    // becomes 0, and the 1e300 at tile 2 becomes 29, the last of the thirty frames.
    ASSERT_EQ(tiles.size(), 24u + 72u);
    EXPECT_EQ(tiles[24 + 0].frame, 0) << "the moon's come first";
    EXPECT_EQ(tiles[24 + 2].frame, 29);

    game.look_at(2);
    EXPECT_EQ(game.pictures_of(asteroid_image).size(), game.planet(2).ring_count() + 5000u) << "ring and rubble";

    open_planet(loaded, 3);
    game.run(2);
    game.click({loaded.camera.room.x / 2, 50});
    game.run(2);
    // 1e9 is brought down to 50, as 500 rows make 50 systems of ten.
    EXPECT_EQ(loaded.view.system_on_view, 50) << "the last system";
    EXPECT_EQ(loaded.orbits.slot_rows.front(), 3);

    loaded.view.system_on_view = 5;
    open_star(loaded);
    game.run(2);
    const std::vector<marks::Picture> gate = game.pictures_of(gate_image);
    ASSERT_EQ(gate.size(), 5u);
    EXPECT_TRUE(std::all_of(gate.begin(), gate.end(), [](const auto& segment) { return segment.frame == 5; }));
}

TEST(StartUp, ClearsWhatLivesForOneRunAndTheStampsOfAnotherSector) {
    TestGame game;
    const Planet before = game.planet(400);
    // One chained assignment sets all three cells to 3; they are the columns 60, 239 and 273
    // looked at below.
    before.flight(ShipType::type_vii) = before.defenders_launched() = before.attacker_losses(ShipType::type_vii) = 3;
    before.date() = 5;
    game.close_for(0);
    for (const int column : {60, 239, 273}) EXPECT_EQ(game.planet(400).cell(column), 0) << column;
    EXPECT_EQ(game.planet(400).date(), 5);

    // A base that differs from the server noted as swept marks the stamps as another sector's, so
    // the restart clears them and notes the new base.
    game.world().server.base = "https://elsewhere";
    game.close_for(0);
    EXPECT_EQ(game.planet(400).date(), 0);
    EXPECT_GT(game.home().date(), 0);
    EXPECT_EQ(game.world().server.swept, "https://elsewhere");
}

}  // namespace
}  // namespace suns
