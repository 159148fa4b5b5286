#include "views/gauge_block.h"

#include "platform/text.h"

namespace suns {
namespace {

constexpr double bar_width = gauge_bar_length;
constexpr double touch_reach = 30;
constexpr double knob_radius = 8;

/// The free share's row, then one for each gauge by `StatKind`.
constexpr std::array<double, 5> bar_tops{15, 65, 115, 165, 215};
constexpr double bar_height = 20;

constexpr double touch_row(StatKind kind) { return bar_tops[static_cast<std::size_t>(kind) + 1] + 10; }

struct ColorPicker {
    std::size_t colour;   ///< 0 for the first colour, 1 for the second.
    std::size_t channel;  ///< Red, green, blue.
};

double free_share(Planet planet) {
    double free = 100;
    for (const double gauge : planet.gauges()) {
        if (gauge > 0) free -= gauge;
    }
    return std::max(free, 0.0);
}

void drag_gauges(Ui& ui, const PanelLayout& panel, Planet planet) {
    const Touch& touch = ui.touch;
    for (const StatKind kind : stat_kinds) {
        const bool is_on_bar = touch.in_band(touch_row(kind), touch_reach) && touch.at.x > panel.gauges &&
                               touch.at.x < panel.gauges + bar_width;
        if (touch.held && panel.settled && is_on_bar) planet.gauge(kind) = (touch.at.x - panel.gauges) / 2;
    }
}

void draw_bars(Ui& ui, const PanelLayout& panel, Planet planet, double free) {
    for (std::size_t row = 0; row < bar_tops.size(); ++row) {
        const double value = row == 0 ? free : planet.gauges()[row - 1];
        bar(ui, {panel.gauges, bar_tops[row], panel.gauges + bar_width, bar_tops[row] + bar_height}, value,
            ui.second_color);
    }
}

void draw_ticks(Ui& ui, const PanelLayout& panel) {
    for (const double top : bar_tops) {
        for (const double along : {40, 80, 120, 160}) {
            ui.canvas.box({panel.gauges + along, top, panel.gauges + along + 1, top + bar_height}, {colors::white});
        }
    }
}

void draw_knobs(Ui& ui, const PanelLayout& panel, Planet planet) {
    for (const StatKind kind : stat_kinds) {
        ui.canvas.disc({panel.gauges + 2 * planet.gauge(kind), touch_row(kind)}, knob_radius, {colors::white});
    }
}

/// `grouped` tells which of ress, ships, research and defence show their digits in groups.
void draw_amounts(Ui& ui, const PanelLayout& panel, Planet planet, double free, std::array<bool, 4> grouped) {
    const Words words{.color = colors::white,
                      .valign = panel.amounts_under ? VAlign::top : VAlign::middle,
                      .outline = ui.second_color};
    // Beside the bar, on its middle; or under its left end, in the gap before the next bar.
    const auto place = [&](double bar_top) -> Vec2 {
        if (panel.amounts_under) return {panel.gauges, bar_top + bar_height + 2};
        return {panel.gauges + bar_width + gauge_amount_gap, bar_top + bar_height / 2};
    };
    const std::array<double, 4> amounts{planet.resources(), planet.ship_total(), planet.research(), planet.defence()};
    text_line(ui, place(bar_tops[0]), number_text(free), words);
    for (std::size_t row = 0; row < amounts.size(); ++row) {
        const std::string text = grouped[row] ? string_add_delimiter(amounts[row]) : number_text(amounts[row]);
        text_line(ui, place(bar_tops[row + 1]), text, words);
    }
}

/// Each flash shows in its icon's colour until its count has run out, which it does only while this block runs.
void run_flashes(World& world, PageIconColors& colors) {
    for (const StatKind kind : stat_kinds) {
        GaugeFlash& flash = world.menus.flash(kind);
        if (flash.color != suns::colors::green && flash.color != suns::colors::red) continue;
        if (flash.frames_left > 0) {
            --flash.frames_left;
            colors[static_cast<std::size_t>(kind) + 1] = flash.color;
        } else {
            flash.color = suns::colors::white;
        }
    }
}

// The colour pickers of the home planet. In landscape the two colours stand side by side with wide touch bands; in
// portrait they share one span, their rows interleaved, with narrow bands.

double picker_row(const World& world, const ColorPicker& picker) {
    const double first_row = 125 + 50 * static_cast<double>(picker.channel);
    return world.view.portrait ? first_row + 25 * static_cast<double>(picker.colour) : first_row;
}

constexpr double picker_span = 100;
constexpr double first_column_from_right = 120;
constexpr double second_column_from_right = 270;
constexpr double column_gap = 5;  ///< The least between the two columns, in the narrowest landscape room.

/// The left ends of the first and the second colour's spans, without the panel's slide. In landscape the second
/// colour's column moves right where it would meet the gauge bars, as near to them as they can come, and the first
/// one with it if need be.
std::array<double, 2> picker_columns(const Ui& ui, double panel_left, bool portrait) {
    const double first = ui.width() - first_column_from_right;
    if (portrait) return {first, first};
    const double second = std::max(ui.width() - second_column_from_right, least_gauge_end(panel_left));
    return {std::max(first, second + picker_span + column_gap), second};
}

double picker_left(const World& world, const Ui& ui, const PanelLayout& panel, const ColorPicker& picker) {
    return picker_columns(ui, panel.left - panel.slide, world.view.portrait)[picker.colour] + panel.slide;
}

std::array<double, 3>& channels_of(World& world, std::size_t colour) {
    return colour == 0 ? world.settings.first_color : world.settings.second_color;
}

void run_color_pickers(World& world, Ui& ui, const PanelLayout& panel) {
    const double reach = world.view.portrait ? 5 : 30;
    for (std::size_t colour = 0; colour < 2; ++colour) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const ColorPicker picker{colour, channel};
            const double left = picker_left(world, ui, panel, picker);
            const double row = picker_row(world, picker);
            const Touch& touch = ui.touch;
            double& value = channels_of(world, colour)[channel];
            if (touch.held && panel.settled && touch.in_band(row, reach) && touch.at.x > left &&
                touch.at.x < left + picker_span) {
                value = (touch.at.x - left) * 2.5;
            }
            value = value > 255 ? 255 : value <= 0 ? 0 : value;
            bar(ui, {left, row - 10, left + picker_span, row + 10}, value / 255 * 100, ui.second_color);
        }
    }
    const auto packed = [](const std::array<double, 3>& rgb) { return Color::from_channels(rgb[0], rgb[1], rgb[2]); };
    world.grid[home_row].set_colors(packed(world.settings.first_color), packed(world.settings.second_color));
}

}  // namespace

