#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace suns {

/// One choice of the settings screen: how large the room is.
struct ScreenMode {
    std::string_view label;
    Vec2 landscape;
    double portrait_width;  ///< The height is the same in both orientations.

    constexpr Vec2 room(bool portrait) const { return portrait ? Vec2{portrait_width, landscape.y} : landscape; }
};

inline constexpr std::array<ScreenMode, 10> screen_modes{{
    {"1920 X 1080", {1920, 1080}, 607.5},
    {"960 X 640", {960, 640}, 426.6},
    {"1024 X 768", {1024, 768}, 574.4},
    {"1280 X 800", {1280, 800}, 500},
    {"1366 X 768", {1366, 768}, 428.8},
    {"1400 X 1050", {1400, 1050}, 787.6},
    {"1600 X 1024", {1600, 1024}, 655.3},
    {"1600 X 1200", {1600, 1200}, 900.2},
    {"2048 X 1536", {2048, 1536}, 1152.2},
    {"2220 X 1080", {2220, 1080}, 525.41},
}};

/// Mode 1 to 10; nothing for any other number that a save file may hold.
constexpr std::optional<ScreenMode> screen_mode(int screen_mode_number) {
    if (screen_mode_number < 1 || screen_mode_number > std::ssize(screen_modes)) return std::nullopt;
    return screen_modes[screen_mode_number - 1];
}

}  // namespace suns
