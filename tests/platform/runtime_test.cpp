/*
 * Tests the parts that a frame loop rests on, with inputs small enough to work out by hand:
 * countdowns, pacing, storage of units, collision and particles. Pacing runs partly on a clock
 * that moves only when a frame, a picture or a sleep moves it, so the speed of the machine plays
 * no part. Random bodies come from a fixed seed, and the grid is held to the plain pairwise test
 * as its reference.
 */
#include <gmock/gmock.h>

#include "platform/collision.h"
#include "platform/frame_pacer.h"
#include "platform/particles.h"
#include "platform/pool.h"
#include "platform/timer.h"

namespace suns {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Timer, ReadsZeroInTheFrameItRunsOutAndMinusOneAfterwards) {
    // The fraction is dropped: 2.9 counts as 2, so the ticks leave 1, 0 and -1, where it stays.
    Timer timer(2.9);
    std::vector<std::pair<bool, int>> frames;
    std::vector<bool> running;
    for (int frame = 0; frame < 4; ++frame) {
        const bool fired = timer.tick();
        frames.emplace_back(fired, timer.left());
        running.push_back(timer.is_running());
    }
    EXPECT_THAT(frames,
                ElementsAre(std::pair{false, 1}, std::pair{true, 0}, std::pair{false, -1}, std::pair{false, -1}));
    EXPECT_THAT(running, ElementsAre(true, true, false, false)) << "it runs in the frame in which it runs out";

    Timer handled(2);
    EXPECT_FALSE(handled.fire());
    EXPECT_TRUE(handled.fire());
    EXPECT_FALSE(handled.is_running()) << "its handler is due: it stops";

    // A length below one frame, NaN included, still runs out on the first tick.
    for (const double too_short : {0.0, 0.4, -7.0, std::nan("")}) EXPECT_TRUE(Timer(too_short).tick());
    EXPECT_TRUE(Timer(1e300).is_running());
}

TEST(FramePacer, CatchesUpASlowPictureButDropsALongStall) {
    const FramePacer::Time start{};
    FramePacer pacer(start);
    int frames = 0;
    // A step of 90 ms is worth 5.4 frames, so the fraction has to carry over between calls. By
    // 9,990 ms 599.4 frame lengths have passed, which makes 600 with the frame due at time 0.
    for (auto now = 0ms; now <= 9990ms; now += 90ms) frames += pacer.take_due_frames(start + now);
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(pacer.take_due_frames(start + 1h), 1);
}

struct HandClock {
    FramePacer::Time time{};
    FramePacer::Time now() const { return time; }
    // The later time wins, so a sleep until a moment already past does not turn the clock back.
    void sleep_until(FramePacer::Time until) { time = std::max(time, until); }
};

/// Each of its frames takes a millisecond; it is over after a hundred seconds.
struct TimedGame {
    HandClock& clock;
    int frames = 0;
    void frame() {
        ++frames;
        clock.time += 1ms;
    }
    bool is_over() const { return clock.time >= FramePacer::Time{100s}; }
};

TEST(FramePacer, KeepsSixtyFramesASecondHoweverLongAPictureTakesUpToHalfASecond) {
    for (const auto picture : {0ms, 8ms, 30ms, 90ms, 450ms}) {
        HandClock clock;
        TimedGame game{clock};
        run_paced(game, clock, [&] { clock.time += picture; });
        // With pictures of 450 ms, the catching up adds about 29 frames of 1 ms, which keeps each
        // round just under half a second.
        EXPECT_NEAR(game.frames / 100.0, 60, 0.3) << picture;
    }

    // A picture of a second drops the backlog each time: one frame, then the next picture.
    HandClock clock;
    TimedGame game{clock};
    run_paced(game, clock, [&] { clock.time += 1s; });
    // A round takes 1.001 s: 99 of them end at 99.099 s, so a hundredth frame still runs and is
    // the last.
    EXPECT_EQ(game.frames, 100);
}

struct Numbered {
    int number = 0;
};

std::vector<int> numbers_in(const Pool<Numbered>& pool) {
    std::vector<int> numbers;
    for (const Numbered& unit : pool) numbers.push_back(unit.number);
    return numbers;
}

TEST(Pool, AVisitSkipsTheRemovedAndStopsBeforeTheNew) {
    Pool<Numbered> pool;
    pool.add({1});
    Numbered& second = pool.add({2});
    pool.add({3});
    std::vector<int> visited;
    for (Numbered& unit : pool) {
        // The second pass removes a unit that is already gone, which must not count twice: 3 - 1 +
        // 2 * 500 = 1002.
        pool.remove(second);
        // So many additions during a visit would show up storage that moves its units, since
        // `unit` and `second` are used afterwards.
        for (int more = 0; more < 500; ++more) pool.add({9});
        visited.push_back(unit.number);
    }
    EXPECT_THAT(visited, ElementsAre(1, 3));
    EXPECT_EQ(pool.size(), 1002u);
}

