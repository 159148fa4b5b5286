#pragma once

#include <optional>
#include <string>

#include "platform/camera.h"

namespace suns {

class Canvas;

enum class Key { left, right, up, down, enter, backspace, escape, z, q, s, d };

struct InputEvent {
    enum class Kind {
        pointer_moved,
        pointer_pressed,  ///< The main mouse button or the first touch.
        pointer_released,
        right_button_pressed,
        wheel_up,
        wheel_down,
        key_pressed,
        key_repeated,
        key_released,
        text_typed,
        quit,  ///< The window was closed, or the process was asked to end.
    };

    Kind kind;
    Vec2 at;  ///< Of the pointer, in window pixels.
    Key key{};
    std::string text;
};

class Window {
public:
    virtual ~Window() = default;

    /// In pixels, never 0.
    virtual Vec2 size() const = 0;

    /// The oldest event not yet taken.
    virtual std::optional<InputEvent> poll() = 0;

    /// Shows a frame. A window that cannot be seen may skip it.
    virtual void present(const Canvas& canvas, const Camera& camera) = 0;

    bool is_portrait() const { return size().y > size().x; }
};

}  // namespace suns
