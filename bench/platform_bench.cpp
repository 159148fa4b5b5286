/*
 * Times two jobs of a frame: moving 100,000 particles and building their vertices, and finding
 * which bolts touch which hulls. Each has a baseline over the same amount of data, a memcpy of as
 * many vertices or an overlap test of every pair, so a result is read against its baseline. Setup
 * stays outside the timed loops.
 */
#include <cstring>

#include <benchmark/benchmark.h>

#include "platform/collision.h"
#include "platform/particles.h"

namespace suns {
namespace {

constexpr std::size_t particle_count = 100'000;

void particles_update_and_build(benchmark::State& state) {
    Random random(1);
    ParticleSystem system;
    const ParticleType type{.life = {60000, 65000}, .size = {0.1, 0.3}, .speed = {0, 2}, .direction = {0, 360}};
    while (system.size() < particle_count) system.emit(random, type, {960, 540}, 100);
    // Room for 400,000 vertices, four to a particle, allocated once so that the timing leaves the
    // allocation out.
    std::vector<Vertex> corners(4 * particle_count);
    for (auto _ : state) {
        system.update();
        system.build_vertices(Viewport({}, {1920, 1080}), std::array<TextureArea, 3>{}, corners);
        // Makes the compiler take the vertices as read, so it cannot drop the writes that nothing
        // here uses.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(particles_update_and_build)->Unit(benchmark::kMillisecond);

void particles_baseline_memcpy(benchmark::State& state) {
    const std::vector<Vertex> from(4 * particle_count);
    std::vector<Vertex> to(from.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcpy(to.data(), from.data(), from.size() * sizeof(Vertex)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(particles_baseline_memcpy)->Unit(benchmark::kMillisecond);

constexpr std::array<Vec2, 4> bolt_corners{{{-10, -2}, {10, -2}, {10, 2}, {-10, 2}}};
constexpr std::array<Vec2, 5> hull_corners{{{20, 0}, {0, 12}, {-20, 12}, {-20, -12}, {0, -12}}};
constexpr Shape bolt{bolt_corners};
constexpr Shape hull{hull_corners};

/// Over a battle as wide as the ships' range, 1800 pixels round the planet.
std::vector<Body> scatter(const Shape& shape, int count) {
    // Seeded with the count before the loop uses it up, so the grid and its baseline get the same
    // bodies, while 10,000 bolts and 1,000 hulls get different seeds.
    Random random(count);
    std::vector<Body> bodies;
    while (count-- > 0) {
        // A body keeps the address of its shape, so the shape must outlive the vector, as the
        // constants above do.
        bodies.push_back({&shape, {random.uniform(-1800, 1800), random.uniform(-1800, 1800)}, random.angle(), 1});
    }
    return bodies;
}

void collision_through_the_grid(benchmark::State& state) {
    const std::vector<Body> bolts = scatter(bolt, 10'000);
    const std::vector<Body> hulls = scatter(hull, 1'000);
    CollisionGrid grid;
    for (auto _ : state) {
        // Emptying, filling and sorting are timed along with the 1,000 queries, because moving
        // bodies need a new grid for each frame.
        grid.clear();
        for (std::uint32_t id = 0; id < bolts.size(); ++id) grid.add(0, bolts[id], id);
        grid.sort();
        for (const Body& body : hulls) benchmark::DoNotOptimize(grid.touching(0, body));
    }
}
BENCHMARK(collision_through_the_grid)->Unit(benchmark::kMillisecond);

// 1,000 hulls against 10,000 bolts make ten million overlap tests for each iteration.
void collision_baseline_every_pair(benchmark::State& state) {
    const std::vector<Body> bolts = scatter(bolt, 10'000);
    const std::vector<Body> hulls = scatter(hull, 1'000);
    for (auto _ : state) {
        for (const Body& body : hulls) {
            for (const Body& other : bolts) benchmark::DoNotOptimize(overlap(body, other));
        }
    }
}
BENCHMARK(collision_baseline_every_pair)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace suns
