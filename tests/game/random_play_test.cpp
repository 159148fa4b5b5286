#include <cstdlib>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "server/embedded_sector.h"
#include "support/passes.h"

// Whole games played by a seeded monkey: clicks, drags, held keys, typing, the wheel, the right button, resizes, and
// now and then a night away. Nothing may crash, and once the game has settled its memory must stop growing, but for
// the wrecks that stay where they fell. The ordinary run is short; FIFTYSUNS_RANDOM_FRAMES sets the frames per seed for
// the long one.

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace suns {
namespace {

using Kind = InputEvent::Kind;

/// Bytes that the process holds from the heap.
std::size_t allocated_bytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

long frames_per_seed() {
    const char* frames = std::getenv("FIFTYSUNS_RANDOM_FRAMES");
    return frames ? std::atol(frames) : 4000;
}

constexpr std::array<Vec2, 7> window_sizes{
    {{1920, 1080}, {1280, 720}, {720, 1280}, {1080, 1920}, {3840, 2160}, {320, 200}, {1, 1}}};
constexpr std::array<Key, 11> keys{Key::left,   Key::right, Key::up, Key::down, Key::enter, Key::backspace,
                                   Key::escape, Key::z,     Key::q,  Key::s,    Key::d};
constexpr std::array<std::string_view, 9> typed{"a", "Z", "7", " ", "\b", "-", "|$'%&=", "\xc3\xa9", "\xe2\x82\xac"};

/// Plays one game through its window, a frame at a time.
class Monkey {
public:
    Monkey(std::uint64_t seed, bool developer) : chance_(seed), game_({.seed = seed, .sector = &sector_}) {
        game_.network.records = false;
        game_.world().developer.keys_work = developer;
        // A faction's fleet is on its way to the home planet, so that there is a battle to click through.
        const Planet home = game_.home();
        set_attack(home, dominion, 3, {{30, 10, 4, 2}});
    }

    TestGame& game() { return game_; }
    long frames() const { return frames_; }

    /// One thing that a player might do, with the frames that it takes.
    void act() {
        switch (chance_.index(10)) {
            case 0:
            case 1: return click();
            case 2: return drag();
            case 3: return hold(keys[chance_.index(keys.size())]);
            case 4: return type();
            case 5: return turn_wheel();
            case 6: return send({.kind = Kind::right_button_pressed, .at = somewhere()});
            case 7:
                if (chance_.index(40) == 0) return resize();
                return idle(chance_.index(4));
            case 8: return idle(1 + chance_.index(30));
            default:
                if (chance_.index(4000) == 0) return close_for(chance_.uniform(60, 12 * 3600));
                return idle(1 + chance_.index(240));
        }
    }

private:
    void run(int frames) {
        game_.run(frames);
        frames_ += frames;
    }
    void send(InputEvent event, int frames = 1) {
        game_.window.events.push_back(std::move(event));
        run(frames);
    }

    /// Anywhere in the window, bars included, and a little beyond its edges.
    Vec2 somewhere() {
        const Vec2 size = game_.window.pixels;
        return {chance_.uniform(-0.05, 1.05) * size.x, chance_.uniform(-0.05, 1.05) * size.y};
    }

    void click() {
        const Vec2 at = somewhere();
        send({.kind = Kind::pointer_pressed, .at = at}, 1 + chance_.index(3));
        send({.kind = Kind::pointer_released, .at = at});
    }

    void drag() {
        Vec2 at = somewhere();
        const Vec2 to = somewhere();
        const int steps = 1 + chance_.index(20);
        send({.kind = Kind::pointer_pressed, .at = at});
        for (int step = 1; step <= steps; ++step) {
            send({.kind = Kind::pointer_moved, .at = at + (to - at) * (step / double(steps))});
        }
        send({.kind = Kind::pointer_released, .at = to});
    }

    void hold(Key key) {
        send({.kind = Kind::key_pressed, .key = key}, 1 + chance_.index(40));
        send({.kind = Kind::key_released, .key = key});
    }

    void type() {
        std::string text;
        for (int count = 1 + chance_.index(12); count > 0; --count) text += typed[chance_.index(typed.size())];
        send({.kind = Kind::text_typed, .text = text});
    }

    void turn_wheel() {
        const Kind kind = chance_.index(2) ? Kind::wheel_up : Kind::wheel_down;
        for (int notches = 1 + chance_.index(6); notches > 0; --notches) game_.window.events.push_back({kind});
        run(1);
    }

    void resize() {
        game_.window.pixels = window_sizes[chance_.index(window_sizes.size())];
        idle(1);
    }

    void idle(int frames) { run(frames); }

    void close_for(double seconds) {
        game_.close_for(seconds);
        game_.network.records = false;
        frames_ += 3;  // The start-up's.
    }

    Random chance_;
    std::ostringstream sector_log_;
    EmbeddedSector sector_{":memory:", "5050", sector_log_};
    TestGame game_;
    long frames_ = 0;
};

struct Reading {
    std::size_t bytes;
    std::size_t debris;
};

Reading read_memory(Monkey& monkey) { return {allocated_bytes(), monkey.game().units().debris.size()}; }

/// Room for what settles late: the particle arrays and pools at their largest battle, the sector's chat, the log.
constexpr std::size_t settling_bytes = 6 << 20;

TEST(RandomPlay, SeededGamesNeitherCrashNorKeepGrowing) {
    const long frames = frames_per_seed();
    for (const std::uint64_t seed : {11, 12, 13}) {
        Monkey monkey(seed, seed % 2 == 1);
        while (monkey.frames() < frames / 2) monkey.act();
        const Reading half = read_memory(monkey);
        while (monkey.frames() < frames) monkey.act();
        const Reading end = read_memory(monkey);

        const std::size_t wrecks = end.debris > half.debris ? (end.debris - half.debris) * 2 * sizeof(Debris) : 0;
        const std::size_t growth = end.bytes > half.bytes ? end.bytes - half.bytes : 0;
        fmt::print("seed {}: {} frames; at half way {} B and {} wreck pieces, at the end {} B and {}\n", seed,
                   monkey.frames(), half.bytes, half.debris, end.bytes, end.debris);
        EXPECT_LE(growth, settling_bytes + wrecks)
            << "seed " << seed << " after " << monkey.frames() << " frames: " << half.bytes << " B, then " << end.bytes
            << " B, with " << half.debris << " and then " << end.debris << " wreck pieces";
    }
}

}  // namespace
}  // namespace suns
