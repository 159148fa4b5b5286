#pragma once

#include "galaxy/world.h"
#include "views/planet_menu.h"

namespace suns {

// The pages of the planet menu. The hangar and the research scroll under the header; the others stand still.

/// Ship totals, and on the player's planet the seven hulls, whose pictures choose what the planet builds.
void run_hangar_page(World& world, Ui& ui, const PanelLayout& panel);

/// The ten technologies against the planet's research level.
void run_research_page(World& world, Ui& ui, const PanelLayout& panel);

/// The planet's physical data and owner; on another player's planet, a mail icon to write to him.
void run_statistics_page(World& world, Ui& ui, const PanelLayout& panel);

/// Raw material and anti-matter, and the switch of the anti-matter engine.
void run_resources_page(World& world, Ui& ui, const PanelLayout& panel);

/// The threat against the planet, and its defence.
void run_defence_page(World& world, Ui& ui, const PanelLayout& panel);

/// "Dominion", "Xahor", "Céhènyth", the player's name, another player's id, or "?".
std::string owner_label(const World& world, PlayerId id);

}  // namespace suns
