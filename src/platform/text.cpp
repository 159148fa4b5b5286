/*
 * Converts numbers, encoded bytes and UTF-8 to and from text, in functions that share no state.
 * Counting and cutting by characters both go through take_character, so they agree on what one
 * character is, even in broken input. Parsers of numbers and form values return nothing on bad
 * input, while the base64 decoder keeps what it has read so far.
 */
#include "platform/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

namespace suns {
namespace {

constexpr std::string_view base64_digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool is_unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// The length of the UTF-8 sequence that this byte begins, 0 if it begins none.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Bytes from 0x80 to 0xBF only continue a sequence.
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF8 ? 4 : 0;
}

std::optional<char32_t> decode_sequence(std::string_view bytes) {
    constexpr std::array<char32_t, 5> smallest_of_length{0, 0, 0x80, 0x800, 0x10000};
    // The mask strips the length marker from the lead byte. For C3 A9 it leaves 3, and the loop
    // makes (3 << 6) | 0x29 = 0xE9.
    char32_t character = static_cast<unsigned char>(bytes[0]) & (0xFFu >> bytes.size());
    for (const char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = (character << 6) | (byte & 0x3F);
    }
    const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
    // A value that would fit a shorter sequence is refused: C0 80 decodes to 0, below the 0x80
    // that two bytes must reach.
    if (character < smallest_of_length[bytes.size()] || character > 0x10FFFF || is_surrogate) return std::nullopt;
    return character;
}

}  // namespace

std::string number_text(double value) {
    // 3.0 gives "3" and 2.5 gives "2.50", but 2.999 is not whole and gives "3.00".
    return value == std::floor(value) ? exact_number_text(value) : fmt::format("{:.2f}", value);
}

std::string exact_number_text(double value) {
    // Negative zero also compares equal to 0, so it never shows as "-0".
    if (value == 0) return "0";
    std::array<char, 400> digits;  // Room for the longest double written out in full.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The end check refuses trailing characters, as in "12px". from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string string_add_delimiter(double value) {
    std::string text = number_text(value);
    const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
    // Working from the right keeps the positions still to come valid. "-1234567.80" gets a blank
    // at 5, then at 2, and stops before one could follow the sign.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > first_digit + 3; end -= 3) {
        text.insert(end - 3, 1, ' ');
    }
    return text;
}

std::vector<std::string_view> string_split(std::string_view delimiter, std::string_view text, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(delimiter);
        const std::string_view piece = text.substr(0, end);
        // With keep, "a,,b" split at "," gives three pieces, and an empty text gives one empty
        // piece; with drop they give two and none.
        if (!piece.empty() || empty == EmptyPieces::keep) pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + delimiter.size());
    }
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match in the source, so text just put in is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string base64_encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        // `waiting` counts the low bits not yet written; three bytes come out as exactly four
        // digits.
        for (waiting += 8; waiting >= 6; waiting -= 6) text += base64_digits[(bits >> (waiting - 6)) & 63];
    }
    // Leftover bits are filled up with zeros on the right: "M" leaves 01, which becomes 010000,
    // and the result is "TQ==".
    if (waiting > 0) text += base64_digits[(bits << (6 - waiting)) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const char digit : text) {
        const std::size_t value = base64_digits.find(digit);
        if (value == std::string_view::npos) break;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        // Fewer than 8 bits left at the end are padding and are dropped: "TQ" carries 12 bits and
        // yields one byte.
        for (waiting += 6; waiting >= 8; waiting -= 8) bytes += static_cast<char>(bits >> (waiting - 8));
    }
    return bytes;
}

std::string url_encode(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (is_unreserved(byte)) {
            text += byte;
        } else {
            // Without the cast, a byte above 0x7F could be negative and would not print as two
            // digits.
            text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return text;
}

std::optional<std::string> url_decode(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            bytes += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        if (text.size() - at < 3) return std::nullopt;
        unsigned char byte = 0;
        const char* digits = &text[at + 1];
        // Both digits must be read: "%4G" stops after the 4 and fails.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
        at += 2;
    }
    return bytes;
}

char32_t take_character(std::string_view& text) {
    const std::size_t length = sequence_length(static_cast<unsigned char>(text[0]));
    const bool is_whole = length > 0 && length <= text.size();
    const std::optional<char32_t> character = is_whole ? decode_sequence(text.substr(0, length)) : std::nullopt;
    // A broken sequence gives up only its first byte, so E2 82 41 reads as two replacements and
    // then "A". Taking at least one byte also lets the loops below end.
    text.remove_prefix(character ? length : 1);
    return character.value_or(replacement_character);
}

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) take_character(text);
    return count;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace suns
