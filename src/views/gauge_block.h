#pragma once

#include "economy/work.h"
#include "galaxy/world.h"
#include "views/planet_menu.h"

namespace suns {

/// Every gauge bar is this long: 2 px for each percent.
inline constexpr double gauge_bar_length = 200;
/// Between a bar's end and its amount.
inline constexpr double gauge_amount_gap = 20;
/// Room for "1 234 567 890" in the small font.
inline constexpr double widest_gauge_amount = 100;
/// The lowest bar's bottom edge.
inline constexpr double gauge_bars_bottom = 235;

/// Where the gauge bars end, and the gap that they keep, when they stand as near the panel's left edge as they may:
/// every control on their right must begin beyond it.
constexpr double least_gauge_end(double panel_left) {
    return panel_left + narrowest_gauge_column + gauge_bar_length + gauge_clearance;
}

/// Where the home planet's colour pickers begin, without the panel's slide.
double color_pickers_left(const Ui& ui, const PanelLayout& panel, bool portrait);

/// The header of the player's own planet: the four gauge sliders and the free share, the planet's amounts, the page
/// icons' flashes, and on the home planet the pickers of the player's two colours.
void run_gauge_block(World& world, Ui& ui, const PanelLayout& panel, PageIconColors& colors);

/// What the planet menu makes of a planet's work while that planet is on view: each icon whose gauge did something
/// flashes, green when it was paid and red when it was too dear, and work shared out anew leaves no free share.
void show_work(Menus& menus, const View& view, const WorkReport& report);

/// The same bars on a planet of another owner, read only.
void run_foreign_gauges(World& world, Ui& ui, const PanelLayout& panel);

/// Shares out what is left of 100 among the gauges in their order: an earlier gauge squeezes the later ones. Gives the
/// share that is left free.
double squeeze_gauges(Planet planet);

}  // namespace suns
