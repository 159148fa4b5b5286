#include "views/widgets.h"

#include "galaxy/fonts.h"
#include "galaxy/images.h"

namespace suns {
namespace {

constexpr double narrow_room = 1400;  ///< Below this width, texts are set in the small font.
constexpr double scroll_reach = 70;

}  // namespace

Ui Ui::of(const World& world, Canvas& canvas) {
    const Vec2 room = world.camera.room;
    return {canvas,
            world.touch(),
            room,
            world.view.first_color,
            world.view.second_color,
            room.x < narrow_room ? small_font : main_font};
}

bool is_hit(const Touch& touch, Trigger trigger, Vec2 point, double reach) {
    switch (trigger) {
        case Trigger::press: return touch.pressed_near(point, reach);
        case Trigger::hold: return touch.held_near(point, reach);
        case Trigger::release: return touch.released_near(point, reach);
    }
    return false;
}

void icon(Ui& ui, const Image& image, int frame, Vec2 at, double scale, Color tint) {
    ui.canvas.image(image, frame, at, {.scale = scale, .tint = tint});
}

bool button(Ui& ui, const Button& control, Color tint, Trigger trigger) {
    icon(ui, control.image, control.frame, control.at, control.scale, tint);
    return is_hit(ui.touch, trigger, control.at, control.reach);
}

void band(Ui& ui, double left, double top, double bottom, Color color) {
    ui.canvas.box({left, top, ui.width(), bottom}, {color});
}

bool is_band_hit(const Touch& touch, Trigger trigger, double y, double reach) {
    const bool is_now = trigger == Trigger::press  ? touch.pressed
                        : trigger == Trigger::hold ? touch.held
                                                   : touch.released;
    return is_now && touch.in_band(y, reach);
}

void bar(Ui& ui, const Rect& area, double percent, Color fill, Color back) {
    ui.canvas.health_bar(area, percent, fill, back);
}

void scroll_bar(Ui& ui, const Rect& track, double thumb_top, double thumb_height, double& offset, double grip) {
    ui.canvas.box(track, {colors::black});
    ui.canvas.box({track.left, thumb_top, track.right, thumb_top + thumb_height}, {colors::white});
    if (ui.touch.held && std::abs(ui.touch.at.x - track.right) < scroll_reach) offset = ui.touch.at.y - grip;
    offset = std::max(offset, 1.0);
}

void text_line(Ui& ui, Vec2 at, std::string_view text, const Words& words) {
    ui.canvas.text(at, text,
                   {.font = ui.font,
                    .color = words.color,
                    .align = words.align,
                    .valign = words.valign,
                    .wrap_width = words.wrap_width,
                    .line_separation = words.line_separation,
                    .outline = words.outline});
}

bool back_button(const World& world, Canvas& canvas, const BackButton& button) {
    const Vec2 place{world.centre().x, 50};
    canvas.image(system_button, button.frame, place, {.scale = button.scale});
    return !world.menus.has_overlay() && world.touch().released_near(place, button.reach);
}

void draw_map_label(const World& world, Canvas& canvas, Vec2 at, std::string_view name, Color color) {
    constexpr double fade_frames = 100;
    const Timer& labels = world.timers.labels;
    if (!labels.is_running()) return;
    // A name that would run off the room's right edge ends there instead.
    const double width = world.platform.typeface.width(name, main_font);
    const Vec2 corner{std::max(std::min(at.x, world.camera.room.x - width), 0.0), at.y};
    canvas.text(corner, name, {.font = main_font, .color = color, .alpha = std::min(labels.left() / fade_frames, 1.0)});
}

}  // namespace suns
