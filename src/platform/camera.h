#pragma once

#include "platform/geometry.h"

namespace suns {

/// The room that the game is laid out in, and the part of it that the window shows.
struct Camera {
    Vec2 room{1920, 1080};
    Vec2 corner;  ///< Top left of the part shown.
    Vec2 size{1920, 1080};

    constexpr Vec2 room_centre() const { return room / 2; }
};

/// How far right and down the camera's corner may go when it shows the room's size divided by `zoom`: there, the
/// part shown ends at the room's far edges.
constexpr Vec2 furthest_corner(Vec2 room, double zoom) { return room - room / zoom; }

/// How the camera's picture lies in a window: as large as fits, between black bars.
class Viewport {
public:
    constexpr Viewport(const Camera& camera, Vec2 window)
        : scale_(std::min(window.x / camera.size.x, window.y / camera.size.y)),
          picture_(Rect::between((window - camera.size * scale_) / 2, (window + camera.size * scale_) / 2)),
          origin_(Vec2{picture_.left, picture_.top} - camera.corner * scale_) {}

    /// Window pixels per room pixel.
    constexpr double scale() const { return scale_; }

    /// The window without its bars.
    constexpr Rect picture() const { return picture_; }

    constexpr Vec2 to_window(Vec2 room_point) const { return origin_ + room_point * scale_; }
    constexpr Vec2 to_room(Vec2 window_point) const { return (window_point - origin_) / scale_; }

    /// The same picture, this many window pixels further right and down.
    constexpr Viewport moved(Vec2 by) const {
        Viewport moved = *this;
        moved.picture_ = {picture_.left + by.x, picture_.top + by.y, picture_.right + by.x, picture_.bottom + by.y};
        moved.origin_ = origin_ + by;
        return moved;
    }

private:
    double scale_;
    Rect picture_;
    Vec2 origin_;
};

}  // namespace suns
