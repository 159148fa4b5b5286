#pragma once

#include "galaxy/world.h"
#include "views/planet_menu.h"

namespace suns {

/// The header of the player's own planet: the four gauge sliders and the free share, the planet's amounts, the page
/// icons' flashes, and on the home planet the pickers of the player's two colours.
void run_gauge_block(World& world, Ui& ui, const PanelLayout& panel, PageIconColors& colors);

/// The same bars on a planet of another owner, read only.
void run_foreign_gauges(World& world, Ui& ui, const PanelLayout& panel);

/// Shares out what is left of 100 among the gauges in their order: an earlier gauge squeezes the later ones. Gives the
/// share that is left free.
double squeeze_gauges(Planet planet);

}  // namespace suns
