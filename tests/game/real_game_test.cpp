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

/// The game itself, on a 960 x 540 screen: its room of 1920 x 1080 is shown at half size.
class RealWindowGame : public testing::Test {
protected:
    RealWindowGame() { setenv("DISPLAY", display.name().c_str(), 1); }

    void start() {
        game.emplace(
            std::vector<std::string>{BUILD_FOLDER "/fiftysuns"},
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
        const std::string x = std::to_string(static_cast<int>(room_point.x / 2));
        const std::string y = std::to_string(static_cast<int>(room_point.y / 2));
        ASSERT_EQ(ChildProcess({"xdotool", "mousemove", x, y, "click", "1"}).wait(), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        point_away();
    }

    /// The pointer is drawn where it is, so it waits in a corner of the sky.
    void point_away() { ChildProcess({"xdotool", "mousemove", "5", "535"}).wait(); }

    /// Waits up to twenty seconds for the room point to show a colour.
    [[nodiscard]] bool shows(Vec2 room_point, const std::function<bool(Color)>& is_wanted) {
        for (int wait = 0; wait < 400; ++wait) {
            if (is_wanted(screen.at(static_cast<int>(room_point.x / 2), static_cast<int>(room_point.y / 2)))) {
                return true;
            }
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

    VirtualDisplay display{"960x540"};
    ScreenReader screen{display.name()};
    TemporaryFolder home;
    std::optional<ChildProcess> game;
    std::ostringstream log;
};

constexpr Vec2 room_centre{960, 540};
constexpr Vec2 back_button{960, 50};

TEST_F(RealWindowGame, GoesFromTheHomePlanetToAnotherSystemsPlanetAndSavesTheGalaxy) {
    std::string said;
    start();
    ASSERT_TRUE(shows(room_centre, {83, 41, 0})) << "the home planet of a new galaxy";
    ASSERT_EQ(end(said), 0) << said;
    std::optional<Controller> first = saved();
    ASSERT_TRUE(first && first->planetary.holds_galaxy()) << said << log.str();
    const PlayerId player = first->player.idfixe;

    // Row 11 is the second planet of system 2. Brought close to its star, it is picked with the star and wins.
    const Planet close_in = first->planetary[11];
    close_in.stardistance() = 10 * 750'000;
    close_in.planetsize() = 2500;
    close_in.set_idnow(noplayer);
    close_in.set_colors({0, 200, 0}, {0, 90, 0});
    close_in.warshiplost() = 5;  // Each start clears what lives for one run, so only a new save has 0 here.
    ASSERT_TRUE(write_saves(*first, home.path() / "data" / "fiftysuns", log)) << log.str();

    start();
    ASSERT_TRUE(shows(room_centre, {83, 41, 0}));
    click(back_button);
    ASSERT_TRUE(shows(room_centre, {0, 172, 230})) << "the star of the home system";
    click(back_button);
    ASSERT_TRUE(shows({1514, 262}, [](Color shown) { return shown.red > 150 && shown.green < 90; }))
        << "the home system's red dot on the map";
    click({1704, 120});
    ASSERT_TRUE(shows(room_centre, {128, 255, 128})) << "the star of system 2";
    click(room_centre);
    ASSERT_TRUE(shows(room_centre, {0, 200, 0})) << "the planet, not the star";
    ASSERT_EQ(end(said), 0) << said;

    std::optional<Controller> second = saved();
    ASSERT_TRUE(second) << log.str();
    EXPECT_EQ(second->player.idfixe, player);
    EXPECT_EQ(second->planetary[11].stardistance(), 10 * 750'000) << "the same galaxy";
    EXPECT_EQ(second->planetary[11].planetname(), "Vray.II");
    EXPECT_EQ(second->planetary[11].warshiplost(), 0) << "saved anew";
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace suns
