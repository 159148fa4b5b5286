#include "views/players_menu.h"

#include "galaxy/images.h"
#include "online/carrier.h"
#include "online/text_entry.h"
#include "views/chat_tabs.h"
#include "views/rule_contexts.h"
#include "views/score_lists.h"

namespace suns {
namespace {

constexpr double tab_reach = 40;
constexpr double name_bar_reach = 30;

struct TabIcon {
    OnlineTab tab;
    double x_from_centre;
    const Image* image;
    int frame;
    double scale;
};

constexpr std::array tab_icons{
    TabIcon{OnlineTab::scores, -160, &trophy_image, 0, 0.6}, TabIcon{OnlineTab::global_chat, -60, &chat_icons, 0, 0.4},
    TabIcon{OnlineTab::private_chat, 60, &chat_icons, 1, 0.4}, TabIcon{OnlineTab::guild, 160, &chat_icons, 2, 0.4}};

void draw_frame(const World& world, Ui& ui) {
    band(ui, 0, 0, ui.height(), ui.first_color);
    band(ui, 0, 0, ui.height() / 15, ui.second_color);
    players_band(ui, ui.height() - ui.height() / 2.1, 40, 20);
    if (world.menus.tab != OnlineTab::guild) return;
    // Until the guild panel is drawn over them.
    players_band(ui, ui.height() - ui.height() / 3, 35, 15);
    players_band(ui, ui.height() - ui.height() / 4, 35, 15);
}

void run_name_bar(World& world, Ui& ui) {
    const double height = ui.height();
    if (is_band_hit(ui.touch, Trigger::press, height - height / 2.07 - 10, name_bar_reach))
        start_name_edit(text_entry_context(world));
    band_text(ui, height - height / 2.1 + 15, "Name User = " + world.player.name, colors::black);
}

}  // namespace

void players_band(Ui& ui, double y, double above, double below) { band(ui, 0, y - above, y + below, ui.second_color); }

void band_text(Ui& ui, double y, std::string_view text, Color color) {
    text_line(ui, {ui.width() / 2, y}, text, {.color = color, .align = Align::centre});
}

void run_tab_bar(World& world, Ui& ui) {
    for (const TabIcon& tab : tab_icons) {
        const Vec2 at{ui.width() / 2 + tab.x_from_centre, ui.height() - ui.height() / 37};
        // Every held frame asks again: the list shown is the last one asked for.
        if (is_hit(ui.touch, Trigger::hold, at, tab_reach)) {
            world.menus.tab = tab.tab;
            dismiss_carrier(world.sector);
        }
        icon(ui, *tab.image, tab.frame, at, tab.scale, world.menus.tab == tab.tab ? ui.second_color : colors::black);
    }
}

void draw_players_menu(World& world, Ui& ui) {
    draw_frame(world, ui);
    if (world.menus.tab == OnlineTab::scores) run_name_bar(world, ui);
    run_tab_bar(world, ui);
}

void draw_players_lists(World& world, const Carrier& carrier, Canvas& canvas) {
    // In the font of the menu's other texts: the small one of a portrait room leaves the corner buttons room enough.
    const TextStyle waiting{.font = Ui::of(world, canvas).font, .color = colors::black};
    if (world.menus.tab == OnlineTab::scores) {
        if (carrier.is_ready()) return draw_highscores(world, canvas, carrier);
        // Centred: begun a fixed way left of the centre, as a short text would be, the longest of these texts runs
        // past the right edge of a portrait room.
        TextStyle centred = waiting;
        centred.align = Align::centre;
        canvas.text({world.camera.room.x / 2, list_corner.y}, carrier.text, centred);
    } else {
        if (carrier.is_ready()) return draw_chat(world, canvas, carrier);
        canvas.text(list_corner, carrier.text, waiting);
    }
}

}  // namespace suns
