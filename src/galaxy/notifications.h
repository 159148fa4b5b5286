#pragma once

#include <deque>
#include <string>

#include "platform/timer.h"
#include "protocol/ids.h"

namespace suns {

enum class InfoKind {
    gathered = 1,  ///< Resources, ships built and ships lost during an absence.
    built,
    lost,
    attacked,
    conquered,
    colonised,
    arrived,
    terraformed,
    players_menu_closed,  ///< The players' menu was closed so that the sweep can go on.
};

struct Notification {
    std::string subject;  ///< The name or the amount that the text tells of.
    InfoKind mode;
    Row planet;  ///< Gives the banner its colours and its jump.

    bool operator==(const Notification&) const = default;
};

/// The notification queue, and the banner that shows its head.
struct Notifications {
    static constexpr double hidden = 5000;

    std::deque<Notification> queue;
    double slide_target = hidden;  ///< Where the band is sliding to, in pixels to the right of its place.
    double slide = hidden;         ///< Where it is.
    Timer start_delay{100};
    Timer display;           ///< The head's time on show.
    Timer arrival_throttle;  ///< While it runs, arriving ships post nothing.

    /// Queues a notification. With ten waiting, or without a text, it is dropped.
    void add(std::string value, InfoKind kind, Row row);
    void add(double value, InfoKind kind, Row row);

    /// Counts one frame, and moves the queue up when the head has had its time.
    void tick();
};

}  // namespace suns
