#include "views/widgets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "galaxy/fonts.h"
#include "galaxy/images.h"

namespace suns {
namespace {

constexpr double narrow_room = 1400;  ///< Below this width, texts are set in the small font.
constexpr double scroll_reach = 70;

constexpr Font label_font = main_font;
constexpr double label_margin = 5;  ///< Between a label and the room's edge, so that the glyphs' rims stay inside too.
constexpr double label_lift = 4;    ///< Between the dot and a label drawn above it.

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The rectangle moved the least way that puts it inside `room`, or against its left or top edge if too big.
Rect shifted_inside(Rect box, const Rect& room) {
    const Vec2 size{box.width(), box.height()};
    const double left = std::max(std::min(box.left, room.right - size.x), room.left);
    const double top = std::max(std::min(box.top, room.bottom - size.y), room.top);
    return {left, top, left + size.x, top + size.y};
}

/// Where each label's top left corner goes. A label stands below and right of its dot where it lies there inside the
/// room, clear of its edges, and off the labels placed before it; else at the first of the dot's other corners where
/// it does; failing all, below right, shifted into the room.
std::vector<Vec2> place_map_labels(const Typeface& typeface, std::span<const MapLabel> labels, Vec2 room) {
    const Rect inside = Rect{0, 0, room.x, room.y}.grown(-label_margin);
    const double height = label_font.line_height();
    std::vector<Rect> placed;
    std::vector<Vec2> corners;
    corners.reserve(labels.size());
    for (const MapLabel& label : labels) {
        const double width = typeface.width(label.name, label_font);
        const Vec2 dot = label.at;
        // Below right, as the maps have it; then below left, above right and above left of the dot.
        const double above = dot.y - height - label_lift;
        const std::array<Vec2, 4> tries{dot, {dot.x - width, dot.y}, {dot.x, above}, {dot.x - width, above}};
        std::optional<Rect> chosen;
        for (const Vec2 corner : tries) {
            const Rect box{corner.x, corner.y, corner.x + width, corner.y + height};
            const bool fits = box.left >= inside.left && box.right <= inside.right && box.top >= inside.top &&
                              box.bottom <= inside.bottom;
            if (fits &&
                std::none_of(placed.begin(), placed.end(), [&](const Rect& other) { return overlap(box, other); })) {
                chosen = box;
                break;
            }
        }
        if (!chosen) chosen = shifted_inside({dot.x, dot.y, dot.x + width, dot.y + height}, inside);
        if (width > 0) placed.push_back(*chosen);
        corners.push_back({chosen->left, chosen->top});
    }
    return corners;
}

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

void draw_map_labels(const World& world, Canvas& canvas, std::span<const MapLabel> labels) {
    constexpr double fade_frames = 100;
    const Timer& timer = world.timers.labels;
    if (!timer.is_running()) return;
    const std::vector<Vec2> corners = place_map_labels(world.platform.typeface, labels, world.camera.room);
    const double alpha = std::min(timer.left() / fade_frames, 1.0);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        canvas.text(corners[index], labels[index].name,
                    {.font = label_font, .color = labels[index].color, .alpha = alpha});
    }
}

}  // namespace suns