TEST(Pool, AHandleDiesWithItsUnitThoughThePlaceIsTakenAgain) {
    Pool<Numbered> pool;
    Numbered& first = pool.add({1});
    const Handle<Numbered> old_handle = pool.handle_of(first);
    pool.add({2});
    EXPECT_EQ(pool.find({}), nullptr);

    pool.remove(first);
    EXPECT_EQ(pool.find(old_handle), nullptr);
    pool.sweep();
    Numbered& third = pool.add({3});
    EXPECT_EQ(&third, &first);
    EXPECT_EQ(pool.find(old_handle), nullptr);
    EXPECT_EQ(pool.find(pool.handle_of(third)), &third);
    // The visit follows the order of adding, not the place: 3 lies where 1 was, yet comes after 2.
    EXPECT_THAT(numbers_in(pool), ElementsAre(2, 3));
}

constexpr std::array<Vec2, 4> lance_corners{{{0, -2}, {100, -2}, {100, 2}, {0, 2}}};
constexpr std::array<Vec2, 3> wedge_corners{{{10, 0}, {-10, 10}, {-10, -10}}};
constexpr Shape lance{lance_corners};
constexpr Shape wedge{wedge_corners};

TEST(Collision, GoesByTheTurnedAndScaledOutline) {
    const Body target{&wedge, {0, -80}, 0, 1};
    // At 90 degrees the lance reaches from y = 0 to -100, across the wedge at -90 to -70. At 270
    // it points away, and at half scale it ends at -50.
    EXPECT_TRUE(overlap({&lance, {}, 90, 1}, target));
    EXPECT_FALSE(overlap({&lance, {}, 270, 1}, target));
    EXPECT_FALSE(overlap({&lance, {}, 90, 0.5}, target));
    // Seen from the wedge, the lance starts at x = 9 and covers y from 2 to 6, while the slanted
    // edge is already back at x = 6 where y = 2.
    EXPECT_FALSE(overlap({&lance, {9, -76}, 0, 1}, target)) << "within the wedge's box, but past its slanted edge";
    EXPECT_FALSE(overlap({&lance, target.at, 0, 0}, target));
}

TEST(Collision, TheGridFindsExactlyThePairsThatTouch) {
    Random random(7);
    const auto any_body = [&](const Shape& shape) {
        const Vec2 far_off = Vec2{4096, 0} * random.index(2);  // Where the grid wraps round onto the same cells.
        return Body{&shape, Vec2{random.uniform(-400, 400), random.uniform(-400, 400)} + far_off, random.angle(),
                    random.uniform(0, 3)};
    };
    std::vector<Body> wedges;
    CollisionGrid grid;
    // The ids are dealt in turn to the groups 0, 64 and 128. Group 64 gets 1, 4, 7 and so on, the
    // same ids that the reference loop below walks through.
    for (std::uint32_t id = 0; id < 900; ++id) grid.add(id % 3 * 64, wedges.emplace_back(any_body(wedge)), id);
    grid.sort();

    std::size_t contacts = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const Body probe = any_body(lance);
        std::vector<std::uint32_t> expected;
        for (std::uint32_t id = 1; id < wedges.size(); id += 3) {
            if (overlap(probe, wedges[id])) expected.push_back(id);
        }
        const auto found = grid.touching(64, probe);
        // The order counts as well: the grid must give the ids ascending and without repeats.
        EXPECT_THAT(std::vector(found.begin(), found.end()), ElementsAreArray(expected));
        contacts += expected.size();
    }
    // Guards against an empty success: if nothing touched, every comparison above would hold
    // between empty lists.
    EXPECT_GT(contacts, 100u);
}

TEST(Particles, MoveSlowShrinkAndShadeUntilTheirLifeEnds) {
    Random random(1);
    ParticleSystem system;
    system.emit(random,
                {.colors = {colors::red, colors::blue, colors::white},
                 .alpha = {0, 1},
                 .life = {8, 8},
                 .size = {1, 1},
                 .size_change = -0.125,
                 .speed = {3, 3},
                 .speed_change = -1,
                 .direction = {90, 90},
                 .orientation = Range{0, 0}},
                {100, 100}, 0.5);
    // Half of the life of 8 is over: alpha is 0.5, which becomes 127 of 255, and the colour is the
    // middle one of the three.
    for (int frame = 0; frame < 4; ++frame) system.update();

    std::array<Vertex, 4> corners{};
    system.build_vertices(Viewport({}, {1920, 1080}), std::array<TextureArea, 3>{}, corners);
    EXPECT_FLOAT_EQ(corners[0].x, 100 - 16);
    // The speed of 3 loses 1 per update, giving steps of 2 and 1. Once used up it does not turn
    // the particle back.
    EXPECT_FLOAT_EQ(corners[0].y, 100 - 2 - 1 - 16);
    EXPECT_FLOAT_EQ(corners[2].x, 100 + 16);
    const Rgba color = corners[0].color;
    EXPECT_THAT((std::array{color.red, color.green, color.blue, color.alpha}), ElementsAre(0, 0, 255, 127));

    for (int frame = 0; frame < 4; ++frame) system.update();
    EXPECT_EQ(system.size(), 0u);
}

}  // namespace
}  // namespace suns