double color_pickers_left(const Ui& ui, const PanelLayout& panel, bool portrait) {
    const std::array<double, 2> columns = picker_columns(ui, panel.left, portrait);
    return std::min(columns[0], columns[1]);
}

double squeeze_gauges(Planet planet) {
    double free = 100;
    for (const StatKind kind : stat_kinds) {
        double& gauge = planet.gauge(kind);
        gauge = std::clamp(gauge, 0.0, 100.0);
        if (kind != StatKind::resources) gauge = std::min(gauge, free);
        if (gauge > 0) free -= gauge;
    }
    return free;
}

void run_gauge_block(World& world, Ui& ui, const PanelLayout& panel, PageIconColors& colors) {
    const Planet planet = world.viewed_planet();
    drag_gauges(ui, panel, planet);
    world.menus.free_share = squeeze_gauges(planet);
    draw_bars(ui, panel, planet, world.menus.free_share);
    if (planet.is_home()) run_color_pickers(world, ui, panel);
    draw_ticks(ui, panel);
    run_flashes(world, colors);
    draw_knobs(ui, panel, planet);
    draw_amounts(ui, panel, planet, world.menus.free_share, {true, true, true, true});
}

void run_foreign_gauges(World& world, Ui& ui, const PanelLayout& panel) {
    const Planet planet = world.viewed_planet();
    const double free = free_share(planet);
    draw_bars(ui, panel, planet, free);
    draw_ticks(ui, panel);
    draw_amounts(ui, panel, planet, free, {true, true, false, false});
}

void show_work(Menus& menus, const View& view, const WorkReport& report) {
    if (report.planet != view.planet_on_view) return;
    if (report.shared_out) menus.free_share = 0;
    for (const StatKind kind : stat_kinds) {
        const WorkReport::Outcome& outcome = report.outcomes[static_cast<std::size_t>(kind)];
        if (outcome.work == Work::idle) continue;
        menus.flash(kind) = {outcome.work == Work::paid ? colors::green : colors::red, outcome.frames};
    }
}

}  // namespace suns
