#pragma once

#include <array>

#include "combat/units.h"
#include "galaxy/world.h"
#include "views/widgets.h"

namespace suns {

/// The nearest to the panel's left edge that the gauge bars start, which leaves the page icons their room.
inline constexpr double narrowest_gauge_column = 60;
/// Between the gauge bars and any control on their right.
inline constexpr double gauge_clearance = 10;
/// The band of the page's title lies between the header and the page's body.
inline constexpr double title_band_top = 275;
inline constexpr double body_top = 340;

/// Where the planet menu's panel lies in this frame. Every x carries the slide of the panel.
struct PanelLayout {
    double left;         ///< The panel's left edge: half the room in landscape, the whole room in portrait.
    double gauges;       ///< `G`: where the gauge bars start.
    double text;         ///< `T`: where page texts start.
    double slide;        ///< `slide`.
    bool settled;        ///< It has slid home, and its touch controls work.
    double right;        ///< Where page texts must end, short of the scroll strip.
    bool amounts_under;  ///< The room leaves the planet's amounts no place beside their gauge bars.

    static PanelLayout of(World& world, const Ui& ui);
};

/// The colour of each page icon, by `PlanetPage`.
using PageIconColors = std::array<Color, 5>;

/// One frame of the planet menu: the panel, the header with the gauges and the page icons, and the chosen page.
void run_planet_menu(World& world, Ui& ui);

/// The page icons beside the gauge rows. On the player's planet they answer 5 px below where they are drawn, on
/// another owner's 20 px below.
void run_page_icons(World& world, Ui& ui, const PanelLayout& panel, const PageIconColors& colors, double hit_below);

/// The texts of a page: bottom-aligned at `T`, in the second colour, wrapped short of the panel's right edge.
Words page_words(const Ui& ui, const PanelLayout& panel);

/// A page's title: white, with a keyline in the second colour.
void page_title(Ui& ui, Vec2 at, std::string_view title);

/// The title band from y 275 to 340 of the two pages that scroll, with their title over it.
void scrolling_page_title(Ui& ui, const PanelLayout& panel, std::string_view title);

/// The scroll bar of the pages that scroll: their content moves up by 4 x `scroll`.
void page_scroll_bar(World& world, Ui& ui, const PanelLayout& panel);

}  // namespace suns
