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
    if (world.viewed_planet().owner() == no_player) world.menus.page = PlanetPage::statistics;
}

/// The overlay lives on the backdrop it was opened over, unzoomed.
bool overlay_may_show(World& world) {
    if (world.scenery.backdrop && is_about(world.zoom.factor, 1)) return true;
    world.menus.overlay = Overlay::none;
    return false;
}

void open_or_close(Menus& menus, Overlay overlay) {
    const bool is_open = menus.overlay == overlay;
    menus.overlay = is_open ? Overlay::none : overlay;
    menus.slide_target = is_open ? Menus::hidden : 0;
    menus.slide = Menus::hidden;
}

// Every button that opens or closes an overlay dismisses the carrier: any change into or out of the players' menu asks
// for another list.

void run_settings_gear(World& world, Ui& ui) {
    Menus& menus = world.menus;
    if (menus.overlay == Overlay::planet_menu) return;
    if (!ui.touch.pressed_near(settings_gear_place(ui.room), gear_reach)) return;
    dismiss_carrier(world.sector);
    menus.overlay = menus.overlay == Overlay::settings ? Overlay::none : Overlay::settings;
}

/// The planet-menu button shares the corner with the zoom button; where their zones meet, the nearer one acts.
void run_corner_buttons(World& world, Ui& ui) {
    Menus& menus = world.menus;
    if (ui.touch.pressed && corner_button_under_pointer(world) == CornerButton::planet_menu) {
        open_or_close(menus, Overlay::planet_menu);
        dismiss_carrier(world.sector);
    }
    if (ui.touch.pressed_near(players_menu_button_place(ui.room), players_button_reach)) {
        open_or_close(menus, Overlay::players_menu);
        dismiss_carrier(world.sector);
    }
}

void draw_corner_icons(Ui& ui) {
    icon(ui, gear_icons, 1, planet_menu_button_place(ui.room), 1, ui.second_color);
    icon(ui, trophy_image, 0, players_menu_button_place(ui.room), 1, ui.second_color);
}

/// The planet level: help, then the menus of an intact planet.
void run_planet_level(World& world, Ui& ui) {
    run_help(world, ui);
    if (!world.viewed_planet().is_intact() || world.view.shows_star) return;

    run_corner_buttons(world, ui);
    ease(world.menus.slide, world.menus.slide_target);
    if (world.menus.overlay == Overlay::players_menu) draw_players_menu(world, ui);
    if (world.menus.overlay == Overlay::planet_menu) run_planet_menu(world, ui);
    draw_corner_icons(ui);
}

}  // namespace

void run_menus(World& world, Units& units, Canvas& canvas) {
    guard_page(world);
    if (!overlay_may_show(world) || world.timers.generator.is_running()) return;

    Ui ui = Ui::of(world, canvas);
    const bool settings_were_open = world.menus.overlay == Overlay::settings;
    run_settings_gear(world, ui);
    if (world.view.level == ViewLevel::planet) run_distance_slider(world, units, ui);
    run_settings_screen(world, ui, settings_were_open);
    if (world.menus.overlay != Overlay::planet_menu)
        icon(ui, gear_icons, 0, settings_gear_place(ui.room), 1, ui.second_color);
    if (world.view.level == ViewLevel::planet) run_planet_level(world, ui);
    run_guild_button(world, ui);
    run_decolonize(world, units, ui);
}

}  // namespace suns
