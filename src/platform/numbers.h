#pragma once

namespace suns {

/// Numbers closer than this count as equal, so that a value moved in steps of 0.1 meets its bound.
inline constexpr double tolerance = 1e-5;

constexpr bool is_above(double value, double bound) { return value > bound + tolerance; }
constexpr bool is_below(double value, double bound) { return value < bound - tolerance; }
constexpr bool is_about(double value, double other) { return !is_above(value, other) && !is_below(value, other); }

/// The whole part of any number, held to `low`..`high`. The safe way from a saved or received value to an index or a
/// loop count.
constexpr int whole_within(double value, int low, int high) {
    if (!(value > low)) return low;
    return value < high ? static_cast<int>(value) : high;
}

}  // namespace suns
