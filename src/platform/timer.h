#pragma once

#include "platform/numbers.h"

namespace suns {

inline constexpr int frames_per_second = 60;

/// A countdown in whole frames. Counted by `tick`, it reads 0 in the frame in which it runs out and -1 afterwards. It
/// runs until it reads below 0: a timer that serves only through its value still runs in the frame in which it runs
/// out. One with a handler is counted by `fire` and stops in that frame.
class Timer {
public:
    constexpr Timer() = default;
    constexpr explicit Timer(double frames) { set(frames); }

    /// Armed with less than one frame, it runs out in the next.
    constexpr void set(double frames) { left_ = whole_within(frames, 1, longest); }
    constexpr void cancel() { left_ = -1; }

    /// Adds the whole part of `frames` to what it reads. One frame added in every frame holds a timer still.
    constexpr void add(double frames) { left_ = whole_within(left_ + frames, -1, longest); }

    /// Counts one frame. True in the frame in which it runs out.
    constexpr bool tick() { return left_ >= 0 && --left_ == 0; }

    /// Counts one frame for a timer that has a handler: once the handler is due the timer stops running, unless the
    /// handler arms it again. True in the frame in which it runs out.
    constexpr bool fire() {
        if (!tick()) return false;
        cancel();
        return true;
    }

    constexpr int left() const { return left_; }
    constexpr bool is_running() const { return left_ >= 0; }

    /// Never armed, cancelled, or run out in an earlier frame: no longer running.
    constexpr bool is_idle() const { return left_ < 0; }

    /// Reads 0 or below: it runs out in this frame or has already.
    constexpr bool has_run_out() const { return left_ <= 0; }

private:
    static constexpr int longest = 1 << 30;
    int left_ = -1;
};

}  // namespace suns
