#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace suns {

/// A convex outline round its drawing point, at scale 1 and pointing to +x.
class Shape {
public:
    /// The corners, in order round the outline, must outlive the shape.
    constexpr explicit Shape(std::span<const Vec2> corners) : corners_(corners) {
        for (const Vec2 corner : corners) {
            while (dot(corner, corner) > reach_ * reach_) reach_ += 0.5;
        }
    }

    constexpr std::span<const Vec2> corners() const { return corners_; }

    /// No corner lies farther than this from the drawing point.
    constexpr double reach() const { return reach_; }

private:
    std::span<const Vec2> corners_;
    double reach_ = 0;
};

/// A shape placed in the room. Without a shape, or at scale 0, it touches nothing.
struct Body {
    const Shape* shape = nullptr;
    Vec2 at;
    double angle = 0;
    double scale = 0;

    double reach() const { return shape ? shape->reach() * scale : 0; }
};

bool overlap(const Body& a, const Body& b);

/// Finds which of many bodies one body touches. Bodies of different groups never meet.
///
/// Refill it each frame: `clear`, `add` every body, `sort`, then ask. It allocates only while it grows.
class CollisionGrid {
public:
    void clear() { added_.clear(); }

    /// `id` is the caller's own number for the body.
    void add(int group, const Body& body, std::uint32_t id);

    void sort();

    /// The ids of the bodies of this group that overlap `body`, lowest first. Valid until the next question.
    std::span<const std::uint32_t> touching(int group, const Body& body);

private:
    struct Entry {
        Body body;
        double reach;
        int group;
        std::uint32_t id;
        std::uint32_t cell;
    };

    std::vector<Entry> added_;
    std::vector<Entry> by_cell_;
    std::vector<std::uint32_t> cell_starts_;
    std::vector<std::uint32_t> found_;
    double longest_reach_ = 0;
};

}  // namespace suns
