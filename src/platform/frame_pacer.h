#pragma once

#include <chrono>

#include "platform/timer.h"

namespace suns {

/// Keeps the game at 60 frames a second however long presenting takes: it says how many frames are due.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FramePacer(Time start) : next_frame_(start) {}

    /// The frames to run before the next picture. After a long stall the backlog is dropped.
    int take_due_frames(Time now) {
        if (now - next_frame_ > longest_backlog) next_frame_ = now;
        int due = 0;
        for (; next_frame_ <= now; next_frame_ += frame_time) ++due;
        return due;
    }

    Time next_frame() const { return next_frame_; }

private:
    static constexpr std::chrono::nanoseconds frame_time{1'000'000'000 / frames_per_second};
    static constexpr std::chrono::milliseconds longest_backlog{500};

    Time next_frame_;
};

}  // namespace suns
