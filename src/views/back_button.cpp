/*
 * Draws the button 50 below the room's top and tests for a release around that same point, so
 * picture and touch area move together.
 */
#include "views/back_button.h"

#include "galaxy/images.h"

namespace suns {

bool back_button(const World& world, Canvas& canvas, const BackButton& button) {
    const Vec2 place{world.centre().x, 50};
    canvas.image(spr_buttonsolarsyst, button.frame, place, {.scale = button.scale});
    return !world.menus.has_overlay() && world.touch().released_near(place, button.reach);
}

}  // namespace suns
