#pragma once

#include "galaxy/world.h"

// The players' menu: highscores, the global chat, private messages and the guild, each a tab. The frame stands while a
// list loads; the request carrier draws the list over it.

namespace suns {

/// The frame of the open players' menu: background, bands, the name bar on the highscores tab and the tab bar.
void draw_players_menu(World& world, Canvas& canvas);

/// The four tab icons along the bottom. A touch on one opens its tab and asks for its list.
void run_tab_bar(World& world, Canvas& canvas);

/// Where a full-width band of the players' menu lies, from `above` to `below` its height `y`.
void draw_band(Canvas& canvas, const World& world, double y, double above, double below, Color color);

/// A text centred on the room's width, standing on the height `y`.
void draw_band_text(Canvas& canvas, const World& world, double y, std::string_view text, Color color);

}  // namespace suns
