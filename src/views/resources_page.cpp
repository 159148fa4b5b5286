/*
 * Shows the viewed planet's raw material and anti-matter and lets the player switch the engine on
 * and off. The bands are painted before the switch, which stands on the lower one and would
 * otherwise be covered.
 */
#include "galaxy/images.h"
#include "platform/text.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

constexpr double switch_reach = 70;

/// The anti-matter engine burns the home planet's stock, whichever planet's page shows its switch.
void run_engine_switch(World& world, Ui& ui, const PanelLayout& panel) {
    bool& engine = world.economy.engine_on;
    const Vec2 at{panel.text + 20, 687};
    icon(ui, stat_icons, 5, at, 0.5, engine ? colors::green : ui.first_color);
    // Acts on the press alone: a held touch would flip the engine back and forth every frame. The
    // text below already follows the new state.
    if (ui.touch.pressed_near(at, switch_reach)) engine = !engine;

    Words words = page_words(ui, panel);
    words.color = ui.first_color;
    if (engine) {
        text_line(ui, {panel.text + 70, 682}, "Stop the anti-matter engine", words);
    } else {
        words.line_separation = 40;
        text_line(ui, {panel.text + 70, 717}, "Start the anti-matter engine \r\n(doubled yields)", words);
    }
}

}  // namespace

void run_resources_page(World& world, Ui& ui, const PanelLayout& panel) {
    const Planet planet = world.viewed_planet();
    const Words words = page_words(ui, panel);
    const double x = panel.text;
    band(ui, panel.left, 487, 507, ui.second_color);
    band(ui, panel.left, 637, 737, ui.second_color);
    page_title(ui, {x, 297}, "Resources");

    icon(ui, stat_icons, 0, {x + 20, 407}, 0.5, ui.second_color);
    // Rounded down, so a stock of 1234.9 counts as 1234 and never as more than there is.
    text_line(ui, {x + 70, 407}, "Raw material : " + string_add_delimiter(std::floor(planet.resources())), words);
    icon(ui, stat_icons, 5, {x + 20, 557}, 0.5, ui.second_color);
    text_line(ui, {x + 70, 557}, "Anti-matter : " + string_add_delimiter(std::floor(planet.antimatter())), words);
    run_engine_switch(world, ui, panel);
}

}  // namespace suns
