#include "views/menu_frame.h"

#include "galaxy/images.h"
#include "online/carrier.h"
#include "views/corner_buttons.h"
#include "views/help_panel.h"
#include "views/planet_actions.h"
#include "views/planet_menu.h"
#include "views/players_menu.h"
#include "views/settings_screen.h"
#include "views/widgets.h"

namespace suns {
namespace {

constexpr double gear_reach = 70;
constexpr double players_button_reach = 70;

/// The page guard: the menu of a planet without owner only has its statistics.
void guard_page(World& world) {
    if (world.viewed_planet().idnow() == noplayer) world.menus.statschoosemenu = PlanetPage::statisticspage;
}

/// The overlay lives on the backdrop it was opened over, unzoomed.
bool overlay_may_show(World& world) {
    if (world.scenery.surf && is_about(world.zoom.zoom, 1)) return true;
    world.menus.menuplanet = Overlay::nooverlay;
    return false;
}

void open_or_close(Menus& menus, Overlay overlay) {
    const bool is_open = menus.menuplanet == overlay;
    menus.menuplanet = is_open ? Overlay::nooverlay : overlay;
    menus.xxmenu = is_open ? Menus::hidden : 0;
    menus.xxmenulerp = Menus::hidden;
}

// Every button that opens or closes an overlay dismisses the carrier: any change into or out of the players' menu asks
// for another list.

void run_settings_gear(World& world, Ui& ui) {
    Menus& menus = world.menus;
    if (menus.menuplanet == Overlay::planetmenu) return;
    if (!ui.touch.pressed_near(settings_gear_place(ui.room), gear_reach)) return;
    dismiss_carrier(world);
    menus.menuplanet = menus.menuplanet == Overlay::settingsscreen ? Overlay::nooverlay : Overlay::settingsscreen;
}

/// The planet-menu button shares the corner with the zoom button; where their zones meet, the nearer one acts.
void run_corner_buttons(World& world, Ui& ui) {
    Menus& menus = world.menus;
    if (ui.touch.pressed && corner_button_under_pointer(world) == CornerButton::planet_menu) {
        open_or_close(menus, Overlay::planetmenu);
        dismiss_carrier(world);
    }
    if (ui.touch.pressed_near(players_menu_button_place(ui.room), players_button_reach)) {
        open_or_close(menus, Overlay::playersmenu);
        dismiss_carrier(world);
    }
}

void draw_corner_icons(Ui& ui) {
    icon(ui, spr_engrenage, 1, planet_menu_button_place(ui.room), 1, ui.second);
    icon(ui, spr_highscore, 0, players_menu_button_place(ui.room), 1, ui.second);
}

/// The planet level: help, then the menus of an intact planet.
void run_planet_level(World& world, Ui& ui) {
    run_help(world, ui);
    if (!world.viewed_planet().is_intact() || world.view.modesun) return;

    run_corner_buttons(world, ui);
    ease(world.menus.xxmenulerp, world.menus.xxmenu);
    if (world.menus.menuplanet == Overlay::playersmenu) draw_players_menu(world, ui);
    if (world.menus.menuplanet == Overlay::planetmenu) run_planet_menu(world, ui);
    draw_corner_icons(ui);
}

}  // namespace

void scr_menuplanet(World& world, Units& units, Canvas& canvas) {
    guard_page(world);
    if (!overlay_may_show(world) || world.timers.generator.is_running()) return;

    Ui ui = Ui::of(world, canvas);
    const bool settings_were_open = world.menus.menuplanet == Overlay::settingsscreen;
    run_settings_gear(world, ui);
    if (world.view.echelle == ViewLevel::planetview) run_distance_slider(world, units, ui);
    run_settings_screen(world, ui, settings_were_open);
    if (world.menus.menuplanet != Overlay::planetmenu)
        icon(ui, spr_engrenage, 0, settings_gear_place(ui.room), 1, ui.second);
    if (world.view.echelle == ViewLevel::planetview) run_planet_level(world, ui);
    run_guild_button(world, ui);
    run_decolonize(world, units, ui);
}

}  // namespace suns
