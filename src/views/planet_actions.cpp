#include "views/planet_actions.h"

#include "economy/attack.h"
#include "economy/colonisation.h"
#include "galaxy/images.h"
#include "galaxy/row_write.h"
#include "views/corner_buttons.h"
#include "views/gauge_block.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

constexpr double action_reach = 60;
constexpr double three_click_reach = 50;
constexpr int clicks_to_act = 3;
constexpr int conquer_frame = 1;
constexpr int colonise_frame = 2;
constexpr double most_ships_kept_home = 5;  ///< A home fleet of no more than this cannot attack.

bool is_menu_open_on_planet_level(const World& world) {
    return world.view.level == ViewLevel::planet && world.menus.overlay == Overlay::planet_menu;
}

/// Whether a hint at `at`, its lower right corner, would lie over the gauge bars and their amounts, over the guild
/// button where that stands under the action icon, or in the title band, where it has the band's colour.
bool is_hint_in_the_way(World& world, const Ui& ui, const PanelLayout& panel, std::string_view text, Vec2 at) {
    const Planet planet = world.viewed_planet();
    const double top = at.y - ui.font.line_height();
    if (at.y > title_band_top) return true;
    if (planet.owner() == no_player) return false;  // A planet without owner shows no bars.
    if (has_guild_button(world, planet) && guild_button_place(ui, panel).y > action_place(ui, panel).y) return true;

    const double bars_end = panel.gauges + gauge_bar_length;
    const double block_right = panel.amounts_under ? bars_end : bars_end + gauge_amount_gap + widest_gauge_amount;
    const double block_bottom = panel.amounts_under ? gauge_bars_bottom + ui.font.line_height() + 2 : gauge_bars_bottom;
    const double left = at.x - world.platform.typeface.width(text, ui.font);
    return left < block_right + gauge_clearance && top < block_bottom;
}

/// Hints and counts stand right-aligned under the action icon. In a room where they would be in the way there, they
/// go to the lower half of the title band, which every page leaves free, and wear the title's white there.
void hint(World& world, Ui& ui, const PanelLayout& panel, std::string_view text, const Words& words) {
    Words right = words;
    right.align = Align::right;
    Vec2 at{ui.width() - ui.width() / 30 + panel.slide, action_place(ui, panel).y + 70};
    if (is_hint_in_the_way(world, ui, panel, text, at)) {
        at.y = body_top - 5;
        right.color = colors::white;
        right.outline = words.outline.value_or(ui.second_color);
    }
    text_line(ui, at, text, right);
}

/// The action icon in `tint`, blacked out from its top down to what is left of `share`.
void action_icon(Ui& ui, const PanelLayout& panel, int frame, Color tint, double share) {
    const Vec2 at = action_place(ui, panel) - Vec2{1, 1};  // Its top left corner lies 65 px up and left.
    icon(ui, action_icons, frame, at, 0.8, tint);
    const double black = std::clamp(1 - share, 0.0, 1.0);
    if (black > 0) ui.canvas.image(action_icons, frame, at, {.scale = 0.8, .tint = colors::black, .top_share = black});
}

bool is_held_on_action(const Ui& ui, const PanelLayout& panel) {
    return panel.settled && ui.touch.held_near(action_place(ui, panel), action_reach);
}

bool is_guild_button_live(World& world) {
    return has_guild_button(world, world.viewed_planet()) && is_menu_open_on_planet_level(world);
}

// Where the touch zones of Conquer and the guild button meet, only the nearer one takes the release and shows its
// hint.

bool is_nearer_to_action(const Ui& ui, const PanelLayout& panel) {
    return distance(ui.touch.at, action_place(ui, panel)) <= distance(ui.touch.at, guild_button_place(ui, panel));
}

bool is_taken_by_guild_button(World& world, const Ui& ui, const PanelLayout& panel) {
    return is_guild_button_live(world) && within(ui.touch.at, guild_button_place(ui, panel), three_click_reach) &&
           !is_nearer_to_action(ui, panel);
}

bool is_taken_by_conquer(const Ui& ui, const PanelLayout& panel) {
    return within(ui.touch.at, action_place(ui, panel), action_reach) && is_nearer_to_action(ui, panel);
}

/// The share of `whole` that is left, 0 to 1; none of nothing.
double share_of(double left, double whole) { return whole > 0 ? std::clamp(left / whole, 0.0, 1.0) : 0; }

void set_attack(World& world, Planet target) {
    const Planet home = world.grid[home_row];
    target.attack_countdown() = std::floor(target.remoteness() / (1 + home.remoteness() / 10));
    target.set_attacker(world.player.id);
    std::copy(home.ships().begin(), home.ships().end(), target.attack_fleet().begin());
    target.attacker_research() = std::floor(home.research());
    target.attack_fleet_total() = home.ship_total();
    send_row(world.row_post(), target, Stamp::renew);
}

// Nothing is sent when no attack opens: the row is another side's, and sending this game's copy of it with a new stamp
// would put older counts over the owner's.
void conquer(World& world, Planet target) {
    if (target.attacker() == world.player.id) return give_attack_to_faction(world.row_post(), world.random, target);
    const bool has_fleet = world.grid[home_row].ship_total() > most_ships_kept_home;
    if (has_fleet && !is_human(target.attacker())) set_attack(world, target);
}

std::string count_label(std::string_view start, int clicks) {
    return std::string(start) + std::to_string(clicks) + "/3)";
}

}  // namespace

