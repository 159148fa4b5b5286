#include "galaxy/images.h"
#include "platform/text.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

constexpr double choice_reach = 100;
constexpr double scroll_factor = 4;

/// A hull as the hangar shows it. The speed, fire-power and hull lines are this page's own words.
struct HullCard {
    std::string_view heading;
    std::string_view speed;
    std::string_view fire_power;
    std::string_view hull;
    double varship;  ///< The ship gauge that has it built.
    double landscape_scale;
    double portrait_scale;
};

constexpr std::array<HullCard, 7> hull_cards{{
    {"I.Horus  (", "Speed : 17 m/s", "fire power : 1 dmg/s", "Hull strength : 300 N", 15, 1, 0.7},
    {"II.Eagle  (", "Speed : 19 m/s", "fire power : 2 dmg/s", "Hull strength : 550 N", 22, 1, 0.7},
    {"III.Terhen  (", "Speed : 22 m/s", "fire power : 3 dmg/s", "Hull strength : 850 N", 42, 1, 0.7},
    {"IV.Baltyor  (", "Speed : 6 m/s", "fire power : 4 dmg/s", "Hull strength : 1200 N", 62, 1, 0.7},
    {"V.Emperor  (", "Speed : 5 m/s", "fire power : 5 dmg/s", "Hull strength : 2450 N", 100, 1, 0.7},
    {"VI.Crusader  (", "Speed : 4 m/s", "fire power : 7 dmg/s", "Hull strength : 20200 N", 100, 1.3, 0.9},
    {"VII.Imperator  (", "Speed : 4 m/s", "fire power : 9 dmg/s", "Hull strength : 45000 N", 100, 1.3, 0.9},
}};

/// Choosing a hull gives the whole of the planet's work to building it.
void choose(Planet planet, const HullCard& card) {
    planet.varress() = 0;
    planet.varship() = card.varship;
    planet.varscience() = 0;
    planet.vardef() = 0;
}

void run_hull_card(World& world, Ui& ui, const PanelLayout& panel, ShipType type, double top) {
    const Planet planet = world.viewed_planet();
    const HullCard& card = hull_cards[number_of(type) - 1];
    const Words words = page_words(ui, panel);
    ui.canvas.box({panel.left, top, panel.right + 10, top + 40}, {ui.second});
    const std::string heading = std::string(card.heading) + string_add_delimiter(planet.flight(type)) + " / " +
                                string_add_delimiter(planet.ships(type)) + ")";
    text_line(ui, {panel.text, top + 70}, heading, words);
    text_line(ui, {panel.text, top + 120}, card.speed, words);
    text_line(ui, {panel.text, top + 170}, card.fire_power, words);
    text_line(ui, {panel.text, top + 220}, card.hull, words);
    text_line(ui, {panel.text, top + 270}, "Price : " + string_add_delimiter(ship_price[type]), words);

    const bool portrait = world.view.portrait;
    const double x = panel.text + (portrait ? 0.75 * ui.width() : ui.width() - ui.width() / 1.4);
    const Vec2 picture{x, top + 170};
    const double scale = portrait ? card.portrait_scale : card.landscape_scale;
    icon(ui, spr_bigship, number_of(type) - 1, picture, scale, ui.second);
    if (ui.touch.held_near(picture, choice_reach)) choose(planet, card);
}

}  // namespace

void run_hangar_page(World& world, Ui& ui, const PanelLayout& panel) {
    page_scroll_bar(world, ui, panel);
    const Planet planet = world.viewed_planet();
    const double up = scroll_factor * world.menus.roll;
    const Words words = page_words(ui, panel);
    text_line(ui, {panel.text, 387 - up}, "Total ships : " + string_add_delimiter(planet.totalships()), words);
    text_line(ui, {panel.text, 437 - up}, "Ships in flight : " + string_add_delimiter(planet.totalflight()), words);
    if (planet.idnow() == world.player.idfixe) {
        for (const ShipType type : ship_types)
            run_hull_card(world, ui, panel, type, 517 + 300 * (number_of(type) - 1) - up);
    }
    scrolling_page_title(ui, panel, "Ship hangar");
}

}  // namespace suns
