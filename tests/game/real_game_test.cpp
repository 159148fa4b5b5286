#include <chrono>
#include <csignal>
#include <functional>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "galaxy/saves.h"
#include "platform/clock.h"
#include "support/screen_reader.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace suns {
namespace {

bool is_near(Color a, Color b) {
    return std::abs(a.red - b.red) <= 12 && std::abs(a.green - b.green) <= 12 && std::abs(a.blue - b.blue) <= 12;
}

/// Where the journey's targets lie in one orientation's rooms, all of the same height.
struct Layout {
    const char* screen;
    double screen_height;
    double room_width;  ///< Of the system and planet views, and of the map.
    Vec2 home_system;   ///< Its dot on the map.
    Vec2 second_system;
    double orbit_factor;  ///< The system view draws orbits this much tighter.
};

constexpr Layout landscape{"960x540", 540, 1920, {1516, 264}, {1704, 120}, 1};
constexpr Layout portrait{"540x960", 960, 607.5, {264 / 1.777, 1516 / 1.777}, {120 / 1.777, 1704 / 1.777}, 1.5};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.screen; }

/// The game itself, on a screen that its window fills.
class PlayedGame : public testing::TestWithParam<Layout> {
protected:
    PlayedGame() { setenv("DISPLAY", display.name().c_str(), 1); }

    Vec2 on_screen(Vec2 room_point) const { return room_point * (GetParam().screen_height / 1080); }
    Vec2 room_centre() const { return {GetParam().room_width / 2, 540}; }
    Vec2 back_button() const { return {GetParam().room_width / 2, 50}; }

    void start() {
        game.emplace(
            std::vector<std::string>{game_program},
            std::vector<std::string>{"HOME=" + home.path().string(), "XDG_DATA_HOME=" + (home.path() / "data").string(),
                                     "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"});
        point_away();
    }

    /// Closes the window as a player does, and gives what the game said on its way out.
    int end(std::string& said) {
        game->send(SIGTERM);
        said = game->read_all();
        const int status = game->wait();
        game.reset();
        return status;
    }

    /// A click at a point of the room.
    void click(Vec2 room_point) {
        const std::string x = std::to_string(static_cast<int>(on_screen(room_point).x));
        const std::string y = std::to_string(static_cast<int>(on_screen(room_point).y));
        ASSERT_EQ(ChildProcess({"xdotool", "mousemove", x, y, "click", "1"}).wait(), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        point_away();
    }

    /// The pointer is drawn where it is, so it waits in a corner of the sky.
    void point_away() { ChildProcess({"xdotool", "mousemove", "2", "2"}).wait(); }

    /// Waits up to twenty seconds for the room point to show a colour.
    [[nodiscard]] bool shows(Vec2 room_point, const std::function<bool(Color)>& is_wanted) {
        const Vec2 pixel = on_screen(room_point);
        for (int wait = 0; wait < 400; ++wait) {
            if (is_wanted(screen.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    [[nodiscard]] bool shows(Vec2 room_point, Color color) {
        return shows(room_point, [color](Color shown) { return is_near(shown, color); });
    }

    std::optional<Controller> saved() {
        Random random(1);
        return load_saves(home.path() / "data" / "fiftysuns", random, SystemClock(), log);
    }

    VirtualDisplay display{GetParam().screen};
    ScreenReader screen{display.name()};
    TemporaryFolder home;
    std::optional<ChildProcess> game;
    std::ostringstream log;
};

TEST_P(PlayedGame, GoesFromTheHomePlanetToAnotherSystemsPlanetAndSavesTheGalaxy) {
    std::string said;
    start();
    ASSERT_TRUE(shows(room_centre(), {83, 41, 0})) << "the home planet of a new galaxy";
    ASSERT_EQ(end(said), 0) << said;
    std::optional<Controller> first = saved();
    ASSERT_TRUE(first && first->grid.holds_galaxy()) << said << log.str();
    const PlayerId player = first->player.id;

    // Row 11 is the second planet of system 2. Brought close to its star, it is picked with the star and wins.
    const Planet close_in = first->grid[11];
    close_in.star_distance() = 10 * 750'000 * GetParam().orbit_factor;
    close_in.size() = 2500;
    close_in.set_owner(no_player);
    close_in.set_colors({0, 200, 0}, {0, 90, 0});
    close_in.defenders_lost() = 5;  // Each start clears what lives for one run, so only a new save has 0 here.
    ASSERT_TRUE(write_saves(*first, home.path() / "data" / "fiftysuns", log)) << log.str();

    start();
    ASSERT_TRUE(shows(room_centre(), {83, 41, 0}));
    click(back_button());
    ASSERT_TRUE(shows(room_centre(), {0, 172, 230})) << "the star of the home system";
    click(back_button());
    // Up and left of the dot's centre, where its name does not reach.
    ASSERT_TRUE(shows(GetParam().home_system - Vec2{2, 2}, [](Color shown) {
        return shown.red > 150 && shown.green < 90;
    })) << "the home system's red dot on the map";
    click(GetParam().second_system);
    ASSERT_TRUE(shows(room_centre(), {128, 255, 128})) << "the star of system 2";
    click(room_centre());
    ASSERT_TRUE(shows(room_centre(), {0, 200, 0})) << "the planet, not the star";
    ASSERT_EQ(end(said), 0) << said;

    std::optional<Controller> second = saved();
    ASSERT_TRUE(second) << log.str();
    EXPECT_EQ(second->player.id, player);
    EXPECT_EQ(second->grid[11].star_distance(), close_in.star_distance()) << "the same galaxy";
    EXPECT_EQ(second->grid[11].name(), "Vray.II");
    EXPECT_EQ(second->grid[11].defenders_lost(), 0) << "saved anew";
    EXPECT_EQ(said, "");
}

INSTANTIATE_TEST_SUITE_P(RealWindow, PlayedGame, testing::Values(landscape, portrait),
                         [](const auto& info) { return info.param.room_width > 1000 ? "landscape" : "portrait"; });

}  // namespace
}  // namespace suns
