#include "views/players_menu.h"

#include "galaxy/images.h"
#include "online/carrier.h"
#include "online/text_entry.h"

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
    TabIcon{OnlineTab::scorestab, -160, &spr_highscore, 0, 0.6}, TabIcon{OnlineTab::globaltab, -60, &spr_chat, 0, 0.4},
    TabIcon{OnlineTab::privatetab, 60, &spr_chat, 1, 0.4}, TabIcon{OnlineTab::guildtab, 160, &spr_chat, 2, 0.4}};

void draw_frame(World& world, Canvas& canvas) {
    const Vec2 room = world.camera.room;
    const Color back = world.view.planetarycolor2;
    canvas.box({0, 0, room.x, room.y}, {world.view.planetarycolor});
    canvas.box({0, 0, room.x, room.y / 15}, {back});
    draw_band(canvas, world, room.y - room.y / 2.1, 40, 20, back);
    if (world.menus.menuplanet3 != OnlineTab::guildtab) return;
    // Until the guild panel is drawn over them.
    draw_band(canvas, world, room.y - room.y / 3, 35, 15, back);
    draw_band(canvas, world, room.y - room.y / 4, 35, 15, back);
}

void run_name_bar(World& world, Canvas& canvas) {
    const double height = world.camera.room.y;
    const Touch touch = world.touch();
    if (touch.pressed && touch.in_band(height - height / 2.07 - 10, name_bar_reach)) start_name_edit(world);
    draw_band_text(canvas, world, height - height / 2.1 + 15, "Name User = " + world.player.name, colors::black);
}

}  // namespace

void draw_band(Canvas& canvas, const World& world, double y, double above, double below, Color color) {
    canvas.box({0, y - above, world.camera.room.x, y + below}, {color});
}

void draw_band_text(Canvas& canvas, const World& world, double y, std::string_view text, Color color) {
    canvas.text({world.camera.room.x / 2, y}, text, {.color = color, .align = Align::centre, .valign = VAlign::bottom});
}

void run_tab_bar(World& world, Canvas& canvas) {
    const Vec2 room = world.camera.room;
    const Touch touch = world.touch();
    for (const TabIcon& icon : tab_icons) {
        const Vec2 at{room.x / 2 + icon.x_from_centre, room.y - room.y / 37};
        // Every held frame asks again: the list shown is the last one asked for.
        if (touch.held_near(at, tab_reach)) {
            world.menus.menuplanet3 = icon.tab;
            dismiss_carrier(world);
        }
        const bool is_open = world.menus.menuplanet3 == icon.tab;
        canvas.image(*icon.image, icon.frame, at,
                     {.scale = icon.scale, .tint = is_open ? world.view.planetarycolor2 : colors::black});
    }
}

void draw_players_menu(World& world, Canvas& canvas) {
    draw_frame(world, canvas);
    if (world.menus.menuplanet3 == OnlineTab::scorestab) run_name_bar(world, canvas);
    run_tab_bar(world, canvas);
}

}  // namespace suns
