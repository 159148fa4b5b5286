/*
 * Lists the planet's ship totals and, for its owner, a scrolling card for each hull, whose picture
 * can be touched to build that type. A touch only sets the planet's gauges; nothing is built or
 * paid for here. All heights are laid out unscrolled and then moved up by one shared offset.
 */
#include "combat/hulls.h"
#include "galaxy/images.h"
#include "platform/text.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

constexpr double choice_reach = 100;
constexpr double scroll_factor = 4;

/// Choosing a hull gives the whole of the planet's work to building it.
void choose(Planet planet, const HangarCard& card) {
    // The gauges share 100 and an earlier one squeezes the later, so resources must drop to 0 for
    // the ship gauge to get its full value.
    planet.resource_gauge() = 0;
    planet.ship_gauge() = card.ship_gauge;
    planet.research_gauge() = 0;
    planet.defence_gauge() = 0;
}

void run_hull_card(World& world, Ui& ui, const PanelLayout& panel, ShipType type, double top) {
    const Planet planet = world.viewed_planet();
    const ShipHull& hull = hull_of(type);
    const HangarCard& card = hull.card;
    const Words words = page_words(ui, panel);
    ui.canvas.box({panel.left, top, panel.right + 10, top + 40}, {ui.second_color});
    const std::string heading = std::string(hull.numeral) + "." + std::string(hull.name) + "  (" +
                                string_add_delimiter(planet.flight(type)) + " / " +
                                string_add_delimiter(planet.ships(type)) + ")";
    text_line(ui, {panel.text, top + 70}, heading, words);
    text_line(ui, {panel.text, top + 120}, card.speed, words);
    text_line(ui, {panel.text, top + 170}, card.fire_power, words);
    text_line(ui, {panel.text, top + 220}, card.strength, words);
    text_line(ui, {panel.text, top + 270}, "Price : " + string_add_delimiter(hull.price), words);

    const bool portrait = world.view.portrait;
    // In landscape this is about 0.29 of the width: 400 in a room 1400 wide.
    const double x = panel.text + (portrait ? 0.75 * ui.width() : ui.width() - ui.width() / 1.4);
    const Vec2 picture{x, top + 170};
    const double scale = portrait ? card.portrait_scale : card.landscape_scale;
    // Hull types count from 1, picture frames from 0.
    icon(ui, hangar_hulls, number_of(type) - 1, picture, scale, ui.second_color);
    // Tests a held touch, so the choice is made again on each frame while it lasts. Cards stand
    // 300 apart, so two reaches of 100 never meet.
    if (ui.touch.held_near(picture, choice_reach)) choose(planet, card);
}

}  // namespace

void run_hangar_page(World& world, Ui& ui, const PanelLayout& panel) {
    page_scroll_bar(world, ui, panel);
    const Planet planet = world.viewed_planet();
    // Read after the scroll bar has run, so that a change made there moves this same frame. A
    // scroll of 50 lifts the content by 200.
    const double up = scroll_factor * world.menus.scroll;
    const Words words = page_words(ui, panel);
    text_line(ui, {panel.text, 387 - up}, "Total ships : " + string_add_delimiter(planet.ship_total()), words);
    text_line(ui, {panel.text, 437 - up}, "Ships in flight : " + string_add_delimiter(planet.flight_total()), words);
    // On another player's planet only the two totals appear, which also keeps its gauges out of
    // reach.
    if (planet.owner() == world.player.id) {
        for (const ShipType type : ship_types)
            run_hull_card(world, ui, panel, type, 517 + 300 * (number_of(type) - 1) - up);
    }
    // Comes after the cards, so that none scrolled up to its place is drawn over it.
    scrolling_page_title(ui, panel, "Ship hangar");
}

}  // namespace suns
