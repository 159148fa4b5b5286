#pragma once

#include <span>
#include <string_view>

#include "galaxy/world.h"
#include "platform/canvas.h"

// Menus are drawn and hit-tested in one pass every frame: each control draws itself and answers whether the pointer
// worked it, so that a page reads as its own layout.

namespace suns {

/// What a menu draws with in one frame.
struct Ui {
    Canvas& canvas;
    Touch touch;         ///< This frame's press, hold or release, at the place where the pointer was last held.
    Vec2 room;           ///< Its width and height.
    Color first_color;   ///< The viewed planet's colours, which every menu wears.
    Color second_color;  ///<
    Font font;           ///< Narrow rooms get the small one.

    static Ui of(const World& world, Canvas& canvas);

    double width() const { return room.x; }
    double height() const { return room.y; }
};

/// When a control acts.
enum class Trigger { press, hold, release };

/// Whether the pointer does `trigger` in this frame closer than `reach` to `point`.
bool is_hit(const Touch& touch, Trigger trigger, Vec2 point, double reach);

/// An image, centred on its point unless its art says otherwise.
void icon(Ui& ui, const Image& image, int frame, Vec2 at, double scale, Color tint);

/// An icon that can be touched.
struct Button {
    const Image& image;
    int frame = 0;
    Vec2 at;
    double scale = 1;
    double reach = 0;  ///< The touch radius round `at`.
};

/// Draws the button. True when the pointer works it.
[[nodiscard]] bool button(Ui& ui, const Button& control, Color tint, Trigger trigger);

/// A filled rectangle from `left` to the room's right edge.
void band(Ui& ui, double left, double top, double bottom, Color color);

/// A full-width band of the given height centred on `y`; true when the pointer works it anywhere along it.
[[nodiscard]] bool is_band_hit(const Touch& touch, Trigger trigger, double y, double reach);

/// A bordered bar graph of `percent`, filled from the left.
void bar(Ui& ui, const Rect& area, double percent, Color fill, Color back = colors::black);

/// A black track with a white thumb. While the pointer is held closer than 70 px to the track's right edge,
/// horizontally only, `offset` follows it as `pointer y - grip`. It never falls below 1.
void scroll_bar(Ui& ui, const Rect& track, double thumb_top, double thumb_height, double& offset, double grip);

/// How a line of text is laid.
struct Words {
    Color color = colors::white;
    Align align = Align::left;
    VAlign valign = VAlign::bottom;
    double wrap_width = HUGE_VAL;
    double line_separation = 20;   ///< Between the baselines of wrapped lines.
    std::optional<Color> outline;  ///< One pixel round every glyph, for labels over the planet's colours.
};

/// A text at its anchor, wrapped to a width.
void text_line(Ui& ui, Vec2 at, std::string_view text, const Words& words);

// Two pieces of the views themselves, drawn straight on the canvas and under the menus: the back button, which
// answers in the same pass, and the names on the maps.

/// The button at the top of a view that leads one level out.
struct BackButton {
    int frame;  ///< Of `system_button`.
    double scale;
    double reach;
};

inline constexpr BackButton back_to_system{0, 0.2, 50};
inline constexpr BackButton back_to_galaxy{1, 0.3, 40};

/// Draws the button. True when the pointer is released on it with no overlay open.
[[nodiscard]] bool back_button(const World& world, Canvas& canvas, const BackButton& button);

/// A name beside a dot on one of the two maps.
struct MapLabel {
    Vec2 at;  ///< The dot.
    std::string_view name;
    Color color;
};

/// The names on one of the two maps. They show while the pointer is held and fade a while after.
void draw_map_labels(const World& world, Canvas& canvas, std::span<const MapLabel> labels);

}  // namespace suns
