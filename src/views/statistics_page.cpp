/*
 * Lays out the text rows that describe the planet on view and, when another human owns it, puts an
 * icon on the owner's row that leads to a private chat. The page keeps no state of its own: each
 * call reads the planet's figures afresh, and only the icon changes anything, through the menus
 * and the sector. The chat itself is left to the players' menu, which is told whom to address
 * before it is opened.
 */
#include "galaxy/images.h"
#include "online/carrier.h"
#include "platform/text.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

constexpr double mail_reach = 40;

/// The private messages to this planet's owner open at once, without waiting for a release.
void run_mail_icon(World& world, Ui& ui, Vec2 at, PlayerId owner) {
    Menus& menus = world.menus;
    if (ui.touch.held_near(at, mail_reach)) {
        menus.private_recipient = owner;
        menus.tab = OnlineTab::private_chat;
        menus.overlay = Overlay::players_menu;
        dismiss_carrier(world.sector);
    }
    icon(ui, mail_image, 0, at, 0.5, ui.second_color);
}

}  // namespace

// The player's own id is tested before `is_human`, so the player sees a name where another human
// with id 42 reads "Player id : 42". An id that passes none of the tests gives "?".
std::string owner_label(const World& world, PlayerId id) {
    if (is_faction(id)) return std::string(faction_name(id));
    if (id == world.player.id) return world.player.name;
    if (is_human(id)) return "Player id : " + number_text(to_number(id));
    return "?";
}

void run_statistics_page(World& world, Ui& ui, const PanelLayout& panel) {
    const Planet planet = world.viewed_planet();
    const Words words = page_words(ui, panel);
    const double x = panel.text;
    page_title(ui, {x, 297}, "Statistics's body");

    const PlayerId owner = planet.owner();
    // Neither a faction nor the player can be written to from here, so both get the plain row. The
    // other label has a wider gap, as its row is shared with the icon.
    if (is_human(owner) && owner != world.player.id) {
        run_mail_icon(world, ui, {x + 320, 437}, owner);
        text_line(ui, {x, 437}, "Colonial faction :        " + owner_label(world, owner), words);
    } else {
        text_line(ui, {x, 437}, "Colonial faction : " + owner_label(world, owner), words);
    }

    // Label, value and unit are joined with nothing between them, so any space has to be part of
    // the strings. Rows lie 50 apart from 387 to 987, and 437 is already taken by the owner.
    const auto line = [&](double y, std::string_view label, const std::string& value, std::string_view unit = "") {
        text_line(ui, {x, y}, std::string(label) + value + std::string(unit), words);
    };
    line(387, "Star's Distant : ", string_add_delimiter(planet.star_distance() / 1000000), "M/Km");
    line(487, "Name : ", planet.name());
    line(537, "Velocity : ", number_text(planet.velocity()), " Km/s");
    line(587, "Diameter : ", string_add_delimiter(planet.diameter()), " Km");
    line(637, "Temperature : ", number_text(planet.temperature()), " °C");
    line(687, "Magnetic fields : ", number_text(planet.magnetic_field()), " G");
    line(737, "Surface Pressure : ", string_add_delimiter(planet.pressure()), " M/s2");
    line(787, "Age : ", string_add_delimiter(planet.age()), " G-Année");
    line(837, "Radiative power : ", string_add_delimiter(planet.radiative_power()));
    line(887, "Magnetosphere : ", string_add_delimiter(planet.magnetosphere()));
    line(937, "Air oxygen : ", string_add_delimiter(planet.oxygen()));
    line(987, "Air Carbon dioxide : ", string_add_delimiter(planet.carbon_dioxide()));
}

}  // namespace suns
