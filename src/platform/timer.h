#pragma once

#include "platform/numbers.h"

namespace suns {

inline constexpr int frames_per_second = 60;

/// A countdown in whole frames. It reads 0 in the frame in which it runs out and -1 afterwards.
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

    constexpr int left() const { return left_; }
    constexpr bool is_running() const { return left_ > 0; }

    /// Never armed, cancelled, or run out in an earlier frame.
    constexpr bool is_idle() const { return left_ < 0; }

private:
    static constexpr int longest = 1 << 30;
    int left_ = -1;
};

}  // namespace suns
