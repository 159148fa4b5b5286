/*
 * Draws the defence page of the viewed planet: one block on the approaching threat, one on the
 * planet's own defence and the price of building more. It only reads the planet and takes no
 * touches. Icons and texts are placed separately and pair up by sharing a height, so a row is
 * moved by changing both.
 */
#include "galaxy/images.h"
#include "platform/text.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

/// The stock that one step of defence construction needs for each percent of the gauge.
constexpr double price_per_percent = 10000;

}  // namespace

void run_defence_page(World& world, Ui& ui, const PanelLayout& panel) {
    const Planet planet = world.viewed_planet();
    const double x = panel.text;
    page_title(ui, {x + 50, 297}, "Military defence");

    icon(ui, action_icons, 3, {x + 10, 487}, 0.3, ui.second_color);
    icon(ui, action_icons, 1, {x + 10, 537}, 0.3, ui.second_color);
    icon(ui, stat_icons, 1, {x + 10, 587}, 0.3, ui.second_color);
    icon(ui, stat_icons, 2, {x + 10, 637}, 0.3, ui.second_color);
    // A larger picture from another image set, so its centre sits 25 further left than the other
    // icons'.
    icon(ui, tile_images, 34, {x - 15, 787}, 0.65, ui.second_color);
    icon(ui, stat_icons, 0, {x + 10, 837}, 0.3, ui.second_color);

    // Each band is 40 high and its heading stands at its middle: 387 to 427 gives 407.
    band(ui, panel.left, 387, 427, ui.second_color);
    band(ui, panel.left, 687, 727, ui.second_color);
    Words heading = page_words(ui, panel);
    heading.color = ui.first_color;
    heading.valign = VAlign::middle;  // On its bar, whose middle this is.
    text_line(ui, {x, 407}, "THREAT : ", heading);
    text_line(ui, {x, 707}, "DEFENCE : ", heading);

    const Words words = page_words(ui, panel);
    const double at = x + 50;
    text_line(ui, {at, 487}, "Enemy fleet's distance : " + string_add_delimiter(planet.attack_countdown()) + "M km",
              words);
    text_line(ui, {at, 537}, "Faction attack : " + owner_label(world, planet.attacker()), words);
    text_line(ui, {at, 587},
              "Importance of the threat : " + string_add_delimiter(planet.attack_fleet_total()) + " Ships", words);
    text_line(ui, {at, 637}, "Technology of the threat : " + number_text(planet.attacker_research()) + " %", words);
    text_line(ui, {at, 787}, "Defence of the planet : " + number_text(planet.defence()) + " %", words);
    // Follows the gauge as it stands: at 30 it shows 300000, at 0 it shows 0.
    text_line(ui, {at, 837}, "Price : " + string_add_delimiter(price_per_percent * planet.defence_gauge()), words);
}

}  // namespace suns
