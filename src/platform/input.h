#pragma once

#include <bitset>
#include <deque>
#include <string>

#include "platform/window.h"

namespace suns {

/// The pointer in one frame, with the hit tests of controls that are drawn and tested in one pass.
struct Touch {
    Vec2 at;               ///< In the room.
    bool pressed = false;  ///< It went down in this frame, which also counts as held.
    bool held = false;
    bool released = false;

    bool pressed_near(Vec2 point, double radius) const { return pressed && within(at, point, radius); }
    bool held_near(Vec2 point, double radius) const { return held && within(at, point, radius); }
    bool released_near(Vec2 point, double radius) const { return released && within(at, point, radius); }

    /// Whether it lies in the full-width band closer than `reach` to the height `y`.
    bool in_band(double y, double reach) const { return std::abs(at.y - y) < reach; }
};

class KeySet {
public:
    bool has(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    void put(Key key, bool is_in = true) { keys_[static_cast<std::size_t>(key)] = is_in; }

private:
    std::bitset<16> keys_;
};

/// What the player does in one frame.
struct Input {
    Touch pointer;
    bool right_button_pressed = false;
    int wheel_notches = 0;  ///< Up counts positive.
    KeySet pressed;
    KeySet held;
    std::string typed;  ///< The characters typed, with '\b' for each Backspace.
    bool quit = false;
};

/// A line being typed: at most 200 characters of UTF-8.
class TypedText {
public:
    /// Appends characters; a '\b' takes the last one back.
    void type(std::string_view keystrokes);

    void set(std::string_view text);
    void clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Deals a window's events out over frames, so that none hides another: a click shorter than a frame still gives one
/// frame of press and hold, then one of release.
class InputReader {
public:
    Input next_frame(Window& window, const Camera& camera);

    Vec2 pointer_in_window() const { return pointer_in_window_; }

private:
    /// Whether the frame may take further events after this one.
    bool apply(const InputEvent& event, Input& input);

    std::deque<InputEvent> waiting_;
    Vec2 pointer_in_window_;
    bool pointer_is_down_ = false;
    KeySet keys_down_;
};

}  // namespace suns
