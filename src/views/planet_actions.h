#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "views/planet_menu.h"

namespace suns {

/// Half the width of the action icon's frame, and the 1 px that it is set off by; of the guild button; of the
/// decolonize button.
inline constexpr double action_icon_half = 65;
inline constexpr double guild_button_half = 48;
inline constexpr double decolonize_button_half = 48;

/// Where the action icon and the guild button stand. The icon's place is the decolonize button's on the player's
/// own planets.
Vec2 action_place(const Ui& ui, const PanelLayout& panel);
Vec2 guild_button_place(const Ui& ui, const PanelLayout& panel);

/// Whether the planet belongs to another player, whose planets carry the guild button.
bool has_guild_button(const World& world, Planet planet);

/// On a planet without owner: how much of a running colonisation is left, and how to start one.
void run_colonisation_gauge(World& world, Ui& ui, const PanelLayout& panel);

/// On another owner's planet: "Conquer" sends the home planet's fleet; a second time, it hands the attack over to a
/// computer faction. Both wait for the sector to have loaded.
void run_conquer(World& world, Ui& ui, const PanelLayout& panel);

/// On another player's planet: three releases invite him into the player's guild, or banish him from the guild that
/// the player founded.
void run_guild_button(World& world, Ui& ui);

/// On a planet of the player's other than his home: three releases give it up.
void run_decolonize(World& world, Units& units, Ui& ui);

}  // namespace suns
