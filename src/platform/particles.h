#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/camera.h"
#include "platform/color.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/vertex.h"

namespace suns {

enum class ParticleShape : std::uint8_t { flare, sphere, explosion };

/// The art of each shape, in the order of `ParticleShape`.
inline constexpr std::array<Image, 3> particle_images{{{"flare"}, {"sphere"}, {"explosion"}}};

/// The recipe of an emission. Every range is drawn anew for each particle; all particles blend additively.
struct ParticleType {
    ParticleShape shape = ParticleShape::flare;
    std::array<Color, 3> colors{};  ///< At birth, in the middle and at the end of its life.
    Range alpha{0.2, 0.4};          ///< At birth and at the end.
    Range life{50, 3000};           ///< Frames.
    Range size{1, 1};               ///< 1 is 64 pixels across.
    double size_change = 0;         ///< Per frame. Size and speed stop at 0.
    Range speed;                    ///< Pixels per frame.
    double speed_change = 0;
    Range direction;
    std::optional<Range> orientation;  ///< A fixed angle of the shape; without one it points along its motion.
};

class ParticleSystem {
public:
    /// A fraction of `count` counts as one more particle.
    void emit(Random& random, const ParticleType& type, Vec2 at, double count);

    /// Moves and ages every particle by one frame.
    void update();

    void clear() { particles_.clear(); }
    std::size_t size() const { return particles_.size(); }

    /// Writes four corners for each particle into `corners`, which has room for them all.
    void build_vertices(const Viewport& viewport, std::span<const TextureArea, 3> shapes,
                        std::span<Vertex> corners) const;

private:
    struct Particle {
        float x, y;
        float direction_x, direction_y;
        float speed, speed_change;
        float size, size_change;
        float axis_x, axis_y;
        std::array<Rgba, 3> colors;
        float phase_per_frame;  ///< The phase runs from 0 to 2 through the three colours.
        std::uint16_t age, life;
        ParticleShape shape;
    };

    std::vector<Particle> particles_;
};

}  // namespace suns
