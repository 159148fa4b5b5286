#include "protocol/ids.h"

#include <algorithm>

namespace suns {

PlayerId to_player_id(double number) {
    constexpr double largest_id = 0x1p53;
    // NaN fails the comparison and gives `no_player`. The limit is applied before the cast, which
    // is undefined for a double beyond the integer's range. A fraction such as 0.5 becomes 0,
    // which is `no_player` too.
    return number > 0 ? PlayerId{static_cast<std::int64_t>(std::min(number, largest_id))} : no_player;
}

}  // namespace suns
