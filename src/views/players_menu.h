#pragma once

#include "galaxy/world.h"
#include "online/carrier.h"
#include "views/widgets.h"

// The players' menu: highscores, the global chat, private messages and the guild, each a tab. The frame stands while a
// list loads; the request carrier draws the list over it.

namespace suns {

/// Where every list of the menu begins: its waiting text, and then its title or header and its first row.
inline constexpr Vec2 list_corner{0, 50};

/// The frame of the open players' menu: background, bands, the name bar on the highscores tab and the tab bar.
void draw_players_menu(World& world, Ui& ui);

/// The carrier's drawing in the players' menu: the open tab's list once it is there, its waiting text until then.
void draw_players_lists(World& world, const Carrier& carrier, Canvas& canvas);

/// The four tab icons along the bottom. A touch on one opens its tab and asks for its list.
void run_tab_bar(World& world, Ui& ui);

/// A full-width band from `above` to `below` its height `y`.
void players_band(Ui& ui, double y, double above, double below);

/// A text centred on the room's width, standing on the height `y`.
void band_text(Ui& ui, double y, std::string_view text, Color color);

}  // namespace suns
