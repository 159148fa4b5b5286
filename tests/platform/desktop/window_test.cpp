/*
 * Runs the real window and the real game program on virtual X displays, and checks what a player
 * would see. Most RealWindow tests draw on a canvas, photograph the window and compare single
 * pixels or whole frames; two others cover a mouse press and missing files. The Program tests
 * start the game as a child process, and most of them prepare its data folder, close its message
 * boxes with X tools, and then read its output and exit code. Displays, environment and folders
 * must be ready before the window or the game starts.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "galaxy/saves.h"
#include "platform/clock.h"
#include "platform/desktop/sdl_window.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "server/sector.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace suns {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr Image tile{"tile"};
constexpr std::array images{&tile};

// Allows three levels of difference in each channel, for rounding while blending. The unary plus
// makes a channel an int, so that a failure prints a number and not a character.
MATCHER_P3(IsColor, red, green, blue, "") {
    *result_listener << "it is " << +arg.red << ", " << +arg.green << ", " << +arg.blue;
    return std::abs(arg.red - red) <= 3 && std::abs(arg.green - green) <= 3 && std::abs(arg.blue - blue) <= 3;
}

/// The real window on a 640 x 360 screen, showing a square room between two bars of 140 pixels at half size.
class RealWindow : public testing::Test {
protected:
    // The display is already running here, as a member. The variables must be set and the pictures
    // written before the window is made, which is why the window is an optional that is filled
    // last.
    RealWindow() {
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // One drawing serves for all the names: a white body with a green trim over its right
        // half. Its view box puts the origin at the middle of the left edge.
        for (const char* name : {"tile", "icon", "flare", "sphere", "explosion"}) {
            art.write(std::string(name) + "_0.svg", R"(<svg width="80" height="80" viewBox="0 -40 80 80">
                <g id="body"><rect x="0" y="-40" width="80" height="80" fill="#fff"/></g>
                <g id="trim"><rect x="40" y="-40" width="40" height="80" fill="#0f0"/></g></svg>)");
        }
        window.emplace("Test", typeface, art.path(), images);
    }

    // Turns a room point into an index into the 640 pixels wide photograph. The room is shown at
    // half size behind a bar of 140, so {100, 180} is row 90, column 190, index 57790. Points a
    // little to the left or right of the room fall into the bars. Takes a new photograph at each
    // call.
    Rgba pixel_at(Vec2 room_point) {
        return window->photograph(
            canvas, camera)[static_cast<int>(room_point.y / 2) * 640 + 140 + static_cast<int>(room_point.x / 2)];
    }

    // Members are destroyed from the last to the first, so the window goes before the typeface,
    // the pictures and the display it was made with.
    VirtualDisplay display{"640x360"};
    TemporaryFolder art;
    TtfTypeface typeface;
    std::optional<SdlWindow> window;
    Canvas canvas;
    Camera camera{.room = {720, 720}, .size = {720, 720}};
};

TEST_F(RealWindow, TintsBlendsAndLetterboxes) {
    // Far wider than the room on purpose: the bars must stay black even where something is drawn
    // across them.
    canvas.box({-1000, 0, 2000, 720}, {{100, 100, 100}});
    canvas.image(tile, 0, {100, 200}, {.angle = 90, .tint = {83, 41, 0}});
    canvas.box({200, 0, 300, 100}, {{200, 40, 0}, 0.5, Blend::add});
    canvas.disc({400, 50}, 40, {{255, 128, 0}, 1, Blend::subtract});
    const auto surface = std::make_shared<Surface>(Surface{.size = camera.room});
    surface->content.box({500, 0, 600, 100}, {{200, 0, 0}, 0.5});
    canvas.surface(surface);

    // Turned by 90, the picture reaches upwards from its origin at {100, 200}. A point 20 above
    // lies in the body's half, and one 60 above in the trim's.
    EXPECT_THAT(pixel_at({100, 180}), IsColor(83, 41, 0)) << "the body takes the tint";
    EXPECT_THAT(pixel_at({100, 140}), IsColor(0, 255, 0)) << "the trim does not";
    // Half of {200, 40, 0} is added to the grey: 100 + 100, 100 + 20 and 100 + 0.
    EXPECT_THAT(pixel_at({250, 50}), IsColor(200, 120, 100));
    // Subtracting scales what lies beneath by what the colour leaves over. Green becomes 100 x (1
    // - 128/255), about 50, where plain subtraction would give 0.
    EXPECT_THAT(pixel_at({400, 50}), IsColor(0, 50, 100));
    // An ordinary blend at one half, painted through the surface: red is (200 + 100) / 2, the
    // others (0 + 100) / 2.
    EXPECT_THAT(pixel_at({550, 50}), IsColor(150, 50, 50));
    EXPECT_THAT(pixel_at({650, 600}), IsColor(100, 100, 100)) << "the surface is clear where nothing was painted";
    EXPECT_THAT(pixel_at({-10, 300}), IsColor(0, 0, 0));
    EXPECT_THAT(pixel_at({730, 300}), IsColor(0, 0, 0));
}

TEST_F(RealWindow, TextOfItsBackgroundsColourStillShowsByItsKeyline) {
    // One dark and one light colour, since the keyline has to contrast with either.
    for (const Color color : {Color{51, 26, 0}, Color{179, 230, 255}}) {
        canvas.clear();
        canvas.box({0, 0, 720, 720}, {color});
        canvas.text({360, 360}, "Céhènyth −☄", {.font = {60}, .color = color, .align = Align::centre});
        const std::vector<Rgba> pixels = window->photograph(canvas, camera);
        // Text and background are the same colour, so only the keyline can differ from it by this
        // much.
        const auto stands_out = [color](Rgba pixel) { return std::abs(pixel.green - color.green) > 100; };
        int count = 0;
        // Looks at the 40 rows from the middle of the screen down, across the 360 columns of the
        // room.
        for (int y = 180; y < 220; ++y)
            count += static_cast<int>(std::count_if(&pixels[y * 640 + 140], &pixels[y * 640 + 500], stands_out));
        EXPECT_GT(count, 300);
    }
}

TEST_F(RealWindow, TextStaysWholeInTheFrameInWhichItsGlyphsOutgrowTheirPage) {
    // Sixty-two large glyphs fill the first pages of the glyph cache twice over; the next frame finds room for all.
    camera = {.room = {1280, 720}, .size = {1280, 720}};
    for (const auto& [y, line] : std::initializer_list<std::pair<double, std::string_view>>{{60, "ABCDEFGHIJKLM"},
                                                                                            {180, "NOPQRSTUVWXYZ"},
                                                                                            {300, "abcdefghijklm"},
                                                                                            {420, "nopqrstuvwxyz"},
                                                                                            {540, "0123456789"}}) {
        canvas.text({640, y}, line, {.font = {100}, .align = Align::centre});
    }
    // This must be the first use of these glyphs at this size. The second photograph of the same
    // canvas finds them in the cache, and shows what the first should have looked like.
    const std::vector<Rgba> growing = window->photograph(canvas, camera);
    const std::vector<Rgba> settled = window->photograph(canvas, camera);
    const auto differs = [](Rgba a, Rgba b) { return a.red != b.red || a.green != b.green || a.blue != b.blue; };
    int different = 0;
    // Compared without tolerance, because both frames draw the same thing.
    for (std::size_t i = 0; i < settled.size(); ++i) different += differs(growing[i], settled[i]);
    EXPECT_EQ(different, 0);
    // Two blank frames would be equal too, so a good part of the picture must be bright.
    EXPECT_GT(std::ranges::count_if(settled, [](Rgba pixel) { return pixel.red > 200; }), 20'000);
}

TEST_F(RealWindow, EveryOneOfThousandsOfPiecesShows) {
    // Over four thousand boxes on the left, each its own piece, and as many particles on the right, in one batch.
    Random random(7);
    ParticleSystem particles;
    // Both ends of each range are equal and the colours are all white, so neither chance nor age
    // changes how a dot looks.
    const ParticleType dot{
        .colors = {colors::white, colors::white, colors::white}, .alpha = {1, 1}, .life = {9, 9}, .size = {0.06, 0.06}};
    // 45 columns by 90 rows make 4050 boxes, each four units wide and so two pixels on the screen.
    // The particles repeat the same grid 360 further right.
    for (double x = 4; x < 360; x += 8) {
        for (double y = 4; y < 720; y += 8) {
            canvas.box({x - 2, y - 2, x + 2, y + 2}, {colors::white});
            particles.emit(random, dot, {x + 360, y}, 1);
        }
    }
    canvas.particles(particles);

    const std::vector<Rgba> pixels = window->photograph(canvas, camera);
    int dark = 0;
    // Looks at the middle of each piece in both halves, 8100 points in all. A single piece left
    // out makes its point dark.
    for (double x = 4; x < 720; x += 8) {
        for (double y = 4; y < 720; y += 8)
            dark += pixels[static_cast<int>(y / 2) * 640 + 140 + static_cast<int>(x / 2)].red < 100;
    }
    EXPECT_EQ(dark, 0);
}

/// Specks on the corners of a surface's tiles and on its edges, from `origin`.
void add_specks(Canvas& canvas, Vec2 origin = {}) {
    for (const Vec2 at : {Vec2{64, 64}, {96, 33}, {0, 150}, {150, 0}, {128, 160}, {300, 356}, {719, 500}}) {
        canvas.disc(origin + at, 3, {{255, 220, 180}});
    }
    // The line adds its light, so a stretch painted twice where tiles meet would come out
    // brighter, and one left out would be missing.
    canvas.line(origin + Vec2{150, 200}, origin + Vec2{280, 260}, 2, {{255, 40, 40}, 1, Blend::add});
}

// Counts pixels in which some channel differs by more than two levels, which leaves room for
// rounding. Both photographs must be of the same size.
int count_different(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        different += std::abs(a[i].red - b[i].red) > 2 || std::abs(a[i].green - b[i].green) > 2 ||
                     std::abs(a[i].blue - b[i].blue) > 2;
    }
    return different;
}

TEST_F(RealWindow, ASurfaceOfScatteredSpecksShowsThemAsTheyWouldBeDrawnStraightAway) {
    // So large a surface is painted in two, and one of the specks lies where the halves meet.
    camera = {.room = {720, 720}, .corner = {0, 1100}, .size = {720, 720}};
    auto surface = std::make_shared<Surface>(Surface{.size = {1440, 2880}});
    // Moved by the camera's corner to bring the specks into view: the one at {300, 356} is painted
    // at {300, 1456} of the surface.
    add_specks(surface->content, camera.corner);
    canvas.surface(surface);
    const std::vector<Rgba> on_the_surface = window->photograph(canvas, camera);
    // The canvas keeps what was drawn, so without this the specks would be added on top of the
    // surface.
    canvas.clear();
    add_specks(canvas, camera.corner);
    const std::vector<Rgba> straight = window->photograph(canvas, camera);
    EXPECT_EQ(count_different(on_the_surface, straight), 0);
    // Makes sure that the specks are there at all, as two empty frames would also agree.
    EXPECT_GT(std::ranges::count_if(straight, [](Rgba pixel) { return pixel.red > 100; }), 100);
}

TEST_F(RealWindow, ASurfaceOfScatteredSpecksLooksZoomedInAsIfItWereKeptWhole) {
    // Zoomed in and off the pixel grid, over a surface within. The same specks over a black that is all but clear
    // make a surface that shows everywhere, which is kept whole.
    const auto specks = [](bool over_a_veil) {
        // Each call builds both surfaces anew, so the two photographs share none.
        auto inner = std::make_shared<Surface>(Surface{.size = {720, 720}, .detail = 0.25});
        inner->content.disc({360, 360}, 200, {{0, 90, 200}, 0.6});
        auto surface = std::make_shared<Surface>(Surface{.size = {720, 720}});
        // At this strength the black changes a channel by one level at most, which count_different
        // lets pass.
        if (over_a_veil) surface->content.box({0, 0, 720, 720}, {colors::black, 1.0 / 255});
        surface->content.surface(inner);
        add_specks(surface->content);
        return surface;
    };
    // 288 units now fill 360 pixels, 1.25 pixels to a unit instead of one half. The corner is
    // therefore 6.625 pixels to the left of the surface and 9.625 above it, which puts its edges
    // between pixels.
    camera = {.room = {720, 720}, .corner = {-5.3, -7.7}, .size = {288, 288}};
    canvas.surface(specks(false));
    const std::vector<Rgba> tiled = window->photograph(canvas, camera);
    canvas.clear();
    canvas.surface(specks(true));
    const std::vector<Rgba> whole = window->photograph(canvas, camera);
    EXPECT_EQ(count_different(tiled, whole), 0);
    EXPECT_GT(std::ranges::count_if(whole, [](Rgba pixel) { return pixel.red > 100; }), 300);
}

TEST_F(RealWindow, APressLandsOnItsRoomPosition) {
    window->present(canvas, camera);
    // 360 units over 360 pixels, so that one pixel is one unit and the press can be checked
    // exactly.
    camera = {.room = {720, 720}, .corner = {100, 200}, .size = {360, 360}};
    ASSERT_EQ(ChildProcess({"xdotool", "mousemove", "150", "90", "mousedown", "1"}).wait(), 0);

    InputReader reader;
    Touch pointer;
    // The press travels through the X server and may arrive some frames later, so this looks again
    // for up to thirty seconds.
    for (int waits = 0; waits < 3000 && !pointer.pressed; ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pointer = reader.next_frame(*window, camera).pointer;
    }
    ASSERT_TRUE(pointer.pressed);
    // Pixel 150 is 10 past the left bar, and the camera's corner adds 100. Pixel 90 is 90 down,
    // and the corner adds 200.
    EXPECT_EQ(pointer.at, (Vec2{110, 290}));
}

TEST_F(RealWindow, WhatIsMissingIsNamed) {
    // The fixture's window has read its pictures already; a new one has to look for them again.
    window.reset();
    std::filesystem::remove(art.path() / "tile_0.svg");
    EXPECT_THAT([&] { SdlWindow("Test", typeface, art.path(), images); },
                ThrowsMessage<std::runtime_error>(HasSubstr("tile_0.svg")));
    // The folder exists but holds only pictures, so the typeface must name the font it did not
    // find.
    EXPECT_THAT([&] { TtfTypeface{art.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Play-Bold.ttf")));
}

TEST(Program, WithoutADisplaySaysSoInOneLine) {
    // The RealWindow tests leave DISPLAY and SDL_VIDEODRIVER set in this process, and the game
    // would inherit them. They are taken out for the child alone.
    ChildProcess game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", game_program});
    // The pattern has to match the whole output, so a second line fails the test.
    EXPECT_THAT(game.read_all(), testing::MatchesRegex("No display[^\n]*\n"));
    EXPECT_EQ(game.wait(), 1);
}

/// The game on a screen of its own, with its data folder in `data`.
class GameWithBoxes {
public:
    /// `command` comes before the game's own, so that another user may start it.
    GameWithBoxes(const VirtualDisplay& display, const fs::path& data, const std::vector<std::string>& command = {})
        : on_display_{"DISPLAY=" + display.name()},
          game_(with_game(command), {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     "XDG_DATA_HOME=" + data.string(), "HOME=" + data.string()}) {}

    /// Waits up to twenty seconds for the box of this title, and closes it as a player does. False when none came.
    [[nodiscard]] bool close_box(const std::string& title) {
        // An empty id means that the box has not been found yet. The 200 looks are 100
        // milliseconds apart.
        std::string box;
        for (int look = 0; look < 200 && box.empty(); ++look) {
            const std::string found = ChildProcess({"xwininfo", "-name", title}, on_display_).read_all();
            const std::size_t id = found.find("Window id: ");
            // The id starts after the eleven characters of the label and ends at the next blank:
            // "Window id: 0x400001 ..." gives "0x400001".
            if (id != std::string::npos) box = found.substr(id + 11, found.find(' ', id + 11) - id - 11);
            const std::size_t width = found.find("Width: ");
            // Kept for last_box_width, since the box can no longer be measured once it is closed.
            // The conversion stops at the end of the number.
            if (width != std::string::npos) last_box_width_ = std::stoi(found.substr(width + 7));
            if (box.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (box.empty()) return false;
        // Return is sent to this window by its id. Waiting for the tool means that the key has
        // been sent when close_box returns.
        ChildProcess({"xdotool", "key", "--window", box, "Return"}, on_display_).wait();
        return true;
    }

    /// In pixels.
    int last_box_width() const { return last_box_width_; }

    ChildProcess& operator*() { return game_; }
    ChildProcess* operator->() { return &game_; }

private:
    static std::vector<std::string> with_game(std::vector<std::string> command) {
        // The game's path goes last, so a command such as setpriv takes its own options first and
        // then runs the game.
        command.emplace_back(game_program);
        return command;
    }

    // Given to the X tools too, which must look at the same display as the game.
    std::vector<std::string> on_display_;
    int last_box_width_ = 0;
    ChildProcess game_;
};

TEST(Program, SavesThatCannotBeUsedAreNamedInABoxAsWellAndTheGameStopsWithAFailure) {
    const VirtualDisplay display("640x360");
    const TemporaryFolder data;
    // A folder stands where the save file belongs. It exists but cannot be read as a file, unlike
    // a missing save.
    std::filesystem::create_directories(data.path() / "fiftysuns" / galaxy_save_name);
    GameWithBoxes game(display, data.path());
    // Read before the box is closed, so the message must be printed while the game still waits for
    // the player.
    const std::string said = game->read_line();
    EXPECT_EQ(said, "The save " + std::string(galaxy_save_name) + " in " + (data.path() / "fiftysuns").string() +
                        " cannot be read: is a directory.");

    // The box stays until the player closes it, and only then does the game end.
    ASSERT_TRUE(game.close_box("Fifty Suns cannot go on")) << "no box within 20 seconds";
    EXPECT_EQ(game->read_all(), "The game stops here, and leaves the saves as they are.\n");
    EXPECT_EQ(game->wait(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "fiftysuns" / galaxy_save_name)) << "nothing written over";
}

TEST(Program, SavesThatCannotBeWrittenAreNamedInABoxAtTheStartAndAgainInOneAtTheEnd) {
    // Root may write anywhere, so the game is started as nobody, for whom the test's folders are read-only.
    const bool is_root = geteuid() == 0;
    // setpriv gives up the user, the group and the other groups before it runs the game. Its last
    // option has the game killed if the test dies before it.
    const std::vector<std::string> as_nobody{"setpriv",        "--reuid=65534", "--regid=65534",
                                             "--clear-groups", "--pdeathsig",   "KILL"};
    // Folders can still be listed and entered, but nothing can be created, renamed or deleted in
    // them.
    constexpr auto read_only = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    for (const bool has_saves : {true, false}) {
        SCOPED_TRACE(has_saves ? "good saves in a folder that cannot be written" : "a folder that cannot be made");
        // Each box fits the screen, in portrait as well.
        const int screen_width = has_saves ? 640 : 360;
        const VirtualDisplay display(has_saves ? "640x360" : "360x640");
        const TemporaryFolder data;
        const fs::path folder = data.path() / "fiftysuns";
        std::ostringstream log;
        if (has_saves) {
            Random random(1);
            // The folder does not exist yet, so this yields a fresh state, which is then written
            // out as good saves for the game to find.
            Controller saved = load_saves(folder, random, SystemClock(), log).value();
            saved.player.name = "Ada";
            ASSERT_TRUE(write_saves(saved, folder, log)) << log.str();
        }
        // With saves, the save folder itself is locked along with its parent. Without them the
        // folder is never made, so only the parent is there to lock.
        const fs::path locked = has_saves ? folder : data.path();
        // Read before the game runs, for the comparison at the end. Without saves there is no
        // file, and nothing may have appeared later either.
        const std::optional<std::string> game_save_before = read_file(folder / game_save_name);
        fs::permissions(data.path(), read_only);
        fs::permissions(locked, read_only);

        // Anyone but root is already bound by the permissions, and runs the game directly.
        GameWithBoxes game(display, data.path(), is_root ? as_nobody : std::vector<std::string>{});
        ASSERT_TRUE(game.close_box("Fifty Suns will not be saved"));
        EXPECT_LE(game.last_box_width(), screen_width);
        std::this_thread::sleep_for(std::chrono::seconds(1));  // The game plays on.
        // Asks the game to end. It must still try to save on the way out, which brings up the
        // second box.
        game->send(SIGTERM);
        ASSERT_TRUE(game.close_box("Fifty Suns was not saved"));
        EXPECT_LE(game.last_box_width(), screen_width);
        const std::string said = game->read_all();
        EXPECT_EQ(game->wait(), 1) << said;
        // Write permission is given back because nothing in a folder can be deleted without it.
        // The checks below have already got the game's output, and now read the files.
        fs::permissions(locked, fs::perms::owner_all);
        fs::permissions(data.path(), fs::perms::owner_all);

        const std::string fault = has_saves ? "cannot be written to" : "cannot be made";
        EXPECT_THAT(said, HasSubstr("The save folder " + folder.string() + " " + fault +
                                    ": permission denied.\n"
                                    "You can play, but this game will not be saved when it ends.\n"
                                    "Your own sector, which is kept in that folder, cannot be opened either"));
        EXPECT_THAT(said, Not(HasSubstr("move sector.db away")));  // Nothing can be moved out of that folder.
        EXPECT_THAT(said, HasSubstr("The saves could not be written into " + folder.string() +
                                    ": permission denied.\nThis game was not saved"));
        // A failed save must leave the old one byte for byte as it was.
        EXPECT_EQ(read_file(folder / game_save_name), game_save_before);
        EXPECT_EQ(fs::exists(folder), has_saves);
    }
}

TEST(Program, AnOwnSectorThatCannotOpenIsNamedInABoxAndTheGameIsStillSaved) {
    const VirtualDisplay display("360x640");
    const TemporaryFolder data;
    const fs::path folder = data.path() / "fiftysuns";
    fs::create_directories(folder);
    // The file opens but is no database, so the fault is in its contents and not in the
    // permissions.
    std::ofstream(folder / sector_database_name) << "not the sector's database, nor any other";

    GameWithBoxes game(display, data.path());
    ASSERT_TRUE(game.close_box("Fifty Suns cannot open its sector"));
    EXPECT_LE(game.last_box_width(), 360);
    game->send(SIGTERM);
    const std::string said = game->read_all();
    // Unlike saves that cannot be read or written, a sector that will not open is no failure of
    // the whole game: it ends with 0 and has saved.
    EXPECT_EQ(game->wait(), 0) << said;
    EXPECT_THAT(said, HasSubstr("Your own sector, which is kept in " + folder.string() +
                                ", cannot be opened: its planets will not load.\n"
                                "To begin a new one, close the game and move sector.db away.\n"));
    EXPECT_TRUE(fs::exists(folder / galaxy_save_name));
}

TEST(Program, ASaveSetAsideIsNamedInABoxWithWhatBeginsAnew) {
    const VirtualDisplay display("640x360");
    const TemporaryFolder data;
    const fs::path folder = data.path() / "fiftysuns";
    fs::create_directories(folder);
    // Both saves are spoilt alike, to see that each is reported by name although only one box is
    // closed.
    for (const std::string_view name : {galaxy_save_name, game_save_name}) {
        std::ofstream(folder / name) << "[planetary]\ngrid=300x500:broken";
    }

    GameWithBoxes game(display, data.path());
    ASSERT_TRUE(game.close_box("Fifty Suns set a save aside"));
    game->send(SIGTERM);
    const std::string said = game->read_all();
    EXPECT_EQ(game->wait(), 0) << said;

    const std::string kept = " could not be read back. It is kept there as ";
    EXPECT_THAT(said, HasSubstr("The save " + std::string(galaxy_save_name) + " in " + folder.string() + kept +
                                std::string(galaxy_save_name) + ".unreadable.\nA new galaxy begins"));
    EXPECT_THAT(said, HasSubstr("The save " + std::string(game_save_name) + " in " + folder.string() + kept +
                                std::string(game_save_name) + ".unreadable.\nYou begin again as Guest:"));
    // The guest's number is not known beforehand, so a pattern stands for its digits.
    EXPECT_THAT(said, testing::ContainsRegex("as Guest:[0-9]+, in no guild, with the first colours, room size and "
                                             "distance of view, on your own sector.\n"));
    // The spoilt file has moved to its new name, which left the old name free for the save written
    // at the end.
    EXPECT_TRUE(fs::exists(folder / (std::string(game_save_name) + ".unreadable")));
    EXPECT_TRUE(fs::exists(folder / galaxy_save_name)) << "saved anew at the end";
}

}  // namespace
}  // namespace suns
