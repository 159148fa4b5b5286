#pragma once

#include <functional>
#include <sstream>

#include "game/game.h"
#include "support/doubles.h"
#include "support/temporary_folder.h"

namespace suns {

/// A whole game without a window, on a save folder of its own. It is ready on a new galaxy, three frames old.
///
/// A test may run frames and send input as a player would, or call one rule directly on `world()` and `units()`.
class TestGame {
public:
    struct Options {
        std::uint64_t seed = 1;
        Http* sector = nullptr;      ///< One that answers at its next poll. Without one the sweep never moves.
        HandClock* clock = nullptr;  ///< Another game's, which that game turns.
    };

    TestGame() : TestGame(Options{}) {}
    explicit TestGame(const Options& options);

    Game& game() { return *game_; }
    World& world() { return game_->world; }
    Units& units() { return game_->units; }
    Planet planet(Row row) { return world().grid[row]; }
    Planet home() { return planet(home_row); }
    PlayerId player() { return world().player.id; }

    /// Each frame turns the clock by a sixtieth of a second.
    void run(int frames = 1);

    /// Runs until the condition holds. False when it still does not after this many frames.
    [[nodiscard]] bool run_until(const std::function<bool()>& condition, int most_frames);

    /// Ends the game, lets time pass, and starts it again from its saves.
    void close_for(double seconds);

    /// The same, as a player does it: the window is closed, and the game ends as the desktop loop ends it.
    void close_window_for(double seconds);

    /// Puts a planet on view without the way there, and runs until it is drawn.
    void look_at(Row row);

    // Input, at room positions. Each runs the frames that the gesture takes.

    void press(Vec2 at);
    void move_to(Vec2 at);
    void release();
    void click(Vec2 at);
    void drag(Vec2 from, Vec2 to);
    void tap_key(Key key);
    void type(std::string text);
    void turn_wheel(int notches_up);

    // The last frame's picture.

    std::vector<std::string> texts() const;
    bool shows_text(std::string_view text) const;
    std::vector<marks::Picture> pictures_of(const Image& image) const;

    HandClock& clock;
    ScriptedWindow window;
    EvenTypeface typeface;
    RecordingAudio audio;
    TestNetwork network;
    ScriptedGamesService games_service;
    Random random;
    TemporaryFolder save_folder;
    std::ostringstream log;

private:
    void start();
    void send_pointer(InputEvent::Kind kind, Vec2 at);

    HandClock own_clock_;
    std::optional<Game> game_;
    Vec2 pointer_in_window_;
};

}  // namespace suns
