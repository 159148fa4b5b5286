#pragma once

#include <cstdint>

namespace suns {

/// A row of the galaxy grid, which is one star or one planet.
using Row = int;

/// Every game and its sector have the same rows, 0 to `last_row`.
inline constexpr int row_count = 500;
inline constexpr Row last_row = row_count - 1;

/// Whoever can own or attack a planet: nobody, a computer faction or a player. A guild has its founder's id.
enum class PlayerId : std::int64_t {};

inline constexpr PlayerId no_player{0};

/// The whole part of any number, held to the range 0 to 2^53 in which a double counts exactly.
PlayerId to_player_id(double number);

constexpr double to_number(PlayerId id) { return static_cast<double>(id); }

}  // namespace suns
