#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace suns {

// Positions are room pixels with y growing downward. Angles are degrees, counter-clockwise from +x.

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 v, double divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    /// The rectangle with these opposite corners, in any order.
    static constexpr Rect between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

constexpr double radians(double degrees) { return degrees * (std::numbers::pi / 180); }
constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double distance_squared(Vec2 a, Vec2 b) { return dot(a - b, a - b); }
inline double distance(Vec2 a, Vec2 b) { return std::sqrt(distance_squared(a, b)); }

/// Whether `a` lies closer than `radius` to `b`.
constexpr bool within(Vec2 a, Vec2 b, double radius) { return radius > 0 && distance_squared(a, b) < radius * radius; }

/// The step of this length in this direction.
inline Vec2 polar(double length, double angle) {
    return {length * std::cos(radians(angle)), -length * std::sin(radians(angle))};
}

/// `v` turned and scaled as the x axis is when it is laid onto `axis`.
constexpr Vec2 turned(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }

/// 0 up to 360.
inline double direction(Vec2 from, Vec2 to) {
    const double angle = std::atan2(from.y - to.y, to.x - from.x) / radians(1);
    return angle < 0 ? angle + 360 : angle;
}

/// The smaller angle between two directions, 0 to 180.
inline double angle_between(double a, double b) { return std::abs(std::remainder(a - b, 360)); }

/// Moves `value` a tenth of the way to `target`: the game's one easing.
template <class T>
constexpr void ease(T& value, T target) {
    value += (target - value) * 0.1;
}

}  // namespace suns
