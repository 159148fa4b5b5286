#include "views/settings_screen.h"

#include "combat/rescale.h"
#include "galaxy/saves.h"
#include "views/help_panel.h"
#include "views/screen_modes.h"

namespace suns {
namespace {

constexpr double band_reach = 40;  ///< Half the height of a band.
constexpr double slider_reach = 40;
constexpr double slider_height = 20;
constexpr double smallest_scale = 0.15;

struct SettingsLine {
    SettingsBand band;
    double share;  ///< Of the room's height, from the top, where the band's middle lies.
};

constexpr std::array<SettingsLine, 4> settings_lines{{{SettingsBand::quit, 1.0 / 6},
                                                      {SettingsBand::screen_mode, 1.0 / 3},
                                                      {SettingsBand::new_game, 1.0 / 2},
                                                      {SettingsBand::distance, 4.0 / 5}}};

double middle_of(const Ui& ui, SettingsBand band) {
    return ui.height() * settings_lines[static_cast<std::size_t>(band)].share;
}

double slider_top(const World& world, const Ui& ui) {
    return world.menus.overlay == Overlay::settings ? ui.height() - ui.height() / 5 : ui.height() - ui.height() / 20;
}

void draw_distance_bar(const World& world, Ui& ui) {
    const double top = slider_top(world, ui);
    bar(ui, {ui.width() / 3, top, 2 * ui.width() / 3, top + slider_height}, world.view.planet_scale * 100,
        colors::white);
}

/// The menus and the help panel drawn over the bar keep their touches for themselves.
bool takes_touches(const World& world, const Ui& ui) {
    const Overlay overlay = world.menus.overlay;
    return overlay != Overlay::planet_menu && overlay != Overlay::players_menu && !is_on_help_panel(world, ui);
}

void drag_distance(World& world, const Ui& ui) {
    const Touch& touch = ui.touch;
    const double third = ui.width() / 3;
    const bool is_on_track = touch.in_band(slider_top(world, ui) + slider_height / 2, slider_reach) &&
                             touch.at.x > ui.width() / 4 && touch.at.x < 3 * ui.width() / 4;
    // Not held to 0..1: the touch zone runs a little past both ends, and the scale itself is held below.
    if (touch.held && is_on_track) world.view.planet_scale_target = (touch.at.x - third) / third;
}

void cycle_screen_mode(World& world) {
    int& mode = world.settings.screen_mode_number;
    mode = mode >= std::ssize(screen_modes) ? 1 : mode + 1;
    if (mode == 2) mode = 3;  // Too small to play in; a save file may still hold it.
    world.scenery.backdrop.reset();
}

void start_new_game(World& world) {
    if (!write_new_game(world.server, world.platform.save_folder, world.platform.log)) {
        world.platform.log << "A new game could not be written; this one goes on.\n";
        return;
    }
    world.ending.keep_new_game = true;
    world.ending.requested = true;
}

/// The band under the pointer, if the help panel does not lie over it there.
std::optional<SettingsBand> band_under(const World& world, const Ui& ui) {
    if (is_on_help_panel(world, ui)) return std::nullopt;
    for (const SettingsLine& line : settings_lines) {
        if (ui.touch.in_band(middle_of(ui, line.band), band_reach)) return line.band;
    }
    return std::nullopt;
}

void handle_bands(World& world, const Ui& ui, bool was_open) {
    std::optional<SettingsBand>& pressed_band = world.menus.pressed_band;
    const std::optional<SettingsBand> under = band_under(world, ui);
    if (ui.touch.pressed) pressed_band = was_open ? under : std::nullopt;

    // "Quit game" and "NEW GAME" act on a release in the band that the press began in.
    const auto is_released_on = [&](SettingsBand band) {
        return ui.touch.released && pressed_band == band && under == band;
    };
    if (is_released_on(SettingsBand::quit)) world.ending.requested = true;
    if (ui.touch.pressed && under == SettingsBand::screen_mode) cycle_screen_mode(world);
    if (is_released_on(SettingsBand::new_game)) start_new_game(world);
    if (ui.touch.released) pressed_band.reset();
}

void draw_screen(const World& world, Ui& ui) {
    ui.canvas.box({0, 0, ui.width(), ui.height()}, {ui.first_color});
    for (const SettingsLine& line : settings_lines) {
        const double middle = middle_of(ui, line.band);
        band(ui, 0, middle - band_reach, middle + band_reach, ui.second_color);
    }
    draw_distance_bar(world, ui);

    const auto mode = screen_mode(world.settings.screen_mode_number);
    const std::array<std::string_view, 4> labels{"Quit game", mode ? mode->label : "", "NEW GAME", "Distance of view"};
    for (const SettingsLine& line : settings_lines) {
        text_line(ui, {ui.width() / 2, middle_of(ui, line.band)}, labels[static_cast<std::size_t>(line.band)],
                  {.color = ui.first_color, .align = Align::centre});
    }
}

}  // namespace

void run_distance_slider(World& world, Units& units, Ui& ui) {
    View& view = world.view;
    if (world.menus.overlay != Overlay::settings && !world.timers.labels.is_running()) return;

    if (takes_touches(world, ui)) drag_distance(world, ui);
    ease(view.planet_scale, view.planet_scale_target);
    view.planet_scale = std::clamp(view.planet_scale, smallest_scale, 1.0);
    rescale_units(world, units);
    draw_distance_bar(world, ui);
}

void run_settings_screen(World& world, Ui& ui, bool was_open) {
    if (world.menus.overlay != Overlay::settings) return world.menus.pressed_band.reset();
    draw_screen(world, ui);
    handle_bands(world, ui, was_open);
}

}  // namespace suns
