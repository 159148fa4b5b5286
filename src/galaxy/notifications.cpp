/*
 * Fills and empties the notification queue; amounts are turned into text and join by the same path
 * as names.
 */
#include "galaxy/notifications.h"

#include "platform/text.h"

namespace suns {

void Notifications::add(std::string value, InfoKind kind, Row row) {
    constexpr std::size_t slots = 10;
    if (!value.empty() && queue.size() < slots) queue.push_back({std::move(value), kind, row});
}

void Notifications::add(double value, InfoKind kind, Row row) { add(number_text(value), kind, row); }

void Notifications::tick() {
    start_delay.tick();
    arrival_throttle.tick();
    // The timer is asked first, so it is consulted every frame even while nothing waits.
    if (display.fire() && !queue.empty()) queue.pop_front();
}

}  // namespace suns
