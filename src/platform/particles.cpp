/*
 * Spawns particles from a recipe, moves them frame by frame and writes them out as textured quads.
 * What stays fixed for a particle's life, such as its direction, axis and three colours with their
 * alpha, is worked out once in emit. The per-frame code is left with additions, multiplications
 * and a colour blend. Particles live unordered in one vector, which update compacts as they end.
 */
#include "platform/particles.h"

#include <bit>

namespace suns {
namespace {

constexpr float pixels_across = 64;
constexpr int most_per_emission = 10000;

Rgba with_alpha(Color color, double alpha) {
    return {color.red, color.green, color.blue, static_cast<std::uint8_t>(whole_within(alpha * 255, 0, 255))};
}

/// Blends two channels at a time. `weight` runs from 0, all `from`, to 256.
Rgba mix(Rgba from, Rgba to, std::uint32_t weight) {
    constexpr std::uint32_t lanes = 0x00FF00FF;
    const auto a = std::bit_cast<std::uint32_t>(from);
    const auto b = std::bit_cast<std::uint32_t>(to);
    // Each lane holds an 8-bit channel with 8 empty bits above it. The weights add up to 256, so a
    // sum is at most 255 * 256 and cannot spill into its neighbour. From 100 to 200 at weight 64
    // gives (100 * 192 + 200 * 64) >> 8 = 125.
    const std::uint32_t even = ((a & lanes) * (256 - weight) + (b & lanes) * weight) >> 8;
    // These channels were shifted down by 8 beforehand, so their products already stand in the
    // right bytes and need no shift back.
    const std::uint32_t odd = ((a >> 8) & lanes) * (256 - weight) + ((b >> 8) & lanes) * weight;
    return std::bit_cast<Rgba>((even & lanes) | (odd & ~lanes));
}

float narrow(double value) { return static_cast<float>(value); }

}  // namespace

void ParticleSystem::emit(Random& random, const ParticleType& type, Vec2 at, double count) {
    const std::array<Rgba, 3> colors{with_alpha(type.colors[0], type.alpha.from),
                                     with_alpha(type.colors[1], (type.alpha.from + type.alpha.to) / 2),
                                     with_alpha(type.colors[2], type.alpha.to)};
    // A count of 2.3 makes 3 particles, zero or less makes none, and 10000 is the most one call
    // adds.
    for (int left = whole_within(std::ceil(count), 0, most_per_emission); left > 0; --left) {
        // The draws run in a fixed order: direction, orientation if there is one, life, speed,
        // size. Reordering them changes what a seeded source produces.
        const Vec2 motion = polar(1, random.uniform(type.direction));
        const Vec2 axis = type.orientation ? polar(1, random.uniform(*type.orientation)) : motion;
        // Adding 0.5 rounds to the nearest frame. The lower bound of 1 keeps the division 2.0 /
        // life valid, and the upper one fits the 16-bit field.
        const int life = whole_within(random.uniform(type.life) + 0.5, 1, UINT16_MAX);
        particles_.push_back({.x = narrow(at.x),
                              .y = narrow(at.y),
                              .direction_x = narrow(motion.x),
                              .direction_y = narrow(motion.y),
                              .speed = narrow(random.uniform(type.speed)),
                              .speed_change = narrow(type.speed_change),
                              .size = narrow(random.uniform(type.size)),
                              .size_change = narrow(type.size_change),
                              .axis_x = narrow(axis.x),
                              .axis_y = narrow(axis.y),
                              .colors = colors,
                              .phase_per_frame = narrow(2.0 / life),
                              .age = 0,
                              .life = static_cast<std::uint16_t>(life),
                              .shape = type.shape});
    }
}

void ParticleSystem::update() {
    // Added light looks the same in any order, so the last particle may take the place of one that ends.
    for (std::size_t at = particles_.size(); at-- > 0;) {
        Particle& particle = particles_[at];
        // Held at 0, a slowing particle stops instead of flying backwards.
        particle.speed = std::max(particle.speed + particle.speed_change, 0.0f);
        particle.size += particle.size_change;
        particle.x += particle.direction_x * particle.speed;
        particle.y += particle.direction_y * particle.speed;
        if (++particle.age >= particle.life || particle.size <= 0) {
            // The loop runs from the back, so the particle moved in here has already had its
            // update for this frame.
            particle = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleSystem::build_vertices(const Viewport& viewport, std::span<const TextureArea, 3> shapes,
                                    std::span<Vertex> corners) const {
    const float scale = narrow(viewport.scale());
    const float origin_x = narrow(viewport.to_window({}).x);
    const float origin_y = narrow(viewport.to_window({}).y);
    Vertex* corner = corners.data();
    for (const Particle& particle : particles_) {
        const auto phase =
            static_cast<std::uint32_t>(static_cast<float>(particle.age) * particle.phase_per_frame * 256);
        // With a life of 64, age 16 gives phase 128, halfway from the first colour to the second,
        // and age 48 gives 384, halfway from the second to the third. The cap at 1 keeps half + 1
        // inside the three colours.
        const std::uint32_t half = std::min(phase >> 8, 1u);
        const Rgba color = mix(particle.colors[half], particle.colors[half + 1], phase - half * 256);

        const float x = origin_x + particle.x * scale;
        const float y = origin_y + particle.y * scale;
        const float radius = particle.size * scale * (pixels_across / 2);
        // These are the corner offsets of a square turned to the axis, found without trigonometry.
        // An axis of (1, 0) makes a and b both equal to the radius, which is an upright square.
        const float a = (particle.axis_x - particle.axis_y) * radius;
        const float b = (particle.axis_x + particle.axis_y) * radius;
        const TextureArea area = shapes[static_cast<std::size_t>(particle.shape)];
        *corner++ = {x - a, y - b, color, area.left, area.top};
        *corner++ = {x + b, y - a, color, area.right, area.top};
        *corner++ = {x + a, y + b, color, area.right, area.bottom};
        *corner++ = {x - b, y + a, color, area.left, area.bottom};
    }
}

}  // namespace suns
