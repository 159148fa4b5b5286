#include "views/planet_menu.h"

#include "galaxy/images.h"
#include "views/gauge_block.h"
#include "views/planet_actions.h"
#include "views/planet_pages.h"

namespace suns {
namespace {

constexpr double icon_reach = 30;
constexpr double title_band_bottom = 350;
constexpr double scroll_thumb_height = 150;
constexpr double scroll_grip = 60;  ///< The thumb's top lies at 340 + `scroll`; the pointer holds it at 400.

// The gauge bars start 150 px into the panel and their amounts follow them, but in narrow rooms the controls on the
// right of the header would lie over them. There the bars move left as far as the page icons allow, and the amounts
// go under their bars.
constexpr double gauge_column = 150;

/// The left end of the controls on the right of the header that the viewed planet shows: the colour pickers at home,
/// the decolonize button on the player's other planets, Conquer and on another player's planet the guild button.
double header_controls_left(World& world, const Ui& ui) {
    const PanelLayout still{.left = world.view.portrait ? 0 : ui.width() / 2};
    const Planet planet = world.viewed_planet();
    if (planet.is_home()) return color_pickers_left(ui, still, world.view.portrait);
    const double action = action_place(ui, still).x;
    if (planet.owner() == world.player.id) return action - decolonize_button_half;
    if (!has_guild_button(world, planet)) return action - action_icon_half;
    return std::min(action - action_icon_half, guild_button_place(ui, still).x - guild_button_half);
}

/// Each page's icon: its frame of `stat_icons` and the height at which it is drawn, beside its gauge row.
struct PageIcon {
    int frame;
    double y;
};

constexpr std::array<PageIcon, 5> page_icons{{{4, 19}, {0, 69}, {1, 119}, {2, 169}, {3, 219}}};

void draw_backdrop(Ui& ui, const PanelLayout& panel) {
    band(ui, panel.left, title_band_top, title_band_bottom, ui.second_color);
    band(ui, panel.left, title_band_top - 5, title_band_top, ui.first_color);
    band(ui, panel.left, body_top, ui.height(), ui.first_color);
}

PageIconColors icon_colors(PlanetPage page, const Ui& ui) {
    PageIconColors colors{};
    for (std::size_t number = 0; number < colors.size(); ++number) {
        colors[number] = static_cast<std::size_t>(page) == number ? ui.second_color : suns::colors::black;
    }
    return colors;
}

void run_gauges(World& world, Ui& ui, const PanelLayout& panel, PageIconColors& colors) {
    const PlayerId owner = world.viewed_planet().owner();
    if (owner == no_player) return run_colonisation_gauge(world, ui, panel);
    if (owner == world.player.id) {
        run_gauge_block(world, ui, panel, colors);
        return run_page_icons(world, ui, panel, colors, 5);
    }
    run_foreign_gauges(world, ui, panel);
    run_page_icons(world, ui, panel, colors, 20);
    run_conquer(world, ui, panel);
}

}  // namespace

PanelLayout PanelLayout::of(World& world, const Ui& ui) {
    const double slide = world.menus.slide;
    const double left = (world.view.portrait ? 0 : ui.width() / 2) + slide;
    const double strip = ui.width() / 40;
    const double controls = header_controls_left(world, ui) + slide;
    const double gauges = std::max(left + narrowest_gauge_column,
                                   std::min(left + gauge_column, controls - gauge_clearance - gauge_bar_length));
    return {.left = left,
            .gauges = gauges,
            .text = left + 30,
            .slide = slide,
            .settled = slide < 1,
            .right = ui.width() + slide - strip - 10,
            .amounts_under = controls - (gauges + gauge_bar_length + gauge_amount_gap) < widest_gauge_amount};
}

void run_planet_menu(World& world, Ui& ui) {
    world.view.portrait = world.platform.window.is_portrait();
    const PanelLayout panel = PanelLayout::of(world, ui);
    const PlanetPage page = world.menus.page;

    draw_backdrop(ui, panel);
    if (page == PlanetPage::hangar) run_hangar_page(world, ui, panel);
    if (page == PlanetPage::research) run_research_page(world, ui, panel);
    band(ui, panel.left, 0, title_band_top, ui.first_color);

    PageIconColors colors = icon_colors(page, ui);
    run_gauges(world, ui, panel, colors);

    if (page == PlanetPage::statistics) run_statistics_page(world, ui, panel);
    if (page == PlanetPage::resources) run_resources_page(world, ui, panel);
    if (page == PlanetPage::defence) run_defence_page(world, ui, panel);
}

void run_page_icons(World& world, Ui& ui, const PanelLayout& panel, const PageIconColors& colors, double hit_below) {
    const double x = panel.gauges - 45;
    for (std::size_t number = 0; number < page_icons.size(); ++number) {
        const PageIcon& page_icon = page_icons[number];
        icon(ui, stat_icons, page_icon.frame, {x, page_icon.y}, 0.3, colors[number]);
        if (panel.settled && ui.touch.pressed_near({x, page_icon.y + hit_below}, icon_reach)) {
            world.menus.page = PlanetPage{static_cast<int>(number)};
        }
    }
}

Words page_words(const Ui& ui, const PanelLayout& panel) {
    return {.color = ui.second_color, .wrap_width = panel.right - panel.text};
}

void page_title(Ui& ui, Vec2 at, std::string_view title) {
    text_line(ui, at, title, {.color = colors::white, .outline = ui.second_color});
}

void scrolling_page_title(Ui& ui, const PanelLayout& panel, std::string_view title) {
    band(ui, panel.left, title_band_top, body_top, ui.second_color);
    page_title(ui, {panel.text, 300}, title);
}

void page_scroll_bar(World& world, Ui& ui, const PanelLayout& panel) {
    const double right = ui.width() + panel.slide;
    const double scroll = world.menus.scroll;
    scroll_bar(ui, {right - ui.width() / 40, body_top, right, ui.height()}, body_top + scroll, scroll_thumb_height,
               world.menus.scroll, body_top + scroll_grip);
}

}  // namespace suns
