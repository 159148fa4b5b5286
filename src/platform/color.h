/*
 * Holds a colour as three bytes and converts it from loose channel numbers, and to or from one
 * packed number with red lowest. Input out of range is held, not wrapped.
 */
#pragma once

#include <cstdint>

#include "platform/numbers.h"

namespace suns {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    /// From the whole part of each channel, held to 0..255.
    static constexpr Color from_channels(double red, double green, double blue) {
        // Held before the cast, which would otherwise wrap 300 to 44.
        const auto channel = [](double value) { return static_cast<std::uint8_t>(whole_within(value, 0, 255)); };
        return {channel(red), channel(green), channel(blue)};
    }

    /// From red + 256 x green + 65536 x blue, held to that range.
    static constexpr Color from_packed(double packed) {
        // 4235519 splits into 255, 160 and 64, which is `orange`.
        const int bits = whole_within(packed, 0, 0xFFFFFF);
        return from_channels(bits & 0xFF, (bits >> 8) & 0xFF, bits >> 16);
    }

    // The sum is at most 16777215, which an int and a double both hold exactly.
    constexpr double packed() const { return red + 256 * green + 65536 * blue; }

    friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 128, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color orange{255, 160, 64};
inline constexpr Color purple{128, 0, 128};
inline constexpr Color aqua{0, 255, 255};
}  // namespace colors

}  // namespace suns
