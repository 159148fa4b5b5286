#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suns {

// Numbers. No text here depends on the locale or has an exponent.

/// As shown to the player: no decimals when whole, two otherwise.
std::string number_text(double value);

/// The shortest text that reads back as exactly this value.
std::string exact_number_text(double value);

/// The finite number that the whole text spells, if it does.
std::optional<double> parse_number(std::string_view text);

/// `number_text` with the digits of the whole part in groups of three: "-1 234 567.80".
std::string string_add_delimiter(double value);

// Pieces.

enum class EmptyPieces { keep, drop };

/// The pieces of `text` between its delimiters. They point into `text`.
std::vector<std::string_view> string_split(std::string_view delimiter, std::string_view text, EmptyPieces empty);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Encodings.

std::string base64_encode(std::string_view bytes);

/// Decodes up to the first character that is no base64 digit.
std::string base64_decode(std::string_view text);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string url_encode(std::string_view bytes);

/// Reads a form value, "+" as a blank. Nothing when an escape is broken.
std::optional<std::string> url_decode(std::string_view text);

// UTF-8.

inline constexpr char32_t replacement_character = U'\uFFFD';

/// Takes the first character off a text that is not empty. A broken byte counts as one `replacement_character`.
char32_t take_character(std::string_view& text);

std::size_t character_count(std::string_view text);

/// The text cut after `count` characters.
std::string_view first_characters(std::string_view text, std::size_t count);

}  // namespace suns
