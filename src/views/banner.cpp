/*
 * Shows the front entry of the notification queue as a band that slides in, stays and slides out,
 * with a button that opens the planet concerned. Each call waits for the start delay, moves the
 * slide, and only then handles a press and draws. The slide and the display timer live in
 * `world.notifications` and carry the movement from one call to the next.
 */
#include "views/banner.h"

#include "galaxy/fonts.h"
#include "galaxy/images.h"
#include "platform/text.h"
#include "views/navigation.h"

namespace suns {
namespace {

constexpr int display_frames = 600;
constexpr int leaving_frames = 100;  ///< The last of those, in which it slides out.
constexpr double button_reach = 70;

/// In the order of `InfoKind`.
constexpr std::array<std::string_view, 9> wordings{
    "During your absence you brought back {} resources on your home planet",
    "During your absence you built {} ships on your home planet",
    "During your absence you lost {} ships on your home planet",
    "{} is under attack !",
    "{} has been conquered ",
    "You colonized {}",
    "Your ships have arrived on {}",
    "Terraformation of {} in progress",
    "if you stay too long in the players' menu, then multiplayer actions will not load",
};

std::string text_of(const Notification& news) {
    // Kinds count from 1, so kind 1 reads entry 0. A mode of 0 would wrap round to a huge index,
    // so it must lie between 1 and 9.
    return replace_all(wordings[static_cast<std::size_t>(news.mode) - 1], "{}", news.subject);
}

constexpr Vec2 button_place(Vec2 room) { return {room.x - room.x / 12, room.y / 6}; }

/// Lines up to three quarters of the room wide, but never into the button, which a narrow room brings close.
double wrap_width(Vec2 room) {
    constexpr double clearance = 44;  ///< Half the button's width, and a gap.
    // The text is centred, so the free space right of the middle counts twice. A room 1200 wide
    // has its button at 1100: 2 * (1100 - 44 - 600) = 912 is less than 923, and wins. At 2400 the
    // limits are 1912 and 1846, and the room's share wins.
    return std::min(room.x / 1.3, 2 * (button_place(room).x - clearance - room.x / 2));
}

void slide(Notifications& banner) {
    const bool has_news = !banner.queue.empty();
    // The timer is set before `left()` is read below, so fresh news gets its target of 0 in the
    // same call.
    if (has_news && !banner.display.is_running()) banner.display.set(display_frames);
    banner.slide_target = has_news && banner.display.left() >= leaving_frames ? 0 : Notifications::hidden;
    ease(banner.slide, banner.slide_target);
}

void draw_band(World& world, Canvas& canvas, const Notification& news) {
    const Planet planet = world.grid[news.planet];
    const Vec2 room = world.camera.room;
    const Vec2 shift{world.notifications.slide, 0};
    canvas.box({shift.x, room.y / 10, shift.x + room.x, room.y / 4}, {planet.second_color()});
    canvas.image(gear_icons, 1, button_place(room) + shift, {.tint = planet.first_color()});
    canvas.text(Vec2{room.x / 2, room.y / 6} + shift, text_of(news),
                {.font = world.view.portrait ? small_font : main_font,
                 .color = planet.first_color(),
                 .align = Align::centre,
                 .valign = VAlign::middle,
                 .wrap_width = wrap_width(room),
                 .line_separation = room.y / 20});
}

}  // namespace

void run_banner(World& world, Canvas& canvas) {
    Notifications& banner = world.notifications;
    if (!banner.start_delay.has_run_out()) return;
    // Runs before the check for an empty queue: with no news the target must still turn to hidden,
    // or the slide would stay where it was.
    slide(banner);
    if (banner.queue.empty()) return;

    // A reference into the queue that is used again after `open_planet`, so the front entry has to
    // stay in place until the band is drawn.
    const Notification& news = banner.queue.front();
    const bool is_pressed = world.input.pointer.pressed_near(button_place(world.camera.room), button_reach);
    if (is_pressed && !world.menus.has_overlay()) open_planet(world, news.planet);
    draw_band(world, canvas, news);
}

}  // namespace suns
