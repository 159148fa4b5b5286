#include "views/help_panel.h"

#include "galaxy/images.h"
#include "views/help_pages.h"

namespace suns {
namespace {

constexpr double separator_height = 10;
constexpr double help_reach = 30;
constexpr double thumb_height = 50;
constexpr double grip = 25;  ///< Where the thumb is held, from its top.
constexpr double scroll_step = 6;
constexpr double line_separation = 50;
constexpr double title_x = 100;  ///< Clear of the icon, which stands where the title's leading blanks are.

/// One page of advice. Heights are at layout factor 1 and before scrolling.
struct HelpPage {
    double separator;  ///< Top of the separator above it; 0 for the first.
    double icon_y;
    double text_y;
    const Image* image;
    int frame;
};

constexpr std::array<HelpPage, 6> help_pages{{{0, 50, 10, &stat_icons, 4},
                                              {770, 820, 800, &action_icons, 3},
                                              {1520, 1570, 1550, &stat_icons, 0},
                                              {2670, 2720, 2700, &stat_icons, 1},
                                              {3170, 3220, 3200, &stat_icons, 2},
                                              {3770, 3820, 3800, &stat_icons, 3}}};

std::string_view trimmed(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

/// The panel runs from the left edge: half the room in landscape, all of it in portrait.
double panel_width(const World& world, const Ui& ui) { return world.view.portrait ? ui.width() : ui.width() / 2; }

void draw_panel(World& world, Ui& ui) {
    double& help_scroll = world.menus.help_scroll;
    const double width = panel_width(world, ui);
    const double factor = world.view.portrait ? 1.5 : 1;
    const auto y = [&](double base) { return base * factor - help_scroll * scroll_step; };

    ui.canvas.box({0, 0, width, ui.height()}, {ui.first_color});
    for (const HelpPage& page : help_pages) {
        if (page.separator > 0) {
            ui.canvas.box({0, y(page.separator), width, y(page.separator + separator_height)}, {ui.second_color});
        }
    }
    const Words words{.color = ui.second_color,
                      .valign = VAlign::top,
                      .wrap_width = width - ui.width() / 40 - 10,
                      .line_separation = line_separation};
    for (std::size_t number = 0; number < help_pages.size(); ++number) {
        const HelpPage& page = help_pages[number];
        icon(ui, *page.image, page.frame, {50, y(page.icon_y)}, 0.6, ui.second_color);
        // The title beside its icon, whatever the width of the blanks before it in this font.
        const std::string_view text = advice_pages[number];
        const std::size_t title_end = text.find("\r\n");
        Words title = words;
        title.valign = VAlign::middle;
        text_line(ui, {title_x, y(page.icon_y)}, trimmed(text.substr(0, title_end)), title);
        text_line(ui, {10, y(page.text_y) + line_separation}, text.substr(title_end + 2), words);
    }
    const double track = ui.width() / 40;
    scroll_bar(ui, {width - track, 0, width, ui.height()}, help_scroll, thumb_height, help_scroll, grip);
}

}  // namespace

void run_help(World& world, Ui& ui) {
    Menus& menus = world.menus;
    if (menus.help_open) draw_panel(world, ui);
    if (button(ui, {action_icons, 4, {40, ui.height() - 40}, 0.5, help_reach}, ui.second_color, Trigger::press)) {
        menus.help_open = !menus.help_open;
    }
}

bool is_on_help_panel(const World& world, const Ui& ui) {
    return world.menus.help_open && world.view.level == ViewLevel::planet && ui.touch.at.x < panel_width(world, ui);
}

}  // namespace suns
