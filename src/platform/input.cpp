/*
 * Turns a window's events into one Input per frame and keeps a line of typed text within its
 * length limit. Each call drains the window into a queue, then applies events from the front until
 * one of them ends the frame or the queue runs dry. Events left over wait for later calls. The
 * pointer position, button state and held keys carry over between frames, while presses, notches
 * and typed characters start afresh.
 */
#include "platform/input.h"

#include <utility>

#include "platform/text.h"

namespace suns {
namespace {

using Kind = InputEvent::Kind;

constexpr std::size_t most_typed_characters = 200;

}  // namespace

void TypedText::type(std::string_view keystrokes) {
    for (const char byte : keystrokes) {
        if (byte != '\b') {
            text_ += byte;
        } else if (!text_.empty()) {
            // Counting in characters takes back a whole UTF-8 sequence, so no half of one stays
            // behind.
            text_.resize(first_characters(text_, character_count(text_) - 1).size());
        }
    }
    // The cut comes after all keystrokes: with 200 characters held, "ab\b" grows to 202, drops to
    // 201 and ends at 200.
    text_.resize(first_characters(text_, most_typed_characters).size());
}

void TypedText::set(std::string_view text) { text_ = first_characters(text, most_typed_characters); }

Input InputReader::next_frame(Window& window, const Camera& camera) {
    while (std::optional<InputEvent> event = window.poll()) waiting_.push_back(std::move(*event));

    Input input;
    // A release held back by the break below passes in the next call, which starts with the
    // pointer already moved.
    const Vec2 pointer_before = pointer_in_window_;
    for (bool takes_more = true; takes_more && !waiting_.empty(); waiting_.pop_front()) {
        // Releases are tested where the pointer was last held, so the end of a drag gets a held frame of its own.
        if (waiting_.front().kind == Kind::pointer_released && pointer_in_window_ != pointer_before) break;
        takes_more = apply(waiting_.front(), input);
    }
    input.pointer.at = Viewport(camera, window.size()).to_room(pointer_in_window_);
    input.pointer.held = pointer_is_down_;
    input.held = keys_down_;
    return input;
}

bool InputReader::apply(const InputEvent& event, Input& input) {
    switch (event.kind) {
        case Kind::pointer_moved: pointer_in_window_ = event.at; return true;
        case Kind::pointer_pressed:
            pointer_in_window_ = event.at;
            pointer_is_down_ = input.pointer.pressed = true;
            return false;
        case Kind::pointer_released:
            pointer_in_window_ = event.at;
            // A release without an earlier press reports nothing.
            input.pointer.released = std::exchange(pointer_is_down_, false);
            return false;
        case Kind::right_button_pressed: input.right_button_pressed = true; return true;
        case Kind::wheel_up: ++input.wheel_notches; return true;
        case Kind::wheel_down: --input.wheel_notches; return true;
        case Kind::key_pressed:
            input.pressed.put(event.key);
            keys_down_.put(event.key);
            if (event.key == Key::backspace) input.typed += '\b';
            return false;
        case Kind::key_repeated:
            if (event.key == Key::backspace) input.typed += '\b';
            return true;
        case Kind::key_released: keys_down_.put(event.key, false); return true;
        case Kind::text_typed: input.typed += event.text; return true;
        case Kind::quit: input.quit = true; return false;
    }
    return true;
}

}  // namespace suns
