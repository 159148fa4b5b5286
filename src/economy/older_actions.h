#pragma once

#include "galaxy/grid.h"
#include "platform/input.h"
#include "platform/random.h"

// Two plain buttons for the viewed planet, colonise and attack. The planet menu has its own, so nothing in play runs
// these: they are the older, plain forms of the two actions, kept with their tests so that a screen without the planet
// menu can put them back as they were. Taking the file out would change nothing in play.

namespace suns {

/// What the two buttons read and change.
struct OldButtons {
    Touch touch;  ///< This frame's.
    Vec2 room;
    Planet viewed;
    Planet home;
    Color second_color;  ///< The viewed planet's second colour.
    double slide;        ///< The planet menu's.
    PlayerId player;
    Random& random;
};

/// On a release over its button, starts the colonisation against raw material, or calls off one that is under way
/// and gives the price back. `button_color` is the button's colour: red while a colonisation is under way, else the
/// planet's second colour.
void old_colonise_button(const OldButtons& buttons, Color button_color);

/// On a release over its button, orders the player's attack or calls it off. Gives the colour that the button had.
Color old_attack_button(const OldButtons& buttons);

}  // namespace suns