// The action icon stands at (W - W/20, H/6) and the guild button at (W - W/8, H/6) where the room is wide enough. In
// narrower rooms the icon moves left until its frame ends at the room's edge. In the shortest room it moves down until
// the swords clear the planet-menu button's icon above them, in the tallest up until they clear the title band. The
// guild button keeps clear of the icon: beside it while that leaves the gauge bars their least room, and in the
// narrowest rooms under it.

/// The drawn parts of the swords, from their centre up and down; of the guild's banner, up; of the planet-menu
/// button's icon, down.
constexpr double swords_reach_up = 55;
constexpr double swords_reach_down = 50;
constexpr double banner_reach_up = 44;
constexpr double menu_icon_reach_down = 28;
constexpr double stacked_gap = 4;

Vec2 action_place(const Ui& ui, const PanelLayout& panel) {
    const double x = std::min(ui.width() - ui.width() / 20, ui.width() - action_icon_half);
    const double below_menu_icon = planet_menu_button_place(ui.room).y + menu_icon_reach_down + stacked_gap;
    const double above_title_band = title_band_top - stacked_gap - swords_reach_down;
    return {x + panel.slide, std::clamp(ui.height() / 6, below_menu_icon + swords_reach_up, above_title_band)};
}

Vec2 guild_button_place(const Ui& ui, const PanelLayout& panel) {
    const Vec2 action = action_place(ui, panel);
    const double beside =
        std::min(ui.width() - ui.width() / 8 + panel.slide, action.x - action_icon_half - guild_button_half);
    if (beside - guild_button_half >= least_gauge_end(panel.left)) return {beside, action.y};
    return {action.x, action.y + swords_reach_down + stacked_gap + banner_reach_up};
}

bool has_guild_button(const World& world, Planet planet) {
    return !planet.is_home() && is_human(planet.owner()) && planet.owner() != world.player.id;
}

void run_colonisation_gauge(World& world, Ui& ui, const PanelLayout& panel) {
    const Planet planet = world.viewed_planet();
    const Color tint = planet.colonisation_countdown() > 0 ? colors::red : ui.second_color;
    action_icon(ui, panel, colonise_frame, tint, share_of(planet.colonisation_countdown(), planet.remoteness()));
    if (is_held_on_action(ui, panel)) hint(world, ui, panel, "Colonize with ship Type-V", {.outline = colors::black});
}

void run_conquer(World& world, Ui& ui, const PanelLayout& panel) {
    const Planet planet = world.viewed_planet();
    const Color tint = planet.attacker() == world.player.id ? colors::red : ui.second_color;
    const bool is_released = ui.touch.released_near(action_place(ui, panel), action_reach) && panel.settled &&
                             !is_taken_by_guild_button(world, ui, panel);
    if (world.sector.sector_loaded && is_released) conquer(world, planet);
    const bool is_attacker = planet.attacker() == world.player.id;

    // The red part is the countdown against the fleet's size: all red until the countdown has come down to it, and
    // while battle losses have left no fleet to measure it by.
    const double total = planet.attack_fleet_total();
    const double share = is_attacker && total > 0 ? std::min(planet.attack_countdown() / total, 1.0) : 1;
    action_icon(ui, panel, conquer_frame, tint, share);
    if (is_held_on_action(ui, panel) && !is_taken_by_guild_button(world, ui, panel)) {
        hint(world, ui, panel, "Conquer", {.outline = colors::black});
    }
}

void run_guild_button(World& world, Ui& ui) {
    const Planet planet = world.viewed_planet();
    int& clicks = world.menus.guild_clicks;
    if (!is_guild_button_live(world)) {
        if (!planet.is_home() && planet.owner() != world.player.id) clicks = 0;
        return;
    }
    const PanelLayout panel = PanelLayout::of(world, ui);
    const Button guild{leave_icons, 1, guild_button_place(ui, panel), 1, three_click_reach};
    if (button(ui, guild, ui.second_color, Trigger::release) && !is_taken_by_conquer(ui, panel)) ++clicks;

    const bool banishes = planet.guild() == world.player.id;
    if (panel.settled && ui.touch.held_near(guild.at, three_click_reach) && !is_taken_by_conquer(ui, panel)) {
        const std::string_view start = banishes ? "Click 3 time to banish (" : "Click 3 time to invit in alliance (";
        hint(world, ui, panel, count_label(start, clicks), {.color = ui.second_color});
    }
    if (clicks < clicks_to_act) return;
    clicks = 0;
    if (banishes) return world.requests.send_banishment(planet.owner());
    world.requests.send_guild_invitation(world.player.guild_name, world.player.guild, planet.owner());
}

void run_decolonize(World& world, Units& units, Ui& ui) {
    const Planet planet = world.viewed_planet();
    int& clicks = world.menus.leave_clicks;
    if (!world.sector.sector_loaded || planet.is_home()) return;
    if (planet.owner() != world.player.id || !is_menu_open_on_planet_level(world)) {
        clicks = 0;
        return;
    }
    const PanelLayout panel = PanelLayout::of(world, ui);
    const Button leave{leave_icons, 0, action_place(ui, panel), 1, three_click_reach};
    if (button(ui, leave, ui.second_color, Trigger::release)) ++clicks;
    if (panel.settled && ui.touch.held_near(leave.at, three_click_reach)) {
        hint(world, ui, panel, count_label("Click 3 time to decolonize (", clicks), {.color = ui.second_color});
    }
    if (clicks < clicks_to_act) return;
    clicks = 0;
    give_up_planet(row_pass_context(world, units), planet);
}

}  // namespace suns
