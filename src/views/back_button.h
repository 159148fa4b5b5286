#pragma once

#include "galaxy/world.h"
#include "platform/canvas.h"

namespace suns {

/// The button at the top of a view that leads one level out.
struct BackButton {
    int frame;  ///< Of `spr_buttonsolarsyst`.
    double scale;
    double reach;
};

inline constexpr BackButton back_to_system{0, 0.2, 50};
inline constexpr BackButton back_to_galaxy{1, 0.3, 40};

/// Draws the button. True when the pointer is released on it with no overlay open.
[[nodiscard]] bool back_button(const World& world, Canvas& canvas, const BackButton& button);

}  // namespace suns
