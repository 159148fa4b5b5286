#pragma once

#include <chrono>
#include <thread>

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

/// The steady clock, as `run_paced` uses it.
struct SteadyClock {
    FramePacer::Time now() const { return std::chrono::steady_clock::now(); }
    void sleep_until(FramePacer::Time time) const { std::this_thread::sleep_until(time); }
};

/// Runs the game's frames on time and shows a picture after each batch of them, until the game is over. However long
/// `present` takes, up to the backlog that is dropped, the frames keep their pace.
template <class Game, class Clock, class Present>
void run_paced(Game& game, Clock& clock, Present present) {
    FramePacer pacer(clock.now());
    while (!game.is_over()) {
        clock.sleep_until(pacer.next_frame());
        for (int due = pacer.take_due_frames(clock.now()); due > 0 && !game.is_over(); --due) game.frame();
        present();
    }
}

}  // namespace suns
