#pragma once

#include <string>
#include <string_view>

// What can travel between a game and its sector. Answers end records with `record_end` and separate fields with
// `field_separator`, and have no escape for either, so no text may hold one and no number may be negative.

namespace suns {

inline constexpr std::string_view record_end = "|";       ///< Ends each record of an answer.
inline constexpr std::string_view field_separator = "-";  ///< Between the fields of a record.
/// Between the pieces of one field: the counts of a fleet, a guild's name and its id in an invitation.
inline constexpr std::string_view piece_separator = "$";

/// The number that all the players of a sector share, unless its host sets another.
inline constexpr std::string_view default_token = "5050";

/// The path, below the server's base, of every endpoint's file.
inline constexpr std::string_view endpoint_folder = "/OnlineHighscores/";

inline constexpr std::size_t longest_text = 200;  ///< In characters.

/// A date stamp is a date-time, in days since 1970-01-01 UTC, times this.
inline constexpr double stamps_per_day = 100000;

inline constexpr double largest_number = 1e15;

/// The number held to the range 0 to `largest_number`; 0 when it is not finite.
double fit_number(double value);

/// Any bytes as one line of sound UTF-8, `longest_text` characters at most.
std::string readable_text(std::string_view bytes);

/// A typed text as it travels: readable, and with look-alikes for the two separators. A fit text stays as it is.
std::string fit_text(std::string_view typed);

/// `fit_text`, also with a look-alike for the "$" that ends the name in an invitation.
std::string fit_guild_name(std::string_view typed);

}  // namespace suns
