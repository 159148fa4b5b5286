#include "platform/collision.h"

#include <numeric>

#include "platform/numbers.h"

namespace suns {
namespace {

// The grid wraps round in both directions, so it serves a space without bounds. A body lies in the cell of its drawing
// point alone; a question widens its search by the longest reach instead.
constexpr double cell_size = 64;
constexpr int cells_across = 64;
constexpr int cell_count = cells_across * cells_across;

int cell_coordinate(double position) {
    constexpr int middle = 1 << 24;
    return whole_within(position / cell_size + middle, 0, 2 * middle);
}

/// Each group is shifted, so that battles fought at the same coordinates rarely share cells.
std::uint32_t cell_index(int group, int column, int row) {
    const auto wrapped = [](int coordinate) { return static_cast<std::uint32_t>(coordinate) % cells_across; };
    return wrapped(row + group * 23) * cells_across + wrapped(column + group * 41);
}

/// Where the corners of a body lie: `turned(corner, axis) + at`.
struct Placement {
    std::span<const Vec2> corners;
    Vec2 axis;
    Vec2 at;

    explicit Placement(const Body& body)
        : corners(body.shape->corners()), axis(polar(body.scale, body.angle)), at(body.at) {}

    /// The stretch of the line along `normal` that the body covers.
    std::pair<double, double> shadow(Vec2 normal) const {
        const Vec2 own_normal = turned(normal, {axis.x, -axis.y});
        double low = HUGE_VAL;
        double high = -HUGE_VAL;
        for (const Vec2 corner : corners) {
            low = std::min(low, dot(corner, own_normal));
            high = std::max(high, dot(corner, own_normal));
        }
        return {low + dot(at, normal), high + dot(at, normal)};
    }
};

bool has_separating_edge(const Placement& a, const Placement& b) {
    Vec2 previous = a.corners.back();
    for (const Vec2 corner : a.corners) {
        const Vec2 normal = turned({corner.y - previous.y, previous.x - corner.x}, a.axis);
        const auto [a_low, a_high] = a.shadow(normal);
        const auto [b_low, b_high] = b.shadow(normal);
        if (a_high < b_low || b_high < a_low) return true;
        previous = corner;
    }
    return false;
}

bool outlines_overlap(const Placement& a, const Placement& b) {
    return !has_separating_edge(a, b) && !has_separating_edge(b, a);
}

}  // namespace

bool overlap(const Body& a, const Body& b) {
    return a.reach() > 0 && b.reach() > 0 && within(a.at, b.at, a.reach() + b.reach()) &&
           outlines_overlap(Placement(a), Placement(b));
}

void CollisionGrid::add(int group, const Body& body, std::uint32_t id) {
    if (body.reach() <= 0) return;
    const std::uint32_t cell = cell_index(group, cell_coordinate(body.at.x), cell_coordinate(body.at.y));
    added_.push_back({body, body.reach(), group, id, cell});
}

void CollisionGrid::sort() {
    by_cell_.resize(added_.size());
    if (added_.empty()) return;

    longest_reach_ = 0;
    cell_starts_.assign(cell_count + 1, 0);
    for (const Entry& entry : added_) {
        ++cell_starts_[entry.cell];
        longest_reach_ = std::max(longest_reach_, entry.reach);
    }
    // Each count becomes its cell's end, and has walked back to the start once the cell is filled.
    std::partial_sum(cell_starts_.begin(), cell_starts_.end(), cell_starts_.begin());
    for (const Entry& entry : added_) by_cell_[--cell_starts_[entry.cell]] = entry;
}

std::span<const std::uint32_t> CollisionGrid::touching(int group, const Body& body) {
    found_.clear();
    const double reach = body.reach();
    if (by_cell_.empty() || reach <= 0) return found_;

    const Placement placed(body);
    const double search = reach + longest_reach_;
    const int left = cell_coordinate(body.at.x - search);
    const int top = cell_coordinate(body.at.y - search);
    const int right = std::min(cell_coordinate(body.at.x + search), left + cells_across - 1);
    const int bottom = std::min(cell_coordinate(body.at.y + search), top + cells_across - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::uint32_t cell = cell_index(group, column, row);
            for (std::uint32_t at = cell_starts_[cell]; at < cell_starts_[cell + 1]; ++at) {
                const Entry& entry = by_cell_[at];
                if (entry.group == group && within(body.at, entry.body.at, reach + entry.reach) &&
                    outlines_overlap(placed, Placement(entry.body))) {
                    found_.push_back(entry.id);
                }
            }
        }
    }
    std::sort(found_.begin(), found_.end());
    return found_;
}

}  // namespace suns
